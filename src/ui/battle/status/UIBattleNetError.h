#pragma once
// The panel shown while the match's connection is broken: the opponent
// gone (closing by itself after 2.5 s), no response from the server (a
// count-down of the seconds left, in real time so a faster game clock does
// not hurry it, stopping at 0), reconnecting, or waiting for the server's
// ready answer. It reads the match's status and never writes to it.

#include <cstdint>
#include <string>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UIBattleNetError : public UISingleton<UIBattleNetError> {
 public:
  // The panel, hidden, in the middle of a battle canvas.
  static UIBattleNetError* Build(engine::GameObject& canvas);
  void InitSingleton() override;

  static constexpr int32_t kStatusRunning = 1;
  static constexpr int32_t kStatusReconnecting = 2;
  static constexpr int32_t kStatusOpponentGone = 3;
  static constexpr int32_t kStatusNoResponse = 4;
  static constexpr int32_t kStatusWaitReady = 5;
  static constexpr float kAutoHideSeconds = 2.5f;

  // Whole seconds left of a time-out after `elapsed` seconds; never below 0.
  static int32_t SecondsLeft(float timeout, float elapsed);

  // Set in the scene.
  engine::GameObject* title_row = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_message = nullptr;
  // The link's time-out the no-response count-down runs to.
  float net_timeout = 30.0f;
  int32_t reconnect_try_count = 0;

  void Show() override;
  void Update() override;

  int32_t shown_status() const { return _match_status; }

 private:
  void UpdateState();
  // Takes a changed status; true when the panel closed on it.
  bool FollowStatus();
  static float RealNow();

  float _error_start_time = 0.0f;
  float _auto_hide_time = 0.0f;
  float _next_update_time = 0.0f;
  int32_t _revision = -1;
  int32_t _match_status = kStatusRunning;
};
