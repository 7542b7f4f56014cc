// The monthly VIP banner and popup over the sample server: the rewards a
// package or piece gives, its title key and buff rows; the banner's state,
// when it offers the buy, its extra-buff line, its once-a-second texts and
// its button's guards; the popup opened from the banner; a piece claimed
// from mail without an immediate reward; the package bought through the
// store and granted by the sample server, the banner then running.

#include "ui/screens/shop/ShopPopupsFixture.h"

#include "ui/framework/widgets/reward/RewardSamples.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefVIPPackage.h"
#include "userdata/league/LeagueData.h"
#include "ui/screens/shop/page/areas/ShopAreaWidgets.h"
#include "ui/screens/shop/popups/UICashShop_Vip_Banner.h"
#include "ui/screens/shop/popups/VIPRewardInfo.h"
#include "social/mail/UserMail.h"
#include "ui/screens/social/SocialHooks.h"

namespace shoptest {
namespace {

const json kShopColumns = {"id", "parent_id", "name", "type", "ref_id", "amount", "price_type", "price",
                           "icon", "str_param1", "str_param2", "param1", "param2"};
// The VIP package (shop row 1, product of purchase row 9): 300 rubies now,
// the 30-day attendance 5, the gold bonus and league protection buffs.
const json kVipRows = {{1, 0, "vip", 20, 0, 1, 30, 0, "", "", "+10", 0, 2},
                       {2, 1, "now", 30, 0, 300, 0, 0, "", "", "", 0, 0},
                       {3, 1, "daily", 110, 5, 1, 0, 0, "", "", "", 0, 0},
                       {4, 1, "gold", 140, 1, 1, 0, 0, "", "", "", 0, 0},
                       {5, 1, "league", 140, 2, 1, 0, 0, "", "", "", 0, 0}};

class ShopMonthlyTest : public ShopPopupsTest {
 protected:
  void SetUp() override {
    ShopPopupsTest::SetUp();
    reftest::LoadTables({{"RefShop", json{{"c", kShopColumns}, {"r", kVipRows}}.dump()}});
    // Past the pass league, below which the banners stay hidden.
    UserDataManager::instance().league()->total_season_max_league_ref_id = 10;
  }
  void Attendance(int status, int step, int max_step) {
    Sync("/user/attendance", {"attend_id", "attend_step", "attend_cnt", "status", "seed", "max_step", "next_attend_remain_tick", "is_updated"},
         {{5, step, 0, status, 0, max_step, 3600 * 1000, false}});
  }
  void Buff(int32_t id, int64_t seconds) {
    Sync("/user/buff", {"slot_id", "buff_id", "expire_remain_time_tick"}, {{id, id, seconds * 1000}});
  }
  UICashShop_Vip_Banner* Banner() {
    OpenShop();
    return shop->list_vip_banner().empty() ? nullptr : shop->list_vip_banner().front();
  }
  static VIPRewardInfo Info(const json& subs) {
    json rows = {{1, 0, "vip", 20, 0, 1, 30, 0, "", "", "", 0, 2}};
    int id = 2;
    for (const auto& s : subs) rows.push_back({id++, 1, "", s[0], s[1], s[2], 0, 0, "", "", "", 0, 0});
    reftest::LoadTables({{"RefShop", json{{"c", kShopColumns}, {"r", rows}}.dump()}});
    VIPRewardInfo info;
    info.Setup(*RefRows::Probe<RefShop>(1));
    return info;
  }
};

TEST_F(ShopMonthlyTest, RewardInfoFindsTheImmediateDailyAndTotalRewardsAndTheTitleKey) {
  VIPRewardInfo only_daily = Info({{110, 5, 1}, {140, 1, 1}});
  EXPECT_EQ(only_daily.getDirectReward().type, -1);
  EXPECT_EQ(only_daily.getDailyReward().total, 30 * 40);
  EXPECT_EQ(only_daily.getPackageStringKey(false), 2 * 100000 + 30 + 10000);
  EXPECT_EQ(only_daily.getPackageStringKey(true), 2 * 100000);
  VIPRewardInfo none = Info({{30, 0, 300}});
  const VIPRewardInfo::Daily fallback = none.getDailyReward();
  EXPECT_EQ((std::vector<int32_t>{fallback.type, fallback.ref_id, fallback.amount, fallback.total}),
            (std::vector<int32_t>{30, 0, 100, 0}));
  EXPECT_EQ(none.getPackageStringKey(false), 2 * 100000 + 30 + 10000) << "30 steps without an attendance";
  // A piece counts its own days.
  VIPRewardInfo piece;
  piece.Setup(*RefRows::Probe<RefVIPPackagePiece>(2));
  EXPECT_EQ(piece.getDirectReward().amount, 40);
  EXPECT_EQ(piece.getDailyReward().total, 30 * 40);
  EXPECT_EQ(piece.getPackageStringKey(false), 2);
}

TEST_F(ShopMonthlyTest, TheBannerOffersTheBuyByDaysOrBuffTimeLeft) {
  struct Case {
    const char* name;
    int status, step, max_step;  // status -1: no attendance record
    int64_t buff_seconds;        // 0: no buff record
    int state;
    bool buy;
  };
  const int64_t day = 24 * 3600;
  const std::vector<Case> cases = {
      {"31 days left", 0, 0, 31, 0, 2, false},   {"30 days left", 0, 1, 31, 0, 2, true},
      {"both running", 0, 1, 31, 5 * day, 3, true}, {"buffs only, 31 days", 1, 30, 30, 31 * day, 1, false},
      {"buffs only, 29 days", 1, 30, 30, 29 * day, 1, true}, {"ended, no buff", 1, 30, 30, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserDataManager::instance().buff_manager().Reset();
    Attendance(c.status, c.step, c.max_step);
    if (c.buff_seconds > 0) Buff(1, c.buff_seconds);
    UICashShop_Vip_Banner* banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->package_state(), c.state);
    EXPECT_EQ(banner->active_buy(), c.buy);
    EXPECT_EQ(banner->arr_tr_monthly_amount_root[1]->activeSelf(), c.state != 0);
  }
  EXPECT_EQ(UICashShop_Vip_Banner::ExtraBuffLine(3), StringManager::Format(Ui("SHOP_MONTH_ADD_BUFF"), {"x3"}));
  EXPECT_EQ(UICashShop_Vip_Banner::ExtraBuffLine(1), StringManager::Format(Ui("SHOP_MONTH_ADD_BUFF"), {""}));
}

TEST_F(ShopMonthlyTest, TheBannerShowsItsOfferThenItsRunningViewWithTextsWrittenOnceASecond) {
  UICashShop_Vip_Banner* banner = Banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->package_state(), 0) << "no attendance record: the offer";
  EXPECT_EQ(ui.TextOf(*banner->txt_buy_price->gameObject()), "$6.99");
  EXPECT_EQ(ui.TextOf(*banner->txt_title->gameObject()), "Monthly VIP") << "the product's name, not its store key";
  ui.Screenshot("vip_banner_offer");
  Attendance(0, 3, 30);
  Buff(1, 20 * 24 * 3600);
  banner->RefreshState();
  banner->BuyProductMonthly();
  EXPECT_TRUE(banner->is_product());
  banner->OnAnimationProcess(2);
  banner->OnAnimationProcess(0);
  EXPECT_FALSE(banner->is_product());
  EXPECT_EQ(banner->package_state(), 3);
  const int writes = banner->time_writes;
  RunUntil([] { return false; }, std::chrono::milliseconds(300));
  Frames(100);  // two seconds of frames
  EXPECT_LE(banner->time_writes - writes, 3) << "a write per shown second, not per frame";
  // The running view's own lines, and no price over them.
  EXPECT_TRUE(banner->txt_buy_daily_give_amount->gameObject()->IsChildOf(*banner->arr_tr_monthly_amount_root[1]));
  EXPECT_NE(ui.TextOf(*banner->txt_buy_daily_give_amount->gameObject()), "");
  EXPECT_FALSE(banner->txt_buy_price->gameObject()->activeInHierarchy());
  ui.Screenshot("vip_banner_running");
}

TEST_F(ShopMonthlyTest, TheBannerButtonWaitsForTheTutorialAndTheActivation) {
  UICashShop_Vip_Banner* banner = Banner();
  ASSERT_NE(banner, nullptr);
  ShopHooks::Get().tutorial_remaining = [] { return true; };
  ShopHooks::Get().server_can_buy_ruby = [] { return false; };
  banner->OnBtnMonthlyAmount();
  EXPECT_FALSE(monthly->gameObject()->activeSelf());
  EXPECT_TRUE(UIInform::instance()->gameObject()->activeSelf()) << "the tutorial notice comes first";
  ShopHooks::Get().tutorial_remaining = [] { return false; };
  ShopHooks::Get().server_can_buy_ruby = [] { return true; };
  banner->BuyProductMonthly();
  banner->OnBtnMonthlyAmount();
  EXPECT_FALSE(monthly->gameObject()->activeSelf()) << "ignored during the activation";
  banner->OnAnimationProcess(0);
  banner->OnBtnMonthlyAmount();
  EXPECT_TRUE(monthly->gameObject()->activeSelf());
}

// A banner with no animation to send the activation's events ends the
// activation itself: the running view, and the button works again.
TEST_F(ShopMonthlyTest, WithoutAnAnimationTheBannersActivationEndsByItself) {
  UICashShop_Vip_Banner* banner = Banner();
  ASSERT_NE(banner, nullptr);
  ASSERT_EQ(banner->animator_monthly, nullptr);
  Attendance(0, 3, 30);
  banner->BuyProductMonthly();
  ASSERT_TRUE(banner->is_product());
  RunUntil([&] { return !banner->is_product(); }, std::chrono::seconds(3));
  EXPECT_FALSE(banner->is_product());
  EXPECT_EQ(banner->package_state(), 2);
  EXPECT_TRUE(banner->arr_tr_monthly_amount_root[1]->activeSelf());
  banner->OnBtnMonthlyAmount();
  EXPECT_TRUE(monthly->gameObject()->activeSelf());
}

// Pre-check replies that do not say the buy may start: no store, the
// buttons come back.
TEST_F(ShopMonthlyTest, APreCheckReplyWithItsResultMissingOrMistypedStartsNoStore) {
  UICashShop_Vip_Banner* banner = Banner();
  ASSERT_NE(banner, nullptr);
  int started = 0;
  ShopHooks::Get().start_store_purchase = [&started](const std::string&, int) { return ++started, 0; };
  const std::vector<json> replies = {json::object(), {{"check_result", "0"}}, {{"check_result", json::array({0})}}};
  int sent = 0;
  for (const json& reply : replies) {
    SCOPED_TRACE(reply.dump());
    ASSERT_TRUE(monthly->Show(banner));
    game.SetReply(MessageID::Shop_CheckPrePurchase, Reply(reply));
    ui.Tap("UIMonthlyAmount/Panel/Buy");
    Await(MessageID::Shop_CheckPrePurchase, ++sent);
    Frames(3);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(monthly->buttons_enabled());
  }
}

// A VIP piece in the mail opens the popup to claim it.
TEST_F(ShopMonthlyTest, AMailPieceOpensThePopupToClaimIt) {
  auto mail = std::make_shared<UserMail>();
  mail->slot_id = 44;
  mail->reward_type = 170;
  mail->reward_id = 2;
  ASSERT_TRUE(SocialHooks::Get().open_monthly_vip);
  SocialHooks::Get().open_monthly_vip(mail);
  ASSERT_TRUE(monthly->gameObject()->activeSelf());
  EXPECT_EQ(monthly->direct_reward().amount, 40) << "piece 2";
  EXPECT_EQ(ui.TextOf("UIMonthlyAmount/Panel/Buy/Price"), Ui("SHOP_MONTH_USE"));
  game.SetReply(MessageID::Mail_Claim, Reply({{"result", 0}, {"msg", "gone"}}));
  ui.Tap("UIMonthlyAmount/Panel/Buy");
  Await(MessageID::Mail_Claim, 1);
  EXPECT_EQ(Last(MessageID::Mail_Claim)->getLong("slot_id"), 44);
}

TEST_F(ShopMonthlyTest, OpenedFromTheBannerThePopupShowsRewardsBuffsAndBuys) {
  UICashShop_Vip_Banner* banner = Banner();
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(monthly->Show(banner));
  Frames(30);
  const std::string panel = "UIMonthlyAmount/Panel/";
  EXPECT_EQ(ui.TextOf(panel + "Direct/Amount"), "300");
  EXPECT_EQ(ui.TextOf(panel + "Daily/Amount"), "40");
  EXPECT_EQ(ui.TextOf(panel + "Total/Amount"), "1,500") << "30 x 40 with the 300 rubies now";
  EXPECT_TRUE(ui.IsActive(panel + "GoldBuff"));
  EXPECT_TRUE(ui.IsActive(panel + "LeagueBuff"));
  EXPECT_NE(ui.TextOf(panel + "GoldBuff/Desc").find("20%"), std::string::npos) << ui.TextOf(panel + "GoldBuff/Desc");
  EXPECT_NE(ui.TextOf(panel + "GoldBuff/Title").find('1'), std::string::npos);
  EXPECT_NE(ui.TextOf(panel + "LeagueBuff/Title").find('2'), std::string::npos);
  EXPECT_EQ(ui.TextOf(panel + "Buy/Price"), "$6.99");
  ui.Screenshot("monthly_popup_from_banner");
  // Buy: login check, pre-check, store; the buttons come back after the reply.
  int started = 0;
  ShopHooks::Get().start_store_purchase = [&](const std::string& key, int) {
    EXPECT_EQ(key, "sample.vip");
    ++started;
    return 0;
  };
  ui.Tap(panel + "Buy");
  EXPECT_FALSE(monthly->buttons_enabled());
  Await(MessageID::Shop_CheckPrePurchase, 1);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(monthly->buttons_enabled());
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, 0), 9);
  // A press while the store runs one is ignored.
  ShopHooks::Get().purchase_in_progress = [] { return true; };
  ui.Tap(panel + "Buy");
  Frames(3);
  EXPECT_EQ(Sent(MessageID::CheckSession), 1u);
}

