#pragma once
// The bar across the top of the battle: the remaining match time (urgent
// under a minute), the challenge run's elapsed time, and from the start of
// sudden death its own look with both town halls' hit points. It reads the
// match and never writes to it; the debug win buttons act only on this
// client's own computer opponent.
//
// Text is redrawn only when what it shows changes, so idle frames allocate
// nothing.

#include <cstdint>
#include <string>

#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MatchBrain;
class UIEmotionBubble;
class UIEmoticonBubble;
class UIOpponentDeck;
class UINetAntenna;

class UIMatchStatus : public UISingleton<UIMatchStatus> {
 public:
  static constexpr int32_t kChallengeMatchType = 8;
  static constexpr float kRefreshSeconds = 1.0f;
  static constexpr float kChallengeRefreshSeconds = 0.1f;

  // Set in the scene.
  engine::GameObject* root_timer = nullptr;
  engine::GameObject* root_timer_sudden_death = nullptr;
  engine::GameObject* base_challenge_time = nullptr;
  engine::Text* txt_remain_time = nullptr;
  engine::Text* txt_challenge_time = nullptr;
  engine::Text* txt_challenge_time_frame = nullptr;
  engine::Text* txt_title_sudden_death = nullptr;
  engine::Text* opponent_score = nullptr;
  engine::Text* player_score = nullptr;
  engine::Image* opponent_gauge = nullptr;
  engine::Image* player_gauge = nullptr;
  engine::Animator* timer_animator = nullptr;
  engine::Animator* timer_animator_sudden_death = nullptr;
  engine::Animator* ui_animator = nullptr;
  engine::GameObject* btn_win = nullptr;
  engine::GameObject* btn_mode_win = nullptr;
  // The opponent's deck of a 1v1 match, bound at every preparation.
  UIOpponentDeck* opponent_deck = nullptr;
  UINetAntenna* opponent_antenna = nullptr;
  // The player's own connection: latency text (red from 400 ms), network type.
  engine::Text* txt_my_ping = nullptr;
  engine::Text* txt_net_type = nullptr;
  // The opponent's points, rank or "Master" (ranked matches).
  engine::Text* opponent_trophy = nullptr;
  // The 1v1 expressions over the town halls: [0] the player's, [1] the
  // opponent's; built on the battlefield by BuildEmotions.
  UIEmotionBubble* emotion_bubble[2] = {nullptr, nullptr};
  UIEmoticonBubble* unit_emoticon[2] = {nullptr, nullptr};

  // The bar with its parts across the top of a battle canvas.
  static UIMatchStatus* Build(engine::GameObject& canvas);

  // The bubbles and emoticons, on the battlefield where the halls are.
  void BuildEmotions(engine::GameObject& field);

  void InitSingleton() override;
  void PrepareBattle() override;
  void Update() override;

  // The debug win: the opponent surrenders, only in debug builds, with the
  // server's skip_tutorial set and when the opponent is this client's own
  // computer player (a remote member's brain is never touched).
  void OnClickWin();
  // A 1v1 player's line for 3 s, or emoticon for 2 s, over its hall (the
  // match leaves out what the block option hides).
  void ShowEmotion(const MatchBrain& brain, int32_t emotion_id);
  void ShowUnitEmoticon(const MatchBrain& brain, int32_t icon_id);
  void HideEmotions();
  // Town-hall hit points redrawn (the hall destroyed in sudden death).
  void RefreshHallScores();

  MatchBrain* player() const { return player_; }
  MatchBrain* opponent() const { return opponent_; }
  bool sudden_death_shown() const { return sudden_death_mode_; }
  float player_percent() const { return pre_player_percent_; }
  float opponent_percent() const { return pre_opponent_percent_; }
  // How many times the bar switched to sudden death since its preparation.
  int32_t sudden_death_switches() const { return sudden_death_switches_; }

 private:
  void UpdateRemainTime();
  int32_t OpponentAntennaLevel() const;
  void UpdateOwnNet();
  void DrawOpponentTrophy(int32_t match_type);
  void UpdateChallengeTime();
  void UpdateSuddenDeath();
  void SwitchToSuddenDeath();
  void ShowScores(bool show);
  static void SetText(engine::Text* label, std::string text);
  static bool TestWinAllowed(const MatchBrain* opponent);
  float Now() const;

  MatchBrain* player_ = nullptr;
  MatchBrain* opponent_ = nullptr;
  float next_update_time_ = 0.0f;
  float next_update_challenge_time_ = 0.0f;
  bool sudden_death_mode_ = false;
  int32_t sudden_death_switches_ = 0;
  int32_t last_remain_ = -1;
  int32_t opponent_hall_revision_ = -1;
  float last_hall_hp_[2] = {-1.0f, -1.0f};
  float pre_player_percent_ = 1.0f;
  float pre_opponent_percent_ = 1.0f;
};
