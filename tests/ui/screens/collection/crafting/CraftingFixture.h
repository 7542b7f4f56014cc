/*
 * Runs the popup on real user data and real requests, with a test in control of time and replies.
 * Player state is written with SetCards and SetPlayer, which build the same kind of table tree a
 * reply carries and merge it through SyncData. A button press travels through HttpClient to the
 * loopback server, where the handler set by Answer or Refuse replies; the handler has to be in
 * place before the press. Nothing moves on its own: RunUntil, Await and Seconds tick the engine,
 * and the first two also leave real time for the server. The hooks write into public counters that
 * tests read afterwards.
 */
#pragma once
// The card buying and crafting popup on the sample popup root with the
// screen lock and the notices; the sample player logged in, then given the
// cards, essence and castle level a test needs; every request going over
// HTTP to the loopback game server, answered by replies a test sets. The
// popup's hooks record the new-card screen, the banners and the flights.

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
#include "ui/framework/popup/PopupSamples.h"
#include "ui/screens/collection/crafting/CraftingHooks.h"
#include "ui/screens/collection/crafting/CraftingSamples.h"
#include "ui/screens/collection/crafting/UISelectCardBuy.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/managers/purchases/CardBuyManager.h"

namespace crafttest {

using json = nlohmann::ordered_json;

// The path is appended to the data directory as it is, so it must begin with a slash.
inline std::string ReadData(const std::string& path) { return uitest::ReadFile(std::string(PROJECT_DATA_DIR) + path); }

// Appends the sample strings to the game's own string table, so both can be looked up by code in
// one loaded table.
inline RefDataTableText UiStrings() {
  json table = json::parse(ReadData("/refdata/RefUIString.json"));
  const json sample = json::parse(ReadData("/sample_server/refdata_rows.json"))["RefUIString"];
  for (const auto& [code, text] : sample.items()) {
    json row = {Util::MakeHashCode(code), "sample", text, text};
    // Only four cells are given above; the rest are filled with empty text until the row is as
    // wide as the table. With ten columns, six blanks would be added.
    for (size_t i = row.size(); i < table["c"].size(); ++i) row.push_back("");
    table["r"].push_back(row);
  }
  return {"RefUIString", table.dump()};
}

// Rarities 1-5: essence per crafted copy (A), per scrapped copy (D) and the
// per-press limits. Rarity 2 scraps for nothing.
inline const RefDataTableText kRarities = {"RefActorRarity", R"({"c":["rarity","trophy_value","start_level","max_level_card_limit",
  "always_sale_payment_type","always_sale_payment_amount","always_sale_pack_size","special_sale_payment_type",
  "special_sale_payment_amount","surplus_convert_gold","making_disassemble_count","making_assemble_count",
  "making_min_count_once","making_max_count_once"],"r":[
  [1, 1.0, 1, 50, 10, 10, 10, 10, 100, 5, 1, 10, 1, 30],
  [2, 2.5, 1, 30, 10, 40, 5, 10, 6, 20, 0, 8, 1, 5],
  [3, 5.0, 1, 15, 10, 200, 2, 10, 100, 80, 5, 30, 1, 10],
  [4, 10.0, 1, 6, 10, 1000, 1, 10, 80, 300, 2, 4, 1, 20],
  [5, 20.0, 1, 4, 30, 150, 1, 10, 150, 500, 1, 4, 1, 1]]})"};

// Upgrades of rarities 1 and 3, levels 2-6.
inline const RefDataTableText kUpgrades = {"RefActorUpgrade", R"({"c":["rarity","level","card_cost","gold_cost","castle_exp"],"r":[
  [1, 2, 2, 10, 1], [1, 3, 4, 10, 1], [1, 4, 8, 10, 1], [1, 5, 10, 10, 1], [1, 6, 12, 10, 1],
  [3, 2, 2, 10, 1], [3, 3, 3, 10, 1], [3, 4, 4, 10, 1], [3, 5, 5, 10, 1], [3, 6, 6, 10, 1]]})"};

// Every rarity starts at growth level 1; the last level is 6.
inline RefDataTableText LevelConfig() {
  json rows = json::array();
  // The names count from 0 to 4 while rarities count from 1 to 5, so rarity 1 uses
  // card_start_level_0.
  for (int i = 0; i < 5; ++i) {
    const std::string name = "card_start_level_" + std::to_string(i);
    rows.push_back({name, Util::MakeHashCode(name), 1.0, 0.0});
  }
  rows.push_back({"card_max_level", Util::MakeHashCode("card_max_level"), 6.0, 0.0});
  return {"RefActorLevelConfig", json{{"c", {"name", "id", "value1", "value2"}}, {"r", rows}}.dump()};
}