// The sample's own package, bought: the popup's buy goes through the
// pre-check and the store; the sample server grants the receipt (300
// rubies now, its 30-day board, its buffs); the completion's popup, then
// the rubies fly, the popup closes and the banner shows the running package.
TEST_F(ShopMonthlyTest, ThePackageBoughtThroughTheStoreIsGrantedByTheServerAndTheBannerRuns) {
  reftest::LoadTables({{"RefShop", ReadData("/refdata/RefShop.json")},
                       {"RefAttendance", ReadData("/refdata/RefAttendance.json")},
                       {"RefAttendanceRewards", ReadData("/refdata/RefAttendanceRewards.json")},
                       {"RefString", ReadData("/refdata/RefString.json")}});
  UIRewardRoot* root = RewardSamples::BuildRewardRoot(*ui_root);
  root->InitSingleton();
  UICashShop_Vip_Banner* banner = Banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->package_state(), 0) << "on offer";
  const int64_t before = Rubies();
  ASSERT_TRUE(monthly->Show(banner));
  Frames(30);
  ui.Screenshot("monthly_store_before");
  ui.Tap("UIMonthlyAmount/Panel/Buy");
  Await(MessageID::Shop_CheckPrePurchase, 1);
  ASSERT_EQ(platform::Store::calls().back(), "purchase sample.vip");
  Deliver("sample.vip", "VIP1");
  ASSERT_TRUE(Last(MessageID::Shop_Purchase) != nullptr);
  EXPECT_EQ(PopupText(), StringManager::Format(Ui("SHOP_PACKAGE_BUY_CONFIRM"), {Ui("SHOP_MONTH_VIP1")}));
  Confirm();
  RunUntil([&] { return !monthly->gameObject()->activeSelf(); }, std::chrono::seconds(10));
  EXPECT_FALSE(monthly->gameObject()->activeSelf());
  EXPECT_EQ(Rubies(), before + 300) << "the package's rubies, granted by the server";
  const auto& boards = UserDataManager::instance().attendance_manager().dic_attendance();
  ASSERT_TRUE(boards.contains(7)) << "the server's board of the package";
  EXPECT_EQ(boards.at(7)->max_step, 30);
  RunUntil([&] { return !banner->is_product(); }, std::chrono::seconds(5));
  EXPECT_EQ(banner->package_state(), 3) << "its board and buffs run";
  EXPECT_TRUE(banner->arr_tr_monthly_amount_root[1]->activeSelf());
  ui.Screenshot("monthly_store_after");
  // The same receipt delivered again grants nothing more.
  Deliver("sample.vip", "VIP1");
  EXPECT_EQ(Rubies(), before + 300);
}

