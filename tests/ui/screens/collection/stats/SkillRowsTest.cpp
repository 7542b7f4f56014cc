// The tooltip rows of skills: a hero's active skill (its order, the tier
// values read at the shown card's level, the summons left out when their
// rows are missing), a unit's own skill read from its own tier's power row,
// and the two match skills.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/util/Util.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefHeroSkill.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/screens/collection/stats/CardStatBuilder.h"
#include "userdata/cards/CardItem.h"

namespace {

using json = nlohmann::ordered_json;
using StatType = CardStat::StatType;

// Joins the data directory and the path with nothing between them, so callers start the path with
// a slash.
std::string Data(const std::string& path) { return uitest::ReadFile(std::string(PROJECT_DATA_DIR) + path); }

// Labels read as their keys, so a row shows which label it took.
std::string Strings() {
  // A reference table is an object with the column names under "c" and the rows under "r", and
  // every row lists its values in the column order.
  json table = {{"c", {"id", "category", "ko", "en"}}, {"r", json::array()}};
  const auto add = [&table](std::string_view key, std::string_view text) {
    // Rows are keyed by the hash of the string's key, not by the key itself. The same text fills
    // the ko and en columns, so the expected values hold whichever of the two is read.
    table["r"].push_back({Util::MakeHashCode(key), "test", text, text});
  };
  // These four need real texts, because their wording ends up in the values: "{0}s" with 22 gives
  // the "22s" expected below.
  add("TIME_STRING_SECOND", "{0}s");
  add("CARD_VALUE_HP_HEALING_DESC", "{0} a second");
  add("CARD_VALUE_TARGET_G&A", "all");
  add("CARD_TYPE_HERO", "heroes");
  for (const char* key : {"CARD_INFO_COOLTIME", "CARD_INFO_CHARGE_TIME", "CARD_INFO_DURATION", "CARD_INFO_RADIUS",
                          "CARD_INFO_RANGE", "CARD_VALUE_RETENTION", "CARD_VALUE_HEAL_PER", "CARD_VALUE_DAMAGE_RATE",
                          "CARD_INFO_TARGET", "CARD_VALUE_WIDTH", "CARD_VALUE_ATTACK_COUNT", "CARD_INFO_CHARGE",
                          "CARD_INFO_HEALTH_HERO", "CARD_VALUE_RECALL_FEE", "CARD_VALUE_AMP", "CARD_TIME_AMP",
                          "CARD_INFO_ORIGINAL_DAMAGE", "CARD_INFO_MID_RANGE_DAMAGE", "CARD_INFO_LONG_RANGE_DAMAGE",
                          "CARD_VALUE_BUFF_ATTACK_SPEED", "CARD_INFO_RANGE_WOOD", "CARD_INFO_HEALTH_UNIT"}) {
    // A label missing from this list would not read as its key, so a new label in an expectation
    // needs an entry here too.
    add(key, key);
  }
  return table.dump();
}

// Loads the tables the builder reads and turns built rows into plain strings. The tables sit in
// the shared RefDataManager, so they are loaded before each test and cleared after it. A test that
// needs other actors calls Load again with its own edited table.
class SkillRowsTest : public testing::Test {
 protected:
  void SetUp() override { Load(json::parse(Data("/refdata/RefActor.json"))); }
  void TearDown() override { RefDataManager::Clear(); }
  // Takes the actors as parsed JSON so that a test can remove rows first; the other tables are the
  // project's own, apart from the strings made above.
  static void Load(const json& actors) {
    reftest::LoadFresh({{"RefActor", actors.dump()},
                        {"RefActorBasePower", Data("/refdata/RefActorBasePower.json")},
                        {"RefHeroSkill", Data("/refdata/RefHeroSkill.json")},
                        {"RefUIString", Strings()},
                        {"RefMatchConfig", Data("/refdata/RefMatchConfig.json")},
                        {"RefActorLevelConfig", Data("/refdata/RefActorLevelConfig.json")}});
  }
  // "label=value" per row, in order.
  static std::vector<std::string> Text(const std::vector<CardStat>& rows) {
    std::vector<std::string> out;
    for (const CardStat& r : rows) out.push_back(r.name + "=" + r.value);
    return out;
  }
  // Looks the skill up under (id, 2, 1) whatever the shown level is, so a change of shown_level
  // alone shows what the builder derives from the level. A missing skill fails the test and
  // returns an empty list, so check the size before indexing.
  static std::vector<CardStat> Hero(int32_t id, int32_t shown_level) {
    std::vector<CardStat> rows;
    const RefHeroSkill* skill = RefRows::Probe<RefHeroSkill>(RefHeroSkill::MakeKey(id, 2, 1));
    EXPECT_NE(skill, nullptr) << id;
    if (skill != nullptr) CardStatBuilder::BuildHeroSkill(*skill, shown_level, rows);
    return rows;
  }
  // Sets the id and the level and leaves the other fields at their defaults.
  static CardItem Card(int32_t id, int32_t level) {
    CardItem card;
    card.ref_id = id;
    card.level = level;
    return card;
  }
};

// Compares whole lists, so a row that is missing, added or out of order fails, and the label shows
// which one. The numbers come from the project's tables and change with them.
TEST_F(SkillRowsTest, HeroSkillsComeInTheirOrderWithTheirPrintedValues) {
  struct Case {
    int32_t hero;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {1000, {"CARD_INFO_COOLTIME=22s", "CARD_INFO_DURATION=1s", "CARD_VALUE_BUFF_ATTACK_SPEED=500%"}},
      // 1.5 x 3 = 450 %; the radius keeps one decimal.
      {1001, {"CARD_INFO_COOLTIME=24s", "CARD_INFO_RANGE=5", "CARD_INFO_RADIUS=1.0", "CARD_VALUE_DAMAGE_RATE=450%"}},
      // Range is always 99, whatever the row holds.
      {1008, {"CARD_INFO_RANGE=99", "CARD_VALUE_DAMAGE_RATE=150%", "CARD_INFO_TARGET=all", "CARD_VALUE_WIDTH=1",
              "CARD_VALUE_ATTACK_COUNT=5"}},
  };
  for (const Case& c : cases) {
    // Names the hero in the failure message, since the cases share one expectation.
    SCOPED_TRACE(c.hero);
    EXPECT_EQ(Text(Hero(c.hero, 1)), c.rows);
  }
}

// Works the expected text out from the power rows instead of fixing numbers, so it follows changes
// of the hit points in the data. The factor itself is fixed: 0.5 / 10 = 0.05.
TEST_F(SkillRowsTest, TierValuesAreTheHerosHitPointsAtTheShownLevelScaledForItsSkill) {
  // 1005 heals hp x 0.5 / 10 a second at each tier.
  const std::vector<CardStat> rows = Hero(1005, 1);
  // Stops the test here if the list is short, because the fourth row is read below.
  ASSERT_EQ(rows.size(), 4u);
  std::array<const RefActorBasePower*, 3> tiers{};
  // Fills one pointer per tier for level 1, the same level that Hero was asked for.
  RefActorBasePower::GetTiered(*RefDataManager::GetRefData<RefActor>(1005), 1, tiers);
  std::string expected;
  for (const RefActorBasePower* p : tiers) {
    ASSERT_NE(p, nullptr);
    // The coloured slash goes between two tiers, so it is skipped before the first value; three
    // tiers give two slashes.
    if (!expected.empty()) expected += "<color=#FFAF47FF>/</color>";
    // lround takes halves away from zero: 1010 hit points x 0.05 = 50.5 prints as 51, where a
    // plain cast would give 50.
    expected += std::to_string(static_cast<int>(std::lround(static_cast<float>(p->hp) * 0.05f)));
  }
  EXPECT_EQ(rows[3].value, expected);
  EXPECT_EQ(rows[3].stat_type, StatType::Stat_Heal);
  EXPECT_NE(Hero(1005, 5)[3].value, rows[3].value) << "read at the shown card's level";
}

TEST_F(SkillRowsTest, ASummonedActorWithoutItsRowLeavesOnlyItsOwnRowsOut) {
  // Both counts are taken from the full table, before it is loaded again without the two actors.
  const size_t with_wood_man = Hero(1006, 1).size();
  const size_t with_scarecrow = Hero(1009, 1).size();
  json actors = json::parse(Data("/refdata/RefActor.json"));
  auto& rows = actors["r"];
  // Runs from the back, because erasing a row shifts the ones after it, and those have been
  // visited already. The test comes before the decrement, so index 0 is still handled and the
  // unsigned counter is not used after it wraps.
  for (size_t i = rows.size(); i-- > 0;) {
    // The first column is the actor's id.
    if (rows[i][0] == 1106 || rows[i][0] == 110) rows.erase(i);
  }
  // The edit above changed a local copy; the builder sees it once the tables are loaded again.
  Load(actors);
  const std::vector<CardStat> ruziv = Hero(1006, 1);
  // The skill's own charge time, charges and range stay, so a missing actor does not empty the
  // list.
  EXPECT_EQ(Text(ruziv), (std::vector<std::string>{"CARD_INFO_CHARGE_TIME=16s", "CARD_INFO_CHARGE=2", "CARD_INFO_RANGE_WOOD=2"}));
  EXPECT_GT(with_wood_man, ruziv.size());
  EXPECT_EQ(Hero(1009, 1).size(), with_scarecrow - 1) << "only the scarecrow's hit points go";
}

TEST_F(SkillRowsTest, UnitSkillsReadTheirOwnTiersPowerRowAndAnUnlistedUnitHasNone) {
  std::vector<CardStat> rows;
  // Card 30 is expected to give two rows, and 310 below three, so the set of rows depends on the
  // unit.
  CardStatBuilder::BuildActorSkill(Card(30, 1), rows);
  EXPECT_EQ(Text(rows), (std::vector<std::string>{"CARD_VALUE_AMP=150%", "CARD_TIME_AMP=1.0s"}));
  rows.clear();
  CardStatBuilder::BuildActorSkill(Card(310, 1), rows);
  EXPECT_EQ(Text(rows), (std::vector<std::string>{"CARD_INFO_ORIGINAL_DAMAGE=100%", "CARD_INFO_MID_RANGE_DAMAGE=80%",
                                                  "CARD_INFO_LONG_RANGE_DAMAGE=60%"}));
  // The vector is shared by the three builds, so it is emptied to compare one card's rows at a
  // time.
  rows.clear();
  // 1106 has an actor row in the full table but no skill rows, and the result is an empty list,
  // not a failure.
  CardStatBuilder::BuildActorSkill(Card(1106, 1), rows);
  EXPECT_TRUE(rows.empty());
}

TEST_F(SkillRowsTest, TheRecallShowsTheKeyZeroCoolTimeAndTheConfiguredFee) {
  std::vector<CardStat> rows;
  // The recall is named by the builder's own constant, while the other two match skills are given
  // by their ids.
  CardStatBuilder::BuildMatchSkill(Card(CardStatBuilder::kRecallSkill, 1), rows);
  EXPECT_EQ(Text(rows), (std::vector<std::string>{"CARD_INFO_COOLTIME=3s", "CARD_VALUE_RECALL_FEE=50%"}));
  EXPECT_EQ(rows[1].stat_type, StatType::Stat_ManaGen);
  rows.clear();
  CardStatBuilder::BuildMatchSkill(Card(407, 1), rows);
  EXPECT_EQ(Text(rows), (std::vector<std::string>{"CARD_INFO_COOLTIME=30s", "CARD_INFO_RADIUS=4"}));
  rows.clear();
  // A card that is neither of the two adds nothing.
  CardStatBuilder::BuildMatchSkill(Card(400, 1), rows);
  EXPECT_TRUE(rows.empty());
}

}  // namespace