// Public members are the controls and records a test uses. SetUp and TearDown mirror each other
// around global singletons, so anything added to one usually needs its counterpart in the other.
class CraftingTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    // The confirmation is remembered outside the popup object and would otherwise carry over from
    // an earlier test, which would then not be asked.
    UISelectCardBuy::ResetConfirmForTests();
    AsyncJobManager::InitSingleton();
    // The capture starts before the tables load, so lines logged from here on can be found with
    // Logged.
    quiet_ = std::make_unique<engine::LogCapture>();
    reftest::LoadFresh({UiStrings(), kRarities, kUpgrades, LevelConfig(), {"RefActor", ReadData("/refdata/RefActor.json")},
                        {"RefLeague", ReadData("/refdata/RefLeague.json")}, {"RefString", ReadData("/refdata/RefString.json")}});
    PopupSamples::BuildScreenLock(*ui_root)->GetComponent<UIScreenLock>()->InitSingleton();
    ui.Get("NetworkLoading").GetComponent<UINetworkLoading>()->InitSingleton();
    NoticeSamples::BuildNoticeLayer(*ui_root)->InitSingleton();
    popup = CraftingSamples::Build(*ui_root);
    popup->InitSingleton();
    // Starts from a new manager, so that no cards or coins of an earlier test remain.
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    // The order matters: Login needs the sample answers, and SetPlayer follows Login so that its
    // castle level and essence replace what the sample login brought.
    answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    Login();
    SetPlayer(3, {{100, 0}, {30, 0}});
    game.SetAnswer(MessageID::CheckSession, [this](const MsgPackMessage& r) { return answers->Call(r); });
    ServerConfig::current() = ServerConfig{};
    // The loopback address has to be in the configuration before prepareServerUrl runs, or the
    // requests would not go to this server.
    ServerConfig::current().server_url = game.BaseUrl();
    HttpClient::SetHost(&host);
    HttpClient::instance().prepareServerUrl(nullptr);
    InstallHooks();
    // Comes last, when the user data, the tables and the hooks it may draw on are in place.
    popup->InitUserData();
  }
  void TearDown() override {
    // Lets each received request get its answer before anything is taken down, since the handlers
    // run in the server and use members of this fixture. It gives up after the default ten
    // seconds.
    RunUntil([&] { return game.answered() == static_cast<int>(game.requests().size()); });
    // The hooks capture this fixture and must not outlive it. The same goes for the host on the
    // next line, which is a member.
    CraftingHooks::Get() = {};
    HttpClient::SetHost(nullptr);
    ServerConfig::current() = ServerConfig{};
    UserDataManager::DestroyInstance();
    quiet_.reset();
    AsyncJobManager::DestroySingleton();
    uitest::PopupTest::TearDown();
  }

  // An empty component, there only because the routine_host hook has to return some
  // engine::Component that lives in the scene.
  struct testing_host : engine::Component {};
  void InstallHooks() {
    CraftingHooks& h = CraftingHooks::Get();
    // Only id 3 takes the test's factor; the others stay at 1.0, so a changed daily_factor cannot
    // shift an unrelated price. The factor is read at each call and may be set after SetUp.
    h.discount_rate = [this](int32_t id, int32_t) { return id == 3 ? daily_factor : 1.0f; };
    h.show_new_card = [this](UIDeck_SlotRow_Item*) {
      ++new_card_screens;
      // Stays true until the test clears it, as if the player had not yet closed the new-card
      // screen. The popup reads it back through new_card_shown.
      new_card_up = true;
    };
    h.new_card_shown = [this] { return new_card_up; };
    h.daily_quest_banner = [this](int32_t kind, float delay) { banners.push_back({kind, delay}); };
    h.cash_shop_daily_portraits = [this] { ++portrait_rebuilds; };
    host_object = engine.CreateGameObject("Lobby");
    auto* routine_host = host_object->AddComponent<testing_host>();
    h.routine_host = [routine_host]() -> engine::Component* { return routine_host; };
  }

  // Logs in without HTTP. The sample reply is written to bytes and read back, so the user data
  // receives a message decoded from its wire form.
  void Login() {
    auto request = std::make_shared<MsgPackMessage>();
    request->put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    UserDataManager::instance().SetUserData(*MsgPackMessage::Read(bytes));
  }
  // The packed node is a temporary that lives until SyncData returns, so the call must not be
  // split into a statement that keeps only the raw pointer.
  static void Sync(const json& tree) { UserDataManager::instance().SyncData(logintest::PackNode(tree).get()); }
  // Takes {ref id, level, count} per card and needs all three values. The user id, card state 0
  // and no bookmark are fixed.
  static json CardRows(const std::vector<std::vector<int>>& cards) {
    json rows = json::array();
    for (const auto& c : cards) rows.push_back({7001, c[0], c[1], c[2], 0, false});
    return {{"c", {"user_id", "ref_id", "level", "count", "card_state", "book_mark"}}, {"r", rows}};
  }
  static json EssenceRows(const std::vector<std::pair<int, int>>& essence) {
    json rows = json::array();
    for (const auto& [rarity, count] : essence) rows.push_back({rarity, count});
    return {{"c", {"rarity", "mystic_essence"}}, {"r", rows}};
  }
  // The castle level and the essence of each rarity.
  static void SetPlayer(int castle_level, const std::vector<std::pair<int, int>>& essence) {
    (void)essence;
    json game = json::parse(R"({"c":["castle_level"],"r":[[0]]})");
    game["r"][0][0] = castle_level;
    Sync({{"/user", {{"/game", {{"", game}}}}}});
    // Each rarity is sent, with 0 where the test names none. SetPlayer(3, {{3, 100}}) thus leaves
    // 100 for rarity 3 and clears 1, 2, 4 and 5, so no essence from an earlier call lingers.
    std::vector<std::pair<int, int>> all = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    for (auto& [r, n] : all) {
      for (const auto& [er, en] : essence) {
        if (er == r) n = en;
      }
    }
    Sync({{"/user", {{"/coin", {{"/rarity", {{"", EssenceRows(all)}}}}}}}});
  }
  // Held cards: {ref id, level, count}.
  static void SetCards(const std::vector<std::vector<int>>& cards) { Sync({{"/user", {{"/card", {{"", CardRows(cards)}}}}}}); }
  static int Essence(int rarity) { return UserDataManager::instance().coin_manager().getUserCoinRarity_EssenceCount(rarity); }
  // Answers -1 for a card the player does not hold, which keeps it apart from a held card with 0
  // copies.
  static int Copies(int ref_id) {
    auto card = UserDataManager::instance().FindCard(ref_id);
    return card != nullptr ? card->count : -1;
  }

  // Ticks until the condition holds, or returns false at the limit. The condition is tested first,
  // so one that already holds costs no frame. The limit is real time, while each pass moves the
  // engine by 0.02 s after about 1 ms of sleep: animations run much faster than the clock, and the
  // sleep lets the server answer.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Tick(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Here n is the total sent since the test began, not the number of new requests. Once they are
  // answered it keeps ticking for 150 ms, by a condition that never holds, so the client can
  // process the reply. A timeout is not reported; the assertions that follow must catch it.
  void Await(int64_t id, size_t n) {
    RunUntil([&] { return Sent(id).size() >= n && game.answered() == static_cast<int>(game.requests().size()); });
    RunUntil([] { return false; }, std::chrono::milliseconds(150));
  }
  // Keeps the order of arrival, so back() is the latest request of that kind.
  std::vector<std::shared_ptr<MsgPackMessage>> Sent(int64_t id) const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : game.requests()) {
      if (r->getLong(NetConst::Message_ID) == id) out.push_back(r);
    }
    return out;
  }
  // The handler keeps its own copy of the reply, because it runs later, when the caller's object
  // may be gone. It answers each further request of this id until another handler is set.
  void Answer(int64_t id, const json& reply) {
    game.SetAnswer(id, [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
  void Refuse(int64_t id, int32_t code = 5) {
    game.SetAnswer(id, [code](const MsgPackMessage&) { return ReplyJson::Refusal(code, "refused"); });
  }
  // Fifty ticks make one second and the 0.5 rounds to the nearest tick: 0.5 s gives 25. It does
  // not sleep, so it suits animations and not waiting for a reply.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) engine.Tick(0.02);
  }
  // Looks for a part of a line in what was logged since SetUp.
  bool Logged(const std::string& needle) const {
    for (const auto& line : quiet_->lines()) {
      if (line.text.find(needle) != std::string::npos) return true;
    }
    return false;
  }

  screen_test::ScreenDriver ui{engine};
  // Points into the scene built under the popup root; the fixture does not own it.
  UISelectCardBuy* popup = nullptr;
  std::unique_ptr<SampleAnswers> answers;
  // Declared after the sample answers and therefore destroyed before them, since its session
  // handler calls them.
  testing_support::LoopbackGameServer game;
  net_client_test::RecordingHost host;
  engine::GameObject* host_object = nullptr;
  float daily_factor = 1.0f;
  int new_card_screens = 0;
  bool new_card_up = false;
  int portrait_rebuilds = 0;
  // One entry per banner in the order of the calls: kind, then delay.
  std::vector<std::pair<int32_t, float>> banners;

 private:
  std::unique_ptr<engine::LogCapture> quiet_;
};

}  // namespace crafttest
