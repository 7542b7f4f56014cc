#pragma once
// The screens the mission checks of the player data show through: the
// popup root's banners and lock, routines on the application's root, and
// the checks of screens built elsewhere (the achievement and story screens,
// the rank-up and season-end screens, the lobby), which fill the hooks
// below; unset, a hook does nothing and its screen counts as not shown.

#include <functional>

#include "userdata/managers/progress/ProgressHooks.h"

class UIProgressScreens : public ProgressScreens {
 public:
  struct Hooks {
    std::function<bool()> banner_blocking_screen_shown;  // card-pack opening, rank-up, season-end
    std::function<bool()> lobby_shown;
    std::function<void(bool on)> setup_player_icon_noti;
    std::function<void(bool show_noti, int32_t wait_noti_count, int32_t trophy_type)> check_complete;
    std::function<void()> story_check_noti;
  };
  static Hooks& hooks() {
    static Hooks h;
    return h;
  }
  // Installs the one instance (nullptr-safe to call again).
  static void Install();
  static void Uninstall();

  bool StartRootRoutine(engine::Routine routine) override;
  bool BannerBlockingScreenShown() const override;
  bool LobbyShown() const override;
  void SpawnNotiBanner(const std::shared_ptr<UserHonorPlayerIconMission>& mission, float delay) override;
  void SpawnNotiBanner(const RefHonorStoryMission* mission, float delay) override;
  void SetNextUnlockTime(float seconds) override;
  void SetupPlayerIconNoti(bool on) override;
  void CheckComplete(bool show_noti, int32_t wait_noti_count, int32_t trophy_type) override;
  void StoryCheckNoti() override;
};
