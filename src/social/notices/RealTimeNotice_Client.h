#pragma once
// The real-time notices while the player is in the game: polls the game
// server at the server's interval (300 s when it gives none, 5 s after a
// failed poll), queues each notice's body line by line under its end time,
// and shows one line every 5 seconds in the notice strip once that time has
// come; the next queue follows after one more pause. An idle frame (nothing
// due, nothing to show) touches no heap. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "engine/scene/Component.h"
#include "foundation/util/Util.h"

class RealTimeNotice_Client : public engine::Component {
 public:
  // Shows a line in the in-screen notice strip (type 1); the interface
  // installs it, the default shows nothing.
  using ShowLine = std::function<void(int32_t type, const std::string& text)>;
  static void SetShowLine(ShowLine show) { show_line_ = std::move(show); }

  // Made on first use, on a new scene object of its own name, on the
  // current engine.
  static RealTimeNotice_Client& instance();
  static RealTimeNotice_Client* find() { return _instance; }

  // A login: the object is active and a poll is due at once.
  void Init();
  void RefreshData() { _next_update_time = 0.0f; }

  void Update() override;
  ~RealTimeNotice_Client() override;

  // The lines waiting, by the end time they are filed under.
  using Queue = std::deque<std::string>;
  const tsl::ordered_map<int64_t, Queue>& queues() const { return _dic_notice; }
  std::optional<Util::DateTime> current_end_time() const { return _current_end_time; }
  float next_update_time() const { return _next_update_time; }

  // Splits at every "\n\r", "\n" and "\r" (tried in that order) and appends
  // the non-empty pieces.
  static void SplitLines(std::string_view body, Queue& out);
  // The poll interval in seconds: the server's "_real_time_notice", or 300.
  static float PollInterval();

 private:
  static constexpr float kRetryAfterFailure = 5.0f;

  float Now() const;
  void ShowNotice();
  void Poll();
  void SetNotice();
  void RefreshCurrentNotice();
  static int64_t Key(Util::DateTime time) { return time.time_since_epoch().count(); }

  static inline RealTimeNotice_Client* _instance = nullptr;
  static inline ShowLine show_line_;
  float _next_update_time = 0.0f;
  float _show_delay = 0.0f;
  float _add_show_delay = 5.0f;
  tsl::ordered_map<int64_t, Queue> _dic_notice;
  std::optional<Util::DateTime> _current_end_time;
};
