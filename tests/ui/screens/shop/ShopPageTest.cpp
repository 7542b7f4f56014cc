// The shop page: its ruby and gold rows with the first-time bonus and the
// store's prices, the rows' bonus arithmetic, the gold buy's price check,
// the package column's rebuild, the scroll markers, the crown entry, and
// the picture of the page.

#include "ui/screens/shop/ShopFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/UIScrollItemRatio.h"
#include "userdata/shop/PremiumShopData.h"

namespace shoptest {
namespace {

std::string Text(engine::Text* t) { return t != nullptr ? t->text() : std::string("<none>"); }
bool Shown(engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

// Feeds the page hand-written server records, so each test chooses its wallet and packages while
// the rows come from the reference tables.
class ShopPageTest : public ShopTest {
 protected:
  // The packed node is a temporary that lives until the end of this statement, long enough for the
  // sync call that receives its raw pointer.
  static void Sync(const json& tree) {
    UserDataManager::instance().SyncData(logintest::PackNode(tree).get());
  }
  // Sets the rubies the client believes it has, all as cash_system with cash_bought at 0. The
  // sample server keeps its own balance, so the two can differ on purpose.
  static void Wallet(int64_t rubies) {
    Sync({{"/user", {{"/game", {{"", {{"c", {"user_id", "cash_system", "cash_bought"}}, {"r", {{7001, rubies, 0}}}}}}}}}});
  }
  // Each row follows the column order: package id, purchases, then four times in milliseconds
  // relative to now. A begin of -1000 started a second ago.
  static void LeaguePackages(const json& rows) {
    Sync({{"/user", {{"/league", {{"/package", {{"", {{"c", {"league_ref_id", "purchase_count", "remain_first_begin_tick",
                                                              "remain_begin_tick", "remain_end_tick", "remain_cool_tick"}},
                                                      {"r", rows}}}}}}}}}});
  }
};

TEST_F(ShopPageTest, TheRowsShowTheFirstTimeBonusAndTheStorePricesOnceTheStoreIsReady) {
  // The store has to be reset before the shop opens, so that the rows are first built without any
  // prices.
  EndRun();
  platform::Store::Reset();
  OpenShop();
  EXPECT_EQ(Text(shop->ruby_product_source->txt_price), "Not available");
  StartStore();  // the store's initialisation asks for the rows again
  // Marks the rows as out of date, which makes the next OpenShop build them again, this time with
  // prices.
  EXPECT_FALSE(shop->data_loaded());
  OpenShop();
  UICashShop_Item& first = *shop->ruby_product_source;
  // The first row is the source object itself and the list holds the ones after it, so a size of 2
  // means three ruby rows. The gold rows work the same way.
  ASSERT_EQ(shop->list_cash_item_ruby().size(), 2u);
  UICashShop_Item& second = *shop->list_cash_item_ruby()[0];
  UICashShop_Item& third = *shop->list_cash_item_ruby()[1];
  EXPECT_EQ(Text(first.txt_price), "$0.99");
  // param1 1.0 and 1.9 both double (the integer part, plus one).
  for (UICashShop_Item* row : {&first, &second}) {
    EXPECT_TRUE(Shown(row->img_ribbon));
    EXPECT_EQ(Text(row->txt_first_bonus), StringManager::Format(Ui("BONUS_1STTIME_LIMITED_SIGN"), {"2"}));
    // A row with the first-time bonus leaves its plain amount empty and shows the amounts before
    // and after doubling instead, 500 and 1,000 for the second row.
    EXPECT_EQ(Text(row->txt_amount), "");
    EXPECT_FALSE(Shown(row->txt_bonus_percent->gameObject()->transform().parent()->gameObject()->GetComponent<engine::Image>()));
  }
  EXPECT_EQ(Text(second.txt_amount_before), "500");
  EXPECT_EQ(Text(second.txt_amount_x2), "1,000");
  EXPECT_EQ(Text(third.txt_bonus_percent), "+25%");
  EXPECT_EQ(Text(first.txt_name), StringManager::FindString(32, 101));
  ASSERT_EQ(shop->list_cash_item_gold().size(), 1u);
  EXPECT_EQ(Text(shop->gold_product_source->txt_amount), "1,000");
  EXPECT_EQ(Text(shop->gold_product_source->txt_price), "60");
  EXPECT_EQ(Text(shop->txt_shop_level), "<size=20>Lv.</size>1");  // the sample shop record
  EXPECT_FALSE(shop->txt_product_ready->activeSelf());
  // The obtain counts by row position: 4, 5, 6 for the ruby rows.
  EXPECT_EQ(third.obtain_count, 6);
}

TEST_F(ShopPageTest, OneRubyRowShowsTheNoticeAndAShortCountListRepeatsItsLastEntry) {
  // One row of type 1 and three of type 2: the single ruby row uses the source object, so its list
  // stays empty and the notice shows, while gold lists two more.
  reftest::LoadFresh({UiStrings(), {"RefShop", R"({"c":["id","parent_id","type","amount","price_type","price","param1"],
    "r":[[101,0,1,80,1,0.99,0],[201,0,2,1000,2,60,0],[202,0,2,5000,2,250,0],[203,0,2,9000,2,400,0]]})"},
                      {"RefPurchaseInfo", ReadData("/refdata/RefPurchaseInfo.json")}});
  // Two counts for more rows than that: the last gold row lies past the end and takes the final
  // entry, 7.
  shop->obtain_count = {3, 7};
  OpenShop();
  EXPECT_TRUE(shop->list_cash_item_ruby().empty());
  EXPECT_TRUE(shop->txt_product_ready->activeSelf());
  ASSERT_EQ(shop->list_cash_item_gold().size(), 2u);
  EXPECT_EQ(shop->list_cash_item_gold()[1]->obtain_count, 7);
  shop->obtain_count.clear();
  // Without the reset the page would count as loaded and keep the rows built from the old counts.
  // With the list empty, a row falls back to 1.
  shop->ResetDataLoad();
  OpenShop();
  EXPECT_EQ(shop->list_cash_item_gold()[1]->obtain_count, 1);
}

TEST(ShopBonusArithmetic, LabelsReadWithoutTheDeviceCultureAndUnreadableOnesGiveNone) {
  struct Case {
    std::string label;
    std::optional<float> bonus;
    std::optional<int> basic;  // of 1,200 rubies
  };
  // The basic amount is the total divided by one plus the bonus, in steps of 80: 1200 / 1.25 is
  // 960 and 1200 / 1.5 is 800, but 1200 / 1.125 is about 1066.7 and becomes 1040, which is 13 *
  // 80. A label without a number gives no value at all, unlike +0%, which gives 1200.
  const std::vector<Case> cases = {
      {"+25%", 0.25f, 960}, {"+50%", 0.5f, 800}, {"+12.5%", 0.125f, 1040}, {"+0%", 0.0f, 1200},
      {"+%", std::nullopt, std::nullopt}, {"bonus", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::optional<float> bonus = UICashShop_Item::ConvertBonusValue(c.label);
    ASSERT_EQ(bonus.has_value(), c.bonus.has_value());
    if (bonus) {
      EXPECT_FLOAT_EQ(*bonus, *c.bonus);
    }
    const std::optional<int> basic = UICashShop_Item::CalcRubyBasicAmount(1200, c.label);
    EXPECT_EQ(basic, c.basic);
    if (basic) {
      EXPECT_EQ(*basic % 80, 0);
    }
  }
}

TEST_F(ShopPageTest, AGoldRowPricedAtExactlyTheRubiesAsksAndACheaperWalletIsOfferedRubies) {
  OpenShop();
  shop->SetScroll(0.0f);  // the gold rows at the page's foot
  Frames(3);
  // Exactly the price of 60, so the comparison must accept equality; 59 below is the nearest
  // amount that falls short.
  Wallet(60);
  Buy(*shop->gold_product_source);
  EXPECT_EQ(PopupText(), StringManager::Format(Ui("SHOP_CASHSHOP_QUESTION_BUY_GOLD"), {"1,000"}));
  Confirm();
  Await(MessageID::Shop_Buy, 1);
  Wallet(59);
  TapBuy(*shop->gold_product_source);
  Frames(40);
  // The one session check belongs to the first buy. The 40 frames before this give a second one
  // time to appear.
  EXPECT_EQ(Sent(MessageID::CheckSession), 1u);  // the shortage asks nothing of the server
  EXPECT_FALSE(OpenPopups().empty());
}

TEST_F(ShopPageTest, AGoldBuySendsItsRowAndARefusalTakesTheLockDown) {
  OpenShop();
  shop->SetScroll(0.0f);
  Frames(3);
  // 100 passes the client's check against the price of 60, so the refusal has to come from the
  // server.
  Wallet(100);  // the sample server's wallet is empty: it refuses
  Buy(*shop->gold_product_source);
  Confirm();
  Await(MessageID::Shop_Buy, 1);
  const auto sent = Last(MessageID::Shop_Buy);
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->getLong("product_type"), 1);
  EXPECT_EQ(sent->getLong("shop_item_id"), 201);
  EXPECT_FALSE(UIScreenLock::IsShown());
  // A refused buy must leave the client's balance as it was.
  EXPECT_EQ(Rubies(), 100);
}

TEST_F(ShopPageTest, SetupTwiceKeepsOneSlotPerPackageAndOnlyActiveOnes) {
  // Package 4 on sale for a day; package 7 bought to its limit.
  LeaguePackages(json::array({{4, 0, -1000, -1000, 86'400'000, 0}, {7, 1, -1000, -1000, 86'400'000, 0}}));
  OpenShop();
  // Runs on a page that is already filled: the slots must be replaced, not added to, or package 4
  // would appear twice.
  shop->Setup();
  ASSERT_EQ(shop->list_special_package().size(), 1u);
  EXPECT_EQ(shop->list_special_package()[0]->package_ref_id(), 4);
  EXPECT_EQ(Text(shop->list_special_package()[0]->txt_name), StringManager::GetPacakgeName(4));
}

TEST_F(ShopPageTest, MarkersShareTheScrollByTheirRatiosAndAProductScrollsToItsOwn) {
  // A small page of three markers (ratios 1, 1, 2) in place of the sample's.
  engine::GameObject* content = WidgetSamples::Rect("Markers", ui_root, {0, 0}, {100, 100});
  // With the content swapped, the positions are worked out from the three markers made here and
  // not from those of the sample page.
  shop->scroll->content = content->GetComponent<engine::RectTransform>();
  const float ratios[] = {2, 1, 1};  // by sibling index: 1, 1, 2
  std::vector<UIScrollItemRatio*> markers;
  for (int i = 0; i < 3; ++i) {
    auto* marker = WidgetSamples::Rect("M" + std::to_string(i), content, {0, 0}, {10, 10})->AddComponent<UIScrollItemRatio>();
    marker->item_scroll_ratio = ratios[i];
    marker->item_sibling_index = 2 - i;  // sorted by index, not by order
    markers.push_back(marker);
  }
  markers[2]->product_type = UIScrollItemRatio::ProductType::Ruby;
  markers[0]->product_id = "sample.league.iron";
  // This call also fills in the position of each marker, so it comes before the reads below. The
  // first marker is at 1, and each unit of ratio ahead of a marker takes off 0.2875: one unit
  // gives 0.7125, two give 0.425.
  EXPECT_FLOAT_EQ(shop->GetScrollItemPos(0, ""), 1.0f);
  EXPECT_FLOAT_EQ(markers[1]->item_scroll_pos, 0.7125f);
  EXPECT_FLOAT_EQ(markers[0]->item_scroll_pos, 0.425f);
  EXPECT_FLOAT_EQ(shop->GetScrollItemPos(1, "sample.league.iron"), 0.425f);
  // An unknown product falls back to 1, the top of the page.
  EXPECT_FLOAT_EQ(shop->GetScrollItemPos(1, "unknown"), 1.0f);
}

TEST_F(ShopPageTest, ThePageWithAPackageTheShopLevelAndTheRows) {
  LeaguePackages(json::array({{4, 0, -1000, -1000, 86'400'000, 0}}));
  OpenShop();
  Frames(10);
  // Checks that a picture was written, not what it shows.
  const std::filesystem::path file = ui.Screenshot("shop_page_packages_and_rows");
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace shoptest
