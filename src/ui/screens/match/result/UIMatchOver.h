#pragma once
// The result screen's frame and its first phase: when the match server's
// first end answer comes (or a replay ends), the battle's presentation
// freezes, the camera zooms onto the fallen town hall, victory, defeat or
// draw shows over a greying background, and the screen waits for the
// second answer. The second phase (points and rewards) is not here yet:
// once both answers are in, OK leads back to the lobby.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Routine.h"
#include "match/services/MatchResultScreens.h"
#include "net/tcp/TcpMapPacket.h"
#include "ui/framework/UISingleton.h"
#include "userdata/honor/HonorSystem.h"

namespace engine {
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
    // The hero edges a ranked match earned, for their ceremony (the reward
    // stage hands them over).
    std::function<void(const std::vector<UserHonorHeroEdge>& rows)> queue_hero_edges;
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
  bool end_match_process_first() const { return end_match_process_first_; }
  bool recive_second_ack() const { return recive_second_ack_; }
  const std::optional<TcpMapPacket>& match_end_ack_first() const { return match_end_ack_first_; }

 private:
  engine::Routine _ApplyEndResult(bool is_replay);
  engine::Routine FadeBackground();
  engine::Routine _HandOverRematch(TcpMapPacket start);
  void ShowOkWhenDone();

  std::optional<TcpMapPacket> match_end_ack_first_;
  bool is_win_ = false;
  bool is_replay_ = false;
  bool end_match_process_first_ = false;
  bool recive_second_ack_ = false;
};
