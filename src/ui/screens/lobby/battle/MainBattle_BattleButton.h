#pragma once
// The battle page's start panel: the ranked start, the 3v3 button with its
// schedule beside it, and the penalty-guard counter (the guards the player
// holds, a season change's bonus held back until its gain animation played).

#include <string>
#include <vector>

#include "ui/screens/lobby/battle/MainBattleBase.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class SelectBattleType;

class MainBattle_BattleButton : public MainBattleBase {
 public:
  // Below this width/height the buttons sit lower, clear of the page's top.
  static constexpr float kTallScreenAspect = 0.56f;
  static constexpr float kTallScreenShift = 35.0f;

  engine::Button* btn_start = nullptr;
  engine::Button* btn_3v3_battle = nullptr;
  engine::Button* btn_penaltyGuard = nullptr;
  engine::Text* txt_1v1_battle = nullptr;
  engine::Text* txt_3v3_battle = nullptr;
  std::vector<engine::RectTransform*> rt_btns_root;

  engine::GameObject* tr_penalty_guard = nullptr;
  engine::Text* text_penalty_guard = nullptr;
  engine::Text* text_count_x = nullptr;
  engine::Image* icon_penalty_guard = nullptr;
  engine::Animator* animator_penalty_guard = nullptr;
  std::vector<engine::GameObject*> penalty_guard_effects;

  // The 3v3 schedule badge beside the team button.
  SelectBattleType* select_battle_type = nullptr;

  int season_end_bonus_guard = 0;
  bool _show_pg_update = true;
  bool _init = false;
  // The guard count the last refresh reply left, taken at the login.
  int known_guards = 0;
  // The trigger last set on the guard's animator, for the page's samples.
  std::string last_pg_trigger;

  void InitMainBattle() override;
  void UpdateMainBattle() override;

  void OnBtnStart1v1Battle();
  void OnBtnTeamMatch();
  void OnBtnPenaltyGuardInfo();
  void RefreshPenaltyGuard();
  void ResetPGEffet() { _show_pg_update = false; }
  void RefreshMatchSchedule();
  void OnAnimationProcess(int index);
  void UpdateBattleButton() { Show(); }

 private:
  // A step of the start's gate that blocked it.
  static bool StartBlocked();
  void SetGuardGrey(bool grey);
};
