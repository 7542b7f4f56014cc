#pragma once
// The lobby's game-mode page (bottom tab 4): a hub of four entries (top
// replays, bot training, practice and, from the needed league, challenge
// mode), the practice progress with its unclaimed-reward bubble, the
// challenge season's countdown, the free entries left, the challenge badge
// and the player's challenge card.
//
// The challenge gate opens once per login when the best league reaches
// "need_league_level"; the badge it raises stays until challenge mode is
// entered. The card appears only once the challenge screen's score round
// trip is over.

#include <cstdint>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class UIChellenge_Item;

class UIGameMode : public UISingleton<UIGameMode> {
 public:
  enum GameMode { ReplayMode = 1, TrainingMode = 2, PracticeMode = 3, ChallengeMode = 4 };

  engine::Text* txt_chellenge_remain_time = nullptr;
  engine::Text* txt_chellenge_free_entrance_count = nullptr;
  engine::GameObject* tr_free_count_root = nullptr;
  engine::Text* txt_challenge_need_castle_level = nullptr;
  engine::GameObject* tr_noti_challenge = nullptr;
  engine::Text* txt_practice_clear_count = nullptr;
  engine::GameObject* tr_bubble_free = nullptr;
  engine::GameObject* tr_today_replay = nullptr;
  UIChellenge_Item* chellenge_item = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void HideNLockAni() override;
  void PushTurnOn() override;
  void OnEnable() override;
  void Update() override;

  void Setup();
  void OnBtnGameMode(int game_mode);
  void OnBtnBackToCastle();
  void SetupChallengeNoti();
  void UpateClearCount();
  void UserScoreUpdate();
  void LockShowAnimation(bool lock_ani);
  void InActiveNoti() {}

  int clear_count() const { return _clear_count; }
  int all_star_count() const { return _all_star_count; }
  int challenge_need_league() const { return _challenge_need_league; }
  bool challenge_noti() const { return _challenge_noti; }
  int prev_total_league() const { return _prev_total_league; }
  bool best_repaly_active() const { return _best_repaly_active; }
  void set_best_repaly_active(bool on) { _best_repaly_active = on; }

 private:
  float Now() const;
  void RefreshRemainTime();
  void OpenSubScreen(const char* screen);
  int BestLeague() const;
  int FreeEntries() const;

  int _clear_count = 0;
  int _all_star_count = 0;
  float _next_update_time = 0.0f;
  int64_t _shown_remain_key = -1;
  int _challenge_need_league = 3;
  int _prev_total_league = 3;
  bool _challenge_noti = false;
  bool _best_repaly_active = true;
  // The one routine waiting to show the challenge card; a second call
  // while it waits starts none.
  bool _score_wait = false;
};
