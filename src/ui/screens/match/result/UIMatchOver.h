#pragma once
// The result screen's frame and its first phase: when the match server's
// first end answer comes (or a replay ends), the battle's presentation
// freezes, the camera zooms onto the fallen town hall, victory, defeat or
// draw shows over a greying background, and the screen waits for the
// second answer. The second phase (UIMatchOver.Show.cpp) presents the
// second answer: the points with their count-up and streak bonus, gold and
// bonus lines, the card-pack gauge's start, the banner, then the buttons;
// OK leads back to the lobby.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Color.h"
#include "engine/scene/Routine.h"
#include "match/services/MatchResultScreens.h"
#include "net/tcp/TcpMapPacket.h"
#include "ui/framework/UISingleton.h"
#include "ui/screens/match/result/ResultNumbers.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIMatchOver_WaitingRoom;

class UIMatchOver : public UISingleton<UIMatchOver>, public MatchResultScreens {
 public:
  // The match as the result reads it: the local player's client id and
  // teams, the match type and whether the tutorial still runs.
  struct MatchView {
    int32_t client_id = 0;
    int32_t team_type = 0;
    int32_t opponent_team_type = 1;
    int32_t match_type = 1;
    bool tutorial_running = false;
    // For the second phase: the player's member index in the answers, league
    // and operator status, card-pack points now and before the last coin
    // update, the pack's size, and the league ranks before and after.
    int32_t member_id = 0;
    int32_t league_id = 0;
    bool is_gm = false;
    int32_t card_pack_point = 0;
    int32_t pre_card_pack_point = 0;
    int32_t card_pack_point_max = 100;
    int32_t prev_rank = 0;
    int32_t league_rank = 0;
  };
  // What the first phase asks of the battle's screens; each may be empty.
  struct Hooks {
    std::function<MatchView()> match_view;
    // The destruction zoom onto a team's main town hall.
    std::function<void(int32_t team_type)> zoom_to_town_hall;
    // The winner's result speech after a surrender (true: the player's).
    std::function<void(bool player_won)> surrender_speech;
    // The battle's screens close: hand, status bar, unlock board, effects.
    std::function<void()> close_battle_screens;
    // OK: the way back to the lobby.
    std::function<void()> confirm;
  };
  static Hooks& hooks();

  // The victory panel (shown for a win) and its title.
  engine::GameObject* tr_win = nullptr;
  engine::Text* txt_match_result_win = nullptr;
  engine::Text* match_result = nullptr;
  engine::Text* txt_time_out = nullptr;
  engine::Text* txt_draw_result = nullptr;
  engine::GameObject* tr_draw_result = nullptr;
  engine::GameObject* point_root = nullptr;
  engine::GameObject* tr_replay_desc = nullptr;
  engine::Image* background_image = nullptr;
  engine::GameObject* background_wait_net_msg = nullptr;
  engine::Button* btn_ok = nullptr;
  // ---- the second phase ----
  engine::Animator* animator = nullptr;
  engine::GameObject* result_win = nullptr;
  engine::GameObject* result_lose = nullptr;
  engine::Text* txt_streak_wins = nullptr;
  engine::Text* txt_add_point = nullptr;
  engine::Text* txt_point = nullptr;
  engine::Text* txt_rank_point = nullptr;
  engine::GameObject* pivot_wining_streak = nullptr;
  engine::GameObject* tr_gold_reward = nullptr;
  engine::GameObject* root_noti_gold_get_all = nullptr;
  engine::GameObject* tr_bonus_root = nullptr;
  engine::Text* txt_reward_gold = nullptr;
  engine::Text* txt_reward_gold_title = nullptr;
  engine::Text* txt_reward_bonus = nullptr;
  engine::Text* txt_bonus_info = nullptr;
  engine::GameObject* tr_reward_card_pivot = nullptr;
  engine::Image* gauge_piece_front = nullptr;
  engine::Text* txt_piece_count = nullptr;
  engine::Text* txt_piece_percent = nullptr;
  engine::GameObject* effect_wingauge_pivot = nullptr;
  engine::Image* gauge_league = nullptr;
  engine::Text* txt_next_league_point = nullptr;
  engine::GameObject* root_btns = nullptr;
  // Colours of a gain (0) and a loss (1).
  std::array<engine::Color, 2> color_point{engine::Color{0.47f, 0.86f, 0.35f, 1}, engine::Color{0.92f, 0.35f, 0.32f, 1}};
  int32_t champions_point_font_size = 28;
  float ui_delay_time = 1.0f;
  float count_wait_time = 2.0f;
  // The 3v3 result's team rows (none outside a team match's layout).
  UIMatchOver_WaitingRoom* waiting_room = nullptr;

  float ui_bg_gray = 1.0f;
  float ui_bg_gray_fade_time = 0.5f;

  void InitSingleton() override;
  ~UIMatchOver() override;

  // ---- the match's calls ----
  void ApplyEndResult(const TcpMapPacket& first_ack, bool is_replay) override;
  void StartShow(const TcpMapPacket& second_ack) override;
  void OnBtnOk();
  // A rematch's start handed to the search screen a frame later.
  void HandOverRematch(TcpMapPacket start);

  bool is_win() const { return is_win_; }
  bool is_draw() const { return is_draw_; }
  bool wait_ok() const { return wait_ok_; }
  int32_t gold_delta() const { return gold_delta_; }
  int32_t card_pack_point() const { return card_pack_point_; }
  bool end_match_process_first() const { return end_match_process_first_; }
  bool recive_second_ack() const { return recive_second_ack_; }
  const std::optional<TcpMapPacket>& match_end_ack_first() const { return match_end_ack_first_; }

 private:
  engine::Routine _ApplyEndResult(bool is_replay);
  engine::Routine FadeBackground();
  engine::Routine _HandOverRematch(TcpMapPacket start);
  void ShowOkWhenDone();
  engine::Routine _StartShow();
  void ResetSecondPhase();
  void SetupPoints(const MatchView& view, bool rank_view);
  void SetupRewards(const MatchView& view, const ResultNumbers::Member& numbers);
  void SetupCardPack(const MatchView& view, int32_t gain);
  void SetupLeagueGauge(const MatchView& view);
  void ShowBanner(const MatchView& view, bool rank_view);
  engine::Routine CountPoints(const MatchView& view, bool rank_view);

  std::optional<TcpMapPacket> match_end_ack_first_;
  std::optional<TcpMapPacket> match_end_ack_second_;
  bool is_win_ = false;
  bool is_draw_ = false;
  bool wait_ok_ = false;
  int32_t league_point_ = 0;
  int32_t league_add_point_ = 0;
  int32_t streak_ = 0;
  int32_t streak_bonus_ = 0;
  int32_t gold_delta_ = 0;
  int32_t ruby_delta_ = 0;
  int32_t card_pack_point_ = 0;
  int32_t card_pack_point_delta_ = 0;
  bool is_replay_ = false;
  bool end_match_process_first_ = false;
  bool recive_second_ack_ = false;
};
