// The local-notification schedule: on every pause and quit the root
// throws away the application's notifications and builds new ones from the
// player data in memory. Reminders tied to a day are moved out of the night
// (22:00 to 09:59 local time goes to 10:00). Ids come in blocks of 100 from
// a base; a block never spills into the next one, and what does not fit is
// logged.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "app/platform/LocalPushAttendance.h"
#include "app/platform/LocalPushSources.h"
#include "app/MainControl.h"
#include "engine/log/Log.h"
#include "platform/DeviceTimeZone.h"
#include "platform/LocalNotifications.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/strings/StringManager.h"
#include "userdata/LocalPref.h"

namespace {

using namespace std::chrono;

// The bases declared in the header lie at least 100 apart, so a full block from 1400 ends at 1499,
// just below the next base, 1500.
constexpr int kBlockSize = 100;
constexpr int kShopIds = 10;
constexpr int64_t kDayMs = 86'400'000;

const LocalPushSources& Sources() { return LocalPushSources::current(); }

// A preference that was never stored reads as 1, so reminders are on until the player turns them
// off.
bool PushAllowed() { return LocalPref::getInt(Const::PrefID_Alarm, 1) != 0; }

std::string Text(const char* id) { return StringManager::FindUIString(id); }

// Seconds as a double, truncated toward zero, in milliseconds.
int64_t SecondsToMs(double seconds) { return static_cast<int64_t>(std::trunc(seconds)) * 1000; }

// Hands back the platform's id. Callers with a single reminder store it in their member, so that
// their next Cancel names the reminder that was really made; block callers ignore it and work from
// base plus index.
int32_t Schedule(int32_t id, int64_t delay_ms, std::string title, std::string text) {
  platform::LocalNotification notification;
  notification.id = id;
  notification.delay_ms = delay_ms;
  notification.title = std::move(title);
  notification.text = std::move(text);
  notification.red = 255;
  notification.green = 68;
  notification.blue = 68;
  notification.alpha = 255;
  notification.sound = notification.vibration = notification.lights = true;
  return platform::LocalNotifications::Schedule(notification);
}

// How many of `count` entries a block from `base` takes; the rest is logged.
std::size_t Capped(std::size_t count, std::size_t cap, int base) {
  // A count equal to the cap passes without a warning. With a cap of 100, 130 entries give 100 and
  // one log line.
  if (count <= cap) return count;
  engine::LogWarning("local push block {0}: {1} reminders, {2} scheduled", base, count, cap);
  return cap;
}

// The offset is asked for the given moment, not for now. The result has the same type as a UTC
// time but is already shifted, so it must not go through here a second time.
Util::DateTime ToLocal(Util::DateTime utc) { return utc + platform::DeviceTimeZone::UtcOffset(utc); }

double PushUseLocalSecond(const LocalPushSources::Attendance& record) {
  return MainControl::GetLocalPushTimeSecond(record.next_attendance_time);
}

// Counts whole 24-hour days from the last login, then applies the night rule. A login at 15:00
// with 3 days gives 15:00 three days later; a login at 23:00 gives 10:00 on the morning after the
// third day.
double PushUseTurnOffLocalSecond(int32_t days) {
  return MainControl::GetLocalPushTimeSecond(Sources().login_time() + hours(24 * days));
}

}  // namespace

// Works on local wall time, because the night is defined by the player's clock. 23:15 on the 5th
// becomes 10:00 on the 6th, 03:00 on the 6th becomes 10:00 on the 6th, and 15:30 stays as it is.
double MainControl::GetLocalPushTimeSecond(Util::DateTime utc_time) {
  const Util::DateTime local = ToLocal(utc_time);
  const Util::DateTime midnight = floor<days>(local);
  const auto hour = duration_cast<hours>(local - midnight).count();
  Util::DateTime target = local;
  // The hour is truncated, so 21:59 still counts as 21 and is kept, while 22:00 is the first time
  // to move to the next day.
  if (hour > 21) {
    target = midnight + days(1) + hours(10);
  } else if (hour < 10) {
    target = midnight + hours(10);
  }
  // Both sides are local times, so their difference is the wait from now. It is negative when the
  // target has already passed.
  return duration<double>(target - ToLocal(Util::UtcNow())).count();
}

