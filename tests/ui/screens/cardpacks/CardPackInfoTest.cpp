// The pack-contents tooltip: the sure counts and chances of an ordinary
// pack with their order and rounding, a cash pack's range rows, the titles
// of the packs named after others, the placing inside the bound and under
// the milestone cap, the two touches that close it, and the shop product
// that opens it through its hook.

#include "ui/screens/shop/ShopFixture.h"

#include "app/assembly/shop/PackageLobbyLink.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "refdata/shop/RefCardPackResult.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/cardpacks/CardPackSamples.h"
#include "ui/screens/cardpacks/UIOpenCardPack_Item.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo_Item.h"
#include "ui/screens/shop/packages/PackageHooks.h"

namespace shoptest {
namespace {

constexpr int kLeague = 1;
const std::string kSmallPercent = "<size=12>%</size>";

class CardPackInfoTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    reftest::LoadTables(
        {{"RefCardPack", Table({"id", "pack_type", "drop_type", "drop_count", "icon", "effect_string"},
                               {{2, 1, 1, 0, "icon_cardpack_ruby00", ""},
                                {5, 1, 4, 0, "icon_cardpack_lucky", ""},
                                {8, 1, 1, 0, "icon_cardpack_gold", ""},
                                {9, 1, 1, 0, "icon_cardpack_gold", ""},
                                {11, 1, 1, 0, "icon_cardpack_none", ""}})},
         {"RefCardPackResult", Table({"card_pack_ref_id", "league_ref_id", "gold_min", "gold_max", "normal_count",
                                      "rare_count", "unique_count", "legend_count", "hero_count"},
                                     {{2, kLeague, 0, 50, 4.0, 2.35, 0.5, 0.004, 1.0},
                                      {8, kLeague, 10, 20, 3.0, 0.125, 0.375, 0.0, 0.0},
                                      {9, kLeague, 10, 20, 3.0, 0.0, 0.0, 0.0, 0.0}})},
         {"RefCardPackResult2",
          Table({"card_pack_ref_id", "gold_min", "gold_max", "normal_count_min", "normal_count_max", "rare_count_min",
                 "rare_count_max", "unique_count_min", "unique_count_max", "legend_count_min", "legend_count_max",
                 "hero_count_min", "hero_count_max", "param1", "param2", "param3"},
                {{5, 100.0, 200.0, 3.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0}})}});
    info = CardPackSamples::BuildCardPackInfo(*ui_root);
    info->InitSingleton();
    icon = WidgetSamples::Panel("PackIcon", ui_root, {0, -300}, {120, 120}, {0.7f, 0.5f, 0.2f, 1})->gameObject();
  }
  void TearDown() override {
    UITouchManager::instance().RemoveObject(info->gameObject());
    ShopTest::TearDown();
  }
  static std::string Table(const json& columns, const json& rows) { return json{{"c", columns}, {"r", rows}}.dump(); }

  // The shown rows under a root, top to bottom: "count label".
  static std::vector<std::string> Rows(engine::Transform* root) {
    std::vector<std::string> out;
    for (int i = 0; i < root->childCount(); ++i) {
      engine::GameObject* o = root->GetChild(i)->gameObject();
      const auto* row = o->GetComponent<UICardPackInfo_Item>();
      if (row == nullptr || !o->activeSelf()) continue;
      out.push_back(row->text_card_count->text() + " " + row->text_card_rarity->text());
    }
    return out;
  }
  static std::string R(int rarity) { return StringManager::GetRarity(rarity); }

  UICardPackInfo* info = nullptr;
  engine::GameObject* icon = nullptr;
};

TEST_F(CardPackInfoTest, AnOrdinaryPackShowsSureCountsAndChancesTopDownLegendHeroUniqueRare) {
  info->SetUp(2, kLeague, &icon->transform(), false, -1);
  Frames(2);
  ASSERT_TRUE(info->gameObject()->activeSelf());
  EXPECT_TRUE(info->tr_type_root[0]->activeSelf());
  EXPECT_FALSE(info->tr_type_root[1]->activeSelf());
  EXPECT_EQ(Rows(info->tr_expend_root), (std::vector<std::string>{"x1 " + R(5), "x2 " + R(2)}));
  EXPECT_EQ(Rows(info->tr_percentage_root), (std::vector<std::string>{"~1% " + R(4), "50" + kSmallPercent + " " + R(3),
                                                                      "35" + kSmallPercent + " " + R(2)}));
  EXPECT_EQ(info->txt_totalCount->text(), "x7");  // normal 4 + rare 2 + hero 1
  EXPECT_EQ(info->txt_goldCount->text(), "~50");  // a zero minimum prints as nothing
  EXPECT_EQ(info->txt_title->text(), StringManager::GetCardPackName(2));
  ui.Screenshot("card_pack_info_open");

  // A refill gives the rows back to the pool: the same pack shows the same rows.
  info->SetUp(8, kLeague, &icon->transform(), false, -1);
  EXPECT_TRUE(Rows(info->tr_expend_root).empty());
  EXPECT_EQ(Rows(info->tr_percentage_root), (std::vector<std::string>{"38" + kSmallPercent + " " + R(3),
                                                                      "12" + kSmallPercent + " " + R(2)}));
  EXPECT_EQ(info->txt_goldCount->text(), "10~20");
}

