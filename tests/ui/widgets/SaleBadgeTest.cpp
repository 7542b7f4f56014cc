// The sale badge: the variant its text's first character picks, the
// regional edition's tenths of the price paid read the same on any device,
// and the shop's switch that turns special-sale discounts off.

#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/widgets/EngineFrameFixture.h"

namespace uitest {
namespace {

// Builds a UISaleItem by hand, one child object per variant with the text components that variant
// writes, then feeds it through Setup, Setup_ActiveIndex or SetupSpecialSaleCard and reads back
// the chosen variant, the texts and the active flags. The first two pick a variant by text or by
// index, while the third takes a plain number and also depends on a row of the shop configuration.
// The regional edition hook and the reference tables are shared state outside the badge, so they
// are reset after each test; otherwise one test's edition or switch would change what the next one
// reads.
class SaleBadgeTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    engine::GameObject* o = engine.CreateGameObject("Sale");
    badge = o->AddComponent<UISaleItem>();
    for (int i = 0; i < UISaleItem::kVariants; ++i) {
      // The roots have to exist before the texts, because the helper below parents each text to
      // the root of its variant.
      badge->tr_parent_root[static_cast<size_t>(i)] = engine.CreateGameObject("Root" + std::to_string(i), o);
    }
    const auto Text = [&](const char* name, int root) {
      return engine.CreateGameObject(name, badge->tr_parent_root[static_cast<size_t>(root)])->AddComponent<engine::Text>();
    };
    // As the tests read them, slot 0 is the number, 1 the percent sign, 2 the unit word beside it,
    // and 3 the same word in the regional edition.
    for (size_t i = 0; i < badge->txt_discount.size(); ++i) badge->txt_discount[i] = Text("Discount", 0);
    badge->txt_bonus = {Text("Bonus", 1), Text("BonusWord", 1)};
    badge->txt_worth = {Text("Worth", 2), Text("WorthWord", 2)};
    badge->txt_event = Text("Event", 3);
  }
  void TearDown() override {
    UISaleItem::regional_edition = nullptr;
    RefDataManager::Clear();
  }
  static void Regional(bool on) {
    // The flag is captured by value because the stored function is called after this one has
    // returned.
    UISaleItem::regional_edition = [on] { return on; };
  }
  bool Shown() const { return badge->gameObject()->activeSelf(); }
  std::string Number() const { return badge->txt_discount[0]->text(); }

  UISaleItem* badge = nullptr;
};

TEST_F(SaleBadgeTest, TheFirstCharacterPicksTheVariant) {
  badge->Setup("-20");
  EXPECT_EQ(badge->shown_variant(), UISaleItem::sale_index_off);
  EXPECT_EQ(Number(), "20");
  EXPECT_EQ(badge->txt_discount[1]->text(), "%");
  EXPECT_EQ(badge->txt_discount[2]->text(), StringManager::FindUIString("SHOP_ICON_SALE_UNIT"));
  EXPECT_FALSE(badge->txt_discount[3]->gameObject()->activeSelf());
  badge->Setup("+10");
  EXPECT_EQ(badge->shown_variant(), UISaleItem::sale_index_bonus);
  EXPECT_EQ(badge->txt_bonus[0]->text(), "+10%");
  EXPECT_FALSE(badge->tr_parent_root[0]->activeSelf());
  badge->Setup("*3");
  EXPECT_EQ(badge->shown_variant(), UISaleItem::sale_index_value);
  EXPECT_EQ(badge->txt_worth[0]->text(), "x3");
  EXPECT_TRUE(Shown());
  // A valid bonus is shown before each of these strings, so the hidden state checked must come
  // from the second call and not from an earlier one.
  for (const char* hidden : {"10", ""}) {
    SCOPED_TRACE(hidden);
    badge->Setup("+10");
    badge->Setup(hidden);
    EXPECT_FALSE(Shown());
  }
  badge->Setup_ActiveIndex(3, "SHOP_CARDPACK_DETAIL_BADGE_BOGO");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(badge->shown_variant(), UISaleItem::sale_index_event);
  EXPECT_EQ(badge->txt_event->text(), StringManager::FindUIString("SHOP_CARDPACK_DETAIL_BADGE_BOGO"));
  // kVariants is one past the last valid index; the badge hides for it.
  badge->Setup_ActiveIndex(UISaleItem::kVariants, "SHOP_CARDPACK_DETAIL_BADGE_BOGO");
  EXPECT_FALSE(Shown());
}

TEST_F(SaleBadgeTest, TheRegionalEditionShowsTheTenthsPaidReadTheSameEverywhere) {
  Regional(true);
  struct Case {
    const char* text;
    const char* shown;
  };
  // The number is (100 - discount) / 10 with at most one decimal: 20 gives 8, 12.5 gives 8.75 and
  // reads 8.8, 0 gives 10 and 100 gives 0.
  for (const Case& c : {Case{"-20", "8"}, Case{"-12.5", "8.8"}, Case{"-0", "10"}, Case{"-100", "0"}}) {
    SCOPED_TRACE(c.text);
    badge->Setup(c.text);
    EXPECT_EQ(Number(), c.shown);
    EXPECT_FALSE(badge->txt_discount[1]->gameObject()->activeSelf());
    EXPECT_EQ(badge->txt_discount[3]->text(), StringManager::FindUIString("SHOP_ICON_SALE_UNIT"));
  }
  // Not a number: an empty number and an error line; the badge stays.
  engine::LogCapture log;
  // A decimal comma is refused rather than read by the device's own number format, which could
  // turn the text into 12.5 or 125.
  badge->Setup("-12,5");
  EXPECT_EQ(Number(), "");
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "set sale TryParse fasle"));
}

TEST_F(SaleBadgeTest, SpecialSaleDiscountsFollowTheShopsSwitch) {
  // In float this product is about 30.000002, so the check on 30 also covers the rounding of the
  // shown number.
  badge->SetupSpecialSaleCard(0.3f * 100.0f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Number(), "30");
  badge->SetupSpecialSaleCard(12.5f);
  EXPECT_EQ(Number(), "12.5");
  // Zero hides the badge here, unlike the text "-0" above, which still shows a number.
  badge->SetupSpecialSaleCard(0.0f);
  EXPECT_FALSE(Shown());
  // The configuration row is found by the hash of its name, so the table is built with that hash
  // as the id and 0, the off state, as the value.
  const int32_t key = Util::MakeHashCode("display_sale_notice");
  reftest::LoadFresh({{"RefShopConfig", R"({"c":["id","value"],"r":[[)" + std::to_string(key) + ",0]]}"}});
  badge->SetupSpecialSaleCard(20.0f);
  EXPECT_FALSE(Shown());
  // A plain badge text ignores the switch.
  badge->Setup("-20");
  EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace uitest
