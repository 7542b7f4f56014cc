#pragma once
// What the end of a match hands to the screens: the match-over screen (the
// two end answers and its "before" values), the shop's update check and
// the challenge screen's season score. The screens install their own; the
// default shows nothing.

#include <cstdint>
#include <optional>
#include <string>

class TcpMapPacket;

class MatchResultScreens {
 public:
  virtual ~MatchResultScreens() = default;

  static MatchResultScreens& current() { return installed_ != nullptr ? *installed_ : default_screens(); }
  static void Install(MatchResultScreens* s) { installed_ = s; }

  // The match-over screen applies the first end answer.
  virtual void ApplyEndResult(const TcpMapPacket& first_ack, bool is_replay) { (void)first_ack, (void)is_replay; }
  virtual void set_prev_key_gauge(float v) { (void)v; }
  virtual void set_prev_max_league_point(int32_t v) { (void)v; }
  // The match-over screen starts showing the second end answer.
  virtual void StartShow(const TcpMapPacket& second_ack) { (void)second_ack; }
  // The shop checks whether it must refresh after the match.
  virtual void CheckUpdateUserShop() {}
  // From the player's own member of the second end answer: each team's
  // MVP (type and member) and the rematch offer (times in milliseconds).
  virtual void SetMvp(int32_t team, std::optional<int32_t> type, std::optional<int32_t> member_id) {
    (void)team, (void)type, (void)member_id;
  }
  virtual void SetRematch(const std::optional<std::string>& code, std::optional<int64_t> end_time_tick,
                          std::optional<int64_t> remain_time_tick) {
    (void)code, (void)end_time_tick, (void)remain_time_tick;
  }
  // The challenge season's highest hero score.
  virtual int32_t challenge_season_highest_score() const { return 0; }

 private:
  static MatchResultScreens& default_screens() {
    static MatchResultScreens s;
    return s;
  }
  static inline MatchResultScreens* installed_ = nullptr;
};
