// The event shop against the loopback server: the rows by reward kind and
// the panel heights by row count, the holding in the coin or in essence, a
// purchase with its confirmation and its reply (also refused and failed),
// another coin's own products, and the cash shop page's entry with its
// time text.

#include <filesystem>

#include "engine/ui/RectTransform.h"
#include "refdata/RefRows.h"
#include "refdata/events/RefEventCoin.h"
#include "refdata/events/RefEventCoinShopProduct.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/events/LuckySpinFixture.h"
#include "ui/screens/events/shop/EventShopSlotView.h"
#include "ui/screens/events/shop/UIEventShop.h"
#include "ui/screens/events/shop/UIEventShopItem.h"
#include "userdata/events/EventData.h"

namespace spintest {

// Runs the shop on its own small tables. Coin 1 is paid with the coin itself, coin 2 with essence
// of rarity 3, and the products of both share one table. Tests open the shop with Show, press a
// row's buy button, answer the popup and then read the requests, the row's state and the holding
// in the header.
class EventShopTest : public LuckySpinTest {
 protected:
  void SetUp() override {
    LuckySpinTest::SetUp();
    // Loaded after the base set-up, so the products and prices below are the ones the shop lists.
    reftest::LoadFresh(
        {UiStrings(),
         {"RefEventCoin", R"({"c":["id","main_payment_type","main_payment_ref_id","icon","title_icon"],"r":[
            [1,20,1,"icon_event_coin_1","title_event_coin_1"],[2,120,3,"icon_event_coin_2","title_event_coin_2"]]})"},
         {"RefEventCoinShopProduct", R"({"c":["id","event_coin_ref_id","payment_type","payment_ref_id","payment_amount","reward_type","reward_ref_id","reward_value"],"r":[
            [1,1,20,1,50,10,0,1000],[2,1,20,1,80,91,2,1],[3,1,20,1,100,100,7,1],[4,1,20,1,60,120,2,30],
            [5,1,20,1,999,170,1,1],[6,1,20,1,10,131,3,1],
            [11,2,120,3,5,10,0,500],[12,2,120,3,500,10,0,900],[13,2,120,3,20,120,1,10]]})"}});
    NoticeSamples::BuildNoticeLayer(*ui_root)->InitSingleton();
    shop().InitSingleton();
    game.SetAnswer(MessageID::Shop_Buy, [this](const MsgPackMessage& r) { return answers->Call(r); });
  }
  UIEventShop& shop() { return *screens.event_shop; }
  static const RefEventCoin* Coin(int32_t id) { return RefRows::Probe<RefEventCoin>(id); }
  // Rows whose product is not offered stay in the list but are switched off, so the list's size
  // alone would count too many.
  std::vector<UIEventShopItem*> ShownRows() {
    std::vector<UIEventShopItem*> out;
    for (UIEventShopItem* r : shop().list_shop_item()) {
      if (r->gameObject()->activeSelf()) out.push_back(r);
    }
    return out;
  }
  // Finds a row by product, including a hidden one. Null when no row holds that product.
  UIEventShopItem* Row(int32_t product_id) {
    for (UIEventShopItem* r : shop().list_shop_item()) {
      if (r->ref_shop_product() != nullptr && r->ref_shop_product()->id == product_id) return r;
    }
    return nullptr;
  }
  std::vector<std::shared_ptr<MsgPackMessage>> Buys() const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : game.requests()) {
      if (r->getLong(NetConst::Message_ID) == MessageID::Shop_Buy) out.push_back(r);
    }
    return out;
  }
  // Presses buy on the row and answers the confirmation with yes.
  void BuyAndConfirm(UIEventShopItem& row) {
    ui.Tap(*row.btn_buy->gameObject());
    Frames(20);
    // A failed ASSERT leaves just this helper, so the tests check the requests afterwards
    // themselves.
    ASSERT_FALSE(OpenPopups().empty());
    ui.Tap(*OpenPopups()[0]->button_list[1]->gameObject());
    Frames(5);
  }
  // Waits for n purchases since the start of the test and for their answers, then another 200 ms
  // for the client to handle them.
  void AwaitBuys(size_t n) {
    RunUntil([&] { return Buys().size() >= n && game.answered() == static_cast<int>(game.requests().size()); });
    RunUntil([] { return false; }, std::chrono::milliseconds(200));
  }
  // Sets how much essence of one rarity the player holds.
  static void Essence(int rarity, int count) {
    Sync({{"/user", {{"/coin", {{"/rarity", {{"", {{"c", {"rarity", "mystic_essence"}}, {"r", {{rarity, count}}}}}}}}}}}});
  }
};

