// The lobby's top bar in game_client on the sample player: its counts, a
// reward counted up icon by icon, experience across castle levels with a
// castle level-up presentation per level, the layers that hide it, the plus
// buttons, and the developer's ceiling test opened from the gold icon.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefCastleLevel.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/framework/widgets/reward/RewardRootHooks.h"
#include "tools/client/ceil/CeilTest.h"
#include "ui/framework/anim/AccountLayer.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/collection/result/UIResultSlot.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/account/AccountHooks.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

class AccountBarTest : public LobbyClientTest {
 protected:
  void TearDown() override {
    AccountHooks::Get() = {};
    LobbyClientTest::TearDown();
  }
  UIAccount& Bar() { return *UIAccount::instance(); }
  static void Game(const json& columns, const json& row) {
    UserDataManager::instance().SyncData(
        logintest::PackNode(json{{"/user", {{"/game", {{"", {{"c", columns}, {"r", json::array({row})}}}}}}}}).get());
  }
  static std::string N0(int64_t v) { return NumberFormat::Format(static_cast<double>(v), "N0"); }
  void Arrive() { Bar().gameObject()->SendMessage("OnMoveIconCompleteGold"); }
};

TEST_F(AccountBarTest, TheBarShowsThePlayersCountsAndItsFirstDrawingDoesNotAnimate) {
  EnterLobby(20);
  const UserGameData& game = *UserDataManager::instance().game_data();
  EXPECT_EQ(Bar().level->text(), std::to_string(game.castle_level));
  EXPECT_EQ(Bar().account_name->text(), "Sample Player");
  EXPECT_EQ(Bar().gold->text(), N0(game.gold));
  EXPECT_EQ(Bar().cash->text(), N0(game.Cash()));
  EXPECT_EQ(Bar().crystal->text(), N0(game.unpack_key));
  EXPECT_EQ(Bar().point->text(), N0(UserDataManager::instance().league()->cur_point));
  const int next = RefRows::Probe<RefCastleLevel>(game.castle_level + 1)->exp;
  EXPECT_EQ(Bar().txt_exp->text(), N0(game.castle_exp) + "/" + N0(next));
  EXPECT_FLOAT_EQ(Bar().exp_gauge->fillAmount(), static_cast<float>(game.castle_exp) / static_cast<float>(next));
  EXPECT_FALSE(Bar().exp_gauge_eff_bg->gameObject()->activeSelf());
  // A lower level than shown (another account) is drawn at once too.
  Game({"castle_level", "castle_exp"}, {3, 10});
  Frames(1);
  EXPECT_EQ(Bar().level->text(), "3");
  EXPECT_EQ(Bar().txt_exp->text(), "10/" + N0(RefRows::Probe<RefCastleLevel>(4)->exp));
  EXPECT_FALSE(Bar().exp_gauge_eff_bg->gameObject()->activeSelf());
}

TEST_F(AccountBarTest, GoldArrivesStepByStepAndASecondFreezeEndsTheRun) {
  EnterLobby(420);  // the login's mission banner has gone from over the bar
  player.reset();
  Game({"gold"}, {1000});
  Frames(2);
  Bar().LockUpdate_SaveValue();
  Game({"gold"}, {1250});
  Bar().SetupObainIncrease(UIAccount::kObtainGold, 4);
  EXPECT_EQ(Bar().queued_gold(), (std::deque<int64_t>{1062, 1124, 1186, 1250}));
  Frames(3);
  EXPECT_EQ(Bar().gold->text(), "1,000");  // frozen while the icons fly
  Arrive();
  Frames(8);
  const std::filesystem::path file = Driver().Screenshot("account_bar_count_up", 1.0f);
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  Frames(30);
  EXPECT_EQ(Bar().gold->text(), "1,062");
  EXPECT_EQ(Bar().queued_gold().size(), 3u);

  // A second reward mid-run: the rest is dropped, the bar shows the real
  // amount and freezes there.
  Bar().LockUpdate_SaveValue();
  EXPECT_TRUE(Bar().queued_gold().empty());
  EXPECT_EQ(Bar().gold->text(), "1,250");
  EXPECT_TRUE(Bar().IsLockUpdate());

  // No icons queue nothing (no division by zero); the next arrival counts
  // to the real amount, and a second later the bar follows the data again.
  Game({"gold"}, {1400});
  Bar().SetupObainIncrease(UIAccount::kObtainGold, 0);
  EXPECT_TRUE(Bar().queued_gold().empty());
  Arrive();
  Frames(40);
  EXPECT_EQ(Bar().gold->text(), "1,400");
  Frames(80);
  EXPECT_FALSE(Bar().IsLockUpdate());
}