// A package whose own shop row is gone by the time the server allows the
// buy: the store still gets a carrier with a row naming the product.
TEST_F(ShopMonthlyTest, ABuyWithoutThePackagesShopRowHandsTheStoreAPlainRow) {
  UICashShop_Vip_Banner* banner = Banner();
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(monthly->Show(banner));
  ASSERT_NE(monthly->shop_item, nullptr);
  monthly->shop_item->Setup(nullptr);
  ASSERT_NE(monthly->ref_shop_data(), nullptr) << "set up from the package's row when asked";
  EXPECT_EQ(monthly->ref_shop_data()->id, banner->ref_purchase_info()->product_ref_id);
  monthly->shop_item->Setup(nullptr);
  reftest::LoadTables({{"RefShop", json{{"c", kShopColumns}, {"r", json::array()}}.dump()}});
  int started = 0;
  ShopHooks::Get().start_store_purchase = [&started](const std::string&, int) { return ++started, 0; };
  ui.Tap("UIMonthlyAmount/Panel/Buy");
  Await(MessageID::Shop_CheckPrePurchase, 1);
  ASSERT_EQ(started, 1);
  const RefShop* row = monthly->shop_item->ShopData();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->id, banner->ref_purchase_info()->product_ref_id);
  EXPECT_EQ(row->ref_id, banner->ref_purchase_info()->product_ref_id);
  EXPECT_EQ(row->type, 30);
}

