/*
 * Binds each question of the reminder schedule to a small function that reads the player data at
 * the moment it is called. The set can therefore be built before any login, and later answers
 * follow the current records. While the player data does not exist, the functions that go through
 * Data() return zero, false or an empty result. InstallLoginClock must be called for logins to be
 * timed; the time it notes is shared by login_time and buff_push_times.
 */
#include "app/platform/LocalPushSources.h"

#include "app/LobbyState.h"
#include "app/platform/LocalPushAttendance.h"
#include "app/LocalPushBuffTimes.h"

#include "refdata/events/RefAttendance.h"
#include "refdata/RefRows.h"
#include "refdata/strings/StringManager.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PremiumShopData.h"
#include "userdata/honor/TrophyData.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/progress/MilestoneManager_Client.h"
#include "userdata/account/UserGameData.h"
#include "userdata/quests/UserQuest.h"

namespace {

// The last login of this run; the records it brought stay until the next.
std::optional<Util::DateTime> g_login_time;

// Checking first keeps a mere question from creating the player data; callers must handle the
// null.
UserDataManager* Data() { return UserDataManager::is_instance_created() ? &UserDataManager::instance() : nullptr; }

}  // namespace

LocalPushSources LocalPushSources::FromPlayerData() {
  LocalPushSources sources;
  sources.lobby_ready = [] { return LobbyState::is_finish_startup; };
  sources.missing_keys = []() -> int64_t {
    UserDataManager* data = Data();
    if (data == nullptr || !data->game_data()) return 0;
    // Widening before the subtraction keeps it from overflowing 32 bits. The result is negative
    // when the player holds more keys than the maximum: 5 - 7 gives -2.
    return int64_t{data->game_data()->iUnpackKeyMax()} - data->game_data()->unpack_key;
  };
  sources.next_key_seconds = [] {
    UserDataManager* data = Data();
    if (data == nullptr || !data->match_reward_manager().match_reward()) return 0.0;
    // The conversion to double keeps fractions of a second: 1500 milliseconds become 1.5.
    return std::chrono::duration<double>(data->match_reward_manager().match_reward()->RemainChargeTime()).count();
  };
  sources.attendance_of_type = [](int32_t type) {
    UserDataManager* data = Data();
    return data ? LocalPushAttendance::getUserAttendance_Type(data->attendance_manager(), type) : std::nullopt;
  };
  sources.attendance_reward_text = [](const Attendance& record, int32_t step) {
    UserDataManager* data = Data();
    if (data == nullptr) return std::string();
    return LocalPushAttendance::getRewardString(
        LocalPushAttendance::getAttendanceReward_Step(data->attendance_manager(), record.id, step));
  };
  sources.ref_attendance_rewards = [](int32_t id, int32_t type) {
    std::vector<AttendanceReward> rows;
    const RefAttendance* attendance = RefRows::Probe<RefAttendance>(id);
    // The id has to exist and belong to the requested type; otherwise the list is empty, even if
    // reward rows carry that id.
    if (attendance == nullptr || attendance->type != type) return rows;
    RefRows::ForEach<RefAttendanceRewards>([&](const RefAttendanceRewards& row) {
      if (row.id == id) {
        rows.push_back({row.id, row.step, row.need_cnt, row.reward_type, row.reward_id, row.reward_amount});
      }
    });
    return rows;
  };
  sources.comeback_step_open = [](int32_t id, int32_t step) {
    UserDataManager* data = Data();
    return data != nullptr && LocalPushAttendance::CheckMarkComBackAttendance(data->attendance_manager(), id, step);
  };
  sources.login_time = [] { return g_login_time.value_or(Util::UtcNow()); };
  sources.circular_shop = [] {
    std::vector<std::pair<int64_t, Util::DateTime>> records;
    UserDataManager* data = Data();
    if (data == nullptr) return records;
    for (const auto& [slot, record] : data->premium_shop_manager().CircularShop()) {
      if (record) records.emplace_back(record->next_exhibition_tick, record->NextBeginTime());
    }
    return records;
  };
  sources.schedule_3v3_always_open = [] {
    UserDataManager* data = Data();
    const auto* schedule = data ? data->match_schedule_manager().match_schedule_3v3().get() : nullptr;
    // Only status 2 counts as always open; a missing schedule reads as false.
    return schedule != nullptr && schedule->status == 2;
  };
  sources.schedule_3v3_remain = [] {
    UserDataManager* data = Data();
    return data ? data->match_schedule_manager().GetMatchScheduleRemainTime() : std::vector<Util::Ticks>{};
  };
  sources.buff_push_times = [](int32_t kind, int32_t edge) {
    UserDataManager* data = Data();
    if (data == nullptr) return std::vector<int64_t>{};
    // The login time goes in along with the current time, and before the first login both are the
    // current time.
    return LocalPushBuffTimes::GetLocalPushTimeList(data->buff_manager(), g_login_time.value_or(Util::UtcNow()),
                                                    Util::UtcNow(), kind, edge);
  };
  sources.remain_next_season = [] {
    UserDataManager* data = Data();
    return data ? data->RemainNextSeasonTime(UserDataManager::kLeague) : Util::Ticks{0};
  };
  // A milestone reward the player may claim and has not: the season's end
  // reminder tells of rewards that would be missed.
  sources.has_claimable_milestone = [] { return !MilestoneManager_Client::instance().dic_can_get_milestone().empty(); };
  sources.reward_name = [](int32_t type, int32_t id) { return StringManager::GetRewardString(type, id); };
  sources.free_gacha_remain = [] {
    UserDataManager* data = Data();
    // Zero also stands for a missing card-pack record, so a caller cannot tell it from a pack that
    // is ready.
    return data && data->card_pack() ? data->card_pack()->free_gacha_remain_time() : Util::Ticks{0};
  };
  sources.quest_renew_remain = [] {
    std::vector<Util::Ticks> times;
    UserDataManager* data = Data();
    if (data == nullptr) return times;
    for (const auto& quest : data->quest_list()) {
      // A quest that is complete or in progress adds no time, so the list can be shorter than the
      // quest list or empty.
      if (quest && !quest->is_complete() && !quest->is_proceeding()) times.push_back(quest->renew_remain_time());
    }
    return times;
  };
  sources.has_completed_trophy = [] {
    UserDataManager* data = Data();
    if (data == nullptr) return false;
    for (const auto& [id, trophy] : data->trophy_data_manager().TrophyMap()) {
      if (trophy && trophy->is_completed()) return true;
    }
    return false;
  };
  return sources;
}

void LocalPushSources::InstallLoginClock() {
  // The message content is not used; only the moment of the step matters, and each login
  // overwrites the time of the one before.
  UserDataManager::instance().RegisterLoginStep(UserDataManager::LoginStep::InitServices,
                                                [](const MsgPackMessage&) { g_login_time = Util::UtcNow(); });
}

LocalPushSources& LocalPushSources::current() {
  // Built once, on the first call. Callers get a mutable reference to the shared set, so a
  // function replaced through it stays replaced for everyone who asks later.
  static LocalPushSources sources = FromPlayerData();
  return sources;
}