// A reward's icons fly onto the counter they add to; the bar's landing
// point goes there, and the experience gauge beside the name stays put.
TEST_F(AccountBarTest, IconsFlyOntoTheirCounterAndTheExperienceGaugeStaysBesideTheName) {
  EnterLobby(420);
  player.reset();
  const engine::Transform& gauge = *Bar().exp_gauge->transform().parent();
  const Vector3f gauge_at = gauge.position();
  for (const auto& [type, icon] : {std::pair{10, Bar().icon_gold}, std::pair{30, Bar().icon_ruby}}) {
    SCOPED_TRACE(testing::Message() << "reward type " << type);
    const RewardRootHooks::Target target = RewardRootHooks::Get().account_target(type);
    ASSERT_NE(target.dest, nullptr);
    EXPECT_EQ(target.dest->position(), icon->transform().position());
    EXPECT_EQ(gauge.position(), gauge_at);
  }
}

TEST_F(AccountBarTest, GoldPastTheRangeOfAnIntCountsUpFromWhereItStood) {
  EnterLobby(420);
  player.reset();
  Game({"gold"}, {int64_t{3'000'000'000}});
  Frames(2);
  Bar().LockUpdate_SaveValue();
  Game({"gold"}, {int64_t{3'000'000'400}});
  Bar().SetupObainIncrease(UIAccount::kObtainGold, 2);
  Arrive();
  Frames(8);
  const NumberCount* count = Bar().gold->gameObject()->GetComponent<NumberCount>();
  ASSERT_NE(count, nullptr);
  EXPECT_GE(count->current(), 3'000'000'000.0);  // mid-run, never a wrapped start
  EXPECT_LE(count->current(), 3'000'000'200.0);
  Frames(40);
  EXPECT_EQ(Bar().gold->text(), N0(3'000'000'200));
}

TEST_F(AccountBarTest, RunsOfSeveralListEntriesQueueTowardsEachTarget) {
  EnterLobby(20);
  Game({"gold", "cash_system", "cash_bought"}, {1000, 50, 0});
  Frames(2);
  Bar().LockUpdate_SaveValue();
  // League rubies that did not rise queue nothing; plain rubies always do.
  Bar().SetupObainIncrease2(UIAccount::kObtainRubyByLeague, {2}, {70});
  EXPECT_TRUE(Bar().queued_ruby().empty());
  Bar().SetupObainIncrease2(UIAccount::kObtainRuby, {2, 3, 0}, {70, 100, 120});
  EXPECT_EQ(Bar().queued_ruby(), (std::deque<int64_t>{60, 70, 80, 90, 100}));
  Bar().SetupObainIncrease2(UIAccount::kObtainGold, {3}, {1300});
  EXPECT_EQ(Bar().queued_gold(), (std::deque<int64_t>{1100, 1200, 1300}));
  Bar().ProductStop();
  EXPECT_TRUE(Bar().queued_gold().empty());
  EXPECT_FALSE(Bar().IsLockUpdate());
}

TEST_F(AccountBarTest, ExperienceAcrossTwoLevelsFillsAGaugePerLevelAndPresentsEachLevelUp) {
  EnterLobby(20);
  player.reset();
  const int need5 = RefRows::Probe<RefCastleLevel>(5)->exp;
  const int need7 = RefRows::Probe<RefCastleLevel>(7)->exp;
  Game({"castle_level", "castle_exp"}, {4, need5 / 2});  // the gauge at 0.5
  Frames(90);
  ASSERT_FLOAT_EQ(Bar().exp_gauge->fillAmount(), 0.5f);
  // The reward handler snapshots the castle before the reply raises it.
  LobbyHooks::Run("UIUpgradeComplete.PrepareUpgradeInfo");
  const int final_exp = static_cast<int>(std::lround(0.3 * need7));
  Game({"castle_level", "castle_exp"}, {6, final_exp});
  Frames(2);  // the bar sees the sync, then its first tween starts
  EXPECT_NEAR(Bar().exp_eff_destChargeRatio(), 2.3f, 1e-4f);
  EXPECT_NEAR(Bar().exp_eff_ratio_per_time(), 1.0f / 1.8f, 1e-4f);
  EXPECT_TRUE(UIScreenLock::IsShown());
  EXPECT_TRUE(Bar().exp_gauge_eff_bg->gameObject()->activeSelf());
  // 0.5 → 1 takes about 0.278 s: then level 5 and its presentation.
  FramesUntil([&] { return Bar().level->text() == "5"; }, 30);
  FramesUntil([&] { return Showing("upgrade_result"); }, 20);
  UIUpgradeComplete& popup = *UIUpgradeComplete::instance();
  EXPECT_EQ(popup.txt_title->text(), StringManager::FindUIString("CASTLE_INFO_LEVELUP"));
  EXPECT_EQ(popup.slot_castle_up[0]->txt_level->text(), "Lv.4");
  // The next full gauge and the last 0.3 run while the first presentation shows.
  FramesUntil([&] { return Bar().level->text() == "6"; }, 60);
  FramesUntil([&] { return Bar().exp_eff_destChargeRatio() == 0.0f; }, 30);
  Frames(2);
  EXPECT_NEAR(Bar().exp_gauge->fillAmount(), static_cast<float>(final_exp) / static_cast<float>(need7), 1e-4f);
  EXPECT_FALSE(UIScreenLock::IsShown());
  // The second level's presentation waits for the first to close.
  FramesUntil([&] { return !popup.presenting(); }, 400);
  popup.OnBtnOk();
  ASSERT_FALSE(Showing("upgrade_result"));
  FramesUntil([&] { return Showing("upgrade_result"); }, 20);
  EXPECT_EQ(popup.txt_title->text(), StringManager::FindUIString("CASTLE_INFO_LEVELUP"));
}

TEST_F(AccountBarTest, ALevelUpThatRaisesTheCastlePresentsTheCastleAfterTheCard) {
  EnterLobby(420);
  player.reset();
  // The level-up's reply also brings the castle into level 5.
  server->answers().SetOverride(MessageID::Upgrade_Card, [](const MsgPackMessage&) {
    return logintest::Pack(json{{"sync_data", json::parse(R"({"/user": {
        "/card": {"": {"c": ["user_id","ref_id","level","count","card_state","book_mark"], "r": [[7001,102,2,0,0,false]]}},
        "/game": {"": {"c": ["castle_level","castle_exp","gold"], "r": [[5,805,"2420"]]}}}})")}});
  });
  UIDeck::instance()->Show();
  UIDeck::instance()->OnTab(UIDeck::kFilterTier1);
  Frames(40);
  UICardInfo::instance()->Show(UserDataManager::instance().FindCard(102), UICardInfo::ShowType::Upgrade);
  Frames(40);
  Driver().Tap(*UICardInfo::instance()->btn_upgrade->gameObject());
  FramesUntil([&] { return Showing("upgrade_result"); }, 200);
  UIUpgradeComplete& popup = *UIUpgradeComplete::instance();
  EXPECT_EQ(popup.txt_title->text(), StringManager::FindUIString("CARD_CARD_LEVELUP"));
  FramesUntil([&] { return popup.ok_enabled(); }, 400);
  // The collection froze the bar under the card; closing the card lets the
  // gauge run into the castle's level-up.
  EXPECT_TRUE(Bar().IsLockUpdate());
  EXPECT_EQ(Bar().level->text(), "4");
  Driver().Tap(*popup.btn_ok->gameObject());
  FramesUntil([&] { return Showing("upgrade_result") &&
                           popup.txt_title->text() == StringManager::FindUIString("CASTLE_INFO_LEVELUP"); }, 300);
  EXPECT_EQ(Bar().level->text(), "5");
  EXPECT_EQ(popup.slot_castle_up[0]->txt_level->text(), "Lv.4");
  Frames(100);
  const std::filesystem::path file = Driver().Screenshot("client_castle_levelup");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  FramesUntil([&] { return !popup.presenting(); }, 300);
  popup.OnBtnOk();
  EXPECT_FALSE(Showing("upgrade_result"));
}

TEST_F(AccountBarTest, NarrowScreensMoveTheGoldCounterAside) {
  EnterLobby(5);
  struct Case {
    int width, height;
    bool moved;
  };
  for (const Case& c : {Case{1080, 1920, false}, Case{1080, 2160, true}}) {
    SCOPED_TRACE(c.height);
    engine::RectTransform& gold = *Bar().tr_gold_base;
    const Vector2f before = gold.anchoredPosition();
    session->engine().screen() = {c.width, c.height};
    Bar().InitSingleton();
    EXPECT_FLOAT_EQ(gold.anchoredPosition().x, c.moved ? UIAccount::kNarrowGoldX : before.x);
    EXPECT_FLOAT_EQ(gold.anchoredPosition().y, before.y);
  }
  session->engine().screen() = {1080, 1920};
}

TEST_F(AccountBarTest, ALayerHidesOnlyABarThatWasShownAndAnotherStopsItsTouches) {
  EnterLobby(5);
  engine::GameObject* popup = session->engine().CreateGameObject("Popup");
  popup->SetActive(false);
  auto* hide = popup->AddComponent<AccountLayer>();
  hide->ui_type = AccountLayer::UITYPE::NOSHOW_ACCOUNT;
  popup->SetActive(true);
  EXPECT_FLOAT_EQ(Bar().cg_all->alpha(), 0.0f);
  popup->SetActive(false);
  EXPECT_FLOAT_EQ(Bar().cg_all->alpha(), 1.0f);
  // Already hidden by someone else: it stays hidden when the layer closes.
  Bar().SetShow(false);
  popup->SetActive(true);
  popup->SetActive(false);
  EXPECT_FLOAT_EQ(Bar().cg_all->alpha(), 0.0f);
  Bar().SetShow(true);
  hide->ui_type = AccountLayer::UITYPE::SHOW_ACCOUNT_NOT_PICK;
  popup->SetActive(true);
  EXPECT_FALSE(Bar().cg_all->blocksRaycasts());
  EXPECT_FLOAT_EQ(Bar().cg_all->alpha(), 1.0f);
  popup->SetActive(false);
  EXPECT_TRUE(Bar().cg_all->blocksRaycasts());
}

TEST_F(AccountBarTest, ThePlusButtonsOpenTheShopPageAtTheirRows) {
  EnterLobby(5);
  std::vector<float> scrolls;
  AccountHooks::Get().shop_set_scroll = [&scrolls](float at) { scrolls.push_back(at); };
  Bar().OnBtnPlus(0);
  Frames(20);
  EXPECT_EQ(UIMenuPage::instance()->GetCurPage(), UIMenuPage::kShop);
  Bar().OnBtnPlus(1);
  EXPECT_EQ(scrolls, (std::vector<float>{0.16f, 0.0f}));
}

TEST_F(AccountBarTest, TheGoldIconOpensTheCeilingTestWhichTabulatesThePairs) {
  EnterLobby(20);
  player.reset();
  Driver().Tap("UIAccount/Gold/Icon");
  FramesUntil([&] { return CeilTest::instance()->gameObject()->activeSelf(); }, 20);
  CeilTest& screen = *CeilTest::instance();
  const auto Calc = [&](const char* a0, const char* a1, const char* b0, const char* b1) {
    screen.if_min_a->set_text(a0);
    screen.if_max_a->set_text(a1);
    screen.if_min_b->set_text(b0);
    screen.if_max_b->set_text(b1);
    screen.OnBtnCalcAverage();
  };
  const auto Shown = [&] {
    std::vector<std::string> texts;
    for (engine::Text* row : screen.rows()) {
      if (row->gameObject()->activeSelf()) texts.push_back(row->text());
    }
    return texts;
  };
  Driver().Type("CeilTest/Panel/MinA", "1");
  Driver().Type("CeilTest/Panel/MaxA", "2");
  Driver().Type("CeilTest/Panel/MinB", "2");
  Driver().Type("CeilTest/Panel/MaxB", "2");
  Driver().Tap("CeilTest/Panel/Calc");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"total : 3, count : 2, result : 2, r_2 : 2",
                                               "total : 4, count : 2, result : 2, r_2 : 2"}));
  Frames(2);
  const std::filesystem::path file = Driver().Screenshot("ceil_test_rows");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  // A bad number and a table too large both leave the rows as they were.
  for (const auto& bad : {std::array<const char*, 4>{"1", "x", "2", "2"},
                          std::array<const char*, 4>{"0", "100000", "0", "100000"},
                          std::array<const char*, 4>{"-2147483648", "2147483647", "0", "0"}}) {
    Calc(bad[0], bad[1], bad[2], bad[3]);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_TRUE(screen.values().empty());
  }
  // Fewer pairs reuse the first row and hide the rest; a reversed range has none.
  Calc("-3", "-3", "2", "2");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"total : -1, count : 2, result : 0, r_2 : 0"}));
  EXPECT_EQ(screen.rows().size(), 2u);
  Calc("-10", "-10", "4", "4");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"total : -6, count : 2, result : -3, r_2 : 4"}));
  Calc("2", "1", "0", "0");
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace clienttest