TEST_F(EventShopTest, RowsByKindAndPanelHeights) {
  // The panel has four heights: up to 2 rows use index 0, 3 rows index 1, 4 rows index 2, and
  // anything from 5 upwards index 3.
  EXPECT_EQ(UIEventShop::HeightIndex(1), 0);
  EXPECT_EQ(UIEventShop::HeightIndex(2), 0);
  EXPECT_EQ(UIEventShop::HeightIndex(3), 1);
  EXPECT_EQ(UIEventShop::HeightIndex(4), 2);
  EXPECT_EQ(UIEventShop::HeightIndex(7), 3);
  shop().Show(Coin(1));
  Frames(3);
  // Gold, pack, player icon, essence and VIP piece; the unknown kind hidden.
  EXPECT_EQ(ShownRows().size(), 5u);
  // The row was built for the product but switched off, since its reward kind is unknown.
  EXPECT_FALSE(Row(6)->gameObject()->activeSelf());
  // Five visible rows, so the last height; the hidden sixth does not matter here.
  EXPECT_EQ(shop().rt_pivot->sizeDelta().y, shop().ref_pivot_height[3]);
  EXPECT_EQ(shop().txt_my_event_coin->text(), "x240");
  EXPECT_EQ(Row(1)->txt_product_count->text(), "1000");
  EXPECT_TRUE(Row(1)->tr_reward->activeSelf());
  EXPECT_EQ(Row(2)->txt_product_count->text(), "x1");
  EXPECT_TRUE(Row(2)->tr_cardpack->activeSelf());
  EXPECT_TRUE(Row(4)->icon_honor->gameObject()->activeSelf());
  EXPECT_EQ(Row(1)->txt_price->text(), "50");
  // An owned player icon is not offered.
  Sync({{"/user", {{"/honor", {{"/player", {{"/icon", {{"", {{"c", {"player_icon_ref_id"}}, {"r", {{7}}}}}}}}}}}}}});
  // Ownership is checked when a row is set up, so the sync needs a new Setup to take effect.
  Row(3)->Setup(Row(3)->ref_shop_product());
  EXPECT_FALSE(Row(3)->gameObject()->activeSelf());
}

TEST_F(EventShopTest, ARandomPackCountsItsCardsAtTheFirstLeague) {
  reftest::LoadTables({{"RefCardPack", R"({"c":["id","effect_string"],"r":[[2,"random_card"]]})"}});
  std::vector<int32_t> leagues;
  // Has a count for pack 2 only and notes the league it was asked for.
  EventHooks::Get().pack_total_cards = [&](int32_t pack, int32_t league) {
    leagues.push_back(league);
    return pack == 2 ? std::optional<int32_t>(6) : std::nullopt;
  };
  shop().Show(Coin(1));
  Frames(3);
  EXPECT_EQ(Row(2)->txt_product_count->text(), "x6");
  EXPECT_TRUE(Row(2)->txt_product_count->gameObject()->activeSelf());
  // Asked once, and for league 1, although the board asks for the player's own league.
  EXPECT_EQ(leagues, (std::vector<int32_t>{1}));
}

TEST_F(EventShopTest, BuySendsTheProductAndRedrawsTheHolding) {
  shop().Show(Coin(1));
  Frames(3);
  BuyAndConfirm(*Row(1));
  AwaitBuys(1);
  ASSERT_EQ(Buys().size(), 1u);
  EXPECT_EQ(Buys()[0]->getLong("product_type"), 4);
  EXPECT_EQ(Buys()[0]->getLong("shop_item_id"), 1);
  EXPECT_FALSE(Row(1)->send_req());
  // 240 coins less the price of 50.
  EXPECT_EQ(shop().txt_my_event_coin->text(), "x190");
  EXPECT_NE(std::find(log.begin(), log.end(), "account_lock"), log.end());
  // The buttons wait for the fly-in's end.
  Row(1)->EndEvent();
  Frames(3);
  // Until EndEvent the button stays locked, so a second purchase cannot start during the fly-in.
  EXPECT_TRUE(Row(1)->btn_buy->interactable());
}

TEST_F(EventShopTest, NotEnoughSendsNothing) {
  shop().Show(Coin(1));
  Frames(3);
  // 999 is more than the 240 held. The popup opens all the same, and the purchase stops after yes.
  BuyAndConfirm(*Row(5));  // 999 coins
  Frames(60);
  EXPECT_TRUE(Buys().empty());
  // Without the player's row of the coin: the same warning, nothing sent.
  UserDataManager::instance().event_coin_data_manager().Reset();
  BuyAndConfirm(*Row(1));
  Frames(10);
  EXPECT_TRUE(Buys().empty());
}

