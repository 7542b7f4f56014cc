/*
 * Checks which local notifications MainControl leaves pending, and with what delay, for a given
 * player state. The fixture swaps the global LocalPushSources for stubs that read its own members.
 * A test sets those members, starts a rebuild through a pause, a quit or RefreshAllLocalPush, or
 * calls a single builder, and reads the outcome from the LocalNotifications fake. Some later tests
 * put back the sources that read the player data. Clock, time zone and sources are shared by the
 * whole process, so the fixture's destructor has to undo them.
 */
#include <gtest/gtest.h>

#include "app/LobbyState.h"
#include "app/platform/LocalPushSources.h"
#include "app/MainControl.h"
#include "app/platform/PlatformFixture.h"
#include "engine/log/Log.h"
#include "platform/DeviceTimeZone.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/strings/RefString.h"
#include "userdata/SyncTestTree.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/UserDataManager.h"

namespace {

using namespace std::chrono;
using platform::LocalNotifications;
using Attendance = LocalPushSources::Attendance;

// 2026-03-10 12:00:00 UTC; the device is at UTC+9, so it is 21:00 local.
constexpr int64_t kNowMs = 1773144000000;
// Gives the same instant on each call, so delays come out exact and can be compared to the
// millisecond.
Util::DateTime FixedNow() { return Util::DateTimeFromUnixTimestamp(kNowMs); }
constexpr auto kOffset = hours(9);

// A UTC time given as a local wall time on the fixed day (hours past local midnight).
Util::DateTime LocalToday(int hour, int minute = 0) {
  // The offset goes on before the floor, so the day starts at local midnight, and comes off again
  // below. LocalToday(21) is 00:00 + 21 h - 9 h = 12:00 UTC, which is FixedNow itself. Hours from
  // 24 on reach the next day: LocalToday(24 + 7, 30) is 07:30 tomorrow.
  Util::DateTime local_midnight = floor<days>(FixedNow() + kOffset);
  return local_midnight + hours(hour) + minutes(minute) - kOffset;
}

class LocalPushTest : public platform_test::PlatformFixture {
 protected:
  LocalPushTest() {
    Util::SetUtcClock(&FixedNow);
    platform::DeviceTimeZone::SetFixedOffset(kOffset);
    root_ = engine_.CreateGameObject("MainControl")->AddComponent<MainControl>();
    LocalPushSources& s = LocalPushSources::current();
    // Starts from an empty set so that no source of an earlier test stays. Those not stubbed here,
    // such as free_gacha_remain, are set by the test that needs them.
    s = LocalPushSources{};
    s.lobby_ready = [] { return true; };
    s.missing_keys = [] { return int64_t{0}; };
    s.next_key_seconds = [] { return 0.0; };
    // Stubs like this one read the fixture's members when they are called, so a test may fill
    // attendance_ or shop_ at any point before the rebuild.
    s.attendance_of_type = [this](int32_t type) -> std::optional<Attendance> {
      auto found = attendance_.find(type);
      return found == attendance_.end() ? std::nullopt : std::optional<Attendance>(found->second);
    };
    s.attendance_reward_text = [](const Attendance&, int32_t step) { return "reward " + std::to_string(step); };
    s.ref_attendance_rewards = [this](int32_t id, int32_t) {
      return id == 3 ? comeback_ : std::vector<LocalPushSources::AttendanceReward>{};
    };
    s.comeback_step_open = [](int32_t, int32_t) { return true; };
    s.login_time = [] { return FixedNow(); };
    s.circular_shop = [this] { return shop_; };
    s.schedule_3v3_always_open = [] { return false; };
    s.schedule_3v3_remain = [this] { return match_3v3_; };
    // Answers for a single pair of arguments, so the times in cardpack_ends_ cannot turn up as
    // reminders of another kind.
    s.buff_push_times = [this](int32_t kind, int32_t edge) { return kind == 4 && edge == 1 ? cardpack_ends_ : std::vector<int64_t>{}; };
    s.remain_next_season = [this] { return season_left_; };
    s.has_claimable_milestone = [] { return false; };
    s.reward_name = [](int32_t, int32_t id) { return "item" + std::to_string(id); };
    // The units differ: the refill time is in minutes, the card pack lead in hours.
    SetCommonConfig("key_refill_min", 30.0f);
    SetCommonConfig("push_cardpack_double_event_end_time_before", 4.0f);
  }
  // The stubs hold a pointer to this fixture, so they must be replaced before its members go away.
  // The start-up flag is static and would otherwise let the next test's pause through.
  ~LocalPushTest() override {
    LobbyState::is_finish_startup = false;
    LocalPushSources::current() = LocalPushSources::FromPlayerData();
    Util::SetUtcClock(nullptr);
    platform::DeviceTimeZone::SetFixedOffset(std::nullopt);
  }
  static void SetCommonConfig(std::string_view name, float value) {
    auto row = std::make_shared<RefCommonConfig>();
    row->id = Util::MakeHashCode(name);
    row->value = value;
    RefDataManager::ref_datas()[std::string(RefCommonConfig::Type().name)][row->id] = row;
  }
  static void AddRefAttendance(int32_t id, int32_t type) {
    auto row = std::make_shared<RefAttendance>();
    row->id = id;
    row->type = type;
    RefDataManager::ref_datas()[std::string(RefAttendance::Type().name)][row->id] = row;
  }
  // The key comes from the row itself, so type and id are filled in before GetKey() is asked.
  static void AddString(int32_t type, int32_t id, const std::string& text) {
    auto row = std::make_shared<RefString>();
    row->type = type;
    row->id = id;
    row->en = text;
    RefDataManager::ref_datas()[std::string(RefString::Type().name)][row->GetKey()] = row;
  }
  // The pending ids, without the season reminders every rebuild makes.
  std::vector<int32_t> Pending(bool with_season = false) const {
    std::vector<int32_t> ids;
    for (const auto& [id, n] : LocalNotifications::fake().pending) {
      // With the default ten days left in the season both ids appear in each rebuild, and would
      // only be noise in tests about other reminders.
      if (with_season || (id != 1012 && id != 1013)) ids.push_back(id);
    }
    return ids;
  }
  // at() throws for an id that is not pending, so a missing notification fails the test instead of
  // reading as some delay.
  int64_t DelayOf(int32_t id) const { return LocalNotifications::fake().pending.at(id).delay_ms; }
  // The fourth value is the length of the pass and the fifth the days already taken: Monthly(2)
  // has 28 of 30 taken. A count above 30 makes the taken days negative, so Monthly(150) stores
  // -120 and still leaves 150 days.
  void Monthly(int left) { attendance_[5] = Attendance{7, 5, 0, 30, 30 - left, FixedNow() + hours(3)}; }