TEST_F(ShopMonthlyTest, APieceWithoutAnImmediateRewardClaimedFromMailNotifiesAndCloses) {
  ASSERT_TRUE(monthly->Show(1, 44));
  EXPECT_EQ(monthly->direct_reward().type, -1);
  EXPECT_FALSE(ui.IsActive("UIMonthlyAmount/Panel/Direct"));
  game.SetReply(MessageID::Mail_Claim, Reply({{"sync_data", json::object()}}));
  ui.Tap("UIMonthlyAmount/Panel/Buy");
  Await(MessageID::Mail_Claim, 1);
  EXPECT_EQ(Last(MessageID::Mail_Claim)->getLong("slot_id"), 44);
  EXPECT_FALSE(monthly->gameObject()->activeSelf());
  EXPECT_TRUE(UIInform::instance()->gameObject()->activeSelf());
  // A failed claim keeps it open with its buttons back; a second press
  // while the claim runs sends nothing; an unknown piece never opens; a
  // preview's button closes.
  ASSERT_TRUE(monthly->Show(1, 44));
  game.SetReply(MessageID::Mail_Claim, Reply({{"result", 0}, {"msg", "gone"}}));
  ui.Tap("UIMonthlyAmount/Panel/Buy");
  monthly->OnBtnBuy();
  Await(MessageID::Mail_Claim, 2);
  Frames(5);
  EXPECT_EQ(Sent(MessageID::Mail_Claim), 2u);
  EXPECT_TRUE(monthly->gameObject()->activeSelf());
  EXPECT_TRUE(monthly->buttons_enabled());
  monthly->OnBtnClose();
  EXPECT_FALSE(monthly->Show(99, 0));
  ASSERT_TRUE(monthly->Show(2, 0));
  ui.Tap("UIMonthlyAmount/Panel/Buy");
  EXPECT_FALSE(monthly->gameObject()->activeSelf());
}