void MainControl::RefreshAllLocalPush() {
  // The player data can only be read once the lobby reports ready. The pause and quit handlers
  // clear before they call this, so an early return adds nothing back.
  if (!Sources().lobby_ready || !Sources().lobby_ready()) return;
  if (!PushAllowed()) {
    engine::Log("push state!!! 0");
    return;
  }
  // One try surrounds the whole list: the first exception skips the refreshes after it, keeps what
  // was already scheduled, and does not reach the pause or quit handler.
  try {
    RefreshLocalPushWinnerCardpack();
    // Also runs the monthly reminders and, depending on their number, the comeback ones, which is
    // why neither is called from here.
    RefreshLocalPushAccessReward();
    RefreshLocalPushNewComebackReward();
    RefreshLocalPushCommonShopInfo();
    RefreshLocalPushEventMatch();
    RefreshLocalPushEventBuffKey();
    RefreshLocalPushEventBuffCardPack();
    RefreshLocalPushEndSeason();
  } catch (const std::exception& error) {
    engine::LogError("local push : {0}", error.what());
  }
}

void MainControl::RefreshLocalPushWinnerCardpack() {
  if (!PushAllowed()) return;
  // Cancelled before the count is looked at, so that a player with no missing keys loses the old
  // reminder too.
  platform::LocalNotifications::Cancel(_local_push_id_WinnerCardpack);
  const int64_t missing = Sources().missing_keys();
  if (missing < 1) return;
  const double next = Sources().next_key_seconds();
  double delay = next;
  // The reminder is for the last missing key: the running refill ends after `next`, and each
  // further key takes a full refill. With 3 missing, 100 s to the next and a 20-minute refill,
  // that is 1200 * 2 + 100 = 2500 s.
  if (missing > 1) {
    const float refill = RefCommonConfig::GetValue(Util::MakeHashCode("key_refill_min")) * 60.0f;
    delay = static_cast<double>(refill) * static_cast<double>(missing - 1) + next;
  }
  _local_push_id_WinnerCardpack =
      Schedule(_local_push_id_WinnerCardpack, SecondsToMs(delay), Text("PUSH_KEY_TITLE"), Text("PUSH_KEY_MESSAGE"));
}

// Schedules one reminder a day for the remaining steps and returns how many steps remain.
// RefreshLocalPushAccessReward uses that number to leave out days already covered; 0 means no
// active record.
int MainControl::RefreshLocalPushMonthlyAmount() {
  if (!PushAllowed()) return 0;
  std::optional<LocalPushSources::Attendance> record = Sources().attendance_of_type(5);
  if (!record || record->status != 0) return 0;
  const int left = record->max_step - record->attend_step;
  const int64_t base = static_cast<int64_t>(std::trunc(PushUseLocalSecond(*record)));
  // A negative remainder is raised to 0 first, as the conversion to an unsigned size would turn it
  // into a huge count.
  const int count = static_cast<int>(Capped(static_cast<std::size_t>(std::max(left, 0)), kBlockSize,
                                            _local_push_id_MonthlyAmount));
  for (int i = 0; i < count; ++i) {
    platform::LocalNotifications::Cancel(_local_push_id_MonthlyAmount + i);
    // Days are added in 64-bit seconds and only then turned into milliseconds. With a base of 3600
    // s, the third reminder (i = 2) is due after 176400 s.
    Schedule(_local_push_id_MonthlyAmount + i, (base + int64_t{i} * 86400) * 1000, Text("PUSH_MONTH_TITLE"),
             Text("PUSH_MONTH_MESSAGE"));
  }
  // This is the uncapped number, which can be larger than the count scheduled.
  return left;
}

