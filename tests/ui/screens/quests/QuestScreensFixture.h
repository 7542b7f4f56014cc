/*
 * Lets a test act out a claim or a quest start from end to end: rows go into the store through
 * Sync, a reply is set, the screen is worked, and frames run until the server has answered and the
 * hooks have recorded the result. Game time moves only when a test ticks a frame, while the server
 * answers in real time, so the helpers that wait for replies both tick and sleep. The store,
 * clock, hooks and singletons are global, so SetUp builds them in order and TearDown waits for
 * open requests before taking them down.
 */
#pragma once
// The quest and attendance screens on the sample popup root with the screen
// lock, the spinner and the notices; the sample player logged in with
// three quest slots, six castle quests and a seven-step attendance chain;
// every quest call going over HTTP to the loopback game server, answered
// by canned replies a test sets. The screens' hooks record what they ask
// of the lobby (tab presses, fly-ins, banners, the account bar).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/ServerConfig.h"
#include "net_client/ClientFixture.h"
#include "refdata/RefTablesFixture.h"
#include "support/LoopbackGameServer.h"
#include "support/ScreenDriver.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/SampleAnswers.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/quests/QuestHooks.h"
#include "ui/screens/quests/QuestSamples.h"
#include "ui/screens/quests/attendance/UIEventReward.h"
#include "ui/screens/quests/attendance/UIEventReward2.h"
#include "ui/screens/quests/bubbles/UIActorQuestRoot.h"
#include "ui/screens/quests/daily/UIDailyQuest.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"
#include "ui/battle/overlays/UIActorQuest.h"
#include "userdata/LocalPref.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/quests/QuestManager.h"
#include "userdata/quests/UserQuest.h"

namespace questtest {

using json = nlohmann::ordered_json;

// The path must start with a slash, as it is joined directly to the data directory.
inline std::string ReadData(const std::string& path) { return uitest::ReadFile(std::string(PROJECT_DATA_DIR) + path); }

// Adds the sample server's strings to the project's own table, since the screens look up codes
// from both.
inline RefDataTableText UiStrings() {
  json table = json::parse(ReadData("/refdata/RefUIString.json"));
  const json sample = json::parse(ReadData("/sample_server/refdata_rows.json"))["RefUIString"];
  for (const auto& [code, text] : sample.items()) {
    // The id is the hash of the code, and the same text fills both text columns. The loop below
    // pads the row with blanks to the table's width: with six columns, these four values get two
    // more.
    json row = {Util::MakeHashCode(code), "sample", text, text};
    for (size_t i = row.size(); i < table["c"].size(); ++i) row.push_back("");
    table["r"].push_back(row);
  }
  return {"RefUIString", table.dump()};
}

// Quests of every kind the screens tell apart: gold, gold by league, ruby,
// a card pack, the two practice quests, a tutorial quest and two quests
// about one unit.
inline const RefDataTableText kQuests = {"RefQuest", R"({"c":["id","group_id","league_type","reward_type","reward_ref_id","reward_value","client_id","type","goal","cond1","cond2","cond3","cond4","cond5"],"r":[
  [1, 4, 0, 10, 0, 100, 100, 11, 1, 0, 0, 0, 0, 0],
  [2, 4, 0, 10, 0, 100, 101, 11, 1, 0, 0, 0, 0, 0],
  [3, 4, 0, 10, 0, 100, 102, 11, 1, 0, 0, 0, 0, 0],
  [101, 1, 0, 10, 0, 135, 100, 2, 3, 0, 0, 0, 0, 0],
  [102, 1, 0, 10, 0, 250, 100, 2, 3, 0, 0, 0, 0, 0],
  [200, 2, 0, 30, 0, 10, 1008, 6, 2, 0, 0, 0, 0, 0],
  [201, 2, 0, 30, 0, 10, 101, 6, 2, 0, 0, 0, 0, 0],
  [211, 2, 0, 30, 0, 10, 101, 6, 2, 0, 0, 0, 0, 0],
  [301, 3, 0, 91, 5, 1, 101, 12, 4, 1000, 0, 0, 0, 0],
  [302, 3, 0, 10, 0, 50, 101, 12, 1, 0, 0, 0, 0, 0],
  [401, 4, 0, 10, 0, 50, 101, 12, 1, 0, 0, 0, 0, 0]
]})"};

