/*
 * Puts the achievements screen on a running engine, with a logged-in player and an HTTP client
 * that talks to a game server inside the test process. Reference data is a mix of the project's
 * own tables and small ones written here, so the tiers a test relies on are fixed. A test changes
 * the player data through the Set helpers, acts on the screen, pumps frames with Await and then
 * looks at the sent requests, the rows or the recorded hook calls. Hooks, client host, server
 * address and player data are shared by the whole process, so TearDown puts them back after the
 * open requests are answered.
 */
#pragma once
// The achievements screen's test fixture: the sample login on the loopback
// server, trophy lines of every kind, icons with missions and bonuses, and
// recorders for the hooks the screen calls.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/jobs/AsyncJobManager.h"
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
#include "ui/screens/achievements/AchievementHooks.h"
#include "ui/screens/achievements/AchievementSamples.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/achievements/UIAchievement_Item.h"
#include "ui/screens/achievements/UIAchievement_Item_Icon.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/honor/TrophyData.h"


namespace achievetest {
namespace {

using json = nlohmann::ordered_json;

// The path is joined on without a separator, so it has to start with a slash.
std::string ReadData(const std::string& path) { return uitest::ReadFile(std::string(PROJECT_DATA_DIR) + path); }

// Lines of types 2 (league), 3 (a hero, all heroes, the random hero; the
// hero line reports to the game services), 5 (packs opened), 7 (challenge
// score, in tenths of a second) and 8 (icons), two tiers each.
const RefDataTableText kTrophies = {"RefTrophy", R"({"c":["id","trophy_type","trophy_ref_id","trophy_count","require_count",
  "reward_type","reward_id","reward_value","google_id"],"r":[
  [1, 2, 0, 1, 300, 10, 0, 100, ""], [2, 2, 0, 2, 600, 10, 0, 200, ""],
  [3, 3, 1000, 1, 10, 30, 0, 25, "gs_hero_1000"], [4, 3, 1000, 2, 50, 30, 0, 50, ""],
  [5, 3, 0, 1, 10, 10, 0, 9, ""], [6, 3, 0, 2, 50, 10, 0, 99, ""],
  [7, 3, -1, 1, 10, 10, 0, 1000, ""], [8, 3, -1, 2, 50, 10, 0, 1000, ""],
  [9, 5, 0, 1, 5, 10, 0, 50, ""], [10, 5, 0, 2, 20, 10, 0, 50, ""],
  [11, 7, 0, 1, 3000, 10, 0, 50, ""], [12, 7, 0, 2, 6000, 10, 0, 50, ""],
  [13, 8, 0, 1, 2, 10, 0, 50, "gs_icons"], [14, 8, 0, 2, 4, 10, 0, 50, ""]]})"};

const RefDataTableText kIcons = {"RefHonorPlayerIcon", R"({"c":["id","icon"],"r":[[1,"icon_profile_01"],[2,"icon_profile_02"],[3,"icon_profile_03"]]})"};
// The show sequence runs 3, 2, 1 against ids 1, 2, 3, so sorting by sequence and sorting by id
// give opposite orders and can't be mixed up.
const RefDataTableText kMissions = {"RefHonorPlayerIconMission", R"({"c":["ref_id","show_sequence","target_count","reward_icon_ref_id",
  "param1","param2","param3"],"r":[[1, 3, 5, 1, 0, 0, 0], [2, 2, 1, 2, 3, 0, 0], [3, 1, 10, 3, 0, 0, 0]]})"};
// Both rows have ref_id 1, at sequence 1 and 2, so ids 2 and 3 are the case without a bonus.
const RefDataTableText kBonuses = {"RefHonorPlayerIconMissionBonus", R"({"c":["key","ref_id","show_sequence","reward_type","reward_ref_id",
  "reward_amount"],"r":[[1, 1, 1, 10, 0, 100], [2, 1, 2, 30, 0, 5]]})"};

