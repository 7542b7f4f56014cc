// How one stat row lays its value out by its kind: a cost with or without a
// time, a gain in green, a mana value kept whole, the font of three-tier
// values; and the value parts read the same in every language.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/screens/collection/stats/StatSamples.h"
#include "ui/screens/collection/stats/StatText.h"
#include "ui/screens/collection/stats/UICardStat.h"
#include "ui/screens/collection/stats/UICardStatSlot.h"

namespace {

using StatType = CardStat::StatType;

// Lays out one stat row at a time in a real list, so the tests see the row as the list makes it.
// The list is built on first use and then kept for the rest of the test.
class UICardStatSlotTest : public uitest::PopupTest {
 protected:
  // Empties the list before adding, so the last row is the new one. A row from an earlier call has
  // left the list by then: finish reading it before calling again.
  UICardStatSlot& Row(const std::string& value, StatType type) {
    if (list_ == nullptr) list_ = StatSamples::BuildStatList(ui_root, {0, 0}, {600, 300});
    list_->RemoveAll();
    list_->AddStat("label", value, type);
    return *list_->stat_list().back();
  }
  // Formats the expected time through the same string entry as the game, so the tests don't depend
  // on its wording.
  static std::string Seconds(const std::string& n) {
    return StringManager::Format(StringManager::FindUIString("TIME_STRING_SECOND"), {n});
  }
  UICardStat* list_ = nullptr;
};

TEST_F(UICardStatSlotTest, ACostWithoutATimeShowsTheManaIconAndWithOneTheTimeGroup) {
  // The value is "cost:time". A time of 0 counts as no time, so the cost goes to the plain value
  // text beside the icon.
  UICardStatSlot& free = Row("12:0", StatType::Stat_JoinBattle);
  EXPECT_TRUE(free.value_mana_icon->gameObject()->activeSelf());
  EXPECT_FALSE(free.tr_resource->activeSelf());
  EXPECT_EQ(free.stat_value->text(), "12");
  // With a time of 5 the plain value is hidden, and cost and time go to two texts of their own.
  UICardStatSlot& timed = Row("12:5", StatType::Stat_DeployBattle);
  EXPECT_TRUE(timed.tr_resource->activeSelf());
  EXPECT_FALSE(timed.stat_value->gameObject()->activeSelf());
  EXPECT_EQ(timed.stat_mana->text(), "12");
  EXPECT_EQ(timed.stat_time->text(), Seconds("5"));
}

TEST_F(UICardStatSlotTest, AGainIsGreenAThirdPartIsDroppedAndAManaValueStaysWhole) {
  struct Case {
    std::string value;
    StatType type;
    std::string shown;
  };
  // A plus sign splits base and gain: "150+20" becomes 150 and a green +20. Three parts leave just
  // the first. A mana value such as "+0.5" starts with the sign, so splitting it would leave an
  // empty base.
  for (const Case& c : {Case{"150+20", StatType::Stat_HP, "150<color=#53E859FF>+20</color>"},
                        Case{"150", StatType::Stat_HP, "150"},
                        Case{"1+2+3", StatType::Stat_Attack, "1"},
                        Case{"+0.5", StatType::Stat_ManaGen, "+0.5"}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Row(c.value, c.type).stat_value->text(), c.shown);
  }
}

TEST_F(UICardStatSlotTest, ThreeTierValuesUseTheSmallerFontAndTheLabelItsColour) {
  // The value holds the same coloured slashes that the three-tier rows are built with, here twice
  // for three tiers.
  UICardStatSlot& tiers = Row("1<color=#FFAF47FF>/</color>2<color=#FFAF47FF>/</color>3", StatType::Stat_HP);
  EXPECT_EQ(tiers.stat_value->fontSize(), 15);
  EXPECT_EQ(tiers.stat_name->text(), "<color=#584636FF>label</color>");
  EXPECT_EQ(Row("150", StatType::Stat_HP).stat_value->fontSize(), 17);
}

TEST_F(UICardStatSlotTest, TownHallUpgradesAndTierRowsSplitTheirParts) {
  UICardStatSlot& upgrade = Row("30:20", StatType::Stat_TierUpgrade2);
  EXPECT_TRUE(upgrade.tr_tier_upgrade->activeSelf());
  EXPECT_EQ(upgrade.stat_tier_upgrade_unlock_count->text(), "30");
  EXPECT_EQ(upgrade.stat_tier_upgrade_unlock_time->text(), Seconds("20"));
  // A tier row has three parts, condition, cost and time: here "cond", 0 and 8.
  UICardStatSlot& tier = Row("cond:0:8", StatType::Stat_Tier2);
  EXPECT_FALSE(tier.stat_mana->gameObject()->activeSelf());  // a zero cost is hidden
  EXPECT_EQ(tier.stat_time->text(), Seconds("8"));
}

// Needs no fixture, since both functions work on plain text. A leading plus and spaces around the
// number are accepted; a decimal comma, letters and an empty text give no value.
TEST(StatTextTest, PartsReadInTheInvariantFormAndNonNumbersReadAsNone) {
  EXPECT_EQ(StatText::Number("0.5"), 0.5);
  EXPECT_EQ(StatText::Number("+2"), 2.0);
  EXPECT_EQ(StatText::Number(" 0 "), 0.0);
  EXPECT_FALSE(StatText::Number("0,5").has_value());
  EXPECT_FALSE(StatText::Number("abc").has_value());
  EXPECT_FALSE(StatText::Number("").has_value());
  // A trailing separator yields an empty last part, so the number of parts is one more than the
  // number of separators.
  EXPECT_EQ(StatText::Split("a:b:", ':'), (std::vector<std::string>{"a", "b", ""}));
}

}  // namespace
