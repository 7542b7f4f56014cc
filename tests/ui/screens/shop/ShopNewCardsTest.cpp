// The daily card area's block of cards newly on discount, over the sample
// server: the login's discounts announce it, the page's next set-up builds
// it once, a card is shown once a run, rows hold five cards, and the area
// grows with the block; the daily portraits' taps and their toasts.

#include "ui/screens/shop/ShopFixture.h"

#include "engine/ui/RectTransform.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/shop/level/ShopLevelSamples.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "userdata/cards/CardItem.h"
#include "userdata/shop/PremiumShopData.h"

namespace shoptest {
namespace {

const json kDiscountColumns = {"discount_id", "discount_target", "cash_discount_rate", "discount_end_remain_tick"};

class ShopNewCardsTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")},
                         {"RefActorRarity", ReadData("/refdata/RefActorRarity.json")}});
    level = ShopLevelSamples::BuildShopLevel(*ui_root);
    level->InitSingleton();
    level->InitUserData();  // as at login: the sample's new cards are announced
  }
  // The player's shop record with these new-card discounts.
  void Discounts(const json& rows) {
    const json list = {{"c", kDiscountColumns}, {"r", rows}};
    const json tree = {{"/user", {{"/shop", {{"", {{"c", {"shop_level", "list_common_discount_info"}}, {"r", {{1, list}}}}}}}}}};
    UserDataManager::instance().SyncData(logintest::PackNode(tree).get());
    level->CheckUpdateUserShop();
  }
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const UICard* card : shop->list_new_card()) ids.push_back(card->card() != nullptr ? card->card()->ref_id : -1);
    return ids;
  }
  bool BlockShown() const { return shop->tr_new_card_root->gameObject()->activeSelf(); }
  float AreaHeight() const { return shop->rt_goblinshop_btn->GetComponent<engine::RectTransform>()->size().y; }

  UIShopLevel* level = nullptr;
};

TEST_F(ShopNewCardsTest, TheAnnouncedBlockShowsItsCardsOnceWithTheRateAndEndAndTheAreaGrowsWithIt) {
  ASSERT_TRUE(shop->show_new_card()) << "the login's new discounts asked for the block";
  OpenShop();
  // The sample's two cards whose discount ends last (two days); the one
  // ending in a day is not in the block.
  EXPECT_EQ(ShownIds(), (std::vector<int>{31, 302}));
  EXPECT_TRUE(BlockShown());
  EXPECT_FALSE(shop->show_new_card());
  EXPECT_TRUE(shop->tr_goblin_shop_new->activeSelf());
  EXPECT_EQ(shop->txt_discount_value->text(), "20");
  EXPECT_NE(shop->txt_new_card_discount_endtime->text().find("1"), std::string::npos);
  EXPECT_EQ(shop->txt_new_card_discount_endtime->transform().GetSiblingIndex() + 1,
            static_cast<int>(shop->tr_new_card_root->childCount()));
  ASSERT_EQ(shop->list_new_card_parent_root().size(), 1u);
  // Title 50 + portraits 200 + column padding 10; the block: padding 10,
  // title 44, end 36, one row of 170.
  EXPECT_FLOAT_EQ(AreaHeight(), 260.0f + 10 + 44 + 36 + 170);
  Frames(60);
  shop->SetScroll(0.0f);  // the area sits at the page's foot
  Frames(5);
  ui.Screenshot("shop_daily_cards_new_card_block");

  // The next set-up without a new announcement: no block, the area back.
  shop->Hide();
  OpenShop();
  EXPECT_TRUE(shop->list_new_card().empty());
  EXPECT_FALSE(BlockShown());
  EXPECT_FLOAT_EQ(AreaHeight(), 260.0f);
  // Announced again with the same cards: nothing new to show.
  shop->show_new_card(true);
  shop->Setup();
  EXPECT_FALSE(BlockShown());
  EXPECT_TRUE(shop->show_new_card()) << "kept for when a card comes";
}

TEST_F(ShopNewCardsTest, SevenNewCardsMakeRowsOfFiveAndTwoAndAShownCardIsNotShownAgain) {
  OpenShop();  // shows 31 and 302
  const json seven = {{11, 100, 0.3, 172800000}, {11, 101, 0.3, 172800000}, {11, 102, 0.3, 172800000},
                      {11, 104, 0.3, 172800000}, {11, 301, 0.3, 172800000}, {11, 311, 0.3, 172800000},
                      {11, 400, 0.3, 172800000}};
  Discounts(seven);
  shop->show_new_card(true);
  shop->Setup();
  EXPECT_EQ(shop->list_new_card().size(), 7u);
  ASSERT_EQ(shop->list_new_card_parent_root().size(), 2u);
  EXPECT_EQ(shop->list_new_card_parent_root()[0]->childCount(), 5);
  EXPECT_EQ(shop->list_new_card_parent_root()[1]->childCount(), 2);
  EXPECT_EQ(shop->txt_discount_value->text(), "30");
  EXPECT_FLOAT_EQ(AreaHeight(), 260.0f + 10 + 44 + 36 + 2 * 170);
  Frames(60);
  shop->SetScroll(0.0f);
  Frames(5);
  ui.Screenshot("shop_daily_cards_two_rows");

  // Two of them again and one new card: only the new one is shown.
  Discounts({{11, 100, 0.3, 172800000}, {11, 101, 0.3, 172800000}, {11, 402, 0.3, 172800000}});
  shop->show_new_card(true);
  shop->Setup();
  EXPECT_EQ(ShownIds(), (std::vector<int>{402}));
  // No new-card discount at all: no block and no mark.
  Discounts(json::array());
  shop->show_new_card(true);
  shop->Setup();
  EXPECT_FALSE(BlockShown());
  EXPECT_FALSE(shop->tr_goblin_shop_new->activeSelf());
}

