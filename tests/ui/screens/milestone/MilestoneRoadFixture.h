/*
 * Sets up a complete milestone road for each test and gives the test the means to drive it. SetUp
 * loads the tables, builds the widgets, logs the player in and points the HTTP client at the
 * loopback server; TearDown undoes the shared state. A test then sets the record with League or
 * Sync, redraws with Draw, chooses the server's reply with Answer or Refuse and waits with Await.
 * Engine time moves by ticks, apart from the real time the network needs, so some helpers sleep
 * and others do not. Hook calls end up in plain fields that the tests read.
 */
#pragma once
// The milestone road on a bare battle page with its choice popup, the
// screen lock, the notices and the reward fly-in; the sample player logged
// in, with twelve milestones (a season-reset one, one of three rewards, one
// of two, one whose rewards are all absent, keys, a card pack, a hero card,
// skill points) over the sample leagues, three pages, and every claim going
// over HTTP to the loopback game server. The road's hooks record what it
// asks of the lobby.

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
#include "engine/scene/MainControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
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
#include "ui/framework/widgets/reward/RewardSamples.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "ui/screens/milestone/MilestoneHooks.h"
#include "ui/screens/milestone/MilestonePage.h"
#include "ui/screens/milestone/MilestoneRewardItem.h"
#include "ui/screens/milestone/MilestoneSamples.h"
#include "ui/screens/milestone/UIMilestonePopup.h"
#include "userdata/LocalPref.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/progress/MilestoneManager_Client.h"

namespace milestonetest {

using json = nlohmann::ordered_json;

// The path is appended as it is, so it has to begin with a slash.
inline std::string ReadData(const std::string& path) { return uitest::ReadFile(std::string(PROJECT_DATA_DIR) + path); }

// Starts from the real string table and appends the sample server's rows to it, keyed by the hash
// of their code.
inline RefDataTableText UiStrings() {
  json table = json::parse(ReadData("/refdata/RefUIString.json"));
  const json sample = json::parse(ReadData("/sample_server/refdata_rows.json"))["RefUIString"];
  for (const auto& [code, text] : sample.items()) {
    json row = {Util::MakeHashCode(code), "sample", text, text};
    // A row starts with 4 cells and is padded with empty strings to the number of columns; a table
    // of 6 columns would add 2.
    for (size_t i = row.size(); i < table["c"].size(); ++i) row.push_back("");
    table["r"].push_back(row);
  }
  return {"RefUIString", table.dump()};
}

// Points: page 0 holds 0-200, page 1 300-800, page 2 (the last) 1000 and
// 1200. 100, 200 and 400 are league cut-lines of the sample leagues.
inline const RefDataTableText kMilestones = {"RefMilestoneByLeague", R"({"c":["league_point","reset_by_season","reward_type_0","reward_ref_id_0","reward_amount_0","reward_type_1","reward_ref_id_1","reward_amount_1","reward_type_2","reward_ref_id_2","reward_amount_2"],"r":[
  [0, false, 70, 0, 1, -1, 0, 0, -1, 0, 0],
  [50, false, 10, 0, 100, -1, 0, 0, -1, 0, 0],
  [100, false, 10, 0, 150, 70, 0, 2, -1, 0, 0],
  [150, false, 90, 1000, 1, -1, 0, 0, -1, 0, 0],
  [200, false, 150, 0, 3, -1, 0, 0, -1, 0, 0],
  [300, false, 10, 0, 300, 30, 0, 20, 70, 0, 2],
  [400, false, -1, 0, 0, -1, 0, 0, -1, 0, 0],
  [500, false, 91, 5, 1, -1, 0, 0, -1, 0, 0],
  [600, true, 10, 0, 600, -1, 0, 0, -1, 0, 0],
  [800, false, 90, 99999, 1, 30, 0, 40, -1, 0, 0],
  [1000, true, 30, 0, 50, -1, 0, 0, -1, 0, 0],
  [1200, false, 10, 0, 1200, -1, 0, 0, -1, 0, 0]
]})"};

