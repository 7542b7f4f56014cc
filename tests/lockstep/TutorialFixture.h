#pragma once
// Headless tutorial battles on the sample data: the step's player script
// from data/scripts/tutorial/ and director lines chosen by the test.

#include <memory>
#include <string>
#include <vector>

#include "LockstepFixture.h"
#include "actors/BaseActor.h"
#include "field/Field.h"
#include "app/scripted/TutorialDirectorScript.h"
#include "app/scripted/TutorialStart.h"
#include "ai/brain/MatchBrain_Tutorial_AI.h"
#include "match/modes/tutorial/MatchBrain_Tutorial_Player.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"

namespace lockstep_test {

inline MatchScript TutorialScript(int32_t step) {
  return LoadMatchScript(TutorialScriptPath(PROJECT_DATA_DIR, step).string());
}

inline HeadlessMatchOptions TutorialOptions(int32_t step, int32_t max_frames,
                                            std::vector<TutorialDirectorLine> director = {}) {
  HeadlessMatchOptions o = Options(1, max_frames);
  o.mode_hooks = TutorialModeHooks(step, std::move(director));
  return o;
}

inline TutorialDirectorLine Release(int32_t frame) {
  TutorialDirectorLine d;
  d.frame = frame;
  d.kind = TutorialDirectorLine::Kind::Release;
  d.value = 1;
  return d;
}

// One tutorial battle, stepped by the test.
struct TutorialBattle {
  engine::LogCapture quiet;
  HeadlessMatch match;

  TutorialBattle(int32_t step, int32_t max_frames, std::vector<TutorialDirectorLine> director = {})
      : match(TutorialOptions(step, max_frames, std::move(director)), TutorialScript(step)) {}

  MatchManager_Tutorial& session() const { return *MatchManager_Tutorial::tutorial_instance(); }
  MatchBrain_Tutorial_AI& ai() const { return *MatchBrain_Tutorial_AI::Of(session()); }
  MatchBrain_Tutorial_Player& player() const { return *session().tutorial_player(); }
  // Steps until the match has played `frame`.
  void PlayTo(int32_t frame) {
    while (match.frame() < frame && !match.finished()) match.Step();
  }
  // The actors of that card on the team's side of the field.
  int32_t CountOnField(int32_t team, int32_t ref_id) const {
    int32_t n = 0;
    for (const BaseActor* a : Field::instance()->GetActorList(team)) n += a->ref_id() == ref_id ? 1 : 0;
    return n;
  }
};

}  // namespace lockstep_test
