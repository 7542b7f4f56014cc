/*
 * Runs the collection screens against player data and a server that both live in the test process.
 * SetUp loads the tables, builds the screens, points HttpClient at the answer table, logs in and
 * only then initialises the managers and screens that read the result. A test changes the player
 * through Learned, League or Sync, or a reply through AnswerWithSkills or Refuse, then drives the
 * screens and reads the calls back with Sent. Much of this state is process-wide, so TearDown has
 * to clear each hook and source that refers to the fixture before the fixture goes.
 */
#pragma once
// The research and castle screens on the sample popup root, with the
// notices, the screen lock and the loading mark, the player data on the
// sample player, and every game-server call answered by the sample server's
// answer table in process (its bytes written and read back as the wire
// would). Research tables: twelve skills (skill 1 with three levels at
// 0/100/200 points and rates 1.25/1.5/2, skill 2 at 0/300/200, skill 4
// without a level 1, skill 11 a 5 % discount, skill 12 locked behind 5,000
// best points), the reset paid in 3,000 gold, a gold shop of 1,000 for 10
// and 5,000 for 40 rubies, two packs of the research reward kind and one
// other. The player's points come from `standing`, the wallet from `wallet`.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/constants/ConstKeys.h"
#include "app/assembly/lobby/CollectionLobbyLink.h"
#include "refdata/strings/StringManager.h"
#include "support/ScreenDriver.h"
#include "tools/sample_server/SampleAnswers.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/collection/CollectionHooks.h"
#include "ui/screens/collection/CollectionInstall.h"
#include "ui/screens/collection/CollectionSamples.h"
#include "ui/screens/collection/castle/UICastleInfo.h"
#include "ui/screens/collection/castle/UISkillInfo.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/cardpacks/CardPackSamples.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/screens/collection/research/UIMatchCardPackInfo.h"
#include "ui/screens/collection/research/UIUserSkillTree.h"
#include "userdata/LocalPref.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/purchases/PartialBuyItemManager_Client.h"
#include "userdata/managers/purchases/PartialBuyItem_Calc.h"
#include "userdata/managers/skills/SkillManager_Client.h"

namespace collectionscreen {

using json = nlohmann::ordered_json;

// The two parts are joined without a separator, so the path has to begin with a slash.
inline std::string ReadData(const std::string& path) { return uitest::ReadFile(std::string(PROJECT_DATA_DIR) + path); }

// The interface strings with the screens' own rows added.
// The interface strings with the sample server's own rows added.
inline RefDataTableText UiStrings() {
  json table = json::parse(ReadData("/refdata/RefUIString.json"));
  const json sample = json::parse(ReadData("/sample_server/refdata_rows.json"))["RefUIString"];
  for (const auto& [code, text] : sample.items()) {
    // Fills the first four columns: the hashed code as id, a fixed tag, and the text twice. The
    // JSON library makes this list an array because its elements are not key and value pairs.
    json row = {Util::MakeHashCode(code), "sample", text, text};
    // Pads the row to the table's own column count, so a table of seven columns gets three empty
    // cells and added rows stay as wide as those from the file.
    for (size_t i = row.size(); i < table["c"].size(); ++i) row.push_back("");
    table["r"].push_back(row);
  }
  return {"RefUIString", table.dump()};
}

// Each skill's view_sequence equals its id, so skills are shown in id order. The loop's rows bring
// their own leading comma, which is why the first four are written without a trailing one.
inline RefDataTableText SkillRows() {
  std::string rows = "[1,1],[2,2],[3,3],[4,4]";
  for (int id = 5; id <= 12; ++id) rows += ",[" + std::to_string(id) + "," + std::to_string(id) + "]";
  return {"RefSkill", R"({"c":["id","view_sequence"],"r":[)" + rows + "]}"};
}

// The value column holds what is added to 1, so 0.25, 0.5 and 1.0 for skill 1 give the rates 1.25,
// 1.5 and 2. Skill 11 differs in being relative and negative: -0.05 is the 5 % discount. Skill 4
// has a single row, for level 2.
inline const RefDataTableText kSkillLevels = {"RefSkillLevel", R"({"c":["id","level","league_point","skill_point","value","relative"],"r":[
  [1,1,0,2,0.25,false],[1,2,100,4,0.5,false],[1,3,200,10,1.0,false],
  [2,1,0,2,2.5,false],[2,2,300,4,3.5,false],[2,3,200,10,4.0,false],
  [3,1,50,20,5,false],[4,2,0,1,1,false],
  [5,1,0,1,0.1,false],[6,1,0,1,0.1,false],[7,1,0,1,0.1,false],[8,1,0,1,1,false],
  [9,1,0,1,0.1,false],[10,1,0,1,0.1,false],[11,1,0,1,-0.05,true],[12,1,5000,1,0.2,false]]})"};