// A piece with an immediate reward: the claim's reward flies from the
// immediate reward's row under the screen lock, then the popup closes,
// names the piece and gives the lock back.
TEST_F(ShopMonthlyTest, APieceWithAnImmediateRewardFliesItThenNotifiesAndCloses) {
  UIRewardRoot* root = RewardSamples::BuildRewardRoot(*ui_root);
  root->InitSingleton();
  ASSERT_TRUE(monthly->Show(2, 45));
  ASSERT_EQ(monthly->direct_reward().type, 30);
  const json reward = {{"c", {"reward_data_set"}}, {"r", {{nullptr}}}};
  game.SetReply(MessageID::Mail_Claim, Reply({{"sync_data", json::object()}, {"common_output", reward.dump()}}));
  ui.Tap("UIMonthlyAmount/Panel/Buy");
  RunUntil([&] { return root->current_info() != nullptr; }, std::chrono::seconds(5));
  ASSERT_NE(root->current_info(), nullptr);
  EXPECT_EQ(root->current_info()->reward_type, 30);
  EXPECT_EQ(root->current_info()->reward_amount, 40);
  EXPECT_TRUE(UIScreenLock::IsShown());
  EXPECT_TRUE(monthly->tr_img_ruby_ore->activeSelf()) << "the presentation's start shows the effect";
  RunUntil([&] { return !monthly->gameObject()->activeSelf(); }, std::chrono::seconds(10));
  EXPECT_FALSE(monthly->gameObject()->activeSelf());
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_NE(UIInform::instance()->Find(StringManager::Format(
                StringManager::FindUIString("SHOP_MONTH_USE_MESSAGE"), {StringManager::GetVIPPieceItemTitle(2)})),
            nullptr);
}

