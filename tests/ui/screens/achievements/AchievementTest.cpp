// The achievements screen against the loopback server: the claimable count
// with its banners and game-services reports, the trophy order and row
// texts, the trophy claim (one request, refused, timed out), and the
// player-icon missions with their order, counts and claim.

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
#include "tools/sample_server/ReplyJson.h"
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
const RefDataTableText kMissions = {"RefHonorPlayerIconMission", R"({"c":["ref_id","show_sequence","target_count","reward_icon_ref_id",
  "param1","param2","param3"],"r":[[1, 3, 5, 1, 0, 0, 0], [2, 2, 1, 2, 3, 0, 0], [3, 1, 10, 3, 0, 0, 0]]})"};
const RefDataTableText kBonuses = {"RefHonorPlayerIconMissionBonus", R"({"c":["key","ref_id","show_sequence","reward_type","reward_ref_id",
  "reward_amount"],"r":[[1, 1, 1, 10, 0, 100], [2, 1, 2, 30, 0, 5]]})"};

json TrophyRows(const std::vector<std::vector<int>>& rows) {
  json r = json::array();
  for (const auto& row : rows) r.push_back(row);
  return {{"c", {"trophy_type", "ref_id", "count", "trophy_count"}}, {"r", r}};
}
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
    quiet_ = std::make_unique<engine::LogCapture>();
    json strings = json::parse(ReadData("/refdata/RefUIString.json"));
    const json sample = json::parse(ReadData("/sample_server/refdata_rows.json"))["RefUIString"];
    for (const auto& [code, text] : sample.items()) {
      json row = {Util::MakeHashCode(code), "sample", text, text};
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
    UserDataManager::instance().SetUserData(*MsgPackMessage::Read(answers->Call(*request)->Write()));
    SetTrophies({{2, 0, 450, 0}, {3, 1000, 12, 0}, {3, 0, 3, 0}, {3, -1, 60, 2}, {5, 0, 20, 1}, {7, 0, 1234, 0}, {8, 0, 1, 0}});
    game.SetAnswer(MessageID::CheckSession, [this](const MsgPackMessage& r) { return answers->Call(r); });
    ServerConfig::current() = ServerConfig{};
    ServerConfig::current().server_url = game.BaseUrl();
    HttpClient::SetHost(&host);
    HttpClient::instance().prepareServerUrl(nullptr);
    AchievementHooks& h = AchievementHooks::Get();
    h.trophy_banner = [this](std::shared_ptr<const UserTrophy> t, float delay) { banners.push_back({t->getKey(), delay}); };
    h.game_services_signed_in = [this] { return signed_in; };
    h.game_services_report = [this](const std::string& id, double progress, std::function<void(bool)> done) {
      reports.push_back({id, progress});
      done(report_ok);
    };
    h.menu_press = [this](int tab) { tabs.push_back(tab); };
    h.account_obtain_increase = [this](int32_t type, int32_t n) { count_ups.push_back({type, n}); };
    host_object = engine.CreateGameObject("AppRoot");
    auto* routine_host = host_object->AddComponent<testing_host>();
    h.routine_host = [routine_host]() -> engine::Component* { return routine_host; };
    screen->InitUserData();
  }
  void TearDown() override {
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

  static void Sync(const json& tree) { UserDataManager::instance().SyncData(logintest::PackNode(tree).get()); }
  static void SetTrophies(const std::vector<std::vector<int>>& rows) { Sync({{"/user", {{"/trophy", {{"", TrophyRows(rows)}}}}}}); }
  static void SetMissions(const std::vector<std::tuple<int, int, bool>>& rows) {
    Sync({{"/user", {{"/honor", {{"/player", {{"/icon", {{"/mission", {{"", MissionRows(rows)}}}}}}}}}}}});
  }
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Tick(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Await(int64_t id, size_t n) {
    RunUntil([&] { return Sent(id).size() >= n && game.answered() == static_cast<int>(game.requests().size()); });
    RunUntil([] { return false; }, std::chrono::milliseconds(150));
  }
  std::vector<std::shared_ptr<MsgPackMessage>> Sent(int64_t id) const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : game.requests()) {
      if (r->getLong(NetConst::Message_ID) == id) out.push_back(r);
    }
    return out;
  }
  void Answer(int64_t id, const json& reply) {
    game.SetAnswer(id, [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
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

  screen_test::ScreenDriver ui{engine};
  UIAchievement* screen = nullptr;
  std::unique_ptr<SampleAnswers> answers;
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
  std::unique_ptr<engine::LogCapture> quiet_;
};

TEST_F(AchievementTest, ClaimableTrophiesGetOneBannerEachTwoSecondsApart) {
  // Claimable: the league (450 of 300), the hero line (12 of 10), the
  // random-hero line at its third tier? No: it has two tiers and two are
  // taken. Packs opened (20 of 20 at tier 2).
  EXPECT_EQ(screen->CheckComplete(true, 1, 0), 3);
  ASSERT_EQ(banners.size(), 3u);
  EXPECT_FLOAT_EQ(banners[0].second, 2.0f);
  EXPECT_FLOAT_EQ(banners[1].second, 4.0f);
  EXPECT_FLOAT_EQ(banners[2].second, 6.0f);
  // Again: still counted, no banner.
  EXPECT_EQ(screen->CheckComplete(true, 0, 0), 3);
  EXPECT_EQ(banners.size(), 3u);
  // One type only, and no banner without show_noti.
  SetTrophies({{8, 0, 2, 0}});
  banners.clear();
  EXPECT_EQ(screen->CheckComplete(false, 0, 8), 1);
  EXPECT_TRUE(banners.empty());
}

TEST_F(AchievementTest, GameServicesHearOfAClaimableTrophyOnceSignedInUntilItSucceeds) {
  screen->CheckComplete(false, 0, 0);
  EXPECT_TRUE(reports.empty()) << "signed out";
  signed_in = true;
  report_ok = false;
  screen->CheckComplete(false, 0, 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, "gs_hero_1000");
  EXPECT_DOUBLE_EQ(reports[0].second, 100.0);
  report_ok = true;
  screen->CheckComplete(false, 0, 0);
  screen->CheckComplete(false, 0, 0);
  EXPECT_EQ(reports.size(), 2u) << "a failed report is sent again, a successful one never";
}

TEST_F(AchievementTest, TrophyListPutsClaimableFirstAndHeroLinesBySortIndex) {
  screen->Show();
  Frames(3);
  const auto& rows = screen->trophy_rows();
  ASSERT_EQ(rows.size(), 7u);
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    EXPECT_FALSE(UIAchievement::CompareTrophy(*rows[i + 1]->trophy(), *rows[i]->trophy())) << i;
  }
  EXPECT_EQ(rows[0]->trophy()->CurState(), 1);
  EXPECT_TRUE(rows[0]->claim_shown());
  EXPECT_EQ(rows.back()->trophy()->CurState(), 3) << "the finished random-hero line last";
  EXPECT_TRUE(screen->tr_tap_noti[0]->activeSelf());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("achievements_trophy_tab")));
}

