// The shop level over the sample server: the popup opened from the page
// with its level, gauge, discounts and benefit lines; the gauge at the
// maximum and at zero; a record with parts missing or mistyped; the
// level-up popup started by a purchase that raises the level, waiting for
// other presentations, its skip lock and its climb over several levels.

#include "ui/screens/shop/ShopFixture.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/shop/level/ShopLevelSamples.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/level/UIShopLevelUp.h"
#include "ui/screens/shop/level/UIShopLevel_Discount_Item.h"
#include "userdata/shop/PremiumShopData.h"

namespace shoptest {
namespace {

const json kDiscountColumns = {"discount_id", "discount_category", "cash_discount_rate", "next_cash_discount_rate"};

class ShopLevelTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    reftest::LoadTables({{"RefCardPackGacha", ReadData("/refdata/RefCardPackGacha.json")},
                         {"RefActor", ReadData("/refdata/RefActor.json")}});
    level = ShopLevelSamples::BuildShopLevel(*ui_root);
    level_up = ShopLevelSamples::BuildShopLevelUp(*ui_root);
    level->InitSingleton();
    level_up->InitSingleton();
    ShopHooks::Get().announce_new_cards = [this] { ++announced; };
    // As at login, every screen after the page.
    level->InitUserData();
    level_up->InitUserData();
  }
  void TearDown() override {
    TurnOnManager::StackClear();
    ShopTest::TearDown();
  }
  // A shop record as a reply's sync data brings it.
  static void Record(const json& row, const json& columns = {"shop_level", "shop_exp", "next_shop_level",
                                                             "next_shop_exp", "list_common_discount_info"}) {
    const json tree = {{"/user", {{"/shop", {{"", {{"c", columns}, {"r", {row}}}}}}}}};
    UserDataManager::instance().SyncData(logintest::PackNode(tree).get());
  }
  static json Discounts(const json& rows) { return {{"c", kDiscountColumns}, {"r", rows}}; }
  std::string Shown(std::string_view path) const { return ui.Get(path).activeSelf() ? ui.TextOf(path) : "<hidden>"; }
  float Fill() const { return level->img_exp_guage->fillAmount(); }

  UIShopLevel* level = nullptr;
  UIShopLevelUp* level_up = nullptr;
  int announced = 0;
};

TEST_F(ShopLevelTest, ThePageOpensThePopupWithTheLevelItsDiscountsAndOneLinePerBenefit) {
  OpenShop();
  ui.Tap("ShopLevelButton");
  Frames(40);
  ASSERT_TRUE(ui.IsActive("UIShopLevel"));
  EXPECT_FALSE(shop->gameObject()->activeSelf());  // the page steps aside
  EXPECT_EQ(ui.TextOf("UIShopLevel/Panel/Level"), "<size=25>Lv.</size>1");
  EXPECT_EQ(Shown("UIShopLevel/Panel/Sale"), "Card packs 5% off");
  EXPECT_EQ(Shown("UIShopLevel/Panel/NextSale"), "Next level: card packs 8% off");
  EXPECT_EQ(ui.TextOf("UIShopLevel/Panel/Exp"), "60/100");
  EXPECT_FLOAT_EQ(Fill(), 0.6f);
  // The card-pack discount names each pack; two discounts of one category give one line.
  std::vector<std::string> lines;
  for (const UIShopLevel_Discount_Item* line : level->benefit_lines()) lines.push_back(line->txt_discount_info->text());
  EXPECT_EQ(lines, (std::vector<std::string>{"Wood card pack", "Iron card pack", "Gold card pack", "Daily cards",
                                             "Special daily cards"}));
  EXPECT_FLOAT_EQ(level->benefits_le->preferredHeight(), 5 * 40.0f + 12 + 4 * 4);
  ui.Screenshot("shop_level_popup");
  // The login's three new cards were announced once; the lobby watches the
  // one ending first (a day away in the sample).
  EXPECT_EQ(announced, 1);
  const int watched_ms = LobbyHooks::Ask("UIShopLevel.DiscountRemainMs");
  EXPECT_GT(watched_ms, 86'000'000);
  EXPECT_LE(watched_ms, 86'400'000);
  ui.Tap("UIShopLevel/Panel/Close");
  Frames(40);
  EXPECT_FALSE(ui.IsActive("UIShopLevel"));
  EXPECT_TRUE(shop->gameObject()->activeSelf());
}