// What flies: the immediate reward, or a skin the player already owns as
// its price in rubies (with the account bar frozen to count them in).
TEST_F(ShopMonthlyTest, AnOwnedSkinFliesAsItsRubyPriceAndOtherRewardsAsTheyAre) {
  reftest::LoadTables({
      {"RefActor", R"({"c":["id","type","rarity","unlock_league_ref_id","portrait_main","actor_data","icon"],"r":[
        [1101,3,5,2,"p_knight","a_knight","i_knight"]]})"},
      {"RefSkin", R"({"c":["skin_id","target_actor","promotion_type","param1","param2","param3"],"r":[
        [110101,1101,0,"a_knight_red","p_knight_red","i_knight_red"],[110102,1101,0,"a_knight_blue","p_knight_blue","i_knight_blue"]]})"},
      {"RefSkinPromotion", R"({"c":["skin_id","ingame_payment_type","ingame_payment_amount","ingame_discount_rate"],"r":[
        [110101,30,1000,0.3],[110102,30,1000,0.3]]})"},
  });
  Sync(json::parse(R"({"/user": {"/skin": {"/skin": {"": {"c": ["slot_id","skin_id"], "r": [[1,110101]]}}}}})"));
  SkinManager_Client::instance().InitSkinInfoData();
  struct Case {
    VIPRewardInfo::Reward direct;
    int32_t type, ref_id, amount;
    bool frozen;
  };
  for (const Case& c : {Case{{130, 110101, 1}, 30, 0, 700, true}, Case{{130, 110102, 1}, 130, 110102, 1, false},
                        Case{{30, 0, 40}, 30, 0, 40, false}}) {
    const UIMonthlyAmount::MoveReward fly = UIMonthlyAmount::FlyingReward(c.direct);
    EXPECT_EQ(fly.reward.type, c.type) << c.direct.ref_id;
    EXPECT_EQ(fly.reward.ref_id, c.ref_id) << c.direct.ref_id;
    EXPECT_EQ(fly.reward.amount, c.amount) << c.direct.ref_id;
    EXPECT_EQ(fly.frozen, c.frozen) << c.direct.ref_id;
  }
}

TEST(ShopDailyCards, TheSaleBadgeRateFollowsThePaymentType) {
  EXPECT_FLOAT_EQ(UICashShop::DailySaleRate(10, 1000, 100), 50.0f);
  EXPECT_FLOAT_EQ(UICashShop::DailySaleRate(30, 80, 100), 20.0f);
  EXPECT_FLOAT_EQ(UICashShop::DailySaleRate(70, 80, 100), 50.0f);
}

}  // namespace
}  // namespace shoptest