class MilestoneRoadTest : public uitest::PopupTest {
 protected:
  // The order matters: the singletons and tables come before the widgets, the login before the
  // league record, and the hooks before the first InitMainBattle, which may already call them.
  void SetUp() override {
    uitest::PopupTest::SetUp();
    AsyncJobManager::InitSingleton();
    // Capturing begins before the tables load, so Logged also sees lines written during the rest
    // of SetUp.
    quiet_ = std::make_unique<engine::LogCapture>();
    reftest::LoadFresh({UiStrings(), kMilestones, {"RefActor", ReadData("/refdata/RefActor.json")},
                        {"RefLeague", ReadData("/refdata/RefLeague.json")},
                        {"RefLeagueGroup", ReadData("/refdata/RefLeagueGroup.json")},
                        {"RefString", ReadData("/refdata/RefString.json")}});
    PopupSamples::BuildScreenLock(*ui_root)->GetComponent<UIScreenLock>()->InitSingleton();
    ui.Get("NetworkLoading").GetComponent<UINetworkLoading>()->InitSingleton();
    NoticeSamples::BuildNoticeLayer(*ui_root)->InitSingleton();
    battle_page = WidgetSamples::Rect("BattlePage", ui_root, {0, 0}, {1080, 1920});
    road = MilestoneSamples::BuildRoad(*battle_page, {0, 0});
    popup = MilestoneSamples::BuildPopup(*ui_root);
    popup->InitSingleton();
    fly_in = RewardSamples::BuildRewardRoot(*ui_root);
    fly_in->InitSingleton();
    LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
    LocalPref::SetAccountHook([] { return LocalPrefAccount{true, "http://milestone.test", 7001}; });
    // The instance is dropped first so that no record from an earlier test is carried over.
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    Login();
    // Replaces the league points that came with the login, so each test starts from 0 whatever the
    // sample account holds.
    League(0, 0, 0);
    ServerConfig::current() = ServerConfig{};
    ServerConfig::current().server_url = game.BaseUrl();
    HttpClient::SetHost(&host);
    HttpClient::instance().prepareServerUrl(nullptr);
    InstallHooks();
    // The flag is static and outlives a test. One that ended during a claim would otherwise block
    // the claims of the next.
    MilestoneRewardItem::wait_get_reward = false;
    road->InitMainBattle();
  }
  void TearDown() override {
    // Replies still on their way are waited for before the objects they would reach are destroyed.
    // After the default 10 seconds the teardown goes on regardless.
    RunUntil([&] { return game.answered() == static_cast<int>(game.requests().size()); });
    // The hooks hold this fixture's pointer, so they are cleared before it goes away.
    MilestoneHooks::Get() = {};
    HttpClient::SetHost(nullptr);
    ServerConfig::current() = ServerConfig{};
    UserDataManager::DestroyInstance();
    LocalPref::SetAccountHook(nullptr);
    quiet_.reset();
    AsyncJobManager::DestroySingleton();
    uitest::PopupTest::TearDown();
  }