TEST_F(ShopLevelTest, TheGaugeAtTheMaximumAtZeroAndRatesTheRecordNoLongerNames) {
  struct Case {
    const char* name;
    json row;
    std::string sale, next_sale, exp;
    float fill;
  };
  const std::vector<Case> cases = {
      {"maximum", {3, 0, 3, 0, Discounts({{1, 301, 0.12, 0.12}})}, "Card packs 12% off", "<hidden>", "MAX", 1.0f},
      {"no experience yet", {2, 0, 3, 250, Discounts({{1, 301, 0.08, 0.12}})}, "Card packs 8% off",
       "Next level: card packs 12% off", "0/250", 0.0f},
      // Without its own discount the popup keeps the rates it had.
      {"no level discount", {2, 125, 3, 250, Discounts({{2, 801, 0.1, 0.1}})}, "Card packs 8% off",
       "Next level: card packs 12% off", "125/250", 0.5f},
      {"rate 0", {1, 10, 2, 100, Discounts({{1, 301, 0.0, 0.05}})}, "<hidden>", "Next level: card packs 5% off",
       "10/100", 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record(c.row);
    level->CheckUpdateUserShop();
    level->Setup();
    EXPECT_EQ(Shown("UIShopLevel/Panel/Sale"), c.sale);
    EXPECT_EQ(Shown("UIShopLevel/Panel/NextSale"), c.next_sale);
    EXPECT_EQ(ui.TextOf("UIShopLevel/Panel/Exp"), c.exp);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
  }
  // The benefit lines are built once per login: later records only refresh their texts.
  EXPECT_EQ(level->benefit_lines().size(), 5u);
}

TEST_F(ShopLevelTest, TheBenefitsAreaFollowsItsLinesWithoutALayoutAndNeverGrowsPast250) {
  // No vertical layout on the column: the extra is 5.
  engine::GameObject::Destroy(level->info_content_root->gameObject()->GetComponent<engine::VerticalLayoutGroup>());
  Frames(1);
  auto* line_le = level->info_item_source->gameObject()->GetComponent<engine::LayoutElement>();
  line_le->set_preferredHeight(30.0f);
  const json five = Discounts({{1, 301, 0.05, 0.08}, {2, 801, 0.1, 0.1}, {3, 802, 0.05, 0.05}});
  json eleven_rows = {{1, 301, 0.05, 0.08}};
  for (int category = 901; category <= 908; ++category) eleven_rows.push_back({2, category, 0.1, 0.1});
  struct Case {
    const char* name;
    json discounts;
    size_t lines;
    float height;
  };
  for (const Case& c : std::vector<Case>{{"five lines", five, 5u, 5 * 30.0f + 5},
                                         {"eleven lines, capped", Discounts(eleven_rows), 11u, 250.0f}}) {
    SCOPED_TRACE(c.name);
    Record({1, 0, 2, 100, c.discounts});
    level->InitUserData();  // the lines are built at login
    EXPECT_EQ(level->benefit_lines().size(), c.lines);
    EXPECT_FLOAT_EQ(level->benefits_le->preferredHeight(), c.height);
  }
  // A line template without its layout element counts 26.9 a line.
  engine::GameObject::Destroy(line_le);
  Frames(1);
  Record({1, 0, 2, 100, five});
  level->InitUserData();
  EXPECT_FLOAT_EQ(level->benefits_le->preferredHeight(), 5 * 26.9f + 5);
}

TEST_F(ShopLevelTest, ARecordWithPartsMissingOrMistypedKeepsWhatItCannotReadAndBreaksNothing) {
  Record({4, 10}, {"shop_level", "shop_exp"});  // no discount list, no next level: the login's stay
  level->CheckUpdateUserShop();
  level->Setup();
  EXPECT_EQ(ui.TextOf("UIShopLevel/Panel/Level"), "<size=25>Lv.</size>4");
  EXPECT_FLOAT_EQ(level->GetDiscountRate(1, 30), 0.95f);
  EXPECT_TRUE(level->discounts().CheckDiscountActorBuy());
  struct Case {
    const char* name;
    json row;
    float factor;
  };
  for (const Case& c : std::vector<Case>{{"a rate as text", {5, 0, 6, 100, Discounts({{1, 301, "0.3", 0.4}})}, 0.7f},
                                         {"a list as a number", {5, 0, 6, 100, 17}, 0.7f},
                                         {"an entry without rates", {5, 0, 6, 100, json{{"c", {"discount_id"}}, {"r", {{1}}}}}, 1.0f}}) {
    SCOPED_TRACE(c.name);
    Record(c.row);
    level->CheckUpdateUserShop();
    level->Setup();
    EXPECT_FLOAT_EQ(level->GetDiscountRate(1, 30), c.factor);
    EXPECT_EQ(ui.TextOf("UIShopLevel/Panel/Level"), "<size=25>Lv.</size>5");
  }
}

TEST_F(ShopLevelTest, APurchaseThatRaisesTheLevelShowsTheLevelUpOnceOtherPresentationsEnd) {
  bool busy = true;
  ShopHooks::Get().presentation_busy = [&busy] { return busy; };
  OpenShop();
  Deliver("sample.ruby.small", "GPA.level.1");  // 60 experience: level 2 with 20
  EXPECT_EQ(UserDataManager::instance().premium_shop_manager().PremiumShop()->shop_level, 2);
  EXPECT_TRUE(level_up->show());
  RunUntil([] { return false; }, std::chrono::milliseconds(1500));
  EXPECT_FALSE(ui.IsActive("UIShopLevelUp"));  // a card pack still opening
  busy = false;
  ASSERT_TRUE(ui.StepUntil([&] { return ui.IsActive("UIShopLevelUp"); }, 60));
  EXPECT_EQ(ui.TextOf("UIShopLevelUp/Panel/Level"), "<size=35>Lv.</size>1");
  ui.Tap("UIShopLevelUp/Panel/ConfirmRoot/Skip");  // before the first "up": ignored
  EXPECT_FALSE(level_up->level_up_complete());
  EXPECT_EQ(ui.TextOf("UIShopLevelUp/Panel/Level"), "<size=35>Lv.</size>1");
  ASSERT_TRUE(ui.StepUntil([&] { return level_up->level_up_complete(); }, 120));
  Frames(30);
  EXPECT_EQ(ui.TextOf("UIShopLevelUp/Panel/Level"), "<size=35>Lv.</size>2");
  EXPECT_EQ(ui.TextOf("UIShopLevelUp/Panel/SaleBase/PrevSale"), "Card packs 5% off");
  EXPECT_EQ(ui.TextOf("UIShopLevelUp/Panel/SaleBase/CurSale"), "Card packs 8% off");
  EXPECT_FLOAT_EQ(level_up->tr_sale_base->localScale().x, 1.0f);
  ui.Screenshot("shop_level_up_popup");
  ui.Tap("UIShopLevelUp/Panel/ConfirmRoot/Confirm");
  Frames(40);
  EXPECT_FALSE(ui.IsActive("UIShopLevelUp"));
  EXPECT_FALSE(level_up->show());
  // The same level again starts nothing.
  level->CheckUpdateUserShop();
  Record({2, 20, 3, 250, Discounts({{1, 301, 0.08, 0.12}})});
  level->CheckUpdateUserShop();
  EXPECT_FALSE(level_up->is_product());
}

TEST_F(ShopLevelTest, TheClimbStepsOneLevelPerRoundUntilTheRecordsLevelThenEnds) {
  Record({4, 0, 5, 400, Discounts({{1, 301, 0.15, 0.2}})});
  level->CheckUpdateUserShop();
  ASSERT_TRUE(ui.StepUntil([&] { return ui.IsActive("UIShopLevelUp"); }, 80));
  Frames(100);  // the animation's round: one level up, then "up" again
  engine::Animator& animator = *level_up->level_up_animator;
  EXPECT_EQ(ui.TextOf("UIShopLevelUp/Panel/Level"), "<size=35>Lv.</size>2");
  EXPECT_TRUE(animator.IsTriggerSet(engine::NameHash("up")));
  EXPECT_FALSE(level_up->level_up_complete());
  for (int round = 0; round < 2; ++round) {
    level_up->OnAnimationProcess(2);
    level_up->OnAnimationProcess(3);
  }
  EXPECT_EQ(ui.TextOf("UIShopLevelUp/Panel/Level"), "<size=35>Lv.</size>4");
  EXPECT_TRUE(level_up->level_up_complete());
  EXPECT_TRUE(animator.IsTriggerSet(engine::NameHash("end")));
  level_up->OnAnimationProcess(5);
  EXPECT_FALSE(level_up->show());
  EXPECT_TRUE(level_up->skip_button_lock());
}

}  // namespace
}  // namespace shoptest