TEST_F(AchievementTest, RowTextsFollowTheTrophyType) {
  screen->Show();
  Frames(2);
  UIAchievement_Item* score = RowOf(7, 0);
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->txt_progress->text(), "2:03/5:00");
  UIAchievement_Item* league = RowOf(2, 0);
  EXPECT_EQ(league->txt_progress->text(), "300/300") << "never more than the requirement";
  EXPECT_EQ(league->txt_level->text(), "Lv.1");
  UIAchievement_Item* done = RowOf(3, -1);
  EXPECT_TRUE(done->is_complete());
  EXPECT_EQ(done->txt_level->text(), "Lv.2");
  EXPECT_FALSE(done->btn_go->gameObject()->activeSelf());
  EXPECT_TRUE(done->tr_check->activeSelf());
  EXPECT_EQ(done->img_gauge->fillAmount(), 1.0f);
}

TEST_F(AchievementTest, CoinsFlownByReward) {
  const std::vector<std::tuple<int, int, int>> cases = {{10, 9, 9}, {10, 99, 10}, {10, 100, 16}, {10, 1000, 20}, {30, 25, 10}, {30, 4, 4}, {90, 5, 0}};
  for (const auto& [type, value, coins] : cases) EXPECT_EQ(UIAchievement_Item::CoinCount(type, value), coins) << type << " " << value;
  EXPECT_EQ(UIAchievement_Item::TimeText(1234), "2:03");
  // Rubies spread narrowly from a width / height of 0.62 on, widely below it.
  EXPECT_EQ(UIAchievement_Item::RubySpread(0.62f), 6.0f);
  EXPECT_EQ(UIAchievement_Item::RubySpread(9.0f / 16.0f), 18.0f);
}