  // An empty component, needed only because routine_host must hand back a component on a live
  // object.
  struct testing_host : engine::Component {};
  void InstallHooks() {
    MilestoneHooks& h = MilestoneHooks::Get();
    host_object = engine.CreateGameObject("AppRoot");
    auto* routine_host = host_object->AddComponent<testing_host>();
    h.routine_host = [routine_host]() -> engine::Component* { return routine_host; };
    h.hero_model = [this](float, bool active) { calls.push_back(active ? "hero_model_on" : "hero_model_off"); };
    h.battle_page_product = [this](bool on) { page_product = on; };
    key_target = WidgetSamples::Rect("KeyRow", ui_root, {300, 800}, {200, 60});
    // Being asked for the destination is what gets recorded, together with the amount, as in "keys
    // 1".
    h.key_destination = [this](int32_t amount) {
      calls.push_back("keys " + std::to_string(amount));
      return MilestoneHooks::Destination{&key_target->transform(), key_target, "OnMoveIconComplete"};
    };
    h.key_row_refresh = [this] { calls.push_back("key_row"); };
    hero_button = WidgetSamples::Rect("HeroButton", ui_root, {-300, 800}, {200, 200});
    h.hero_destination = [this] { return MilestoneHooks::Destination{&hero_button->transform(), hero_button, "PlayGetHeroEffect"}; };
    season_mark = WidgetSamples::Rect("SeasonEndMark", ui_root, {-400, 0}, {60, 60});
    h.season_end_mark = [this] { return &season_mark->transform(); };
    h.season_end_button_enable = [this] { calls.push_back("season_end_button"); };
    h.account_lock_save = [this] { calls.push_back("account_lock"); };
    h.prepare_card_state = [this] { calls.push_back("prepare_cards"); };
    h.prepare_upgrade_info = [this] { calls.push_back("prepare_upgrade"); };
    h.research_badge = [this] { calls.push_back("research_badge"); };
    h.show_card_info = [this](int32_t id) { calls.push_back("card_info " + std::to_string(id)); };
    h.show_pack_info = [this](int32_t pack, int32_t league, engine::Transform*) {
      calls.push_back("pack_info " + std::to_string(pack) + " " + std::to_string(league));
    };
    h.rank_up_check = [this](int32_t) { calls.push_back("rank_up_check"); };
    h.tutorial_remaining = [this] { return tutorial; };
    h.tutorial_stage = [] { return 3; };
    // The 3v3 button's level above the viewport's bottom.
    h.battle_button_height = [] { return 500.0f; };
  }

  // The login does not go over HTTP: the sample answers are called directly. The reply is still
  // written to bytes and read back, so the user data gets it in its wire form.
  void Login() {
    auto request = std::make_shared<MsgPackMessage>();
    request->put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    UserDataManager::instance().SetUserData(*MsgPackMessage::Read(bytes));
  }
  static void Sync(const json& tree) { UserDataManager::instance().SyncData(logintest::PackNode(tree).get()); }
  // The row follows the column order, not the parameter order: league_id is the last parameter but
  // the fourth cell, before the two best values.
  static json LeagueTree(int cur, int season_best, int total_best, int league_id = 1) {
    return {{"/user",
             {{"/league",
               {{"",
                 {{"c", {"cur_season_year", "cur_season_seq", "cur_point", "cur_league_ref_id", "cur_season_max_point", "total_season_max_point"}},
                  {"r", {{2026, 1, cur, league_id, season_best, total_best}}}}}}}}}};
  }
  // The league record, then the road's manager rebuilt from it.
  static void League(int cur, int season_best, int total_best, int league_id = 1) {
    Sync(LeagueTree(cur, season_best, total_best, league_id));
    // Init comes after the sync, since it builds from the synced record. A test that wants the
    // points to rise on a drawn road syncs a LeagueTree alone, as Rise does.
    MilestoneManager_Client::instance().Init();
    std::vector<MilestoneLinePiece> pieces;
    for (int p = 0; p < 4; ++p) pieces.push_back({MilestoneSamples::Pattern(p), MilestonePage::kNodeStep});
    MilestoneManager_Client::instance().SetLineSources(std::move(pieces));
  }
  // Slots are numbered from 1 in the order given: {50, 100} becomes the rows 1, 50, true and 2,
  // 100, true.
  static json ClaimedTree(const std::vector<int>& points) {
    json rows = json::array();
    int slot = 1;
    for (int p : points) rows.push_back({slot++, p, true});
    return {{"/user", {{"/milestone", {{"/league", {{"", {{"c", {"slot_id", "league_point", "complete"}}, {"r", rows}}}}}}}}}};
  }
  // Draws the road and lets its refresh build the pages.
  void Draw() {
    road->UpdateMainBattle();
    Frames(5);
  }

