/*
 * Two coroutines leave an aborted match, one for the lobby and one for a new tutorial match. Both
 * first run the same closing sequence, and both reach the screens through hooks held in one static
 * object, so the hooks must be filled before a coroutine gets to them.
 */
#include "ui/framework/MatchAbortReturn.h"

#include "match/online/MatchStarter.h"
#include "ui/framework/sound/SoundControl.h"

namespace {

constexpr int32_t kTutorialMatchType = 3;

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

// The closing animations run for two rendered frames before the battle's
// screens go.
engine::Routine CloseBattleScreens() {
  MatchAbortScreens& screens = MatchAbortScreens::current();
  Call(screens.play_closing);
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  Call(screens.leave_battle);
}

}  // namespace

MatchAbortScreens& MatchAbortScreens::current() {
  static MatchAbortScreens screens;
  return screens;
}

engine::Routine GoBackCastleAfterAbort(std::function<bool()> popup_shown) {
  if (popup_shown) {
    // An empty function skips this wait, as there is no popup to outlast.
    engine::WaitWhile closed(std::move(popup_shown));
    co_await closed;
  }
  co_await CloseBattleScreens();
  if (SoundControl* sound = SoundControl::instance()) sound->PlayBGM_UI();
  Call(MatchAbortScreens::current().return_to_castle);
}

engine::Routine StartTutorialRematchAfterAbort(int32_t tutorial_step) {
  co_await CloseBattleScreens();
  MatchAbortScreens& screens = MatchAbortScreens::current();
  if (screens.search_tutorial) screens.search_tutorial(tutorial_step, kTutorialMatchType);
  // Asked for only after the battle screens have closed; an unset hook passes a null listener to
  // the starter.
  MatchStarterListener* listener = screens.match_over_listener ? screens.match_over_listener() : nullptr;
  if (MatchStarter* starter = MatchStarter::instance()) starter->StartTutorialRematch(listener);
}
