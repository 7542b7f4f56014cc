// The package slot: its set-up per kind (strip of cells and plus signs,
// title, sell-end and limit lines, emblems), its on-sale decision and
// once-a-second timer, and the screenshot of a league slot.

#include "ui/screens/shop/packages/PackageFixture.h"

#include "ui/framework/widgets/card/UISaleItem.h"

namespace packagetest {
namespace {

using PackageSlotTest = PackageTest;

// Checks Setup for a league package against two rows that differ in how the sale began. When the
// first begin equals the begin, the title comes from GetPackageDesc. When the first begin is
// earlier, as with -90'000'000 against -1000, the package is on a repeat sale and the title comes
// from GetPackageDesc2.
TEST_F(PackageSlotTest, ALeagueSlotShowsItsProductsJoinedByPlusSignsAndItsSaleTitle) {
  struct Case {
    int league;
    int64_t first_begin;  // equal to the begin: the first sale
    size_t cells;
    int pluses;
    bool large;
    std::string title;
  };
  const Case cases[] = {
      {4, -1000, 3, 2, true, StringManager::GetPackageDesc(4)},
      {7, -90'000'000, 4, 3, false, StringManager::GetPackageDesc2(7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.league);
    // The times in a row are milliseconds counted from now, so -1000 began a second ago and
    // 86'400'000 ends in a day. Each case needs a begin in the past and an end ahead, or the slot
    // would hide itself and the ASSERT below would stop the test.
    LeaguePackages(json::array({{c.league, 0, c.first_begin, -1000, 86'400'000, 0}}));
    UICashShop_SpecialPackageSlot* slot = NewSlot();
    slot->Setup(*UserDataManager::instance().package_data_manager().PackageMap().at(c.league));
    ASSERT_TRUE(Shown(slot));
    const auto cells = slot->ProductCells();
    ASSERT_EQ(cells.size(), c.cells);
    // Plus signs stand between cells, so there is one fewer than there are products: 3 cells give
    // 2, 4 cells give 3.
    EXPECT_EQ(Pluses(*slot), c.pluses);
    for (UICashShop_SpecialProduct* cell : cells) {
      // rfind with position 0 can match only at the start of the name, so a result of 0 means the
      // name has that prefix. The three-product slot uses the large cell and the four-product one
      // the compact cell.
      EXPECT_EQ(cell->gameObject()->name().rfind(c.large ? "LargeCell" : "CompactCell", 0), 0u) << cell->gameObject()->name();
    }
    EXPECT_EQ(slot->ProductType(), 2);
    EXPECT_EQ(Text(slot->txt_name), StringManager::GetPacakgeName(c.league));
    EXPECT_EQ(Text(slot->txt_title_desc), c.title);
    EXPECT_EQ(slot->package_key(), c.league);
    EXPECT_EQ(slot->card_reward_count(), 1);
    EXPECT_TRUE(Shown(slot->icon_league));
  }
}

// Two clocks meet here: the package's end is a wall-clock time, while the once-a-second check is
// scheduled on engine time. That is why the wait has a real-time limit but the number of checks is
// compared with engine seconds.
TEST_F(PackageSlotTest, ALeagueSlotCountsDownOnceASecondAndGoesAtItsEnd) {
  OpenShop();  // the page is up: its slots look once a second
  // League 4 ends 2.5 seconds from now. The text counts whole seconds, so it reads 2 as long as
  // less than half a second passes before Setup. A round 2'000 would already have dropped to 1.
  LeaguePackages(json::array({{4, 0, -1000, -1000, 2'500, 0}, {7, 0, 60'000, 60'000, 86'400'000, 0}}));
  const auto& map = UserDataManager::instance().package_data_manager().PackageMap();
  UICashShop_SpecialPackageSlot* slot = NewSlot();
  slot->Setup(*map.at(4));
  ASSERT_TRUE(Shown(slot));
  EXPECT_EQ(Text(slot->txt_sell_end_time), StringManager::MakeTimeSpanString(2));
  // Setup may have made checks of its own, so the later counts are taken relative to this value.
  const int checks = slot->sell_end_checks();
  Frames(25);  // half a second: no check yet
  EXPECT_EQ(slot->sell_end_checks(), checks);
  const float start = engine.time().time();
  RunUntil([&] { return !Shown(slot); }, std::chrono::seconds(5));  // the end is on the wall clock
  EXPECT_FALSE(Shown(slot));
  EXPECT_TRUE(slot->ended());
  // Once the sale has ended the timer is left at 0 and not armed again, unlike the tutorial case
  // below, where it must be above 0.
  EXPECT_EQ(slot->next_refresh_time(), 0.0f);
  const float seconds = engine.time().time() - start;  // frames run faster than the clock here
  // The bound grows with engine time: 10.4 engine seconds allow 10 + 2 = 12 checks, where a check
  // on every frame would make about 520 at the 50 frames a second used above. The extra 2 covers
  // the cut-off fraction and a check at either edge.
  EXPECT_LE(slot->sell_end_checks() - checks, static_cast<int>(seconds) + 2) << "once a second, not every frame";

  UICashShop_SpecialPackageSlot* later = NewSlot();  // begins in a minute: not shown
  later->Setup(*map.at(7));
  EXPECT_FALSE(Shown(later));
  EXPECT_TRUE(later->list_prduct_item().empty());
}

// A scheduled slot: remaining purchases, the sell-end line hidden a month
// or more ahead; a group without a package of its own never sells another
// group's package.
TEST_F(PackageSlotTest, AScheduledSlotShowsItsLimitsAndAGroupWithoutAPackageStaysHidden) {
  // One purchase of package 1 is already on record, so the limit line below must show what is
  // left, 2, and not the full limit.
  Sync({{"/user", {{"/shop", {{"/scheduledpackage", Table({"package_product_ref_id", "purchase_count"}, {{1, 1}})}}}}}});
  const int64_t day = 86'400'000;
  // The extra 5000 ms keeps the time left above 31 whole days while the test runs. Without it, the
  // first millisecond spent would turn 31 days into 30 and the line would show.
  ScheduledGroups(json::array({{1, 1, -1000, 31 * day + 5000}, {9, 0, -1000, day}}));
  const auto& groups = UserDataManager::instance().package_data_manager().ScheduledPackageMap();
  UICashShop_SpecialPackageSlot* slot = NewSlot();
  slot->Setup(*groups.at(1));
  ASSERT_TRUE(Shown(slot));
  EXPECT_EQ(slot->ProductType(), 3);
  EXPECT_FALSE(Shown(slot->txt_sell_end_time)) << "31 days ahead";
  EXPECT_EQ(Text(slot->txt_package_desc), StringManager::Format(Ui("SHOP_SPECIALMONTH_LIMIT1"), {"2"}));
  EXPECT_EQ(slot->package_key(), 1);
  EXPECT_EQ(slot->card_reward_count(), 0) << "scheduled packages count no cards";
  // The products in id order: ruby, card, gold.
  const auto cells = slot->ProductCells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]->CashshopByResult().reward_type(), kRuby);
  EXPECT_EQ(cells[2]->CashshopByResult().reward_type(), kGold);

  // Only group 1 is sent again, now with 30 whole days left, which is the shown side of the limit.
  // The later groups.at(9) relies on this sync keeping the group it does not mention, since at()
  // throws for a missing key.
  ScheduledGroups(json::array({{1, 1, -1000, 30 * day + 5000}}));
  slot->Setup(*groups.at(1));
  EXPECT_TRUE(Shown(slot->txt_sell_end_time)) << "30 days and some: shown";

  UICashShop_SpecialPackageSlot* orphan = NewSlot();
  // The slot is made active first, so that finding it hidden afterwards proves that Setup hid it
  // and not that it was never shown.
  orphan->gameObject()->SetActive(true);
  orphan->Setup(*groups.at(9));
  EXPECT_FALSE(Shown(orphan));
  EXPECT_EQ(orphan->ShopData(), nullptr);
  EXPECT_TRUE(orphan->list_prduct_item().empty());
}

// Unlike a league slot, which goes compact at four products, a circular slot keeps the large cell
// even with five rewards. It is joined by four plus signs and shows no league emblem.
TEST_F(PackageSlotTest, ACircularSlotHasALargeCellPerRewardAndItsKeyByTheCircularId) {
  auto offer = Circular(7, {{kRuby, 0, 100}, {kGold, 0, 1000}, {kCoin, 1, 5}, {kIcon, 1, 1}, {kPack, 5, 1}});
  UICashShop_SpecialPackageSlot* slot = NewSlot();
  slot->Setup(*offer);
  ASSERT_TRUE(Shown(slot));
  const auto cells = slot->ProductCells();
  ASSERT_EQ(cells.size(), 5u);
  for (auto* cell : cells) EXPECT_EQ(cell->gameObject()->name().rfind("LargeCell", 0), 0u);
  EXPECT_EQ(Pluses(*slot), 4);
  EXPECT_EQ(slot->package_key(), 707);
  EXPECT_EQ(slot->ProductType(), 6);
  EXPECT_EQ(slot->purchase_key(), "sample.circular") << "found by its product reference id, as the buy finds it";
  EXPECT_EQ(slot->package_ref_id(), 77);
  EXPECT_FALSE(Shown(slot->icon_league));

  UICashShop_SpecialPackageSlot* over = NewSlot();
  // An end one second in the past makes Setup hide the slot at once and mark it ended, with no
  // timer check needed.
  over->Setup(*Circular(8, {{kRuby, 0, 100}}, -1000));
  EXPECT_FALSE(Shown(over));
  EXPECT_TRUE(over->ended());
}

// A pooled slot that sold a scheduled package and is set up as a circular
// offer sells the circular offer: the pre-check names the circular store product.
TEST_F(PackageSlotTest, AReusedSlotSellsWhatItShowsNow) {
  ScheduledGroups(json::array({{1, 0, -1000, 86'400'000}}));
  UICashShop_SpecialPackageSlot* slot = NewSlot();
  slot->Setup(*UserDataManager::instance().package_data_manager().ScheduledPackageMap().at(1));
  slot->Setup(*Circular(7, {{kRuby, 0, 100}}));
  ASSERT_TRUE(Shown(slot));
  OpenShop();
  // The tap goes through the UI at the button's place, so the slot has to be on screen. It is
  // moved to the top of the column, the list is scrolled to its top, and a few frames let the
  // layout follow before the tap.
  slot->transform().SetAsFirstSibling();  // at the top of the column, on screen
  shop->SetScroll(1.0f);
  Frames(3);
  ui.Tap(*slot->btn_buy->gameObject());
  Await(MessageID::Shop_CheckPrePurchase, 1);
  const auto sent = Last(MessageID::Shop_CheckPrePurchase);
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(Str(*sent, "purchase_key"), "sample.circular");
  EXPECT_EQ(Sent(MessageID::CheckSession), 1u);
  // The empty check comes first, so the popup text is read only when a popup is open. Another
  // popup is accepted as long as it is not the purchase question.
  EXPECT_TRUE(OpenPopups().empty() || PopupText() != Ui("SHOP_CASHSHOP_QUESTION_BUY_CASH")) << "no question";
}

// While the tutorial has steps left, Setup leaves the slot hidden and without cells, but arms the
// timer so that the slot can fill later without being set up again.
TEST_F(PackageSlotTest, TheTutorialLeavesSlotsUnfilledAndLooksAgainInASecond) {
  ShopHooks::Get().tutorial_remaining = [] { return true; };
  LeaguePackages(json::array({{4, 0, -1000, -1000, 86'400'000, 0}}));
  UICashShop_SpecialPackageSlot* slot = NewSlot();
  slot->Setup(*UserDataManager::instance().package_data_manager().PackageMap().at(4));
  EXPECT_FALSE(Shown(slot));
  EXPECT_TRUE(slot->list_prduct_item().empty());
  EXPECT_GT(slot->next_refresh_time(), 0.0f) << "re-armed, not every frame";
  // The hook sits in a shared object, so it is cleared before the test ends. The checks above are
  // EXPECTs, which do not leave the test on failure, so this line is still reached.
  ShopHooks::Get().tutorial_remaining = nullptr;
}

TEST_F(PackageSlotTest, BuyRequirementsGreyTheButtonAndAPressOnlyWarns) {
  // Each row sets one requirement and leaves the other at 0: league 4 asks for league 9, and
  // league 7 asks for castle level 99. Each case can therefore fail for one reason only, and its
  // notice names that reason.
  reftest::LoadTables({{"RefPurchaseInfo", R"({"c":["id","platform","purchase_key","product_type","product_ref_id","need_league_ref_id","need_castle_level"],"r":[
      [5,"google","sample.league.iron",2,4,9,0],[6,"google","sample.league.seven",2,7,0,99]]})"}});
  LeaguePackages(json::array({{4, 0, -1000, -1000, 86'400'000, 0}, {7, 0, -1000, -1000, 86'400'000, 0}}));
  const auto& map = UserDataManager::instance().package_data_manager().PackageMap();
  struct Case {
    int league;
    std::string notice;
  };
  const Case cases[] = {
      {4, StringManager::Format(Ui("GOBLINSHOP_SPEEACH_LEAGUE_LIMIT_ERROR"), {StringManager::GetLeagueName(9)})},
      {7, StringManager::Format(Ui("GOBLINSHOP_SPEEACH_LEVEL_LIMIT_ERROR"), {"99"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.league);
    UICashShop_SpecialPackageSlot* slot = NewSlot();
    slot->Setup(*map.at(c.league));
    EXPECT_TRUE(PackageLook::IsGrey(slot->img_buy_btn));
    // A true result means the purchase is blocked, and passing true also posts the notice looked
    // for on the next line.
    EXPECT_TRUE(slot->CheckBuyLimit(true));
    EXPECT_NE(UIInform::instance()->Find(c.notice), nullptr);
  }
  EXPECT_EQ(Sent(MessageID::CheckSession), 0u);
}

TEST_F(PackageSlotTest, SeasonSlotsShowTheirLimitAndAFreeProductClaimsWithoutTheStore) {
  // Product 501 has price type 0 and price 0, which makes it the free one; 502 costs 1.99. Each
  // has one child row, linked by parent_id, that gives the slot its content.
  reftest::LoadTables({{"RefShop", R"({"c":["id","parent_id","type","ref_id","amount","price_type","price","icon","str_param2"],"r":[
      [501,0,5,0,0,0,0,"",""],[5011,501,30,0,100,0,0,"icon_ruby",""],[502,0,5,0,0,1,1.99,"",""],[5021,502,10,0,500,0,0,"icon_gold",""]]})"}});
  int claimed = 0;
  PackageHooks::Get().free_season_claim = [&claimed](int32_t id, PackageHooks::Completion) { claimed = id; };
  struct Case {
    int product;
    int max;
    bool line;
    std::string text;
  };
  // A maximum of 1 with nothing bought leaves "1" in the limit line. A maximum of 0 means no
  // limit, so the line is hidden.
  const Case cases[] = {
      {501, 1, true, StringManager::Format(Ui("SHOP_SPECIALMONTH_LIMIT1"), {"1"})},
      {502, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    SeasonPackage season;
    season.package_group = std::make_shared<UserShopSeasonPackageGroup>();
    season.package_group->group_id = 1;
    auto product = std::make_shared<UserShopSeasonPackageProduct>();
    product->group_id = 1;
    product->product_id = c.product;
    season.list_package_product.push_back(product);
    season.max_purchase_count = c.max;
    UICashShop_SpecialPackageSlot* slot = NewSlot();
    slot->Setup(&season, false);
    ASSERT_TRUE(Shown(slot));
    EXPECT_EQ(slot->ProductType(), 9);
    EXPECT_EQ(Shown(slot->txt_sell_end_time), c.line);
    if (c.line) {
      EXPECT_EQ(Text(slot->txt_sell_end_time), c.text);
      // The limit borrows the text field that other kinds use for the sell-end time, so the
      // separate tr_sta_text object has to be hidden with it.
      EXPECT_FALSE(Shown(slot->tr_sta_text));
    }
    slot->OnBtnBuyPackage();
    Frames(2);
  }
  // The hook overwrites claimed on each call, so a claim wrongly made for 502 in the second pass
  // would show here as 502.
  EXPECT_EQ(claimed, 501) << "the free product is claimed";
  Answered();
  EXPECT_EQ(Sent(MessageID::CheckSession), 1u) << "the paid one goes to the store";
}

TEST_F(PackageSlotTest, ScreenshotOfALeagueSlot) {
  reftest::LoadTables({{"RefLeaguePackage", R"({"c":["league_ref_id","discount_rate","str_param1","period_min","purchase_limit","cooltime_min"],"r":[
      [4,"-30","",60,1,60]]})"}});
  // 5'430'000 ms is 5430 seconds, 30 more than the 5400 compared below. The spare half minute
  // covers the time the page takes to open, and the comparison holds because a span this long is
  // written without its seconds.
  LeaguePackages(json::array({{4, 0, -1000, -1000, 5'430'000, 0}}));
  OpenShop();
  ASSERT_FALSE(shop->list_special_package().empty());
  // This slot is the one the shop page built for itself, not one from NewSlot, so the test also
  // covers the page's own filling of its list.
  UICashShop_SpecialPackageSlot* slot = shop->list_special_package()[0];
  ASSERT_TRUE(Shown(slot));
  EXPECT_EQ(slot->ProductCells().size(), 3u);
  EXPECT_TRUE(Shown(slot->sale_item));
  EXPECT_EQ(Text(slot->txt_price), "$2.99");
  EXPECT_EQ(Text(slot->txt_sell_end_time), StringManager::MakeTimeSpanString(5400));
  Frames(5);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("package_league_slot")));
}

}  // namespace
}  // namespace packagetest

namespace packagetest {
namespace {

// On a store-review server the beginner package shows even when its sale
// check fails, and a package's detail opens whatever the player's league.
TEST_F(PackageTest, AReviewServerShowsTheBeginnerPackageAndOpensEveryDetail) {
  reftest::LoadTables({{"RefShop", R"({"c":["id","parent_id","type","ref_id","amount","price_type","price","icon","str_param2"],"r":[
      [220,0,8,0,0,1,1.99,"",""],[2201,220,30,0,100,0,0,"icon_ruby",""]]})"}});
  UserShopBeginnerPackage beginner;  // status 0: not on sale
  UICashShop_SpecialPackageSlot* slot = NewSlot();
  // Made active first, so the hidden state below is the result of Setup refusing a package that is
  // not on sale.
  slot->gameObject()->SetActive(true);
  slot->Setup(beginner);
  EXPECT_FALSE(Shown(slot));
  auto request = std::make_shared<MsgPackMessage>();
  request->put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
  // Writing the reply out and reading it back gives the test its own copy to edit. The old
  // server_config entry is then removed by its hashed key before the new value is put in under its
  // name, and the edited reply is loaded as the login data.
  auto reply = MsgPackMessage::Read(answers->Call(*request)->Write());
  reply->remove(Util::MakeHashCode("server_config"));
  reply->put("server_config", MsgPackValue(1));
  UserDataManager::instance().SetUserData(*reply);
  ASSERT_TRUE(UserDataManager::instance().IsReviewServer());
  // The league is set after the login data is loaded, because SetUserData could replace it. League
  // 4 is far below the 99 that the package asks for, so the detail could not open on the league
  // alone.
  League(4);
  slot->Setup(beginner);
  ASSERT_TRUE(Shown(slot));
  EXPECT_EQ(slot->ProductType(), 18);
  EXPECT_EQ(slot->ProductCells().size(), 1u);
  UICashShop_SpecialProduct* cell = GameObjectCache::Make(*shop->multi_package_slot_source->product_source1,
                                                          shop->contents_root_package, 1);
  cell->Setup(*RefRows::Probe<RefScheduledPackage>(40));
  cell->OnBtnScheduledPackDetail();
  EXPECT_EQ(details, 1) << "league 99 asked, opened anyway";
}

}  // namespace
}  // namespace packagetest
