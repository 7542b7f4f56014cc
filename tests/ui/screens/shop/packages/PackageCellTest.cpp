// Product cells and reward cells: what a reward shows, the layouts of a
// scheduled package's contents, the sold-out look, the presses of a pooled
// cell, the detail button's league check; and the multi-product slot.

#include "ui/screens/shop/packages/PackageFixture.h"
#include "engine/ui/text/Font.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace packagetest {
namespace {

class PackageCellTest : public PackageTest {
 protected:
  // The template comes from the multi-product slot or from the special package slot, since a
  // scheduled package and a single product are laid out on different cells. The copy is taken
  // through GameObjectCache and parented to the page's package area.
  UICashShop_SpecialProduct* Cell(bool package) {
    UICashShop_SpecialProduct* source =
        package ? shop->multi_package_slot_source->product_source1 : shop->special_package_slot_source->product_source1;
    return GameObjectCache::Make(*source, shop->contents_root_package, 1);
  }
  // Both templates belong to the multi-product slot's cell. The card one is for cases that read
  // txt_card_count.
  UICashShop_Reward* Reward(bool card) {
    UICashShop_SpecialProduct* source = shop->multi_package_slot_source->product_source1;
    return GameObjectCache::Make(card ? *source->reward_type3_card : *source->reward_type3_item,
                                 shop->contents_root_package, 1);
  }
  // The row is dereferenced unchecked, so the id must be in the loaded table.
  static const RefScheduledPackage& Package(int id) { return *RefRows::Probe<RefScheduledPackage>(id); }
  // A hero with two skins priced in rubies (1000 less 30 %); the player owns
  // 110101, not 110102.
  static void LoadSkins() {
    // Shop row 1301 sells skin 110101, the owned one. Its price works out as 1000 * (1 - 0.3) =
    // 700, the figure the skin tests expect.
    reftest::LoadTables({
        {"RefActor", R"({"c":["id","type","rarity","unlock_league_ref_id","portrait_main","actor_data","icon"],"r":[
          [1101,3,5,2,"p_knight","a_knight","i_knight"]]})"},
        {"RefSkin", R"({"c":["skin_id","target_actor","promotion_type","param1","param2","param3"],"r":[
          [110101,1101,0,"a_knight_red","p_knight_red","i_knight_red"],[110102,1101,0,"a_knight_blue","p_knight_blue","i_knight_blue"]]})"},
        {"RefSkinPromotion", R"({"c":["skin_id","ingame_payment_type","ingame_payment_amount","ingame_discount_rate"],"r":[
          [110101,30,1000,0.3],[110102,30,1000,0.3]]})"},
        {"RefShop", R"({"c":["id","parent_id","name","type","ref_id","amount","price_type","price","icon"],"r":[
          [1301,0,"",130,110101,1,0,0,"icon_skin"]]})"},
    });
    Sync(json::parse(R"({"/user": {"/skin": {"/skin": {"": {"c": ["slot_id","skin_id"], "r": [[1,110101]]}}}}})"));
    // Comes last, once both the skin tables and the player's owned skin are in place.
    SkinManager_Client::instance().InitSkinInfoData();
  }
};