inline RefDataTableText SkillConfig() {
  const std::string rows = "[" + std::to_string(Const::SkillConfig_Skill_Reset_Payment_Type) + ",10.0],[" +
                           std::to_string(Const::SkillConfig_Skill_Reset_Payment_Ref_ID) + ",0.0],[" +
                           std::to_string(Const::SkillConfig_Skill_Reset_Payment_Amount) + ",3000.0]";
  return {"RefSkillConfig", R"({"c":["id","value"],"r":[)" + rows + "]}"};
}

// Each name appears twice, once as text and once hashed into the id, and the two must be spelt
// alike or a lookup by hashed name misses the row.
inline RefDataTableText CommonConfig() {
  return {"RefCommonConfig", R"({"c":["name","id","value"],"r":[["regular_league_begin_id",)" +
                                 std::to_string(Util::MakeHashCode("regular_league_begin_id")) +
                                 R"(,4.0],["key_refill_min",)" + std::to_string(Util::MakeHashCode("key_refill_min")) +
                                 R"(,120.0],["key_max",)" + std::to_string(Util::MakeHashCode("key_max")) + ",5.0]]}"};
}

// The arguments are whole numbers, and the text that follows each one adds the decimal part: a
// scan of 1 becomes 1.0 in the n_value column. The names are hashed exactly as spelt here.
inline RefDataTableText ClientConfig(int scan, int ret) {
  return {"RefClientConfig", R"({"c":["name","id","n_value","s_value"],"r":[["trainning_league_can_use_scan",)" +
                                 std::to_string(Util::MakeHashCode("trainning_league_can_use_scan")) + "," +
                                 std::to_string(scan) + R"(.0,""],["trainning_league_can_use_return",)" +
                                 std::to_string(Util::MakeHashCode("trainning_league_can_use_return")) + "," +
                                 std::to_string(ret) + R"(.0,""]]})"};
}

// The rows are not in price or id order: 5,000 for 40 stands before 1,000 for 10. Code that needs
// the cheaper offer first has to sort them itself.
inline const RefDataTableText kShop = {"RefShop", R"({"c":["id","type","amount","price"],
  "r":[[2,2,5000,40],[1,2,1000,10],[7,101,0,0]]})"};
// Packs 22, 21 and 23 share drop type 6, while 30 has type 1. Pack 23 has no row in the result
// table below, so it covers a pack whose contents cannot be found.
inline const RefDataTableText kPacks = {"RefCardPack", R"({"c":["id","pack_type","drop_type","drop_count","icon","effect_string"],
  "r":[[22,1,6,4,"icon_pack_gold",""],[21,1,6,4,"icon_pack_silver",""],[30,1,1,4,"icon_pack_plain",""],[23,1,6,4,"icon_pack_bare",""]]})"};
inline const RefDataTableText kPackResults = {"RefCardPackResult", R"({"c":["card_pack_ref_id","league_ref_id","gold_min","gold_max","normal_count","rare_count","unique_count","legend_count","hero_count"],
  "r":[[21,0,10,20,10.0,4.0,1.0,0.0,0.0],[22,0,20,40,20.0,8.0,2.0,1.0,0.0],[30,0,1,2,3.0,0.0,0.0,0.0,0.0]]})"};
// The scan's power at castle level 3.
inline const RefDataTableText kBasePower = {"RefActorBasePower", R"({"c":["id","tier","level","hp","attack_power","hp_grid","param1"],
  "r":[[407,0,3,0.0,0.0,0,8.0],[1,0,3,1055.6,36.0,9,0.0]]})"};