TEST_F(AchievementTest, ClaimSendsOneRequestAndTheListShowsTheSyncedTier) {
  screen->Show();
  Frames(2);
  UIAchievement_Item* hero = RowOf(3, 1000);
  ASSERT_TRUE(hero->claim_shown());
  Answer(MessageID::Trophy_Reward, {{"sync_data", {{"/user", {{"/trophy", {{"", TrophyRows({{3, 1000, 12, 1}})}}}}}}}});
  ui.Tap(*hero->btn_get_reward->gameObject());
  hero->OnBtnGetReward();
  Await(MessageID::Trophy_Reward, 1);
  ASSERT_EQ(Sent(MessageID::Trophy_Reward).size(), 1u) << "a second press while waiting sends nothing";
  const auto request = Sent(MessageID::Trophy_Reward)[0];
  EXPECT_EQ(request->getLong("trophy_type"), 3);
  EXPECT_EQ(request->getLong("ref_id"), 1000);
  ASSERT_TRUE(RunUntil([&] { return !RowOf(3, 1000)->claim_in_flight(); }));
  EXPECT_EQ(count_ups, (std::vector<std::pair<int32_t, int32_t>>{{30, 10}})) << "25 rubies fly 10";
  EXPECT_EQ(RowOf(3, 1000)->txt_level->text(), "Lv.2");
  EXPECT_FALSE(RowOf(3, 1000)->claim_shown());
}

TEST_F(AchievementTest, RefusedOrSilentClaimGivesTheButtonBack) {
  screen->Show();
  Frames(2);
  game.SetAnswer(MessageID::Trophy_Reward, [](const MsgPackMessage&) { return ReplyJson::Refusal(5, "refused"); });
  UIAchievement_Item* league = RowOf(2, 0);
  league->OnBtnGetReward();
  Await(MessageID::Trophy_Reward, 1);
  EXPECT_TRUE(league->btn_get_reward->interactable());
  EXPECT_TRUE(Logged("TrophyReward : refused"));
  // No reply within a minute: the failure path.
  game.SetAnswer(MessageID::Trophy_Reward, [](const MsgPackMessage&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return ReplyJson::Refusal(5, "late");
  });
  league->OnBtnGetReward();
  EXPECT_FALSE(league->btn_get_reward->interactable());
  for (int i = 0; i < 61 * 50; ++i) engine.Tick(0.02);
  EXPECT_TRUE(league->btn_get_reward->interactable());
  EXPECT_TRUE(Logged("time-out"));
  // The late refusal changes nothing more.
  RunUntil([&] { return game.answered() == 2; });
  RunUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_TRUE(league->btn_get_reward->interactable());
}

TEST_F(AchievementTest, IconMissionsListClaimableThenOwnedThenInProgress) {
  SetMissions({{1, 7, false}, {2, 1, true}, {3, 4, false}});
  screen->Show();
  screen->OnTab(UIAchievement::kIcons);
  Frames(3);
  const auto& list = screen->list_icon_mission();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->mission_id, 1);
  EXPECT_EQ(list[1]->mission_id, 2);
  EXPECT_EQ(list[2]->mission_id, 3);
  UIAchievement_Item_Icon* claimable = screen->icon_rows()[0];
  EXPECT_EQ(claimable->state(), UIAchievement_Item_Icon::mission_state_complete);
  EXPECT_EQ(claimable->txt_count->text(), "5/5") << "7 of 5";
  EXPECT_EQ(claimable->img_gauge->fillAmount(), 1.0f);
  EXPECT_TRUE(claimable->btn_get_reward->interactable());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("achievements_icon_tab")));
  // Opening the tab again without new data does not rebuild the list.
  const int builds = screen->icon_list_builds();
  screen->OnTab(UIAchievement::kIcons);
  EXPECT_EQ(screen->icon_list_builds(), builds);
}

