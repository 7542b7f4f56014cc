#pragma once
// The badges of the player's progress beside the castle: trophies ready for
// their next tier, the league's icons and points, a hero story to clear and
// the login-reward board. What they read of screens built later (the
// achievement, story and attendance screens) comes through LobbyHooks.

#include <array>
#include <cstdint>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIMenu_Button_Achievement : public UISingleton<UIMenu_Button_Achievement> {
 public:
  engine::GameObject* tr_new = nullptr;
  int32_t _revision = -1;
  int32_t _player_icon_mission_revision = -1;
  int32_t _story_mission_revision = -1;

  void InitSingleton() override;
  void InitUserData() override;
  void Update() override;
  void UpdateState();
  void RefreshCompleteState(int complete_count);
  void ResetRevision();
};

class UIMenu_Button_Ranking : public UISingleton<UIMenu_Button_Ranking> {
 public:
  std::array<engine::Image*, 3> icon_league_set{};
  engine::Text* txt_score = nullptr;
  int32_t _revision = -1;

  void InitUserData() override;
  void Update() override;
  void UpdateState();
};

class UIMenu_Button_Story : public UISingleton<UIMenu_Button_Story> {
 public:
  engine::GameObject* tr_story_noti = nullptr;
  bool _active_noti = false;

  void InitSingleton() override;
  void InitUserData() override;
  void RefreshNotiState();
};

class UIMenu_Button_Attendance : public UISingleton<UIMenu_Button_Attendance> {
 public:
  engine::GameObject* tr_noti = nullptr;
  engine::Image* icon_attendance = nullptr;

  void InitSingleton() override;
  void CheckIcon();
  void RefreshNotice(bool active);
};