void MainControl::RefreshLocalPushAccessReward() {
  if (!PushAllowed()) return;
  const int left = RefreshLocalPushMonthlyAmount();
  std::optional<LocalPushSources::Attendance> record = Sources().attendance_of_type(1);
  if (record && record->status == 0) {
    int64_t base = SecondsToMs(PushUseLocalSecond(*record));
    // A wait that truncates to zero seconds is put off by a full day.
    if (base == 0) base = kDayMs;
    for (int i = 0; i < 2; ++i) {
      // The monthly reminder already speaks for this day. With one monthly step left, day 0 is
      // skipped and only day 1 is scheduled here.
      if (i < left) continue;
      std::string reward = Sources().attendance_reward_text(*record, record->attend_step + i + 1);
      std::string text = reward.empty() ? reward : StringManager::Format(Text("PUSH_SERIAL_MESSAGE"), {reward});
      Schedule(i == 0 ? _local_push_id_AccessReward : _local_push_id_AccessReward_2, base + i * kDayMs,
               Text("PUSH_RETURN_TITLE_1"), text);
    }
  }
  // Four or more monthly reminders take the place of the comeback ones; with three or fewer, or no
  // monthly record, both kinds are used.
  if (left <= 3) RefreshLocalPushComebackReward();
}

void MainControl::RefreshLocalPushComebackReward(const std::string&) {
  if (!PushAllowed()) return;
  std::vector<LocalPushSources::AttendanceReward> rows = Sources().ref_attendance_rewards(3, 2);
  if (rows.empty()) return;
  // Ids follow the position after sorting, so the lowest step gets the first id; rows with equal
  // steps keep their table order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.step < b.step; });
  // Five rows at most: they take ids 1004 to 1008, and a sixth would land on 1009, which belongs
  // to the access reward.
  for (std::size_t i = 0; i <= 4 && i < rows.size(); ++i) {
    const auto& row = rows[i];
    const std::string name = Sources().reward_name(row.reward_type, row.reward_id);
    // Rewards of these types are named without an amount in front.
    const bool no_amount = row.reward_type == 90 || row.reward_type == 91 || row.reward_type == 170 ||
                           row.reward_type == 171;
    const std::string reward = no_amount ? name : fmt::format("{0} {1}", row.reward_amount, name);
    const int32_t id = _local_push_id_PassdManyDay + static_cast<int32_t>(i);
    platform::LocalNotifications::Cancel(id);
    Schedule(id, SecondsToMs(PushUseTurnOffLocalSecond(row.need_cnt)),
             StringManager::Format(Text("PUSH_RETURN_TITLE_ALL"), {reward}),
             StringManager::Format(Text("PUSH_RETURNER_MESSAGE"), {reward}));
  }
}

void MainControl::RefreshLocalPushNewComebackReward() {
  if (!PushAllowed()) return;
  const std::vector<LocalPushSources::AttendanceReward> rows = Sources().ref_attendance_rewards(9, 2);
  const std::size_t count = Capped(rows.size(), kBlockSize, _local_push_id_New_Comeback_Reward);
  for (std::size_t i = 0; i < count; ++i) {
    const auto& row = rows[i];
    // The id comes from the row's index, so a skipped row leaves a gap and the other rows keep
    // their ids.
    if (!Sources().comeback_step_open(row.id, row.step)) continue;
    std::string reward = Sources().reward_name(row.reward_type, row.reward_id);
    const int t = row.reward_type;
    if (!(t == 90 || t == 91 || t == 94 || t == 170 || t == 171)) {
      reward = LocalPushAttendance::GroupDigits(row.reward_amount) + " " + reward;
    }
    const int32_t id = _local_push_id_New_Comeback_Reward + static_cast<int32_t>(i);
    platform::LocalNotifications::Cancel(id);
    Schedule(id, SecondsToMs(PushUseTurnOffLocalSecond(row.need_cnt)),
             StringManager::Format(Text("PUSH_RETURN2_TITLE"), {reward}), Text("PUSH_RETURN2_DESC"));
  }
}

