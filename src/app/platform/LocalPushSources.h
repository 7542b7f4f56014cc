#pragma once
// What the local-notification schedule reads of the player data and of the
// screens that own it. `FromPlayerData` serves what the player data holds,
// the buff events' schedules of the login included; the milestones belong
// to a feature manager not built yet and give nothing, so the season-end
// reminder always reads as nothing to claim.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/util/Util.h"

struct LocalPushSources {
  struct Attendance {
    int32_t id = 0;
    int32_t type = 0;
    int32_t status = 0;
    int32_t max_step = 0;
    int32_t attend_step = 0;
    // UTC time of the next attendance.
    Util::DateTime next_attendance_time{};
  };
  struct AttendanceReward {
    int32_t id = 0;
    int32_t step = 0;
    int32_t need_cnt = 0;
    int32_t reward_type = 0;
    int32_t reward_id = 0;
    int32_t reward_amount = 0;
  };

  // The lobby exists and finished its start-up (`LobbyState`).
  std::function<bool()> lobby_ready;
  // unpack_key_max (as 32 bits) - unpack_key, in 64 bits.
  std::function<int64_t()> missing_keys;
  std::function<double()> next_key_seconds;
  std::function<std::optional<Attendance>(int32_t type)> attendance_of_type;
  // The reward text of a step of an attendance; empty when none.
  std::function<std::string(const Attendance&, int32_t step)> attendance_reward_text;
  std::function<std::vector<AttendanceReward>(int32_t id, int32_t type)> ref_attendance_rewards;
  // The comeback step is not yet marked as received.
  std::function<bool(int32_t id, int32_t step)> comeback_step_open;
  // When the player data was last initialised (the login); the comeback
  // reminders count their days from it.
  std::function<Util::DateTime()> login_time;
  // The rotating shop's records in stored order: next-exhibition value and
  // next begin time (UTC).
  std::function<std::vector<std::pair<int64_t, Util::DateTime>>()> circular_shop;
  std::function<bool()> schedule_3v3_always_open;
  std::function<std::vector<Util::Ticks>()> schedule_3v3_remain;
  // Whole seconds until each scheduled start (edge 0) or end (edge 1) of a
  // buff event of a kind, positive only, ascending.
  std::function<std::vector<int64_t>(int32_t kind, int32_t edge)> buff_push_times;
  std::function<Util::Ticks()> remain_next_season;
  std::function<bool()> has_claimable_milestone;
  std::function<std::string(int32_t reward_type, int32_t reward_id)> reward_name;
  // Time left until the free card pack; zero or less when it is ready or
  // there is no card-pack record.
  std::function<Util::Ticks()> free_gacha_remain;
  // The renewal times left of the quests neither complete nor in progress.
  std::function<std::vector<Util::Ticks>()> quest_renew_remain;
  std::function<bool()> has_completed_trophy;

  static LocalPushSources FromPlayerData();
  // Makes every login of the player data note its time for `login_time`;
  // before the first one the current time stands in.
  static void InstallLoginClock();
  static LocalPushSources& current();
};
