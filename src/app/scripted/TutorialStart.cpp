/*
 * Names the script files of a tutorial step and builds the hooks that turn a headless match into
 * that step's battle. One hook creates the session, one rewrites the start record, and one feeds
 * the director's lines to the session before a step. The hooks carry the step by value and share
 * one director player.
 */
#include "app/scripted/TutorialStart.h"

#include <memory>
#include <string>

#include "match/services/MatchTutorialScreen.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"

namespace {

// The host has no tutorial screens: its scripted player plays where the
// script says, so the target frame stands up and every play lies inside
// it. Only the input side of a tutorial match asks.
class HeadlessTutorialScreen : public MatchTutorialScreen {
 public:
  // Set by make_session before the screen is installed; the stage index is one higher, so step 0
  // reports stage 1.
  int32_t step = 0;
  int32_t GetStageIndex() const override { return step + 1; }
  bool HasTargetLock() const override { return true; }
  bool TouchInTarget() const override { return true; }
};

// A static object stays alive after make_session returns, as the pointer given to Install may
// still be used then. All sessions share it, so the latest step set wins.
HeadlessTutorialScreen& HeadlessScreen() {
  static HeadlessTutorialScreen screen;
  return screen;
}

}  // namespace

// Only builds the name; a missing file shows up when it is read.
std::filesystem::path TutorialScriptPath(const std::filesystem::path& data_folder, int32_t step) {
  return data_folder / "scripts" / "tutorial" / ("step" + std::to_string(step) + ".txt");
}

std::filesystem::path TutorialDirectorPath(const std::filesystem::path& data_folder, int32_t step) {
  return data_folder / "scripts" / "tutorial" / ("step" + std::to_string(step) + "_director.txt");
}

std::filesystem::path TutorialTouchScriptPath(const std::filesystem::path& data_folder, int32_t step) {
  return data_folder / "scripts" / "tutorial" / ("step" + std::to_string(step) + "_touch.txt");
}

HeadlessModeHooks TutorialModeHooks(int32_t step, std::vector<TutorialDirectorLine> director) {
  // Held by shared pointer so that copies of the before_step hook advance the same index and no
  // line is given twice.
  auto player = std::make_shared<TutorialDirectorPlayer>(std::move(director));
  HeadlessModeHooks hooks;
  hooks.make_session = [step]() -> MatchManager* {
    HeadlessScreen().step = step;
    MatchTutorialScreen::Install(&HeadlessScreen());
    MatchManager_Tutorial* m = MatchManager_Tutorial::InitSingleton_Tutorial();
    // Must come before SetupTutorialMap, which is not passed the step itself.
    m->set_tutorial_step(step);
    m->SetupTutorialMap();
    return m;
  };
  hooks.rewrite_start = [step](TcpMapPacket& start) { return MatchManager_Tutorial::SetupTutorialMatch(start, step); };
  hooks.before_step = [player](HeadlessMatch& match) {
    // The lines go only to the tutorial session that this very match is running; with no session,
    // or a different one, nothing is given and the index stays put.
    if (auto* m = MatchManager_Tutorial::tutorial_instance(); m != nullptr && m == &match.match()) {
      player->GiveDueLines(*m);
    }
  };
  return hooks;
}