  // The condition is tested first, so one that already holds costs no tick. The limit is real
  // time, while each pass advances the engine 0.02 s and sleeps about 1 ms, so engine time can run
  // far ahead: 100 passes are 2 engine seconds. A timeout only returns false; callers that ignore
  // it rely on their next check to fail.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Tick(0.02);
      // The sleep gives the network threads time to work between ticks.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // n counts the requests of this kind since the start of the test, not since the last call, so a
  // second claim waits for 2.
  void Await(int64_t id, size_t n) {
    RunUntil([&] { return Sent(id).size() >= n && game.answered() == static_cast<int>(game.requests().size()); });
    // The condition never holds, so this runs for the full 200 ms. An answer sent by the server
    // still has to be received and handled here, and an unwanted extra request gets time to show
    // up.
    RunUntil([] { return false; }, std::chrono::milliseconds(200));
  }
  std::vector<std::shared_ptr<MsgPackMessage>> Sent(int64_t id) const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : game.requests()) {
      if (r->getLong(NetConst::Message_ID) == id) out.push_back(r);
    }
    return out;
  }
  void Answer(const json& reply) {
    // The reply is captured by value because the handler outlives this call. It serves every later
    // claim until Answer or Refuse sets another.
    game.SetAnswer(MessageID::CompleteMilestoneByLeague, [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
  void Refuse(int32_t code = 5) {
    game.SetAnswer(MessageID::CompleteMilestoneByLeague, [code](const MsgPackMessage&) { return ReplyJson::Refusal(code, "refused"); });
  }
  void Seconds(float s) {
    // Fifty ticks make a second, and the added 0.5 rounds to the nearest tick: 2.5 s is 125 ticks.
    // Nothing sleeps here, so use it for animations and timeouts, not to wait for a reply.
    for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) engine.Tick(0.02);
  }
  // Matches part of a line, anywhere in the log since SetUp, so an earlier step of the same test
  // can satisfy it too.
  bool Logged(const std::string& needle) const {
    for (const auto& line : quiet_->lines()) {
      if (line.text.find(needle) != std::string::npos) return true;
    }
    return false;
  }

  MilestonePage* PageShowing(int page_index) const {
    for (MilestonePage* p : road->linked_list_enabled_page()) {
      // A page counts only if its parents are active as well, whereas NodeAt looks at the node's
      // own switch alone.
      if (p->cur_page_index() == page_index && p->gameObject()->activeInHierarchy()) return p;
    }
    return nullptr;
  }
  // Null means either that no enabled node has this point or that the node is hidden, as the one
  // at 400 is with all its rewards absent.
  MilestoneRewardItem* NodeAt(int point) const {
    for (MilestoneRewardItem* n : road->linked_list_enabled_item()) {
      if (n->league_point() == point && n->gameObject()->activeSelf()) return n;
    }
    return nullptr;
  }
  // Null counts as inactive, so a failed lookup passes an EXPECT_FALSE; tests that depend on the
  // object check it for null first.
  static bool Active(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }
  static bool Active(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  static float Height(const engine::RectTransform* r) { return r->size().y; }

  screen_test::ScreenDriver ui{engine};
  engine::GameObject* battle_page = nullptr;
  MainBattle_Milestone* road = nullptr;
  UIMilestonePopup* popup = nullptr;
  UIRewardRoot* fly_in = nullptr;
  std::unique_ptr<SampleAnswers> answers;
  testing_support::LoopbackGameServer game;
  net_client_test::RecordingHost host;
  engine::GameObject* host_object = nullptr;
  engine::GameObject* key_target = nullptr;
  engine::GameObject* hero_button = nullptr;
  engine::GameObject* season_mark = nullptr;
  // Entries stay in call order and are not cleared between steps, so a test that counts them
  // counts from SetUp on.
  std::vector<std::string> calls;
  bool page_product = false;
  bool tutorial = false;

 private:
  // Held by pointer so that the capture can start in SetUp and end in TearDown, before the base
  // class is torn down.
  std::unique_ptr<engine::LogCapture> quiet_;
};

}  // namespace milestonetest