  MainControl* root_ = nullptr;
  std::map<int32_t, Attendance> attendance_;
  std::vector<LocalPushSources::AttendanceReward> comeback_;
  std::vector<std::pair<int64_t, Util::DateTime>> shop_;
  std::vector<Util::Ticks> match_3v3_;
  std::vector<int64_t> cardpack_ends_;
  Util::Ticks season_left_ = hours(24 * 10);
};

// Before the lobby is ready a pause clears what is pending and stops without a log line. With the
// lobby ready and the alarm preference at 0, the preference is logged but nothing is scheduled.
// The season reminders are counted here, since they would give away a rebuild that got through.
TEST_F(LocalPushTest, NothingBeforeTheLobbyOrWithoutConsent) {
  engine::LogCapture log;
  LocalPushSources::current().lobby_ready = [] { return false; };
  root_->OnApplicationPause(true);
  EXPECT_EQ(LocalNotifications::fake().calls, std::vector<std::string>{"clear"});
  EXPECT_TRUE(log.lines().empty());

  LocalPushSources::current().lobby_ready = [] { return true; };
  LocalPref::setInt(Const::PrefID_Alarm, 0);
  root_->OnApplicationQuit();
  EXPECT_TRUE(Pending(true).empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "push state!!! 0"));
}

// The quiet window runs from 22:00 up to, but not including, 10:00 local. Times from 22:00 to
// midnight move to the next day's 10:00, those after midnight to 10:00 of the same day.
TEST_F(LocalPushTest, TheQuietWindowMovesNightTimesToTen) {
  struct Case {
    int hour, minute;
    int target_hour, target_minute, target_day;
  };
  for (const Case& c : {Case{21, 30, 21, 30, 0}, Case{22, 0, 10, 0, 1}, Case{9, 59, 10, 0, 0}, Case{10, 0, 10, 0, 0},
                        Case{0, 0, 10, 0, 0}, Case{23, 59, 10, 0, 1}}) {
    SCOPED_TRACE(c.hour * 100 + c.minute);
    // The result counts from now and is not cut off at zero. With the clock at 21:00, 21:30 gives
    // 1800 s, while 9:59 moves to 10:00 today, eleven hours ago, and gives -39600 s.
    const double expected =
        duration<double>(LocalToday(c.target_hour, c.target_minute) + days(c.target_day) - FixedNow()).count();
    EXPECT_DOUBLE_EQ(MainControl::GetLocalPushTimeSecond(LocalToday(c.hour, c.minute)), expected);
  }
}

