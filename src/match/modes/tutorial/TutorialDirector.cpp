/*
 * Holds the director that the battles ask, a built-in default until one is installed, and derives
 * the stage from the running tutorial session.
 */
#include "match/modes/tutorial/TutorialDirector.h"

#include "match/modes/tutorial/MatchManager_Tutorial.h"

namespace {
TutorialDirector g_default;
TutorialDirector* g_current = &g_default;
}  // namespace

TutorialDirector& TutorialDirector::current() { return *g_current; }

// The director is borrowed, so it must outlive its time as the current one.
void TutorialDirector::Install(TutorialDirector* director) { g_current = director != nullptr ? director : &g_default; }

int32_t TutorialDirector::stage_index() const {
  const MatchManager_Tutorial* m = MatchManager_Tutorial::tutorial_instance();
  // Step 0 gives stage 1 and battle_index() 0; without a session they are -1 and -2.
  return m != nullptr ? m->tutorial_step() + 1 : -1;
}
