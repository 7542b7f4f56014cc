/*
 * Builds the script paths of a tutorial step and the hooks that let a headless match run that
 * step. The hooks create the tutorial session, rewrite the start packet for the step, and feed the
 * director's lines in before each engine step.
 */
#include "app/TutorialStart.h"

#include <memory>
#include <string>

#include "match/modes/tutorial/MatchManager_Tutorial.h"

std::filesystem::path TutorialScriptPath(const std::filesystem::path& data_folder, int32_t step) {
  return data_folder / "scripts" / "tutorial" / ("step" + std::to_string(step) + ".txt");
}

std::filesystem::path TutorialDirectorPath(const std::filesystem::path& data_folder, int32_t step) {
  return data_folder / "scripts" / "tutorial" / ("step" + std::to_string(step) + "_director.txt");
}

HeadlessModeHooks TutorialModeHooks(int32_t step, std::vector<TutorialDirectorLine> director) {
  // Shared ownership, because a std::function must be copyable; all copies of the hook then
  // advance the same player, and no line is given twice.
  auto player = std::make_shared<TutorialDirectorPlayer>(std::move(director));
  HeadlessModeHooks hooks;
  hooks.make_session = [step]() -> MatchManager* {
    MatchManager_Tutorial* m = MatchManager_Tutorial::InitSingleton_Tutorial();
    // The step is set before the map setup, which takes no step argument of its own.
    m->set_tutorial_step(step);
    m->SetupTutorialMap();
    return m;
  };
  hooks.rewrite_start = [step](TcpMapPacket& start) { return MatchManager_Tutorial::SetupTutorialMatch(start, step); };
  hooks.before_step = [player](HeadlessMatch& match) {
    // Director lines are given only when the match being stepped is the current tutorial session
    // itself.
    if (auto* m = MatchManager_Tutorial::tutorial_instance(); m != nullptr && m == &match.match()) {
      player->GiveDueLines(*m);
    }
  };
  return hooks;
}