TEST_F(EventShopTest, RefusedReplyLetsTheRowTryAgain) {
  game.SetAnswer(MessageID::Shop_Buy, [](const MsgPackMessage&) { return ReplyJson::Refusal(5, "refused"); });
  shop().Show(Coin(1));
  Frames(3);
  BuyAndConfirm(*Row(1));
  AwaitBuys(1);
  EXPECT_FALSE(Row(1)->send_req());
  EXPECT_TRUE(Logged("EventCoinShop buy item fail : refused"));
  // No reward flies in after a refusal, so the button is free again without EndEvent.
  EXPECT_TRUE(Row(1)->btn_buy->interactable());
  EXPECT_EQ(shop().txt_my_event_coin->text(), "x240");
}

TEST_F(EventShopTest, AnotherCoinListsItsOwnProductsPaidInEssence) {
  Essence(3, 40);
  // Coin 1 first, so that its rows would show up among coin 2's if they were not cleared.
  shop().Show(Coin(1));
  Frames(3);
  shop().Show(Coin(2));
  Frames(3);
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->ref_shop_product()->id, 11);
  // Three rows, so index 1.
  EXPECT_EQ(shop().rt_pivot->sizeDelta().y, shop().ref_pivot_height[1]);
  // The header shows the essence of the coin's rarity.
  EXPECT_EQ(shop().txt_my_event_coin->text(), "x40");
  // The holding is looked up by the product's payment type and rarity: 40, even though this
  // product costs 500.
  EXPECT_EQ(UIEventShopItem::Holding(*Row(12)->ref_shop_product()), 40);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("event_shop_three_rows")));
  // Opening it again in the same language reuses the rows.
  const int built = shop().built_rows();
  shop().Show(Coin(2));
  // An unchanged count means that no row was built the second time.
  EXPECT_EQ(shop().built_rows(), built);
}

TEST_F(EventShopTest, PageEntryShowsTheTimeAndOpensTheShop) {
  engine::Text* label = WidgetSamples::Label("EventShopSlot", ui_root, {0, -500}, {600, 100}, 26, "");
  EventShopSlotView* view = EventSamples::EventShopSlot(*label->gameObject());
  // Fills the entry for the coin shop that is running, here coin 1.
  view->Setup();
  EXPECT_TRUE(label->gameObject()->activeSelf());
  EXPECT_NE(view->txt_sell_end_time->text().find("Coins drop for "), std::string::npos) << view->txt_sell_end_time->text();
  EXPECT_EQ(label->text(), StringManager::GetEventCoinShopName(1));
  // The coin's icon (and its shadow) and banner.
  EXPECT_EQ(view->icon_event->sprite(), "icon_event_coin_1");
  EXPECT_EQ(view->icon_event_shadow->sprite(), "icon_event_coin_1");
  EXPECT_EQ(view->icon_banner->sprite(), "title_event_coin_1");
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("event_shop_page_slot")));
  ui.Tap(*label->gameObject());
  Frames(3);
  EXPECT_TRUE(shop().gameObject()->activeSelf());
  // The tap must pass on the entry's coin, not just open the panel.
  EXPECT_EQ(shop().ref_event_coin(), Coin(1));
  // Drops over: the event's end; past the end the page is rebuilt.
  int rebuilds = 0;
  // Static and bound to a local counter, so it is emptied again before the test ends.
  EventShopSlotView::rebuild_page = [&] { ++rebuilds; };
  // The event ended one second ago and its drop two seconds ago.
  Sync({{"/user", {{"/event", {{"/coin", {{"", {{"c", {"event_coin_ref_id", "count", "remain_begin_tick", "remain_end_tick", "remain_end_tick_drop"}},
                                                 {"r", {{1, 240, -1000, -1000, -2000}}}}}}}}}}}});
  view->RefreshSellEndTime();
  EXPECT_NE(view->txt_sell_end_time->text().find("Shop open for "), std::string::npos) << view->txt_sell_end_time->text();
  // One refresh past the end asks for one rebuild of the page.
  EXPECT_EQ(rebuilds, 1);
  EventShopSlotView::rebuild_page = {};
  view->Setup();
  // Set up after the end, the entry hides itself.
  EXPECT_FALSE(label->gameObject()->activeSelf());
}

}  // namespace spintest