// Discount rows with parts missing or of the wrong type make no card of
// the block (and never a card id 0); the daily slots the same in the area.
TEST_F(ShopNewCardsTest, RecordsWithPartsMissingOrMistypedShowNothingBroken) {
  OpenShop();  // the login's two cards are shown once
  const auto shop_record = [this](const json& columns, const json& row) {
    const json list = {{"c", columns}, {"r", {row}}};
    const json tree = {{"/user", {{"/shop", {{"", {{"c", {"shop_level", "list_common_discount_info"}}, {"r", {{1, list}}}}}}}}}};
    UserDataManager::instance().SyncData(logintest::PackNode(tree).get());
    level->CheckUpdateUserShop();
    shop->show_new_card(true);
    shop->Setup();
  };
  struct Case {
    const char* name;
    json columns, row;
  };
  const std::vector<Case> cases = {
      {"no card", {"discount_id", "cash_discount_rate", "discount_end_remain_tick"}, {11, 0.3, 172800000}},
      {"no end", {"discount_id", "discount_target", "cash_discount_rate"}, {11, 104, 0.3}},
      {"card as a word", {"discount_id", "discount_target", "cash_discount_rate", "discount_end_remain_tick"}, {11, "goblin", 0.3, 172800000}},
      {"end as text", {"discount_id", "discount_target", "cash_discount_rate", "discount_end_remain_tick"}, {11, 104, 0.3, "soon"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shop_record(c.columns, c.row);
    for (const UICard* card : shop->list_new_card()) EXPECT_NE(card->card()->ref_id, 0);
    EXPECT_FALSE(BlockShown());
  }
  // Daily slots with a mistyped rarity and a missing card still set the area up.
  UserDataManager::instance().daily_card_shop_manager().Reset();
  json slots = {{"c", {"slot_id", "rarity"}}, {"r", {{1, "high"}, {2, 2}}}};
  json tree;
  tree["/user"]["/shop"]["/dailycard"]["/slot"][""] = slots;
  UserDataManager::instance().SyncData(logintest::PackNode(tree).get());
  shop->SetupGoblinShopPortrait();
  EXPECT_EQ(shop->rt_goblinshop_btn->activeSelf(),
            !UserDataManager::instance().daily_card_shop_manager().ShopDailyCardSlot().empty());
}

// A portrait's tap: a card at its maximum level or a sold-out slot gives a
// warning toast and no buy; another opens the card-buy popup for its slot.
TEST_F(ShopNewCardsTest, APortraitTapWarnsAtTheMaximumLevelOrWhenSoldOutElseOpensTheBuy) {
  const auto maxed = std::make_shared<CardItem>(100, 99);
  std::shared_ptr<CardItem> card;
  auto slot = std::make_shared<UserShopDailyCardSlot>();
  slot->slot_id = 7;
  ShopHooks& hooks = ShopHooks::Get();
  hooks.daily_portrait_card = [&card](engine::Component&) { return card; };
  hooks.daily_portrait_slot = [&slot](engine::Component&) { return slot; };
  std::vector<int32_t> opened;
  hooks.select_card_buy_daily = [&opened](int32_t id) { opened.push_back(id); };
  OpenShop();
  engine::Component& portrait = *shop;
  struct Case {
    bool max_level;
    bool sold_out;
    const char* toast;
  };
  for (const Case c : {Case{true, false, "GOBLINSHOP_SPEEACH_MAX_LIMIT_ERROR"}, Case{true, true, "GOBLINSHOP_SPEEACH_MAX_LIMIT_ERROR"},
                       Case{false, true, "GOBLINSHOP_SOLDOUT"}, Case{false, false, nullptr}}) {
    UIInform::instance()->RemoveAllActivateItem();
    card = c.max_level ? maxed : nullptr;
    slot->sold_out = c.sold_out;
    shop->OnBtnSpecial(portrait);
    EXPECT_EQ(UIInform::instance()->registered_count(), c.toast != nullptr ? 1u : 0u) << c.max_level << c.sold_out;
    if (c.toast != nullptr) {
      EXPECT_NE(UIInform::instance()->Find(StringManager::FindUIString(c.toast)), nullptr) << c.toast;
    }
  }
  EXPECT_EQ(opened, (std::vector<int32_t>{7})) << "only the last case opens the buy";
}

}  // namespace
}  // namespace shoptest
