// The package detail popup over the sample server: a scheduled package's
// cells, plus signs, price, time and limit lines; season limits; a
// rotating-shop item's own end time; the free season claim; the buy's
// server and store answers; the obtain effect's flights and pauses; and a
// package bought through the store and granted by the sample server.

#include "ui/screens/shop/ShopPopupsFixture.h"

#include "refdata/shop/RefPurchaseInfo.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICard.h"
#include "userdata/cards/CardItem.h"
#include "ui/framework/widgets/reward/RewardRootHooks.h"
#include "ui/framework/widgets/reward/RewardSamples.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "userdata/shop/PackageDataManager.h"

namespace shoptest {
namespace {

// Drives the detail popup of ShopPopupsTest with records synced through the user data manager,
// then reads back its cells and text lines. The helpers hold no state of their own: Season
// replaces the season records, Package fetches reference rows, and CellRewards, Pluses and Line
// read what the popup shows at that moment.
class ShopPackageDetailTest : public ShopPopupsTest {
 protected:
  void SetUp() override {
    ShopPopupsTest::SetUp();
    // Gives scheduled group 1 an end 7200 * 1000 ms away, which is two hours. After a few frames a
    // little less remains, so the time line reads 1h 59m.
    Sync("/user/shop/scheduledpackage/group",
         {"package_group_ref_id", "purchase_count", "remain_begin_tick", "remain_end_tick"}, {{1, 0, 0, 7200 * 1000}});
  }
  // The probed row is dereferenced unchecked, so the id must exist in the loaded reference tables.
  const RefScheduledPackage& Package(int32_t id) { return *RefRows::Probe<RefScheduledPackage>(id); }
  std::vector<int32_t> CellRewards() const {
    std::vector<int32_t> v;
    for (const UICashShop_SpecialProduct* cell : detail->cells()) v.push_back(cell->CashshopByResult().reward_value());
    return v;
  }
  // The product list holds the cells and the plus signs between them, so the difference is the
  // signs: three cells make five entries and two pluses.
  size_t Pluses() const { return detail->list_product_item().size() - detail->cells().size(); }
  // A hidden part gives the marker text instead of its stale string, so a test can tell a hidden
  // line from an empty one.
  std::string Line(const char* part) const {
    const std::string path = std::string("UICashShopMultipackBuy/Panel/") + part;
    return ui.Get(path).activeSelf() ? ui.TextOf(path) : "<hidden>";
  }
  // Writes one group and its one product, 101. The list is refreshed last because it builds its
  // season packages from both records. A limit of 0 means that the level sets none.
  void Season(int group_limit, int product_limit, int bought) {
    Sync("/user/shop/season/package/group", kGroupColumns, {{1, 0, group_limit}});
    Sync("/user/shop/season/package/product", kProductColumns, {{1, 101, bought, product_limit}});
    list->InitUserData();
  }
  // Takes the first product of the map, which is 101 after Season; call Season first, as an empty
  // map has no first entry.
  std::shared_ptr<UserShopSeasonPackageProduct> SeasonProduct() {
    return UserDataManager::instance().premium_shop_manager().ShopSeasonPackageProduct().begin()->second;
  }
};

TEST_F(ShopPackageDetailTest, AScheduledPackageShowsItsProductsInIdOrderWithPriceTimeAndLimit) {
  OpenShop();
  detail->Show(Package(1));
  Frames(30);
  ASSERT_TRUE(detail->gameObject()->activeSelf());
  EXPECT_EQ(CellRewards(), (std::vector<int32_t>{300, 5, 5000})) << "ids 11, 12, 13";
  EXPECT_EQ(Pluses(), 2u);
  EXPECT_EQ(detail->cell_source(), detail->product_source1);
  EXPECT_EQ(Line("Buy/Price"), "$4.99");
  EXPECT_EQ(detail->ref_purchase()->purchase_key, "sample.scheduled.spring");
  EXPECT_EQ(Line("SellEndTime"), "Ends in 1h 59m");
  EXPECT_NE(Line("LimitLine"), "<hidden>");
  EXPECT_NE(Line("LimitLine").find('1'), std::string::npos) << "one of one left";
  ui.Screenshot("package_detail_scheduled");
  // Four products take the narrower template and three plus signs.
  detail->Show(Package(2));
  // Read with no frame in between, so Show must have replaced the three cells of the first package
  // by the time it returns.
  EXPECT_EQ(CellRewards(), (std::vector<int32_t>{400, 100, 1, 50}));
  EXPECT_EQ(Pluses(), 3u);
  EXPECT_EQ(detail->cell_source(), detail->product_source2);
  EXPECT_EQ(Line("Buy/Price"), "Not available") << "no store row for it";
}

TEST_F(ShopPackageDetailTest, ASeasonProductShowsTheLimitOfItsGroupOrItsOwn) {
  struct Case {
    int group_limit, product_limit, bought;
    const char* line;  // nullptr: hidden
  };
  // A group limit wins over the product's own: 3 against 1 shows 3. With no group limit the
  // product's 1 is shown, and with neither the line is hidden. Nothing is bought in these cases,
  // so the number left equals the limit.
  const std::vector<Case> cases = {{0, 1, 0, "1"}, {0, 0, 0, nullptr}, {3, 1, 0, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group_limit << "/" << c.product_limit);
    Season(c.group_limit, c.product_limit, c.bought);
    detail->Show(SeasonProduct());
    if (c.line == nullptr) {
      EXPECT_EQ(Line("LimitLine"), "<hidden>");
    } else {
      EXPECT_NE(Line("LimitLine").find(c.line), std::string::npos) << Line("LimitLine");
    }
  }
}

TEST_F(ShopPackageDetailTest, ARotatingItemAfterAScheduledPackageShowsItsOwnEndAndHidesWhenItExpires) {
  // Shown first so that the popup holds a scheduled group's end time and limit line, which the
  // rotating item must then replace.
  detail->Show(Package(1));
  auto shop_entry = std::make_shared<UserCircularShop>();
  shop_entry->remain_exhibition_tick = 1500;
  // The entry is built by hand instead of synced, so OnApplied is called here, after its remaining
  // time has been filled in.
  shop_entry->OnApplied();
  auto item = std::make_shared<CommonShopItemInfo>();
  item->product_ref_id_google = 77;
  // Type, amount and id are parallel lists, one index per reward: 20 of type 30 and 500 of type
  // 10, hence two cells.
  item->reward_type = {30, 10};
  item->reward_amount = {20, 500};
  item->reward_id = {0, 0};
  detail->Show(shop_entry, item);
  EXPECT_EQ(detail->cells().size(), 2u);
  EXPECT_EQ(Line("LimitLine"), "<hidden>");
  EXPECT_NE(Line("SellEndTime"), "Ends in 1h 59m") << "not the scheduled group's end";
  // The entry has 1500 ms left, so the popup should close itself well within the 3500 ms allowed.
  // The expectation after the wait is what fails if it does not.
  RunUntil([&] { return !detail->gameObject()->activeSelf(); }, std::chrono::milliseconds(3500));
  EXPECT_FALSE(detail->gameObject()->activeSelf());
}

TEST_F(ShopPackageDetailTest, AFreeSeasonProductIsClaimedWithoutTheStore) {
  // The row gives product 101 a price of 0, which is what sends its buy down the free claim
  // instead of through the store.
  reftest::LoadTables({{"RefShop", json{{"c", {"id", "parent_id", "name", "type", "ref_id", "amount", "price_type", "price",
                                                "icon", "str_param1", "str_param2", "param1", "param2"}},
                                         {"r", {{101, 0, "free", 5, 0, 1, 0, 0, "", "", "", 0, 0}}}}
                                            .dump()}});
  Season(0, 1, 0);
  detail->Show(SeasonProduct());
  // The reply is put in place before the tap, so that it is there when the request arrives. Its
  // sync data is empty and it carries no reward.
  game.SetReply(MessageID::SeasonPackageFree, Reply({{"sync_data", json::object()}}));
  ui.Tap("UICashShopMultipackBuy/Panel/Buy");
  Await(MessageID::SeasonPackageFree, 1);
  EXPECT_EQ(Last(MessageID::SeasonPackageFree)->getLong("product_id"), 101);
  EXPECT_EQ(Sent(MessageID::CheckSession), 0u);
  EXPECT_EQ(Sent(MessageID::Shop_CheckPrePurchase), 0u);
  EXPECT_TRUE(detail->buttons_enabled()) << "a reply without its reward row gives the buttons back too";
  // A refused claim gives the buttons back instead of leaving the popup stuck.
  detail->Show(SeasonProduct());
  // A result of 0 is a refusal.
  game.SetReply(MessageID::SeasonPackageFree, Reply({{"result", 0}, {"msg", "sold out"}}));
  ui.Tap("UICashShopMultipackBuy/Panel/Buy");
  // Checked before any frame runs, while the claim is still unanswered: the buttons stay off until
  // the reply, which Await then lets in. Await is given 2 because requests are counted over the
  // whole test.
  EXPECT_FALSE(detail->buttons_enabled());
  Await(MessageID::SeasonPackageFree, 2);
  EXPECT_TRUE(detail->buttons_enabled());
}

TEST_F(ShopPackageDetailTest, EveryAnswerThatEndsABuyGivesTheButtonsBack) {
  struct Case {
    const char* name;
    json pre_check;
    int store_answer;  // what the store adapter answers
    bool enabled_after;
    bool warned;
  };
  // Those that warn come last: a notice stays up a while.
  const std::vector<Case> cases = {
      {"limit reached", {{"check_result", 1}}, 0, true, false},
      {"store busy", {{"check_result", 0}}, 1, true, false},
      {"store started", {{"check_result", 0}}, 0, false, false},
      {"unknown check_result", {{"check_result", 2}}, 0, true, true},
      {"check_result as text", {{"check_result", "0"}}, 0, true, true},
      {"no check_result", json::object(), 0, true, true},
      {"store not ready", {{"check_result", 0}}, 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    detail->Show(Package(1));
    // Castle level 5 passes the popup's own limit check. At level 1 the tap would be stopped with
    // a notice before any request, and none of the answers below would be reached.
    UserDataManager::instance().game_data()->castle_level = 5;
    game.SetReply(MessageID::Shop_CheckPrePurchase, Reply(c.pre_check));
    int started = 0;
    // Stands in for the store adapter: 0 means that the purchase started, 1 that the store is busy
    // and 2 that it is not ready.
    ShopHooks::Get().start_store_purchase = [&](const std::string&, int) {
      ++started;
      return c.store_answer;
    };
    // Sent counts over all cases, so the count before the tap is kept to recognise this case's own
    // pre-check.
    const size_t checks = Sent(MessageID::Shop_CheckPrePurchase);
    ui.Tap("UICashShopMultipackBuy/Panel/Buy");
    EXPECT_FALSE(detail->buttons_enabled()) << "off from the press";
    // The notice is caught while it shows: it leaves after a few seconds.
    bool warned = false;
    // The condition also asks for the notice, so a case without one runs the full 800 ms. That is
    // what gives its later check for no warning some weight.
    RunUntil([&] {
      warned = warned || UIInform::instance()->Find(Ui("SHOP_PURCHASE_NOT_STARTED")) != nullptr;
      return Sent(MessageID::Shop_CheckPrePurchase) > checks && game.answered() == static_cast<int>(game.requests().size()) &&
             warned;
    }, std::chrono::milliseconds(800));
    // The buttons stay off in one case, where the store took the purchase: the buy is then still
    // open and a second press must not start another.
    EXPECT_EQ(detail->buttons_enabled(), c.enabled_after);
    EXPECT_EQ(warned, c.warned);
    if (warned) {
      // Drawn over the popup and its blurred backdrop, not under them.
      EXPECT_GT(UIInform::instance()->transform().GetSiblingIndex(), detail->transform().GetSiblingIndex());
    }
    RunUntil([] { return false; }, std::chrono::milliseconds(300));  // the notice leaves
    // Three rounds at most, so a popup that does not close on confirming cannot hold the loop.
    for (int i = 0; i < 3 && !OpenPopups().empty(); ++i) Confirm();
    // The started case leaves its purchase open with the buttons off, so it is cancelled before
    // the next case taps Buy.
    detail->CancelPurchase();
  }
}

// The summer package (200 rubies, 2,000 gold) bought from its popup: the
// pre-check, the store, the receipt granted by the sample server; its
// popup names the package, the cells fly and the wallet holds the grant.
TEST_F(ShopPackageDetailTest, APackageBoughtThroughTheStoreIsGrantedByTheServerAndShown) {
  // The contents of package 3 come from the data file; the 200 and 2000 expected below depend on
  // its rows.
  reftest::LoadTables({{"RefScheduledPackageProduct", ReadData("/refdata/RefScheduledPackageProduct.json")}});
  UIRewardRoot* root = RewardSamples::BuildRewardRoot(*ui_root);
  root->InitSingleton();
  OpenShop();
  // The lambda looks up the shop when it is called, so the obtain effect gets the live shop
  // component to run its routine on.
  ShopHooks::Get().routine_host = [this]() -> engine::Component* { return shop; };
  // Both balances are taken before the buy, so the grant is checked as a difference and does not
  // depend on what the sample wallet starts with.
  const int64_t rubies = Rubies();
  const int64_t gold = UserDataManager::instance().game_data()->gold;
  detail->Show(Package(3));
  Frames(30);
  EXPECT_EQ(CellRewards(), (std::vector<int32_t>{200, 2000}));
  ui.Screenshot("package_store_before");
  ui.Tap("UICashShopMultipackBuy/Panel/Buy");
  Await(MessageID::Shop_CheckPrePurchase, 1);
  // The pre-check has to be answered before the store is called, so this follows the Await.
  // Delivering a receipt makes sense once this purchase was asked for.
  ASSERT_EQ(platform::Store::calls().back(), "purchase sample.scheduled.summer");
  Deliver("sample.scheduled.summer", "PK1");
  // The wallet already holds the grant while the popup naming the package is open; the cells fly
  // after it is confirmed.
  EXPECT_EQ(Rubies(), rubies + 200);
  EXPECT_EQ(UserDataManager::instance().game_data()->gold, gold + 2000);
  EXPECT_EQ(PopupText(), StringManager::Format(Ui("SHOP_PACKAGE_BUY_CONFIRM"), {StringManager::GetPacakgeName(3)}));
  Confirm();
  // Ten seconds leave room for the pauses after the two cells, 1.5 s for rubies and 2.5 s for
  // gold, as well as for the flights.
  RunUntil([&] { return !detail->gameObject()->activeSelf(); }, std::chrono::seconds(10));
  EXPECT_FALSE(detail->gameObject()->activeSelf()) << "closed once its cells flew";
  EXPECT_EQ(detail->flights(), (std::vector<std::pair<int32_t, int>>{{30, 20}, {10, 20}}));
  ui.Screenshot("package_store_after");
  // Delivered again, the same transaction grants nothing more.
  Deliver("sample.scheduled.summer", "PK1");
  EXPECT_EQ(Rubies(), rubies + 200);
}

TEST_F(ShopPackageDetailTest, ALowCastleGreysTheBuyAndSaysWhy) {
  UserDataManager::instance().game_data()->castle_level = 1;
  detail->Show(Package(1));
  // True means that the buy is blocked.
  EXPECT_TRUE(detail->CheckBuyLimit(false));
  ui.Tap("UICashShopMultipackBuy/Panel/Buy");
  Frames(2);
  EXPECT_TRUE(UIInform::instance()->gameObject()->activeSelf());
  // The refusal is decided on the client, so not even the session check goes out, and the buttons
  // stay usable because no buy began.
  EXPECT_EQ(Sent(MessageID::CheckSession), 0u);
  EXPECT_TRUE(detail->buttons_enabled());
}

TEST(ShopPackageDetailFlights, IconsAndPausesFollowTheRewardKind) {
  struct Case {
    int32_t type, value;
    int icons;
    float wait;
  };
  // Rubies (30) and gold (10) fly 20 icons here whatever the amount, while keys (70) fly one per
  // unit up to 20: 5 gives 5, 50 gives 20. Three cards (90) fly as one icon with no pause. A card
  // pack (91) has neither icons nor pause, and type 171 pauses without flying anything.
  const std::vector<Case> cases = {{30, 5, 20, 1.5f},  {30, 5000, 20, 1.5f}, {70, 5, 5, 1.5f}, {70, 50, 20, 1.5f},
                                   {10, 100, 20, 2.5f}, {130, 1, 1, 1.5f},   {90, 3, 1, 0.0f}, {91, 1, 0, 0.0f},
                                   {171, 1, 0, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(UICashShopMultipackBuy::FlightIconCount(c.type, c.value), c.icons);
    EXPECT_FLOAT_EQ(UICashShopMultipackBuy::WaitAfter(c.type), c.wait);
  }
}

TEST_F(ShopPackageDetailTest, TheObtainEffectFliesEachCellAndWaitsAfterGoldBeforeTheCardPack) {
  UIRewardRoot* root = RewardSamples::BuildRewardRoot(*ui_root);
  root->InitSingleton();
  OpenShop();
  detail->Show(Package(2));  // ruby, gold, card pack, key
  ShopHooks::Get().routine_host = [this]() -> engine::Component* { return shop; };
  // The key's icons go to the bottom menu, which is told how many come.
  const RewardRootHooks saved = RewardRootHooks::Get();
  engine::GameObject* menu_tab = WidgetSamples::Rect("MenuTab", ui_root, {0, -800}, {100, 100});
  std::vector<int32_t> menu_counts;
  RewardRootHooks::Get().menu_target = [menu_tab] { return RewardRootHooks::Target{&menu_tab->transform(), menu_tab}; };
  RewardRootHooks::Get().menu_move_icon_count = [&menu_counts](int32_t n) { menu_counts.push_back(n); };
  const double start = engine.time().time();
  // Starts the effect directly, without a purchase and with neither argument filled, so what flies
  // comes from the cells of package 2.
  detail->ShowProduct(nullptr, nullptr);
  RunUntil([&] { return root->current_info() != nullptr; }, std::chrono::seconds(8));
  // The pauses add up to 5.5 s, less 0.1 s of tolerance. The card pack is the third cell but is
  // presented last, since the key's pause after it is part of the wait.
  EXPECT_GE(engine.time().time() - start, 1.5 + 2.5 + 1.5 - 0.1) << "ruby, gold and key cells paused";
  // The card pack is missing from the flights because it has no icons; it goes to the reward root
  // instead.
  EXPECT_EQ(detail->flights(), (std::vector<std::pair<int32_t, int>>{{30, 20}, {10, 20}, {70, 20}}));
  EXPECT_FALSE(detail->gameObject()->activeSelf());
  // The card pack goes to the reward presentation from its cell.
  ASSERT_NE(root->current_info(), nullptr);
  EXPECT_EQ(root->current_info()->reward_type, 91);
  EXPECT_EQ(root->current_info()->reward_ref_id, 2);
  EXPECT_EQ(root->current_info()->reward_amount, 1);
  EXPECT_EQ(menu_counts, (std::vector<int32_t>{20})) << "the key of 50 sends 20 icons to the menu";
  EXPECT_EQ(shop->move_param.dest_tr, &menu_tab->transform());
  EXPECT_EQ(count_ups, (std::vector<std::pair<int32_t, int32_t>>{{30, 20}, {10, 20}})) << "rubies and gold count up in 20 steps";
  RewardRootHooks::Get() = saved;
}

// A card reward flies as the popup's card face, set up with the card and
// placed over its cell, one icon to the bottom menu.
TEST_F(ShopPackageDetailTest, ACardRewardFliesAsTheCardFaceToTheBottomMenu) {
  // The card face needs the actor table to set up card 100.
  reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")}});
  OpenShop();
  auto shop_entry = std::make_shared<UserCircularShop>();
  // An hour remains, so the popup closes because the effect ended and not because the sale ran
  // out.
  shop_entry->remain_exhibition_tick = 3'600'000;
  shop_entry->OnApplied();
  auto item = std::make_shared<CommonShopItemInfo>();
  item->reward_type = {90};
  item->reward_amount = {3};
  item->reward_id = {100};
  detail->Show(shop_entry, item);
  const RewardRootHooks saved = RewardRootHooks::Get();
  engine::GameObject* menu_tab = WidgetSamples::Rect("MenuTab", ui_root, {0, -800}, {100, 100});
  // Starts the tab away from normal size so that the reset to 1.0 can be seen.
  menu_tab->transform().SetLocalScale({1.3f, 1.3f, 1});
  std::vector<int32_t> menu_counts;
  RewardRootHooks::Get().menu_target = [menu_tab] { return RewardRootHooks::Target{&menu_tab->transform(), menu_tab}; };
  RewardRootHooks::Get().menu_move_icon_count = [&menu_counts](int32_t n) { menu_counts.push_back(n); };
  ShopHooks::Get().routine_host = [this]() -> engine::Component* { return shop; };
  detail->ShowProduct(nullptr, nullptr);
  // A card has no pause after it, so three seconds are enough for its one flight.
  RunUntil([&] { return !detail->gameObject()->activeSelf(); }, std::chrono::seconds(3));
  ASSERT_NE(detail->reward_card->card(), nullptr);
  EXPECT_EQ(detail->reward_card->card()->ref_id, 100);
  // One icon is announced although the reward is three cards: the count follows the icons, not the
  // amount.
  EXPECT_EQ(menu_counts, (std::vector<int32_t>{1}));
  EXPECT_FLOAT_EQ(menu_tab->transform().localScale().x, 1.0f) << "the menu tab's scale is reset for the arrival";
  EXPECT_EQ(detail->flights(), (std::vector<std::pair<int32_t, int>>{{90, 1}}));
  RewardRootHooks::Get() = saved;
}

}  // namespace
}  // namespace shoptest