TEST_F(LocalPushTest, KeysComeWhenTheLastMissingOneIsCharged) {
  struct Case {
    int64_t missing;
    int64_t delay_ms;
  };
  // The first key takes the remaining 100 s, its fraction dropped, and each further one a full
  // refill of 30 minutes. Three missing keys give 100 + 2 * 1800 = 3700 s. With none missing, id
  // 1000 must not appear at all.
  for (const Case& c : {Case{0, -1}, Case{1, 100'000}, Case{3, 3'700'000}}) {
    LocalNotifications::Reset();
    LocalPushSources::current().missing_keys = [&] { return c.missing; };
    LocalPushSources::current().next_key_seconds = [] { return 100.9; };
    root_->RefreshAllLocalPush();
    if (c.delay_ms < 0) {
      EXPECT_EQ(LocalNotifications::fake().pending.count(1000), 0u);
    } else {
      EXPECT_EQ(DelayOf(1000), c.delay_ms) << c.missing;
    }
  }
}

// Days covered by the monthly pass take the place of the daily reminders 1009 and 1010. One day
// left hides only 1009, two days hide both. With five days left the comeback reminders 1004 and
// 1005 are gone as well.
TEST_F(LocalPushTest, MonthlyPassDaysDecideTheDailyAndComebackReminders) {
  // The rows are listed in reverse on purpose: 1004 must come from the second one, whose step is
  // 1, and 1005 from the first, whose step is 2.
  comeback_ = {{3, 2, 3, 90, 12, 1}, {3, 1, 1, 1, 11, 50}};
  AddUIString("PUSH_RETURN_TITLE_ALL", "{0}");
  AddUIString("PUSH_SERIAL_MESSAGE", "get {0}");
  attendance_[1] = Attendance{1, 1, 0, 7, 2, FixedNow() + hours(1)};
  struct Case {
    int left;
    std::vector<int32_t> ids;
  };
  for (const Case& c : {Case{2, {1004, 1005, 1100, 1101}}, Case{1, {1004, 1005, 1010, 1100}},
                        Case{5, {1100, 1101, 1102, 1103, 1104}}}) {
    SCOPED_TRACE(c.left);
    LocalNotifications::Reset();
    Monthly(c.left);
    root_->RefreshAllLocalPush();
    EXPECT_EQ(Pending(), c.ids);
  }
  // Each further monthly day is one day later; the comeback reward text
  // carries the amount except for the types that have none.
  EXPECT_EQ(DelayOf(1101) - DelayOf(1100), 86'400'000);
  Monthly(1);
  root_->RefreshAllLocalPush();
  EXPECT_EQ(LocalNotifications::fake().pending.at(1004).title, "50 item11");
  EXPECT_EQ(LocalNotifications::fake().pending.at(1005).title, "item12");
  // Two steps have been taken, so 1009 would name step 3, and 1010, one day later, names step 4.
  EXPECT_EQ(LocalNotifications::fake().pending.at(1010).text, "get reward 4");
}

TEST_F(LocalPushTest, ADailyAttendanceDueNowIsRemindedAfterADay) {
  // 10:00 local lies at the current time when the device clock reads 10:00.
  Util::SetUtcClock([] { return LocalToday(10); });
  // The next attendance equals the current time, which leaves a delay of zero. The reminder then
  // goes a whole day on instead of firing at once, and the one after it follows at two days.
  attendance_[1] = Attendance{1, 1, 0, 7, 2, LocalToday(10)};
  root_->RefreshAllLocalPush();
  EXPECT_EQ(DelayOf(1009), 86'400'000);
  EXPECT_EQ(DelayOf(1010), 2 * 86'400'000);
}

TEST_F(LocalPushTest, ACardPackEventEndInsideTheLeadIsNotScheduled) {
  // The ends are in seconds from now and the lead is four hours. The end in 3 h would need a
  // reminder an hour ago and is dropped; the one in 6 h is reminded in 2 h. That is 23:00 local,
  // so the quiet window does not shift this reminder.
  cardpack_ends_ = {3 * 3600, 6 * 3600};
  root_->RefreshAllLocalPush();
  EXPECT_EQ(Pending(), std::vector<int32_t>{1601});
  EXPECT_EQ(DelayOf(1601), 2 * 3'600'000);
}

TEST_F(LocalPushTest, TheRotatingShopRemindsOncePerExhibitionAtElevenAtTheEarliest) {
  // Exhibition 5 is listed twice and must yield one reminder. The one for 9 comes two hours after
  // its time, at 14:00. For 5 the same two hours after 07:30 would be 09:30, so the floor of 11:00
  // applies.
  shop_ = {{5, LocalToday(24 + 7, 30)}, {5, LocalToday(24 + 8)}, {9, LocalToday(24 + 12)}};
  root_->RefreshAllLocalPush();
  EXPECT_EQ(Pending(), (std::vector<int32_t>{1200, 1201}));
  EXPECT_EQ(DelayOf(1200), duration_cast<milliseconds>(LocalToday(24 + 11) - FixedNow()).count());
  EXPECT_EQ(DelayOf(1201), duration_cast<milliseconds>(LocalToday(24 + 14) - FixedNow()).count());
}

// With 20 hours left there is no room for the eve reminder 1012, so only 1013 is made. Three days
// left give both.
TEST_F(LocalPushTest, TheSeasonResetIsAlwaysRemindedTheEveOnlyWhenADayIsLeft) {
  for (auto [left, ids] : {std::pair{hours(20), std::vector<int32_t>{1013}},
                           std::pair{hours(24 * 3), std::vector<int32_t>{1012, 1013}}}) {
    LocalNotifications::Reset();
    season_left_ = left;
    root_->RefreshAllLocalPush();
    EXPECT_EQ(Pending(true), ids);
  }
}

// Each group of reminders has its own range of ids, so an overlong list would overwrite the ids of
// the next group. The 150 monthly days and 150 matches are cut to 100 each, the 12 exhibitions to
// 10, and each cut logs one warning.
TEST_F(LocalPushTest, BlocksNeverSpillIntoTheNextOne) {
  engine::LogCapture log;
  SetClientConfig("control_push_schedule_3v3", 1.0f);
  match_3v3_.assign(150, hours(1));
  for (int i = 0; i < 12; ++i) shop_.push_back({i, FixedNow() + hours(24 + i)});
  Monthly(150);
  root_->RefreshAllLocalPush();
  std::vector<int32_t> ids = Pending();
  auto in = [&](int from, int to) {
    return std::count_if(ids.begin(), ids.end(), [&](int32_t id) { return id >= from && id < to; });
  };
  EXPECT_EQ(in(1100, 1200), 100);
  EXPECT_EQ(in(1200, 1300), 10);
  EXPECT_EQ(in(1300, 1400), 100);
  // Match reminders beyond the hundredth would land here, so this range has to stay empty.
  EXPECT_EQ(in(1400, 1500), 0);
  EXPECT_EQ(log.texts(engine::LogLevel::kWarning).size(), 3u);
}

TEST_F(LocalPushTest, EveryNotificationLooksTheSame) {
  root_->RefreshAllLocalPush();
  // 1013 is made from the default season time alone, so this test needs no player state of its
  // own.
  const platform::LocalNotification& n = LocalNotifications::fake().pending.at(1013);
  EXPECT_EQ((std::vector<int>{n.red, n.green, n.blue, n.alpha}), (std::vector<int>{255, 68, 68, 255}));
  EXPECT_TRUE(n.sound && n.vibration && n.lights);
  EXPECT_EQ(n.big_icon, "");
}

TEST_F(LocalPushTest, AttendanceRemindersReadThePlayersRecords) {
  using synctest::Add;
  using synctest::Node;
  // The reference rows link an attendance id to its type. The player's record 50 gets none on
  // purpose.
  AddRefAttendance(21, 1);
  AddRefAttendance(30, 3);
  AddRefAttendance(35, 5);
  AddRefAttendance(40, 5);
  AddUIString("SHOP_CASHSHOP_TAB_GOLD", "Gold");
  AddUIString("PUSH_SERIAL_MESSAGE", "get {0}");
  AddString(1, 7, "Knight");
  AddString(70, 8, "Cape");
  auto table = Node(R"({"c":["attend_id","attend_step","status","max_step","next_attend_remain_tick"],)"
                    R"("r":[[30,1,0,5,0],[21,2,0,7,3600000],[35,0,0,5,0],[50,0,0,5,0]]})");
  // Slots are found by attendance id as well as step. The last row has step 6 but belongs to 30,
  // so asking for step 6 of the daily attendance 21 must give an empty text.
  Add(*table, "slot", Node(R"({"c":["slot_id","attend_id","attend_step","reward_type","reward_ref_id","reward_amount"],)"
                           R"("r":[[1,21,3,10,0,1500],[2,21,4,94,7,3],[3,21,5,130,8,1],[4,30,6,10,0,9]]})"));
  // A mark closes exactly one step of one attendance: step 1 of 9 is closed, while step 2 of 9 and
  // step 1 of another id stay open.
  Add(*table, "mark", Node(R"({"c":["slot_id","attend_id","attend_step","mark"],"r":[[1,9,1,1]]})"));
  UserDataManager::instance().attendance_manager().Update("/user/attendance", *table);
  const LocalPushSources real = LocalPushSources::FromPlayerData();

  // The record of a type is the one of the type's last reference row: the
  // player's 35 is an older monthly pass than 40, which the player lacks;
  // 50 has no reference row.
  const std::optional<Attendance> daily = real.attendance_of_type(1);
  ASSERT_TRUE(daily.has_value());
  EXPECT_EQ((std::vector<int32_t>{daily->id, daily->attend_step, daily->max_step}), (std::vector<int32_t>{21, 2, 7}));
  // The record holds the remaining time in milliseconds, and 3600000 added to the fixed clock is
  // one hour from now.
  EXPECT_EQ(daily->next_attendance_time, FixedNow() + hours(1));
  EXPECT_EQ(real.attendance_of_type(3)->attend_step, 1);
  EXPECT_FALSE(real.attendance_of_type(5).has_value());
  EXPECT_FALSE(real.attendance_of_type(2).has_value());

  struct RewardCase {
    int32_t step;
    std::string text;
  };
  // Gold is written with its amount and a thousands separator. The other two rewards show only
  // their name, even where the amount is 3.
  for (const RewardCase& c : {RewardCase{3, "1,500Gold"}, RewardCase{4, "Knight"}, RewardCase{5, "Cape"},
                              RewardCase{6, ""}}) {
    EXPECT_EQ(real.attendance_reward_text(*daily, c.step), c.text) << c.step;
  }
  EXPECT_FALSE(real.comeback_step_open(9, 1));
  EXPECT_TRUE(real.comeback_step_open(9, 2));
  EXPECT_TRUE(real.comeback_step_open(1, 1));

  // The rebuild names the next day's reward of the player's own slots.
  LocalPushSources::current().attendance_of_type = real.attendance_of_type;
  LocalPushSources::current().attendance_reward_text = real.attendance_reward_text;
  root_->RefreshAllLocalPush();
  EXPECT_EQ(LocalNotifications::fake().pending.at(1009).text, "get 1,500Gold");
  EXPECT_EQ(LocalNotifications::fake().pending.at(1010).text, "get Knight");
}

// The host's own sources: a pause schedules the player's monthly pass once
// the lobby has reported its start-up, and nothing before.
TEST_F(LocalPushTest, APauseAfterTheLobbyStartedSchedulesFromThePlayerData) {
  AddRefAttendance(40, 5);
  // 27 of 30 days are taken, so three monthly reminders are expected, 1100 to 1102.
  auto table = synctest::Node(R"({"c":["attend_id","attend_step","status","max_step","next_attend_remain_tick"],)"
                              R"("r":[[40,27,0,30,3600000]]})");
  UserDataManager::instance().attendance_manager().Update("/user/attendance", *table);
  // Drops all the stubs, so the lobby check now follows LobbyState::is_finish_startup, which is
  // still false at the first pause.
  LocalPushSources::current() = LocalPushSources::FromPlayerData();
  root_->OnApplicationPause(true);
  EXPECT_TRUE(Pending(true).empty());

  LobbyState::is_finish_startup = true;
  root_->OnApplicationPause(true);
  EXPECT_EQ(Pending(), (std::vector<int32_t>{1100, 1101, 1102}));
  EXPECT_TRUE(LocalNotifications::fake().pending.count(1013));
  // Coming back to the foreground clears everything, the season reminders included.
  root_->OnApplicationPause(false);
  EXPECT_TRUE(Pending(true).empty());
}

TEST_F(LocalPushTest, ComebackDaysCountFromTheLastLogin) {
  // The login time is taken when the user data is set, so the hook has to be installed first and
  // the clock moved only afterwards. Otherwise the later time would be recorded as the login.
  LocalPushSources::InstallLoginClock();
  UserDataManager::instance().SetUserData(MsgPackMessage());
  Util::SetUtcClock([] { return FixedNow() + hours(5); });
  EXPECT_EQ(LocalPushSources::FromPlayerData().login_time(), FixedNow());

  // A comeback reward two days on is due two days after the login, not the pause.
  comeback_ = {{3, 1, 2, 10, 0, 100}};
  LocalPushSources::current().login_time = LocalPushSources::FromPlayerData().login_time;
  root_->RefreshAllLocalPush();
  // Two days after the login, seen five hours later, leaves 43 hours.
  EXPECT_EQ(DelayOf(1004), duration_cast<milliseconds>(days(2) - hours(5)).count());
}

// Each of these builders owns one id and is called on its own. It has to drop the old notification
// of that id even when it has nothing new to schedule.
TEST_F(LocalPushTest, RemindersOutsideTheRebuildReplaceTheirOwnId) {
  using Build = void (*)(MainControl&);
  struct Case {
    const char* name;
    std::function<void(LocalPushSources&)> set;
    Build build;
    int32_t id;
    int64_t delay_ms;  // -1: nothing pending
  };
  // The values are captured by copy, because the sources are called long after the helper has
  // returned.
  const auto free_pack = [](Util::Ticks left) {
    return [left](LocalPushSources& s) { s.free_gacha_remain = [left] { return left; }; };
  };
  const auto quests = [](std::vector<Util::Ticks> times) {
    return [times](LocalPushSources& s) { s.quest_renew_remain = [times] { return times; }; };
  };
  const auto trophy = [](bool completed) {
    return [completed](LocalPushSources& s) { s.has_completed_trophy = [completed] { return completed; }; };
  };
  AddUIString("PUSH_TROPHY_TITLE", "trophy ready");
  const Build gacha = [](MainControl& m) { m.RefreshLocalPushFreeGacha(); };
  const Build quest = [](MainControl& m) { m.RefreshLocalPushQuest(); };
  const Build achievement = [](MainControl& m) { m.RefreshLocalPushAchievement(); };
  const std::vector<Case> cases = {
      {"free pack ready", free_pack(Util::Ticks{0}), gacha, 1001, -1},
      {"free pack in 90.5 s", free_pack(milliseconds(90'500)), gacha, 1001, 90'000},
      {"no quest waiting", quests({}), quest, 1002, -1},
      {"only past renewals", quests({-seconds(5), Util::Ticks{0}}), quest, 1002, -1},
      {"the longest renewal", quests({seconds(30), hours(2), -seconds(1)}), quest, 1002, 7'200'000},
      {"no completed trophy", trophy(false), achievement, 1003, -1},
      {"a completed trophy", trophy(true), achievement, 1003, 86'400'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalNotifications::Reset();
    // Without this older entry the cases that expect nothing pending could not tell a builder that
    // cancels from one that simply returns.
    platform::LocalNotification stale;  // left from an earlier pause
    stale.id = c.id;
    LocalNotifications::Schedule(stale);
    c.set(LocalPushSources::current());
    c.build(*root_);
    if (c.delay_ms < 0) {
      EXPECT_TRUE(Pending().empty());
    } else {
      EXPECT_EQ(Pending(), std::vector<int32_t>{c.id});
      EXPECT_EQ(DelayOf(c.id), c.delay_ms);
    }
  }
  // The last case leaves a completed trophy pending, which is why its title can still be read
  // here.
  EXPECT_EQ(LocalNotifications::fake().pending.at(1003).title, "trophy ready");

  // Neither the rebuild nor a builder without consent schedules them.
  LocalNotifications::Reset();
  // The completed trophy is still set from the last case, so all three kinds would have something
  // to remind of.
  free_pack(hours(1))(LocalPushSources::current());
  quests({hours(1)})(LocalPushSources::current());
  root_->RefreshAllLocalPush();
  LocalPref::setInt(Const::PrefID_Alarm, 0);
  for (Build build : {gacha, quest, achievement}) build(*root_);
  EXPECT_TRUE(Pending().empty());
}

}  // namespace