// The transport and the two source functions capture this fixture, so none of them may remain
// installed once a test has ended. A derived SetUp should call this one first, as it creates the
// screens and managers.
class CollectionScreenTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    quiet_ = std::make_unique<engine::LogCapture>();
    // Comes before the screens and managers, so their rows are there when they are built. A test
    // can call LoadTables again with other numbers for the scan and the return.
    LoadTables(1, 1);
    BuildScreens();
    LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
    // The manager outlives a single test, so the old instance is dropped first and Init starts
    // from empty player data.
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    // The reply callback runs inside this call, so an answer arrives without any wait in the
    // transport. It is given a message rebuilt from bytes, which means a value that does not
    // survive writing and reading fails here as well.
    HttpClient::SetTransport([this](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                    HttpClient::Callback on_reply) {
      const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
      on_reply(MsgPackMessage::Read(bytes));
    });
    HttpClient::instance();
    LocalPref::SetAccountHook([] { return LocalPrefAccount{true, "http://research.test", 7002}; });
    // Needs the answer table and a fresh UserDataManager, and has to precede SkillManager_Client's
    // Init, which works from the player's learned skills.
    Login();
    // The sources return a copy of the member at each call, so a test may change standing or
    // wallet midway without installing them again. Views already built from the old figures may
    // need a rebuild.
    SkillManager_Client::instance().standing_source = [this] { return standing; };
    PartialBuyItemManager_Client::instance().wallet_source = [this] { return wallet; };
    InstallPurchasePopups();
    SkillManager_Client::instance().Init();
    CollectionInstall::InitUserData();
    // The tooltip is built from the card pack samples and kept outside the collection's own set of
    // screens, so it is given the player data separately.
    card_pack_tooltip->InitUserData();
  }
  void TearDown() override {
    // These functions and the transport below hold a pointer to this fixture, and their owners are
    // reached through process-wide instances; leaving them set would let a later call reach a
    // destroyed test.
    SkillManager_Client::instance().standing_source = nullptr;
    PartialBuyItemManager_Client::instance().wallet_source = nullptr;
    PartialBuyItemManager_Client::SetHooks({});
    UIPopupRoot::hooks() = {};
    CollectionHooks::Get() = {};
    HttpClient::SetTransport(nullptr);
    TurnOnManager::StackClear();
    UserDataManager::DestroyInstance();
    LocalPref::SetAccountHook(nullptr);
    // Ends the log capture before the base class tears down, so messages logged from there on are
    // no longer held back by this fixture.
    quiet_.reset();
    uitest::PopupTest::TearDown();
  }

  // Small hand-written tables, whose numbers the tests can rely on, are mixed with complete ones
  // read from the data directory. Only the two client settings vary between calls.
  void LoadTables(int scan, int ret) {
    reftest::LoadFresh({UiStrings(), SkillRows(), kSkillLevels, SkillConfig(), CommonConfig(), ClientConfig(scan, ret),
                        kShop, kPacks, kPackResults, kBasePower,
                        {"RefActor", ReadData("/refdata/RefActor.json")},
                        {"RefString", ReadData("/refdata/RefString.json")},
                        {"RefHeroSkill", ReadData("/refdata/RefHeroSkill.json")},
                        {"RefMatchConfig", ReadData("/refdata/RefMatchConfig.json")},
                        {"RefLeague", ReadData("/refdata/RefLeague.json")}});
  }
  void BuildScreens() {
    PopupSamples::BuildScreenLock(*ui_root)->GetComponent<UIScreenLock>()->InitSingleton();
    // The loading mark is not built here: it is found by name in the existing scene, so the popup
    // root must already contain it.
    ui.Get("NetworkLoading").GetComponent<UINetworkLoading>()->InitSingleton();
    NoticeSamples::BuildNoticeLayer(*ui_root)->InitSingleton();
    screens = CollectionSamples::BuildCollectionScreens(*ui_root);
    card_pack_tooltip = CardPackSamples::BuildCardPackInfo(*ui_root);
    CollectionLobbyLink::LinkCardPackTooltip();
    // The list's type is spelt out because the pointers have different classes, and a bare braced
    // list could not settle on a common one. Each screen must be registered before the tests or
    // hooks reach it as a singleton.
    for (UISingletonBase* s : std::initializer_list<UISingletonBase*>{screens.research, screens.card_pack_levels,
                                                                      card_pack_tooltip, screens.castle,
                                                                      screens.skill_tooltip, screens.deck,
                                                                      screens.card_info, screens.upgrade_result}) {
      s->InitSingleton();
    }
  }
  // The price checks' popups as the client connects them.
  void InstallPurchasePopups() {
    PartialBuyHooks hooks;
    // Only the missing amount and the two actions are passed on; the second argument is ignored
    // and the payment kind is always gold. The amount is narrowed to 32 bits, so it must stay
    // within 2,147,483,647.
    hooks.spawn_partial_buy = [](int64_t need, int32_t, PartialBuyHooks::Action confirm, PartialBuyHooks::Action other) {
      UIPopupRoot::instance()->SpawnPopupPartialBuy(PartialBuyItemManager_Client::kPaymentGold, static_cast<int32_t>(need),
                                                    std::move(confirm), std::move(other));
    };
    PartialBuyItemManager_Client::SetHooks(std::move(hooks));
    UIPopupRoot::hooks().ruby_price_of_gold = PartialBuyItem_Calc::CalcPriceRuby_Buy_Gold;
  }
  // Asks the answer table directly, without HttpClient, but still sends the reply through bytes
  // before it becomes the player's data.
  void Login() {
    auto request = std::make_shared<MsgPackMessage>();
    request->put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    UserDataManager::instance().SetUserData(*MsgPackMessage::Read(bytes));
  }
  // The packed tree is a temporary that lives only until the call returns. Managers that keep
  // views of the data are not refreshed here, which is why Learned calls Init afterwards.
  static void Sync(const json& tree) { UserDataManager::instance().SyncData(logintest::PackNode(tree).get()); }
  // Learned skills as rows of "slot_id,ref_id,level"; the views are rebuilt.
  static void Learned(const std::string& rows) {
    // The rows are pasted into the JSON as they are, so each needs its own brackets:
    // "[1,1,2],[2,4,1]" puts skill 1 at level 2 in slot 1 and skill 4 at level 1 in slot 2.
    Sync(json::parse(R"({"/user": {"/skill": {"": {"c": ["slot_id","ref_id","level"], "r": [)" + rows + "]}}}}"));
    SkillManager_Client::instance().Init();
  }
  static void League(int group, int best_league) {
    // The innermost pair starts with a number, so the JSON library reads it as a row. A pair
    // starting with a string could be taken for a key and its value, and the table would lose its
    // shape.
    Sync(json{{"/user", {{"/league", {{"", {{"c", {"cur_league_group_id", "total_season_max_league_ref_id"}},
                                             {"r", {{group, best_league}}}}}}}}}});
  }
  // The research reply of a call: a success with the skill rows given.
  void AnswerWithSkills(int32_t message_id, const std::string& rows) {
    // The rows are captured by value because the handler runs later, when the call is made.
    // Nothing about the player changes until then.
    answers->SetOverride(message_id, [rows](const MsgPackMessage&) {
      return logintest::Pack(json{{"sync_data", json::parse(R"({"/user": {"/skill": {"": {"c": ["slot_id","ref_id","level"], "r": [)" +
                                                            rows + "]}}}}")}});
    });
  }
  void Refuse(int32_t message_id) {
    // The reply carries a result code and a message but no sync_data, so a refused call brings no
    // change to the player's data.
    answers->SetOverride(message_id, [](const MsgPackMessage&) {
      auto m = std::make_shared<MsgPackMessage>();
      m->put("result", MsgPackValue(44));
      m->put("error_message", MsgPackValue(std::string("refused")));
      return m;
    });
  }
  // Returns all matching requests recorded so far, in order, and clears nothing. A test that acts
  // twice must expect the running total, not the count since its last step.
  std::vector<std::shared_ptr<MsgPackMessage>> Sent(int32_t message_id) const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : answers->requests()) {
      if (r->getLong(NetConst::Message_ID) == message_id) out.push_back(r);
    }
    return out;
  }
  // Looks the text up in the loaded table, so expectations follow the strings in the data and not
  // a copy of them in the test.
  static std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }

  screen_test::ScreenDriver ui{engine};
  // Filled by BuildScreens and not usable before it. The screens hang under the popup root, and
  // this only points at them.
  CollectionSamples::Screens screens;
  UICardPackInfo* card_pack_tooltip = nullptr;
  std::unique_ptr<SampleAnswers> answers;
  // All three figures are below 5,000, so skill 12 stays locked unless a test raises them.
  SkillStanding standing{500, 600, 100};
  PartialBuyItemManager_Client::Wallet wallet{10000, 100};

 private:
  std::unique_ptr<engine::LogCapture> quiet_;
};

}  // namespace collectionscreen
