#pragma once
// The game-mode tab's companion: the free-hero bubble for players with at
// least three ranked matches and few practice stars, explained once and then
// leading straight to practice; and the challenge-mode badge, which after it
// has shown and gone stays hidden until the next local midnight.

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}

class UIMenu_Button_SingleMode : public UISingleton<UIMenu_Button_SingleMode> {
 public:
  static constexpr int kRankedMatchesForBubble = 3;
  static constexpr int kMaxClearedStars = 5;

  engine::GameObject* tr_challenge_noti = nullptr;
  engine::GameObject* tr_bubble_free_hero = nullptr;
  bool _confirm_tootip = false;
  bool _show_bubble = true;

  void InitSingleton() override;
  void InitUserData() override;
  void set_show_bubble(bool show) { _show_bubble = show; }
  void RefreshBubbleFreeHero();
  void OnBtnBubbleFreeHero();
  void RefreshChallengeNoti(bool compulsion);
  void UpdateState() { RefreshChallengeNoti(false); }

 private:
  static void OpenPractice();
};