inline RefDataTableText QuestConfig(float reset_hour) {
  // to_string writes 5.0f as 5.000000, which is still a valid JSON number.
  return {"RefQuestConfig", R"({"c":["id","value"],"r":[[)" + std::to_string(Util::MakeHashCode("quest_daily_reset_hour")) +
                                ", " + std::to_string(reset_hour) + "]]}"};
}

// The UTC clock the screens read, set by the tests.
inline Util::DateTime& Now() {
  // One clock shared by every file that includes this header. It keeps its value between tests, so
  // SetUp sets it anew each time.
  static Util::DateTime now{};
  return now;
}
// A plain function returning a copy, so that its address can be handed to SetUtcClock.
inline Util::DateTime ReadNow() { return Now(); }
inline Util::DateTime At(int y, unsigned m, unsigned d, int h, int min = 0) {
  using namespace std::chrono;
  return time_point_cast<Util::Ticks>(sys_days{year{y} / month{m} / day{d}}) + hours(h) + minutes(min);
}

// Castle slots: one of every state 0-3 and kinds 1-6.
inline json CastleSlots() {
  return {{"c", {"slot_id", "ref_id", "state", "p_cur", "p_goal", "reward_type", "reward_ref_id", "reward_amount"}},
          {"r",
           {{1, 1, 2, 1, 1, 10, 0, 100},
            {2, 2, 1, 0, 1, 30, 0, 5},
            {3, 3, 1, 1, 3, 10, 0, 200},
            {4, 4, 3, 1, 1, 30, 0, 5},
            {5, 5, 0, 0, 1, 10, 0, 100},
            {6, 6, 1, 2, 4, 70, 0, 1}}}};
}

// Quest slots: a running gold quest in slot 1, a complete ruby quest in
// slot 2 and a complete card-pack unit quest in slot 3.
inline json QuestSlots() {
  // All three slots have state 1; what makes one complete is progress reaching the goal in
  // kQuests: 1 of 3 runs, 2 of 2 and 4 of 4 are done. Tests reuse these columns with rows of their
  // own, so a change of the column order must be carried into every such row.
  return {{"c", {"user_id", "slot_id", "ref_id", "state", "league_growth_ref_id", "reward_type", "reward_ref_id", "reward_amount",
                 "progress", "renew_seq", "renew_count", "renew_remain_tick"}},
          {"r", {{7001, 1, 101, 1, 1, 0, 0, 0, 1, 1, 0, 0}, {7001, 2, 201, 1, 1, 0, 0, 0, 2, 1, 0, 0},
                 {7001, 3, 301, 1, 1, 0, 0, 0, 4, 1, 0, 0}}}};
}