// Each inner row must hold four numbers in the order of the columns below; nothing checks the
// length.
json TrophyRows(const std::vector<std::vector<int>>& rows) {
  // Made an array up front, so that an empty list gives [] and not null.
  json r = json::array();
  for (const auto& row : rows) r.push_back(row);
  return {{"c", {"trophy_type", "ref_id", "count", "trophy_count"}}, {"r", r}};
}
// Takes tuples, not rows of int, so that complete is written as a JSON boolean.
json MissionRows(const std::vector<std::tuple<int, int, bool>>& rows) {
  json r = json::array();
  for (const auto& [id, count, complete] : rows) r.push_back({id, count, complete});
  return {{"c", {"mission_id", "count", "complete"}}, {"r", r}};
}

class AchievementTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    AsyncJobManager::InitSingleton();
    // Collects the log from here on, for Logged to search.
    quiet_ = std::make_unique<engine::LogCapture>();
    json strings = json::parse(ReadData("/refdata/RefUIString.json"));
    const json sample = json::parse(ReadData("/sample_server/refdata_rows.json"))["RefUIString"];
    for (const auto& [code, text] : sample.items()) {
      json row = {Util::MakeHashCode(code), "sample", text, text};
      // Fills the row up to the table's width: the four values above would get six empty strings
      // in a table of ten columns.
      for (size_t i = row.size(); i < strings["c"].size(); ++i) row.push_back("");
      strings["r"].push_back(row);
    }
    reftest::LoadFresh({{"RefUIString", strings.dump()}, kTrophies, kIcons, kMissions, kBonuses,
                        {"RefActor", ReadData("/refdata/RefActor.json")}, {"RefLeague", ReadData("/refdata/RefLeague.json")},
                        {"RefString", ReadData("/refdata/RefString.json")}});
    PopupSamples::BuildScreenLock(*ui_root)->GetComponent<UIScreenLock>()->InitSingleton();
    ui.Get("NetworkLoading").GetComponent<UINetworkLoading>()->InitSingleton();
    NoticeSamples::BuildNoticeLayer(*ui_root)->InitSingleton();
    screen = AchievementSamples::Build(*ui_root);
    screen->InitSingleton();
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    auto request = std::make_shared<MsgPackMessage>();
    request->put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    // The login is answered directly, not over HTTP, so it doesn't show up among the server's
    // requests. Writing and reading the reply again gives the player data a message decoded from
    // bytes.
    UserDataManager::instance().SetUserData(*MsgPackMessage::Read(answers->Call(*request)->Write()));
    // Against the tiers above, 450 lies between 300 and 600, and 12 passes the hero's first 10
    // while 3 falls short of it. The 60 is past both tiers with trophy_count already 2, and 20
    // just meets the second packs tier. 1234 is under 3000 and 1 under 2.
    SetTrophies({{2, 0, 450, 0}, {3, 1000, 12, 0}, {3, 0, 3, 0}, {3, -1, 60, 2}, {5, 0, 20, 1}, {7, 0, 1234, 0}, {8, 0, 1, 0}});
    game.SetAnswer(MessageID::CheckSession, [this](const MsgPackMessage& r) { return answers->Call(r); });
    ServerConfig::current() = ServerConfig{};
    ServerConfig::current().server_url = game.BaseUrl();
    HttpClient::SetHost(&host);
    // Comes after the address and the host are set, so that the client is prepared with this
    // test's server.
    HttpClient::instance().prepareServerUrl(nullptr);
    AchievementHooks& h = AchievementHooks::Get();
    h.trophy_banner = [this](std::shared_ptr<const UserTrophy> t, float delay) { banners.push_back({t->getKey(), delay}); };
    h.game_services_signed_in = [this] { return signed_in; };
    // The answer is given inside the call, with no frame in between. A test sets report_ok to
    // false beforehand to have the report refused.
    h.game_services_report = [this](const std::string& id, double progress, std::function<void(bool)> done) {
      reports.push_back({id, progress});
      done(report_ok);
    };
    h.menu_press = [this](int tab) { tabs.push_back(tab); };
    h.account_obtain_increase = [this](int32_t type, int32_t n) { count_ups.push_back({type, n}); };
    host_object = engine.CreateGameObject("AppRoot");
    // An empty component on an object of its own lends itself as host, so routines started on it
    // don't hang on the screen's object.
    auto* routine_host = host_object->AddComponent<testing_host>();
    h.routine_host = [routine_host]() -> engine::Component* { return routine_host; };
    // Done last, when tables, player data, client and hooks are all in place.
    screen->InitUserData();
  }
  void TearDown() override {
    // A request still open could come back after the hooks and player data are gone. The wait ends
    // after ten seconds at the latest, so a lost answer doesn't hang the run.
    RunUntil([&] { return game.answered() == static_cast<int>(game.requests().size()); });
    AchievementHooks::Get() = {};
    UIAchievement_Item_Icon::ClearWait();
    HttpClient::SetHost(nullptr);
    ServerConfig::current() = ServerConfig{};
    UserDataManager::DestroyInstance();
    quiet_.reset();
    AsyncJobManager::DestroySingleton();
    uitest::PopupTest::TearDown();
  }
  struct testing_host : engine::Component {};

  // The packed node is a temporary that lives to the end of this statement, so the pointer is good
  // for the length of the call.
  static void Sync(const json& tree) { UserDataManager::instance().SyncData(logintest::PackNode(tree).get()); }
  static void SetTrophies(const std::vector<std::vector<int>>& rows) { Sync({{"/user", {{"/trophy", {{"", TrophyRows(rows)}}}}}}); }
  static void SetMissions(const std::vector<std::tuple<int, int, bool>>& rows) {
    Sync({{"/user", {{"/honor", {{"/player", {{"/icon", {{"/mission", {{"", MissionRows(rows)}}}}}}}}}}}});
  }
  // The limit is real time, while each round moves the engine by 0.02 seconds and sleeps at least
  // a millisecond to let other threads work. Engine time can therefore run up to about twenty
  // times as fast as the clock. A condition that already holds returns true without a frame.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Tick(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // The number n counts requests with this id since the test began, not since the last call, so a
  // second wait for the same id needs 2.
  void Await(int64_t id, size_t n) {
    RunUntil([&] { return Sent(id).size() >= n && game.answered() == static_cast<int>(game.requests().size()); });
    // The condition can't come true, so this just runs frames for 150 ms, in which the client can
    // take in the answers; that is at most about three engine seconds.
    RunUntil([] { return false; }, std::chrono::milliseconds(150));
  }
  // Keeps the order in which the server lists its requests, so back() is the latest of its kind.
  std::vector<std::shared_ptr<MsgPackMessage>> Sent(int64_t id) const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : game.requests()) {
      if (r->getLong(NetConst::Message_ID) == id) out.push_back(r);
    }
    return out;
  }
  void Answer(int64_t id, const json& reply) {
    // The lambda keeps its own copy of the JSON and packs it anew for each request, so the
    // caller's object may go away.
    game.SetAnswer(id, [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
  // Type 3 has three lines, with ref_id 1000, 0 and -1, so the type alone wouldn't name a row.
  // Rows without a trophy are passed over, and null means no match.
  UIAchievement_Item* RowOf(int type, int ref_id) {
    for (UIAchievement_Item* row : screen->trophy_rows()) {
      if (row->trophy() != nullptr && row->trophy()->trophy_type == type && row->trophy()->ref_id == ref_id) return row;
    }
    return nullptr;
  }
  bool Logged(const std::string& needle) const {
    for (const auto& line : quiet_->lines()) {
      if (line.text.find(needle) != std::string::npos) return true;
    }
    return false;
  }

  // The engine belongs to the base class, which is built before these members, so it can be passed
  // on here.
  screen_test::ScreenDriver ui{engine};
  UIAchievement* screen = nullptr;
  std::unique_ptr<SampleAnswers> answers;
  // The session answer set in SetUp uses answers. Members are destroyed in reverse order, so the
  // server, declared after it, is gone first.
  testing_support::LoopbackGameServer game;
  net_client_test::RecordingHost host;
  engine::GameObject* host_object = nullptr;
  std::vector<std::pair<int32_t, float>> banners;
  std::vector<std::pair<std::string, double>> reports;
  std::vector<int> tabs;
  std::vector<std::pair<int32_t, int32_t>> count_ups;
  bool signed_in = false;
  bool report_ok = true;

 private:
  // Held by pointer so that capturing starts and ends at chosen points in SetUp and TearDown, not
  // with the fixture's own life.
  std::unique_ptr<engine::LogCapture> quiet_;
};

}  // namespace
}  // namespace achievetest
