/*
 * Passes the mission checks' requests on to the popup root, the application's root and the hooks.
 * Install hands one static instance to ProgressScreens and Uninstall replaces it with null.
 * Targets are looked up on each call, so a request made while its target is absent is dropped, not
 * queued.
 */
#include "ui/framework/banner/UIProgressScreens.h"

#include "app/MainControl.h"
#include "ui/framework/popup/UIPopupRoot.h"

namespace {
// Built on the first call and kept after Uninstall, so installing again reuses the same object.
UIProgressScreens& Screens() {
  static UIProgressScreens screens;
  return screens;
}
}  // namespace

void UIProgressScreens::Install() { ProgressScreens::Install(&Screens()); }
void UIProgressScreens::Uninstall() { ProgressScreens::Install(nullptr); }

bool UIProgressScreens::StartRootRoutine(engine::Routine routine) {
  MainControl* root = MainControl::instance();
  // False tells the caller that no root was there to run the routine, which is not kept for later.
  if (root == nullptr) return false;
  root->StartCoroutine(std::move(routine));
  return true;
}

bool UIProgressScreens::BannerBlockingScreenShown() const {
  // The hook is tested first because calling an empty std::function throws.
  return hooks().banner_blocking_screen_shown && hooks().banner_blocking_screen_shown();
}

bool UIProgressScreens::LobbyShown() const { return hooks().lobby_shown && hooks().lobby_shown(); }

void UIProgressScreens::SpawnNotiBanner(const std::shared_ptr<UserHonorPlayerIconMission>& mission, float delay) {
  if (UIPopupRoot* root = UIPopupRoot::instance()) root->SpawnNotiBanner(mission, delay);
}

void UIProgressScreens::SpawnNotiBanner(const RefHonorStoryMission* mission, float delay) {
  if (UIPopupRoot* root = UIPopupRoot::instance()) root->SpawnNotiBanner(mission, delay);
}

void UIProgressScreens::SetNextUnlockTime(float seconds) {
  if (UIPopupRoot* root = UIPopupRoot::instance()) root->SetNextUnlockTime(seconds);
}

void UIProgressScreens::SetupPlayerIconNoti(bool on) {
  if (hooks().setup_player_icon_noti) hooks().setup_player_icon_noti(on);
}

void UIProgressScreens::CheckComplete(bool show_noti, int32_t wait_noti_count, int32_t trophy_type) {
  if (hooks().check_complete) hooks().check_complete(show_noti, wait_noti_count, trophy_type);
}

void UIProgressScreens::StoryCheckNoti() {
  if (hooks().story_check_noti) hooks().story_check_noti();
}
