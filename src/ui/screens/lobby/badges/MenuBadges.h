#pragma once
// The small companions of the lobby's buttons that keep each button's badge
// right: a "new" mark or a count drawn from the player's data. Each is a
// screen singleton of the lobby layout; `InitUserData` resets it at every
// login, and the screens its button leads to ask it to draw again through
// LobbyHooks ("<class>.<operation>"), which it installs at registration.

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The battle tab: a league milestone to claim while the season ends within
// 36 hours.
class UIMenu_Button_Battle : public UISingleton<UIMenu_Button_Battle> {
 public:
  static constexpr int64_t kWindowSeconds = 36 * 3600;
  engine::GameObject* tr_get_milestone_noti = nullptr;

  void InitSingleton() override;
  void UpdateNoti();
};

// The notice button: how many notices the player has not seen.
class UIMenu_Button_Notice : public UISingleton<UIMenu_Button_Notice> {
 public:
  engine::GameObject* noti_root = nullptr;
  engine::Text* noti_count = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void UpdateState();

 private:
  engine::Routine AskLater();
};

// The options button: a reminder to sign in, until the options screen has
// been closed once in this run.
class UIMenu_Button_Option : public UISingleton<UIMenu_Button_Option> {
 public:
  engine::GameObject* alarm = nullptr;
  bool session_lock = false;

  void InitSingleton() override;
  void InitUserData() override;
  // Back from a pause the sign-in may have changed.
  void OnApplicationPause(bool paused) override {
    if (!paused) check_n_UpdateAlarm();
  }
  void check_n_UpdateAlarm();
  void updateAlarm();
};

// The side menu's sub-menu button: it folds its second row (the coupon,
// the community chat and widget and the video channel) in and out, and
// lights its badge while an entry of the row has something new.
class UIMenu_Button_Submenu : public UISingleton<UIMenu_Button_Submenu> {
 public:
  // The badge "new" entries of the row: 2 the community chat, 5 the widget.
  static constexpr size_t kChatBadge = 2;
  static constexpr size_t kPlugBadge = 5;
  engine::GameObject* noti_root = nullptr;
  engine::Text* noti_count = nullptr;
  engine::GameObject* tr_sub_menu = nullptr;
  engine::GameObject* tr_plug = nullptr;
  engine::GameObject* tr_youtube = nullptr;
  engine::GameObject* tr_coupon = nullptr;
  engine::GameObject* rt_sub_base = nullptr;
  std::vector<engine::GameObject*> arr_new_badge;

  void InitSingleton() override;
  void InitUserData() override;
  void Update() override;
  void UpdateState();
  void ToggleSubmenu();
  void HideSubmenu();

 private:
  // Game seconds of the next UpdateState; 0: none due.
  float _next_update_time = 0;
};

// The research tree: skill points gained while the tree was closed.
class UIMenu_Button_Research : public UISingleton<UIMenu_Button_Research> {
 public:
  engine::GameObject* tr_noti = nullptr;
  int32_t _skill_revision = -1;
  int32_t _last_point = -1;
  bool _show_noti = true;

  void InitSingleton() override;
  void InitUserData() override;
  void Update() override;
  void RefreshNoti();
};

// The wardrobe: something new to wear, once the player has reached the
// third league.
class UIMenu_Button_Wardrobe : public UISingleton<UIMenu_Button_Wardrobe> {
 public:
  static constexpr int32_t kFirstLeague = 3;
  engine::GameObject* tr_noti = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void RefreshNoti();
};

// The community chat link: new until it was first used, from castle level 4.
class UIMenu_Button_Discord : public UISingleton<UIMenu_Button_Discord> {
 public:
  engine::GameObject* tr_noti = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void UpdateNoti();
};

// The community widget: new until first opened, from castle level 4, on a
// device in Korean.
class UIMenu_Button_Plug : public UISingleton<UIMenu_Button_Plug> {
 public:
  engine::GameObject* tr_noti = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void UpdateNoti();
};

// The video channel: its badge never shows.
class UIMenu_Button_Youtube : public UISingleton<UIMenu_Button_Youtube> {
 public:
  engine::GameObject* tr_noti = nullptr;

  void InitSingleton() override;
  void UpdateNoti();
};

// The daily quests: a reward to claim.
class UIMenu_Button_DailyQuest : public UISingleton<UIMenu_Button_DailyQuest> {
 public:
  engine::GameObject* tr_noti = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void RefreshNoti();
};