// An amount can land on the first line, as with gold, or on the second with an "x" before it, as
// with coins. A single player icon shows no count, while two show "x2".
TEST_F(PackageCellTest, ARewardCellShowsAmountsCountsAndTotals) {
  struct Case {
    const char* name;
    int type, ref, amount;
    std::string line0, line1;  // "" : hidden
    bool card_template = false;
    std::string card_count = "";
  };
  const std::vector<Case> cases = {
      {"gold", kGold, 0, 12345, "12,345", ""},
      {"event coins", kCoin, 1, 1500, StringManager::GetEventCoinName(1), "x1,500"},
      {"one player icon", kIcon, 1, 1, Ui("SHOP_EVENT_ICON"), ""},
      {"two player icons", kIcon, 1, 2, Ui("SHOP_EVENT_ICON"), "x2"},
      {"random pack without a result row", kPack, 3, 1, StringManager::GetCardPackName(3), "", true, "x0"},
      {"a pack", kPack, 5, 3, StringManager::GetCardPackName(5), "x3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UICashShop_Reward* cell = Reward(c.card_template);
    ASSERT_TRUE(cell->SetupReward(c.type, c.amount, c.ref, "icon_x"));
    // A hidden label is read as "", so text left on it from before does not count. A label that is
    // shown but empty would compare equal as well.
    EXPECT_EQ(Shown(cell->txt_reward[0]) ? Text(cell->txt_reward[0]) : "", c.line0);
    EXPECT_EQ(Shown(cell->txt_reward[1]) ? Text(cell->txt_reward[1]) : "", c.line1);
    // An empty card_count means the case does not look at the count, not that the count must be
    // blank.
    if (!c.card_count.empty()) {
      EXPECT_EQ(Text(cell->txt_card_count), c.card_count);
    }
  }
  // Pack 999 has no row, and the false result is how the caller learns that there is nothing to
  // show.
  EXPECT_FALSE(Reward(false)->SetupReward(kPack, 1, 999, "")) << "no pack row: hidden";
}

// Package 10 lists two rewards under root 0 without over icons. Packages 1 and 20 list a single
// reward under root 1 and show both over icons instead.
TEST_F(PackageCellTest, AScheduledPackageLaysOutTwoProductsOrOneWithOverIconsInIdOrder) {
  struct Case {
    int package;
    size_t rewards;
    int root;
    bool over_icons;
  };
  const Case cases[] = {{10, 2, 0, false}, {1, 1, 1, true}, {20, 1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.package);
    UICashShop_SpecialProduct* cell = Cell(true);
    cell->Setup(Package(c.package));
    ASSERT_EQ(cell->list_reward().size(), c.rewards);
    EXPECT_TRUE(Shown(cell->tr_reward_type[static_cast<size_t>(c.root)]));
    // There are two layout roots, 0 and 1, so 1 - root is the one that must be hidden.
    EXPECT_FALSE(Shown(cell->tr_reward_type[static_cast<size_t>(1 - c.root)]));
    EXPECT_EQ(Shown(cell->reward_type3_icon[0]), c.over_icons);
    EXPECT_EQ(Shown(cell->reward_type3_icon[1]), c.over_icons);
    EXPECT_EQ(cell->list_reward()[0]->reward_type, kRuby) << "the lowest id first";
  }
  UICashShop_SpecialProduct* cell = Cell(true);
  cell->Setup(Package(20));
  EXPECT_NE(cell->reward_type3_icon[1]->sprite(), "icon_cancel") << "stands for the reward's own icon";
  EXPECT_EQ(Text(cell->txt_reward), "Not available");
}

// A scheduled package with limit 0 is sold out once the player holds a
// purchase record of it; a pooled cell set up again starts from the
// normal look and answers presses for what it shows now.
TEST_F(PackageCellTest, APooledCellForgetsTheSoldOutLookAndThePressOfItsLastProduct) {
  // The record's count is 0, which already reaches a limit of 0; without the record the same
  // package would still be on sale.
  Sync({{"/user", {{"/shop", {{"/scheduledpackage", Table({"package_product_ref_id", "purchase_count"}, {{10, 0}})}}}}}});
  UICashShop_SpecialProduct* cell = Cell(true);
  cell->Setup(Package(10));
  EXPECT_TRUE(PackageLook::IsGrey(cell->img_base)) << "limit 0 and a record: sold out";
  EXPECT_FALSE(cell->btn_detail->interactable());
  const RefLeaguePackageProduct* pack = RefRows::Probe<RefLeaguePackageProduct>(7);
  // The same cell now takes a league product, with no shop row beside it. The grey look and the
  // disabled detail button must both be undone by this Setup, as nothing else touches the cell in
  // between.
  cell->Setup(pack, nullptr);
  EXPECT_FALSE(PackageLook::IsGrey(cell->img_base));
  EXPECT_TRUE(cell->btn_detail->interactable());
  ASSERT_NE(cell->event_trigger(), nullptr);
  // Exactly one: a handler left from an earlier Setup would make one press act twice or open the
  // wrong product.
  EXPECT_EQ(cell->event_trigger()->triggers.size(), 1u);
  // The trigger component stays on the cell; only its list of handlers is emptied.
  cell->Setup(RefRows::Probe<RefLeaguePackageProduct>(1), nullptr);  // rubies: nothing to press
  EXPECT_TRUE(cell->event_trigger()->triggers.empty());
}

TEST_F(PackageCellTest, ACardPackShowsItsLeagueLineAndCountAndASecondPressClosesItsTooltip) {
  // Two card packs of the same league 4. Id 1 is the first league pack and gets no league line,
  // while id 2 does; their amounts 1 and 2 cover the hidden count and "x2".
  reftest::LoadTables({{"RefLeaguePackageProduct", R"({"c":["id","league_ref_id","icon","reward_type","reward_ref_id","reward_value"],"r":[
      [1,4,"i",91,30000000,1],[2,4,"i",91,30000001,2]]})"}});
  UICashShop_SpecialProduct* first = Cell(false);
  first->Setup(RefRows::Probe<RefLeaguePackageProduct>(1), nullptr);
  EXPECT_FALSE(Shown(first->txt_league_name)) << "the first league pack";
  EXPECT_FALSE(Shown(first->txt_pack_count)) << "one pack: no count";
  UICashShop_SpecialProduct* later = Cell(false);
  later->Setup(RefRows::Probe<RefLeaguePackageProduct>(2), nullptr);
  EXPECT_EQ(Text(later->txt_league_name), StringManager::GetLeagueName(4));
  EXPECT_EQ(Text(later->txt_pack_count), "x2");
  later->gameObject()->SetActive(true);
  later->transform().SetAsFirstSibling();
  OpenShop();
  // Set up again now that the page is open, so the presses below act on a cell prepared with the
  // shop up.
  later->Setup(RefRows::Probe<RefLeaguePackageProduct>(2), nullptr);
  later->OnBtnDownCardPack();
  EXPECT_EQ(tooltip_on, &later->transform());
  // The press is a toggle: the first one puts the tooltip on this cell's transform, the second
  // clears it to null.
  later->OnBtnDownCardPack();
  EXPECT_EQ(tooltip_on, nullptr);
}

TEST_F(PackageCellTest, AnOwnedSkinShowsItsRubyPriceWithoutANameAndItsPressOpensNothing) {
  // Must run before the cell's Setup, which needs the skin's price and the player's ownership to
  // choose what to show.
  LoadSkins();
  int wardrobes = 0;
  PackageHooks::Get().wardrobe_show = [&wardrobes](int) { ++wardrobes; };
  UICashShop_SpecialProduct* cell = Cell(false);
  cell->Setup(nullptr, RefRows::Probe<RefShop>(1301));
  // The shop row sells a skin, but for an owner the cell's result turns into rubies.
  // original_skin() still tells that it began as a skin, and the 700 shown is the discounted
  // price.
  ASSERT_TRUE(cell->CashshopByResult().original_skin());
  EXPECT_EQ(cell->CashshopByResult().reward_type(), kRuby);
  EXPECT_EQ(cell->icon_product->sprite(), "icon_shop_ruby_04");
  EXPECT_EQ(Text(cell->txt_reward), "700");
  EXPECT_FALSE(Shown(cell->txt_league_pack_name)) << "no skin name";
  EXPECT_FALSE(Shown(cell->txt_league_name)) << "no skin caption";
  // Either no trigger component or one without handlers will do, as both leave nothing to press.
  EXPECT_TRUE(cell->event_trigger() == nullptr || cell->event_trigger()->triggers.empty()) << "nothing to press";
  // Called directly, past the missing trigger, so the handler itself has to refuse to open the
  // wardrobe.
  cell->OnBtnSkinUI();
  EXPECT_EQ(wardrobes, 0);
}

TEST_F(PackageCellTest, ARewardCellShowsAnOwnedSkinsPriceAndAnotherSkinsNameInTheSecondFont) {
  LoadSkins();
  const auto first = std::make_shared<engine::Font>("font0");
  const auto second = std::make_shared<engine::Font>("font1");
  // Index 1 gives the second font and any other index the first, so comparing pointers tells which
  // one a label was given.
  PackageHooks::Get().font = [&](int index) { return index == 1 ? second : first; };
  UICashShop_Reward* owned = Reward(false);
  ASSERT_TRUE(owned->SetupReward(130, 1, 110101, "icon_x"));
  EXPECT_EQ(Text(owned->txt_reward[0]), "700") << "the owned skin's price";
  EXPECT_TRUE(Shown(owned->image_reward[1])) << "beside its currency";
  UICashShop_Reward* other = Reward(false);
  ASSERT_TRUE(other->SetupReward(130, 1, 110102, "icon_x"));
  EXPECT_EQ(Text(other->txt_reward[0]), StringManager::GetSkinName(110102));
  EXPECT_EQ(other->txt_reward[0]->font(), second) << "a skin name in the second font";
  // The same cell goes from a skin name to gold. Setup has to assign the font for gold too, or the
  // amount would keep the font of the name before it.
  ASSERT_TRUE(other->SetupReward(kGold, 5, 0, "icon_x"));
  EXPECT_EQ(other->txt_reward[0]->font(), first) << "a reused cell's first line goes back to the first font";
}

// Package 40 asks for a higher league than the player's, so the press raises the explaining popup
// and the details counter stays at 0. Package 1 on the same cell then opens the detail, which
// shows that the refusal belongs to the package and not to the cell.
TEST_F(PackageCellTest, TheDetailOfAPackageAboveThePlayersLeagueExplainsWhy) {
  UICashShop_SpecialProduct* cell = Cell(true);
  cell->Setup(Package(40));
  cell->OnBtnScheduledPackDetail();
  EXPECT_EQ(details, 0);
  EXPECT_EQ(PopupText(), StringManager::Format(Ui("SHOP_PACKAGE_CANNOTBUY"), {""}));
  cell->Setup(Package(1));
  cell->OnBtnScheduledPackDetail();
  EXPECT_EQ(details, 1);
}

// ---- the multi-product slot ----

using MultiSlotTest = PackageCellTest;

// The suite name is an alias of PackageCellTest, so these tests share its helpers but are reported
// apart. Group 2 began 1 s ago and ends in 86,430 s; group 3 begins only in 5 s.
TEST_F(MultiSlotTest, AGroupShowsItsPackagesByProductIdAndALimitOfZeroNeverSellsOut) {
  ScheduledGroups(json::array({{2, 50, -1000, 86'430'000}, {3, 0, 5'000, 86'400'000}}));
  const auto& groups = UserDataManager::instance().package_data_manager().ScheduledPackageMap();
  UICashshop_MultiPackageSlot* slot = NewMultiSlot();
  slot->Setup(*groups.at(2));
  ASSERT_TRUE(Shown(slot));
  const auto cells = slot->ProductCells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]->RefScheduledPackage_()->product_ref_id, 10);
  EXPECT_EQ(cells[1]->RefScheduledPackage_()->product_ref_id, 20);
  EXPECT_EQ(cells[2]->RefScheduledPackage_()->product_ref_id, 30);
  // The key is the slot's own and comes from a cell that can be sold, here the one of package 10.
  EXPECT_EQ(slot->purchase_key(), "sample.scheduled.ten") << "the first cell with a store product";
  EXPECT_EQ(slot->ProductType(), 3);
  // The text expected is the one for 86,400 s. The group has 30 s more than that, so time passing
  // during the test does not push it below a full day.
  EXPECT_EQ(Text(slot->txt_sell_end_time), Ui("SHOP_PACKAGE_TIME_LIMIT") + " " + StringManager::MakeTimeSpanString(86'400));

  UICashshop_MultiPackageSlot* early = NewMultiSlot();
  early->Setup(*groups.at(3));
  // A group that has not begun hides its slot and builds no cells at all.
  EXPECT_FALSE(Shown(early));
  EXPECT_TRUE(early->ProductCells().empty()) << "begins in 5 s";
}

TEST_F(MultiSlotTest, ASlotReusedForARotatingOfferOffersThatOffersStoreProduct) {
  ScheduledGroups(json::array({{2, 0, -1000, 86'430'000}}));
  UICashshop_MultiPackageSlot* slot = NewMultiSlot();
  slot->Setup(*UserDataManager::instance().package_data_manager().ScheduledPackageMap().at(2));
  ASSERT_EQ(slot->purchase_key(), "sample.scheduled.ten");
  // The slot moves from a scheduled group to a rotating offer. A key kept from the first Setup
  // would have the buyer charged for the earlier package, so it must be replaced along with the
  // cells.
  slot->Setup(*Circular(7, {{kRuby, 0, 100}}));
  ASSERT_TRUE(Shown(slot));
  EXPECT_EQ(slot->purchase_key(), "sample.circular");
}

TEST_F(MultiSlotTest, AnEndedOfferHidesAndHasTheShopRebuiltOnce) {
  auto offer = Circular(7, {{kRuby, 0, 100}, {kGold, 0, 1000}});
  // A copy of the first item makes three products in the offer.
  offer->item_info.push_back(offer->item_info[0]);
  offer->remain_exhibition_tick = 1'500;
  // Follows the change of the remaining tick, so that the offer's end is worked out from the new
  // 1,500 ms. The slot then shows 1 s, the whole seconds left.
  offer->UpdateRenewTime();
  OpenShop();  // the page is up: its slots look once a second
  UICashshop_MultiPackageSlot* slot = NewMultiSlot();
  slot->Setup(*offer);
  ASSERT_TRUE(Shown(slot));
  EXPECT_EQ(slot->package_key(), 707);
  // Unlike the scheduled group's line, this one has no space between the label and the time.
  EXPECT_EQ(Text(slot->txt_sell_end_time), Ui("SHOP_PACKAGE_TIME_LIMIT") + StringManager::MakeTimeSpanString(1));
  // The offer ends after 1.5 s and the slot looks once a second, so it hides at a check after the
  // end; 4 s leaves room for that.
  RunUntil([&] { return !Shown(slot); }, std::chrono::seconds(4));
  EXPECT_FALSE(Shown(slot));
  // Another 150 * 0.02 = 3 s, enough for several more checks. The rebuild count must stay at 1 and
  // the next refresh time at 0, or an ended slot would have the shop rebuilt again and again.
  for (int i = 0; i < 150; ++i) engine.Tick(0.02);
  EXPECT_EQ(slot->shop_rebuilds(), 1);
  EXPECT_EQ(slot->next_refresh_time(), 0.0f);
}

// A match reloads the tables while the shop's slots stay up: what they show
// keeps its rows alive through their next checks and a buy.
TEST_F(MultiSlotTest, SlotsAndCellsOutliveAReloadOfTheTables) {
  // Group 1 goes to a special package slot and group 2 to a multi-product slot, so both kinds are
  // held through the reload.
  ScheduledGroups(json::array({{1, 0, -1000, 86'430'000}, {2, 0, -1000, 86'430'000}}));
  const auto& groups = UserDataManager::instance().package_data_manager().ScheduledPackageMap();
  OpenShop();
  UICashshop_MultiPackageSlot* multi = NewMultiSlot();
  multi->Setup(*groups.at(2));
  UICashShop_SpecialPackageSlot* special = NewSlot();
  special->Setup(*groups.at(1));
  ASSERT_TRUE(Shown(multi) && Shown(special));
  // Taken before the tables are cleared; a higher count afterwards proves that the slot really ran
  // its check without them.
  const int checks = multi->sell_end_checks();

  RefDataManager::Clear();
  // 60 * 0.05 = 3 s, against one check a second.
  for (int i = 0; i < 60; ++i) engine.Tick(0.05);
  EXPECT_GT(multi->sell_end_checks(), checks);
  EXPECT_TRUE(Shown(multi));
  EXPECT_EQ(multi->purchase_key(), "sample.scheduled.ten");
  // Reads through the row the cell holds. This works after the clear only if the cell shares
  // ownership of the row instead of pointing into the table.
  EXPECT_EQ(multi->ProductCells()[0]->RefScheduledPackage_()->product_ref_id, 10);
  EXPECT_EQ(special->purchase_key(), "sample.scheduled.one");
  EXPECT_EQ(special->ProductCells()[0]->CashshopByResult().reward_type(), kRuby);
}

TEST_F(MultiSlotTest, ASeasonPackageShowsItsLimitAndADummyShowsEvenSoldOut) {
  struct Case {
    int group_max;
    bool line;
    std::string text;
  };
  // The group's maximum picks the line, while the numbers in it come from the package: 1 gives the
  // text with the maximum 4, 3 gives the one with 4 and the current count 1, and 0 hides the line.
  const Case cases[] = {
      {1, true, StringManager::Format(Ui("SHOP_SPECIALMONTH_LIMIT1"), {"4"})},
      {0, false, ""},
      {3, true, StringManager::Format(Ui("SHOP_SPECIALMONTH_LIMIT2"), {"4", "1"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group_max);
    SeasonPackage season;
    season.package_group = std::make_shared<UserShopSeasonPackageGroup>();
    season.package_group->max_purchase_count = c.group_max;
    season.max_purchase_count = 4;
    season.current_purchase_count = 1;
    UICashshop_MultiPackageSlot* slot = NewMultiSlot();
    slot->Setup(&season, false);
    ASSERT_TRUE(Shown(slot));
    EXPECT_EQ(slot->ProductType(), 6);
    EXPECT_EQ(Shown(slot->txt_sell_end_time), c.line);
    if (c.line) {
      EXPECT_EQ(Text(slot->txt_sell_end_time), c.text);
    }
  }
  SeasonPackage sold;
  sold.package_group = std::make_shared<UserShopSeasonPackageGroup>();
  sold.package_group->max_purchase_count = 1;
  // One purchase against a group maximum of 1: sold out.
  sold.package_group->purchase_count = 1;
  UICashshop_MultiPackageSlot* slot = NewMultiSlot();
  // Made active first, so that finding it hidden afterwards is the work of Setup and not the state
  // it was created in.
  slot->gameObject()->SetActive(true);
  slot->Setup(&sold, false);
  EXPECT_FALSE(Shown(slot));
  // The second argument marks a dummy, which is shown although the same package was hidden a
  // moment ago. Setup therefore also has to bring a hidden slot back.
  slot->Setup(&sold, true);
  EXPECT_TRUE(Shown(slot));
}

TEST_F(MultiSlotTest, ScreenshotOfAScheduledGroupOfThree) {
  // Loaded before the page opens, because this test takes the slot the page itself built from the
  // data, not one made by NewMultiSlot. The group runs for five days.
  ScheduledGroups(json::array({{2, 0, -1000, 5 * 86'400'000LL}}));
  OpenShop();
  ASSERT_FALSE(shop->list_multi_package().empty());
  UICashshop_MultiPackageSlot* slot = shop->list_multi_package()[0];
  ASSERT_TRUE(Shown(slot));
  EXPECT_EQ(slot->ProductCells().size(), 3u);
  Frames(5);
  // Checks only that the picture was written; its contents are not compared.
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("package_scheduled_group_of_three")));
}

}  // namespace
}  // namespace packagetest