// Base of the quest screen tests. A subclass that overrides SetUp must call this one first,
// because the store, the screens and the server exist only afterwards.
class QuestScreenTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    // Kept so that TearDown can give the clock back to whatever ran before.
    previous_clock_ = Util::SetUtcClock(&ReadNow);
    Now() = At(2026, 12, 30, 12);
    AsyncJobManager::InitSingleton();
    // Captures the log from here on; Logged searches these lines.
    quiet_ = std::make_unique<engine::LogCapture>();
    reftest::LoadFresh({UiStrings(), kQuests, QuestConfig(reset_hour), {"RefQuestGroup", ReadData("/refdata/RefQuestGroup.json")},
                        {"RefActor", ReadData("/refdata/RefActor.json")}, {"RefLeague", ReadData("/refdata/RefLeague.json")},
                        {"RefLeagueGrowth", ReadData("/refdata/RefLeagueGrowth.json")},
                        {"RefAttendance", ReadData("/refdata/RefAttendance.json")},
                        {"RefAttendanceRewards", ReadData("/refdata/RefAttendanceRewards.json")},
                        {"RefString", ReadData("/refdata/RefString.json")}});
    PopupSamples::BuildScreenLock(*ui_root)->GetComponent<UIScreenLock>()->InitSingleton();
    ui.Get("NetworkLoading").GetComponent<UINetworkLoading>()->InitSingleton();
    NoticeSamples::BuildNoticeLayer(*ui_root)->InitSingleton();
    screens = QuestSamples::Build(*ui_root);
    for (UISingletonBase* s : Screens()) s->InitSingleton();
    LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
    LocalPref::SetAccountHook([] { return LocalPrefAccount{true, "http://quest.test", 7001}; });
    // Drops a store that an earlier test may have left, so the login below fills a fresh one.
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    Login();
    // Lays known rows over the sample login. Ten finished tutorial quests put the player past the
    // point where quest starts are held back.
    Sync({{"/user", {{"/quest", {{"", QuestSlots()}, {"/daily", {{"/castle", {{"/slot", {{"", CastleSlots()}}}}}}}}},
                     {"/tutorial", {{"", {{"c", {"step_seq", "quest_complete"}}, {"r", {{-1, 10}}}}}}}}}});
    game.SetAnswer(MessageID::CheckSession, [this](const MsgPackMessage& r) { return answers->Call(r); });
    ServerConfig::current() = ServerConfig{};
    // The loopback address and the recording host are set before prepareServerUrl runs and before
    // a screen can send anything.
    ServerConfig::current().server_url = game.BaseUrl();
    HttpClient::SetHost(&host);
    HttpClient::instance().prepareServerUrl(nullptr);
    InstallHooks();
    // Comes last, so the screens start on complete data with their hooks already in place.
    for (UISingletonBase* s : Screens()) s->InitUserData();
  }
  void TearDown() override {
    // No further start passes; every request sent or queued gets its answer.
    screens.bubbles->gameObject()->SetActive(false);
    // Replies are handled while the store and the host still exist, since both are removed below.
    // The ten-second limit of RunUntil keeps a missing answer from hanging the test.
    RunUntil([&] { return screens.bubbles->in_flight().empty() && game.answered() == static_cast<int>(game.requests().size()); });
    // The hooks capture this fixture and sometimes a test's locals, so they must be emptied before
    // the next test runs.
    QuestHooks::Get() = {};
    UIActorQuest::open_detail = {};
    HttpClient::SetHost(nullptr);
    ServerConfig::current() = ServerConfig{};
    UserDataManager::DestroyInstance();
    LocalPref::SetAccountHook(nullptr);
    Util::SetUtcClock(previous_clock_);
    quiet_.reset();
    AsyncJobManager::DestroySingleton();
    uitest::PopupTest::TearDown();
  }

  // Both loops in SetUp walk this list, so a screen added here gets InitSingleton and InitUserData
  // alike.
  std::vector<UISingletonBase*> Screens() const {
    return {screens.daily, screens.detail, screens.attendance, screens.older_attendance, screens.bubbles};
  }
  // An empty component that serves as the host for routines. It sits on an object of its own, so
  // hiding a screen does not deactivate it.
  struct testing_host : engine::Component {};
  // Each hook only records its call; no lobby screen opens. The tab is also remembered, so that
  // current_tab answers with the last one pressed.
  void InstallHooks() {
    QuestHooks& h = QuestHooks::Get();
    h.menu_press = [this](int tab) {
      tabs.push_back(tab);
      current_tab = tab;
    };
    h.current_tab = [this] { return current_tab; };
    h.open_lucky_spin = [this] { opened.push_back("lucky_spin"); };
    h.open_castle_management = [this] { opened.push_back("castle_management"); };
    h.open_best_replay = [this] { opened.push_back("best_replay"); };
    h.open_practice = [this] { opened.push_back("practice"); };
    h.account_lock_save = [this] { opened.push_back("account_lock"); };
    h.account_obtain_increase = [this](int32_t type, int32_t n) { count_ups.push_back({type, n}); };
    h.prepare_card_state = [this] { opened.push_back("prepare_cards"); };
    h.reward_fly_in = [this](const QuestHooks::FlyIn& fly, QuestHooks::Action end) {
      flights.push_back(fly);
      // Notes the gold in the store at the moment the flight starts, so a test can tell whether
      // the reward was already booked.
      gold_at_fly.push_back(Gold());
      // Held back until the test calls EndFlyIn, which lets it look at the screen while the reward
      // is still in the air.
      pending_end = std::move(end);
    };
    h.show_quest_reward = [this](std::shared_ptr<RewardDataSetForClient> set, const std::string&) { reveals.push_back(set); };
    h.castle_banner = [this](std::shared_ptr<const UserQuestDailyCastleSlot> slot, float delay) {
      banners.push_back({slot->ref_id, delay});
    };
    h.attendance_banner = [this](std::shared_ptr<const UserAttendanceSlot>, float) { ++attendance_banners; };
    host_object = engine.CreateGameObject("AppRoot");
    auto* routine_host = host_object->AddComponent<testing_host>();
    h.routine_host = [routine_host]() -> engine::Component* { return routine_host; };
  }
  // Ends the fly-in the screens started.
  void EndFlyIn() {
    // Moved out and cleared before the call, because the ending may start another fly-in; clearing
    // afterwards would throw that one's ending away.
    auto end = std::move(pending_end);
    pending_end = nullptr;
    if (end) end();
  }

  // Logs in without HTTP, but writes the reply to bytes and reads it back, so the store gets a
  // message decoded as if it had come over the wire.
  void Login() {
    auto request = std::make_shared<MsgPackMessage>();
    request->put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    UserDataManager::instance().SetUserData(*MsgPackMessage::Read(bytes));
  }
  // Writes straight into the store, in the same tree shape as a reply's sync_data, without asking
  // the server.
  static void Sync(const json& tree) { UserDataManager::instance().SyncData(logintest::PackNode(tree).get()); }

  // Tests the condition before each frame and returns false once the real-time limit has passed. A
  // round ticks 0.02 s of game time but sleeps only 1 ms, so game time can run up to twenty times
  // faster: a 100 ms limit may cover nearly two game seconds.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Tick(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Frames until the n-th request of an id has been answered and handled.
  void Await(int64_t id, size_t n) {
    RunUntil([&] { return Sent(id).size() >= n && game.answered() == static_cast<int>(game.requests().size()); });
    // The server counts a request as answered before the client has dealt with the reply, so 200
    // ms more of frames let the client handle it.
    RunUntil([] { return false; }, std::chrono::milliseconds(200));
  }
  // Covers everything since SetUp in order of arrival, so counts keep growing within a test.
  std::vector<std::shared_ptr<MsgPackMessage>> Sent(int64_t id) const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : game.requests()) {
      if (r->getLong(NetConst::Message_ID) == id) out.push_back(r);
    }
    return out;
  }
  void Answer(int64_t id, const json& reply) {
    // The reply is captured by value, because the server calls this after the caller's own object
    // may be gone.
    game.SetAnswer(id, [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
  void Refuse(int64_t id, int32_t code = 5) {
    game.SetAnswer(id, [code](const MsgPackMessage&) { return ReplyJson::Refusal(code, "refused"); });
  }
  // Game-time seconds of frames.
  void Seconds(float s) {
    // Fifty frames make a second, and adding 0.5 rounds: 0.9 s gives 45 frames even if the float
    // product falls just below 45. No real time is waited, so use Await for replies.
    for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) engine.Tick(0.02);
  }
  static int64_t Gold() { return UserDataManager::instance().game_data()->gold; }
  static std::shared_ptr<UserQuest> Quest(int32_t slot) {
    // Matches on the slot, not the map's key, and gives null when no quest holds it. The result is
    // the store's own object, so changing it changes the player's data.
    for (const auto& [id, q] : UserDataManager::instance().quest_manager().dic_quest()) {
      if (q->slot_id == slot) return q;
    }
    return nullptr;
  }
  bool Logged(const std::string& needle) const {
    for (const auto& line : quiet_->lines()) {
      if (line.text.find(needle) != std::string::npos) return true;
    }
    return false;
  }

  // Read once while SetUp loads the tables, so a subclass has to change it before calling SetUp.
  float reset_hour = 5.0f;
  screen_test::ScreenDriver ui{engine};
  QuestSamples::Screens screens;
  std::unique_ptr<SampleAnswers> answers;
  testing_support::LoopbackGameServer game;
  net_client_test::RecordingHost host;
  engine::GameObject* host_object = nullptr;
  int current_tab = 0;
  std::vector<int> tabs;
  std::vector<std::string> opened;
  // Pairs of reward type and count, with the type numbered as in kQuests: 10 for gold, 30 for
  // rubies.
  std::vector<std::pair<int32_t, int32_t>> count_ups;
  std::vector<QuestHooks::FlyIn> flights;
  std::vector<int64_t> gold_at_fly;
  std::vector<std::shared_ptr<RewardDataSetForClient>> reveals;
  // Pairs of the castle quest's ref_id and the delay asked for its banner.
  std::vector<std::pair<int32_t, float>> banners;
  int attendance_banners = 0;
  QuestHooks::Action pending_end;

 private:
  std::unique_ptr<engine::LogCapture> quiet_;
  Util::UtcClock previous_clock_ = nullptr;
};

}  // namespace questtest