TEST_F(AchievementTest, IconClaimSendsTheMissionAndHoldsOtherRowsDuringItsFlight) {
  SetMissions({{1, 7, false}, {2, 1, false}, {3, 4, false}});
  screen->Show();
  screen->OnTab(UIAchievement::kIcons);
  Frames(3);
  Answer(MessageID::Honor_Icon_MissionComplete, {{"sync_data", {{"/user", {{"/honor", {{"/player", {{"/icon", {{"/mission", {{"", MissionRows({{1, 7, true}})}}}}}}}}}}}}}});
  UIAchievement_Item_Icon* first = screen->icon_rows()[0];
  UIAchievement_Item_Icon* second = screen->icon_rows()[1];
  ASSERT_EQ(first->state(), UIAchievement_Item_Icon::mission_state_complete);
  ASSERT_EQ(second->state(), UIAchievement_Item_Icon::mission_state_complete);
  first->OnBtnGetReward();
  ASSERT_TRUE(RunUntil([&] { return UIAchievement_Item_Icon::static_product_wait(); }));
  const auto request = Sent(MessageID::Honor_Icon_MissionComplete)[0];
  const MsgPackValue* ids = request->get("list_mission_ref_id");
  ASSERT_NE(ids, nullptr);
  second->OnBtnGetReward();
  Frames(2);
  EXPECT_EQ(Sent(MessageID::Honor_Icon_MissionComplete).size(), 1u) << "held while the flight runs";
  // The screen hides: the wait goes with it.
  screen->OnBtnClose();
  EXPECT_FALSE(UIAchievement_Item_Icon::static_product_wait());
}

TEST_F(AchievementTest, IconClaimRevealPutsTheRewardsEssenceEffectOnTheRow) {
  SetMissions({{1, 7, false}});
  engine::GameObject* effect = engine.CreateGameObject("EssenceEffect");
  std::vector<std::pair<int32_t, int32_t>> asked;
  AchievementHooks::Get().essence_effect = [&](int32_t rarity_index, int32_t effect_index) {
    asked.push_back({rarity_index, effect_index});
    return effect;
  };
  screen->Show();
  screen->OnTab(UIAchievement::kIcons);
  Frames(3);
  const json essence = {{"c", {"rarity", "count"}}, {"r", {{2, 5}, {3, 10}}}};
  const json rewards = {{"c", {"array_reward_mystic_essence"}}, {"r", {{essence}}}};
  Answer(MessageID::Honor_Icon_MissionComplete,
         {{"sync_data", {{"/user", {{"/honor", {{"/player", {{"/icon", {{"/mission", {{"", MissionRows({{1, 7, true}})}}}}}}}}}}}}},
          {"common_output", {{"c", {"reward_data_set"}}, {"r", {{rewards}}}}}});
  UIAchievement_Item_Icon* row = screen->icon_rows()[0];
  row->OnBtnGetReward();
  ASSERT_TRUE(RunUntil([&] { return row->essence_effect() != nullptr; }));
  EXPECT_EQ(row->current_reward_rarity(), 3) << "the last essence entry's rarity";
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{2, 6}}));
  EXPECT_EQ(row->essence_effect()->transform().parent(), &row->transform());
  // Filled again, the row hands its effect back.
  row->Setup(row->mission());
  EXPECT_EQ(row->essence_effect(), nullptr);
  EXPECT_EQ(row->current_reward_rarity(), 0);
}

}  // namespace
}  // namespace achievetest

namespace achievetest {
namespace {

TEST_F(AchievementTest, RepliesWithFieldsMissingOrMistypedClaimWithoutFlyingAnything) {
  screen->Show();
  Frames(2);
  // A trophy reply without sync data: the row comes back, the tier stays.
  Answer(MessageID::Trophy_Reward, json::object());
  RowOf(3, 1000)->OnBtnGetReward();
  Await(MessageID::Trophy_Reward, 1);
  ASSERT_TRUE(RunUntil([&] { return !RowOf(3, 1000)->claim_in_flight(); }));
  EXPECT_TRUE(RowOf(3, 1000)->claim_shown());
  EXPECT_TRUE(RowOf(3, 1000)->btn_get_reward->interactable());
  // An icon reply whose output is of the wrong kind, or a sync of the wrong kind.
  SetMissions({{1, 7, false}, {2, 1, false}});
  screen->OnTab(UIAchievement::kIcons);
  Frames(2);
  for (const json& reply : {json{{"sync_data", 5}, {"common_output", 7}}, json{{"common_output", {{"x", 1}}}}}) {
    Answer(MessageID::Honor_Icon_MissionComplete, reply);
    const size_t before = Sent(MessageID::Honor_Icon_MissionComplete).size();
    UIAchievement_Item_Icon::ClearWait();
    screen->icon_rows()[0]->OnBtnGetReward();
    Await(MessageID::Honor_Icon_MissionComplete, before + 1);
    ASSERT_TRUE(RunUntil([] { return !UIAchievement_Item_Icon::static_product_wait(); }));
    EXPECT_FALSE(screen->list_icon_mission()[0]->complete);
  }
}

}  // namespace
}  // namespace achievetest