TEST_F(CardPackInfoTest, TitlesMissingRowsAndTheTotalCount) {
  info->SetUp(9, kLeague, &icon->transform(), false, -1);
  EXPECT_EQ(info->txt_title->text(), StringManager::GetCardPackName(8));  // pack 9 is named as pack 8
  // A pack without any result row is hidden once titled; an unknown pack is not shown anew.
  info->SetUp(11, kLeague, &icon->transform(), false, -1);
  EXPECT_FALSE(info->gameObject()->activeSelf());
  EXPECT_EQ(info->packID, 11);
  info->SetUp(404, kLeague, &icon->transform(), false, -1);
  EXPECT_FALSE(info->gameObject()->activeSelf());
  RefCardPackResult row;
  row.normal_count = 3.9f;
  row.rare_count = 1.5f;
  row.unique_count = 0.7f;
  row.hero_count = 1.0f;
  EXPECT_EQ(UICardPackInfo::TotalcountCalculation(&row), 5);
  EXPECT_EQ(UICardPackInfo::TotalcountCalculation(nullptr), 0);
  EXPECT_EQ(UICardPackInfo::ChanceText(0.125f, 12), "12" + kSmallPercent);
  EXPECT_EQ(UICardPackInfo::ChanceText(0.375f, 12), "38" + kSmallPercent);
  EXPECT_EQ(UICardPackInfo::ChanceText(0.0099f, 12), "~1%");
}

TEST_F(CardPackInfoTest, ACashPackListsOnlyRowsWithBothBoundsAboveZero) {
  info->SetUp(5, 0, &icon->transform(), false, -1);
  ASSERT_TRUE(info->gameObject()->activeSelf());
  EXPECT_FALSE(info->tr_type_root[0]->activeSelf());
  EXPECT_TRUE(info->tr_type_root[1]->activeSelf());
  std::vector<std::string> shown;
  for (UIOpenCardPack_Item* row : info->list_info_item2()) {
    if (row->gameObject()->activeSelf()) shown.push_back(row->txt_reward_count->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"100~200", "x3"}));  // gold and normal; legend 0 to 1 is left out
  // The rows are made once and reused by index.
  info->SetUp(5, 0, &icon->transform(), false, -1);
  EXPECT_EQ(info->list_info_item2().size(), 2u);
}

TEST_F(CardPackInfoTest, TheFirstTouchArmsTheTooltipAndTheSecondClosesIt) {
  info->SetUp(2, kLeague, &icon->transform(), false, -1);
  UITouchManager::instance().AddObject(UITouchManager::touch_down, info->gameObject());
  EXPECT_FALSE(info->pick_check);
  ui.Tap(Vector2f{100, 100});
  EXPECT_TRUE(info->gameObject()->activeSelf());
  EXPECT_TRUE(info->pick_check);
  ui.Tap(Vector2f{100, 100});
  EXPECT_FALSE(info->gameObject()->activeSelf());
  EXPECT_TRUE(info->cardpack_info_list().empty());
  // Any other kind of touch only warns.
  info->SetUp(2, kLeague, &icon->transform(), false, -1);
  info->OnTouchEvent(UITouchManager::touch_up);
  EXPECT_TRUE(info->gameObject()->activeSelf());
  EXPECT_FALSE(info->pick_check);
}

TEST_F(CardPackInfoTest, TheBodyStaysInsideTheBoundAndTheMilestoneRootUnderItsCap) {
  // A target at the left edge: the body is pushed right until its left edge meets the bound's.
  icon->transform().SetLocalPosition({-520, 0, 0});
  info->SetUp(2, kLeague, &icon->transform(), false, -1);
  const auto body = info->rootBase->GetWorldCorners();
  const auto bound = info->rootBound->GetWorldCorners();
  EXPECT_NEAR(body[0].x, bound[0].x, 0.01f);
  EXPECT_NEAR(info->tip->position().x, icon->transform().position().x, 0.01f);  // the arrow still points at it
  icon->transform().SetLocalPosition({0, 400, 0});
  info->SetupByMilestone(2, kLeague, &icon->transform(), false, -1);
  EXPECT_FLOAT_EQ(info->rootTooltip->localPosition().y, 155.0f);
  // Hiding the target hides the tooltip at the next frame.
  icon->SetActive(false);
  Frames(1);
  EXPECT_FALSE(info->gameObject()->activeSelf());
}

TEST_F(CardPackInfoTest, AShopProductOpensTheTooltipOnItselfAndAPressOnItClosesIt) {
  PackageLobbyLink::Install();
  PackageHooks& hooks = PackageHooks::Get();
  ASSERT_TRUE(hooks.card_pack_tooltip_show && hooks.card_pack_tooltip_open_on && hooks.card_pack_tooltip_close);
  hooks.card_pack_tooltip_show(2, kLeague, &icon->transform());
  EXPECT_TRUE(info->gameObject()->activeSelf());
  EXPECT_EQ(info->target(), &icon->transform());
  EXPECT_TRUE(hooks.card_pack_tooltip_open_on(&icon->transform()));
  EXPECT_FALSE(hooks.card_pack_tooltip_open_on(&ui_root->transform()));
  hooks.card_pack_tooltip_close();
  EXPECT_FALSE(info->gameObject()->activeSelf());
  PackageLobbyLink::Uninstall();
}

}  // namespace
}  // namespace shoptest