void MainControl::RefreshLocalPushCommonShopInfo() {
  if (!PushAllowed()) return;
  // All ten go first, since this run may schedule fewer than the one before.
  for (int i = 0; i < kShopIds; ++i) platform::LocalNotifications::Cancel(1200 + i);
  std::vector<int64_t> seen;
  std::vector<Util::DateTime> times;
  for (const auto& [tick, begin] : Sources().circular_shop()) {
    // Entries that share a tick give one reminder, and the first one's begin time is used.
    if (std::find(seen.begin(), seen.end(), tick) != seen.end()) continue;
    seen.push_back(tick);
    times.push_back(begin);
  }
  // Only the ten ids cancelled above are ours: more would reach the 3v3 block.
  const std::size_t count = Capped(times.size(), kShopIds, 1200);
  const Util::DateTime now_local = ToLocal(Util::UtcNow());
  for (std::size_t k = 0; k < count; ++k) {
    // Two hours after the begin time, but not before 11:00 local. A begin at 06:30 gives 08:30 and
    // so 11:00; one at 20:30 stays at 22:30, because this rule has no evening limit.
    Util::DateTime local = ToLocal(times[k] + hours(2));
    const Util::DateTime midnight = floor<days>(local);
    if (duration_cast<hours>(local - midnight).count() < 11) local = midnight + hours(11);
    engine::Log("++ Next Product time : {0:%Y-%m-%d %H:%M:%S}", floor<seconds>(local));
    Schedule(1200 + static_cast<int32_t>(k), SecondsToMs(duration<double>(local - now_local).count()),
             Text("PUSH_SAIL_TITLE"), Text("PUSH_SAIL_MESSAGE"));
  }
}

void MainControl::RefreshLocalPushEventMatch() {
  if (!PushAllowed()) return;
  // The setting is a float cut to an integer, so a value such as 0.5 also switches these reminders
  // off.
  if (static_cast<int>(RefClientConfig::GetFloat("control_push_schedule_3v3")) == 0) return;
  if (Sources().schedule_3v3_always_open()) return;
  const std::vector<Util::Ticks> remain = Sources().schedule_3v3_remain();
  const std::size_t count = Capped(remain.size(), kBlockSize, _local_push_id_EventMatch);
  for (std::size_t i = 0; i < count; ++i) {
    Schedule(_local_push_id_EventMatch + static_cast<int32_t>(i), duration_cast<milliseconds>(remain[i]).count(),
             Text("PUSH_3v3_TITLE"), Text("PUSH_3v3_MESSAGE"));
  }
}

void MainControl::RefreshLocalPushEventBuffKey() {
  // The alarm preference is not read here; RefreshAllLocalPush has checked it before the call.
  const std::vector<int64_t> starts = Sources().buff_push_times(3, 0);
  const std::size_t count = Capped(starts.size(), kBlockSize, _local_push_id_EventBuffKey);
  for (std::size_t i = 0; i < count; ++i) {
    Schedule(_local_push_id_EventBuffKey + static_cast<int32_t>(i), starts[i] * 1000,
             Text("PUSH_EVENT_INFINITE_KEY_TITLE"), Text("PUSH_EVENT_INFINITE_KEY_MESSAGE"));
  }
}

