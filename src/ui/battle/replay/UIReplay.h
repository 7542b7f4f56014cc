#pragma once
// The screen over a replayed battle: the match clock (or, in sudden death,
// its text), the replay's own clock, a challenge's survival time and wave,
// one panel per member, and pause, speed (x1, x2, x4, x0.5) and close.
// It reads the replayed match and steers only its playback: pause and
// resume, the declared start, the cancel, and the speed as layer 1 of the
// time scale. Nothing here changes what a frame computes.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

class MatchBrain;
class MatchManager_Replay;
class UIReplay_PlayerDeck;
namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIReplay : public UISingleton<UIReplay> {
 public:
  engine::GameObject* pivot_top = nullptr;
  engine::GameObject* pivot_bottom = nullptr;
  engine::GameObject* pivot_record_option = nullptr;
  engine::Animator* timer_animator = nullptr;
  engine::GameObject* tr_match_clock = nullptr;
  engine::Text* txt_remain_time = nullptr;
  engine::Text* txt_sta_burning_time = nullptr;
  engine::Text* txt_replay_remain_time = nullptr;
  engine::Text* txt_challenge_time = nullptr;
  engine::Text* txt_challenge_frame = nullptr;
  engine::Text* txt_wave_sequence = nullptr;
  engine::Image* image_recoding_state = nullptr;
  UIReplay_PlayerDeck* player_deck = nullptr;
  UIReplay_PlayerDeck* opponent_deck = nullptr;
  std::array<UIReplay_PlayerDeck*, 3> player_deck_3v3{};
  std::array<UIReplay_PlayerDeck*, 3> opponent_deck_3v3{};
  engine::GameObject* tr_player_3v3 = nullptr;
  engine::GameObject* tr_opponent_3v3 = nullptr;
  engine::GameObject* tr_challenge_left = nullptr;
  engine::GameObject* tr_challenge_right = nullptr;
  engine::GameObject* tr_limpidity_btn = nullptr;
  engine::Image* image_pause = nullptr;
  engine::Text* text_timescale = nullptr;
  engine::Button* btn_pause = nullptr;
  engine::Button* btn_timescale = nullptr;
  engine::Button* btn_close = nullptr;
  engine::Button* btn_record = nullptr;
  engine::Button* btn_share = nullptr;

  // What the screen asks of screens above the battle: the hero edges the
  // match entry holds (player, opponent), and whether the entry or the
  // replay's result screen is up (close waits for them).
  struct Hooks {
    std::function<std::array<int32_t, 2>()> hero_edges;
    std::function<bool()> entry_or_result_shown;
  };
  static Hooks& hooks();

  // The layout over the battle canvas; not yet registered.
  static UIReplay* Build(engine::GameObject& canvas);

  void InitSingleton() override;
  void PrepareBattle() override;
  void Show() override;
  void Update() override;

  void OnBtnPause();
  void OnBtnTimeScale();
  void OnBtnClose();
  void OnBtnRecordOption();
  // The recorded end was reached: pause and speed are done.
  void OnReplyEnd();
  void OnAddDeckItemRandomCard(int32_t team_type, int32_t slot_index);
  void OnApplicationPause(bool paused) override;
  void RefreshRecState();

  float time_scale() const { return _time_scale; }
  bool sudden_death_shown() const { return _sudden_death_mode; }

 private:
  engine::Routine ShowRoutine();
  void ApplyLayout(int32_t match_type);
  void Prepare3v3(MatchManager_Replay& replay);
  void UpdateClocks(MatchManager_Replay& replay);
  void UpdateMatchClock(const MatchManager_Replay& replay);
  void UpdateChallengeClock(const MatchManager_Replay& replay);
  void EnterSuddenDeath();
  void SetPauseIcon(int index);
  float Now() const;

  const MatchBrain* _player = nullptr;
  const MatchBrain* _opponent = nullptr;
  float _next_update_time = 0.0f;
  float _time_scale = 1.0f;
  bool _sudden_death_mode = false;
  // The seconds the clocks last showed (-1: none yet): a clock is written
  // only when its second turns.
  int32_t _shown_remain = -1;
  int32_t _shown_replay_remain = -1;
};