void MainControl::RefreshLocalPushEventBuffCardPack() {
  const std::vector<int64_t> starts = Sources().buff_push_times(4, 0);
  const std::size_t start_count = Capped(starts.size(), kBlockSize, _local_push_id_EventBuffCardPack_Begin);
  for (std::size_t i = 0; i < start_count; ++i) {
    Schedule(_local_push_id_EventBuffCardPack_Begin + static_cast<int32_t>(i), starts[i] * 1000,
             Text("PUSH_EVENT_CARDPACK_DOUBLE_START_TITLE"), Text("PUSH_EVENT_CARDPACK_DOUBLE_START_MESSAGE"));
  }
  const int64_t before = static_cast<int64_t>(
      std::trunc(RefCommonConfig::GetValue(Util::MakeHashCode("push_cardpack_double_event_end_time_before"))));
  const std::vector<int64_t> ends = Sources().buff_push_times(4, 1);
  const std::size_t end_count = Capped(ends.size(), kBlockSize, _local_push_id_EventBuffCardPack_End);
  for (std::size_t i = 0; i < end_count; ++i) {
    // `ends` is in seconds and `before` in hours. An end 10800 s away with 2 hours' notice gives
    // 10,800,000 - 7,200,000 = 3,600,000 ms.
    const int64_t delay = ends[i] * 1000 - before * 3'600'000;
    // The notice time has already passed, so this end gets no reminder.
    if (delay <= 0) continue;
    Schedule(_local_push_id_EventBuffCardPack_End + static_cast<int32_t>(i), delay,
             Text("PUSH_EVENT_CARDPACK_DOUBLE_FINAL_FINISH_TITLE"), Text("PUSH_EVENT_CARDPACK_DOUBLE_FINISH_MESSAGE"));
  }
}

void MainControl::RefreshLocalPushEndSeason() {
  const Util::DateTime now = Util::UtcNow();
  const Util::DateTime end = now + Sources().remain_next_season();
  const Util::DateTime reminder = end - days(1);
  // Within the last day of the season the advance reminder is left out, and only the reset below
  // is scheduled.
  if (reminder > now) {
    const bool missed = Sources().has_claimable_milestone();
    Schedule(1012, SecondsToMs(GetLocalPushTimeSecond(reminder)),
             Text(missed ? "PUSH_SEASONEND_MISSEDREWARDS_TITLE" : "PUSH_SEASONEND_TITLE"),
             Text(missed ? "PUSH_SEASONEND_MISSEDREWARDS_MESSAGE" : "PUSH_SEASONEND_MESSAGE"));
  }
  // Passes through the night rule as well: a season that ends at 23:00 local is announced at 10:00
  // the next morning.
  Schedule(1013, SecondsToMs(GetLocalPushTimeSecond(end)), Text("PUSH_SEASONRESET_TITLE"),
           Text("PUSH_SEASONRESET_MESSAGE"));
}

void MainControl::RefreshLocalPushFreeGacha() {
  if (!PushAllowed()) return;
  platform::LocalNotifications::Cancel(_local_push_id_FreeGacha);
  const Util::Ticks remain = Sources().free_gacha_remain();
  // With no time left to wait, the cancelled reminder is not replaced.
  if (remain <= Util::Ticks::zero()) return;
  _local_push_id_FreeGacha = Schedule(_local_push_id_FreeGacha, SecondsToMs(duration<double>(remain).count()),
                                      Text("PUSH_FREEPACK_TITLE"), Text("PUSH_FREEPACK_MESSAGE"));
}

void MainControl::RefreshLocalPushQuest() {
  if (!PushAllowed()) return;
  platform::LocalNotifications::Cancel(_local_push_id_ChargedQuest);
  Util::Ticks longest = Util::Ticks::zero();
  // One reminder serves all quests and waits for the last to renew: remaining times of 2, 5 and 3
  // hours give 5. Starting from zero makes an empty list end at the return below.
  for (const Util::Ticks remain : Sources().quest_renew_remain()) longest = std::max(longest, remain);
  if (longest <= Util::Ticks::zero()) return;
  _local_push_id_ChargedQuest = Schedule(_local_push_id_ChargedQuest, SecondsToMs(duration<double>(longest).count()),
                                         Text("PUSH_QUEST_TITLE"), Text("PUSH_QUEST_MESSAGE"));
}

void MainControl::RefreshLocalPushAchievement() {
  if (!PushAllowed()) return;
  platform::LocalNotifications::Cancel(_local_push_id_AchievementReward);
  if (!Sources().has_completed_trophy()) return;
  // Due exactly one day after this call, without the night rule, so each call with a completed
  // trophy pushes it back again.
  _local_push_id_AchievementReward =
      Schedule(_local_push_id_AchievementReward, kDayMs, Text("PUSH_TROPHY_TITLE"), Text("PUSH_TROPHY_MESSAGE"));
}
