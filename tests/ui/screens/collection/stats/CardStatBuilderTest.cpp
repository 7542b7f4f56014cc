// The stat rows of a card: which rows a unit, a hero and the castle cards
// get, in which order, and how their values are printed; the upgrade
// preview's next-level gains.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "refdata/RefDataManager.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/screens/collection/stats/CardStatBuilder.h"

namespace {

using json = nlohmann::ordered_json;
using StatType = CardStat::StatType;

// Checks the stat rows that CardStatBuilder makes from the project's own data tables. A test may
// first change single fields in the parsed actor and power tables, then calls Load to hand them to
// RefDataManager, and only then builds rows by actor id and level. Row order is compared through
// the list of types, single values through a lookup by type.
std::string Data(const std::string& path) { return uitest::ReadFile(std::string(PROJECT_DATA_DIR) + path); }
std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }

// Each test parses its own copies of the two editable tables, so changes never reach the next
// test. The loaded tables are shared through RefDataManager's static interface, which is why
// TearDown clears them.
class CardStatBuilderTest : public testing::Test {
 protected:
  void SetUp() override {
    actors_ = json::parse(Data("/refdata/RefActor.json"));
    powers_ = json::parse(Data("/refdata/RefActorBasePower.json"));
  }
  void TearDown() override { RefDataManager::Clear(); }

  // Changes one field of the actor row `id` (before Load).
  void SetActor(int id, const std::string& field, const json& value) { Set(actors_, id, field, value); }
  // Changes one field of every power row of `id`.
  void SetPower(int id, const std::string& field, const json& value) { Set(powers_, id, field, value); }
  // Passes on the tables as text at this moment, so a field changed later has no effect until Load
  // runs again. The loops over cases rely on that: they change a field, load and build once per
  // case.
  void Load() {
    reftest::LoadFresh({{"RefActor", actors_.dump()},
                        {"RefActorBasePower", powers_.dump()},
                        {"RefUIString", Data("/refdata/RefUIString.json")},
                        {"RefString", Data("/refdata/RefString.json")},
                        {"RefMatchConfig", Data("/refdata/RefMatchConfig.json")},
                        {"RefActorUpgrade", Data("/refdata/RefActorUpgrade.json")},
                        {"RefActorLevelConfig", Data("/refdata/RefActorLevelConfig.json")}});
  }
  // Needs Load to have run and an actor row for the id, because the result of the lookup is
  // dereferenced at once. The level may lack a power row.
  static std::vector<CardStat> Rows(int id, int level, bool upgrade = false) {
    std::vector<CardStat> rows;
    CardStatBuilder::Build(*RefDataManager::GetRefData<RefActor>(id), level, rows, upgrade);
    return rows;
  }
  static std::vector<StatType> Types(const std::vector<CardStat>& rows) {
    std::vector<StatType> out;
    for (const CardStat& r : rows) out.push_back(r.stat_type);
    return out;
  }
  // Returns the first row of the type, or null if there is none. The pointer goes into the
  // caller's vector, so that vector has to be kept in a variable while the row is used. For types
  // that occur twice, such as the mine's Stat_ManaGen, only the first is found.
  static const CardStat* Find(const std::vector<CardStat>& rows, StatType t) {
    for (const CardStat& r : rows) {
      if (r.stat_type == t) return &r;
    }
    return nullptr;
  }

 private:
  // A table holds its column names under "c" and its rows under "r", so the field name is first
  // turned into a position. An unknown field fails the test and leaves the table as it was.
  static void Set(json& table, int id, const std::string& field, const json& value) {
    const auto& columns = table["c"];
    size_t col = 0;
    while (col < columns.size() && columns[col] != field) ++col;
    ASSERT_LT(col, columns.size()) << field;
    // There is no stop at the first match, because the power table can hold several rows for one
    // id, one per level.
    for (auto& row : table["r"]) {
      if (row[0] == id) row[col] = value;
    }
  }
  json actors_;
  json powers_;
};

TEST_F(CardStatBuilderTest, MoveSpeedFallsIntoItsClassWithEqualValuesInTheLowerOne) {
  // The values sit on both sides of the limits: 1.41 is still class 1 and 1.42 already class 2,
  // 2.61 is still class 4 and 2.62 class 5.
  const std::vector<std::pair<double, std::string>> cases = {
      {1.41, "CARD_VALUE_SPEED_1"}, {1.42, "CARD_VALUE_SPEED_2"}, {1.81, "CARD_VALUE_SPEED_2"},
      {2.61, "CARD_VALUE_SPEED_4"}, {2.62, "CARD_VALUE_SPEED_5"}};
  for (const auto& [speed, key] : cases) {
    SCOPED_TRACE(speed);
    SetActor(101, "move_speed", speed);
    Load();
    const std::vector<CardStat> rows = Rows(101, 1);
    const CardStat* row = Find(rows, StatType::Stat_MoveSpeed);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value, Ui(key));
  }
}

TEST_F(CardStatBuilderTest, CoolTimeIsShownInTenthsRoundedHalfToEven) {
  // 1.25 is the telling case: it lies exactly between 1.2 and 1.3 and goes to the even tenth,
  // where rounding half up would give 1.3. 1.35 becomes 1.4 under either rule.
  for (const auto& [cool, text] : std::vector<std::pair<double, std::string>>{{1.25, "1.2"}, {1.35, "1.4"}, {0.5, "0.5"}}) {
    SCOPED_TRACE(cool);
    SetActor(101, "attack_cool_time", cool);
    Load();
    const std::vector<CardStat> rows = Rows(101, 1);
    const CardStat* row = Find(rows, StatType::Stat_AttackSpeed);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value, text);
  }
}

TEST_F(CardStatBuilderTest, RangeIsMeleeAtZeroAndAMinimumToMaximumWithANoAttackRange) {
  SetActor(101, "attack_range", 0.0);
  SetActor(102, "none_attack_range", 2.0);
  SetActor(102, "attack_range", 6.0);
  Load();
  const std::vector<CardStat> melee = Rows(101, 1);
  const std::vector<CardStat> ranged = Rows(102, 1);
  EXPECT_EQ(Find(melee, StatType::Stat_AttackRange)->value, Ui("CARD_VALUE_RANGE_MELEE"));
  EXPECT_EQ(Find(ranged, StatType::Stat_AttackRange)->value, "2~6");
}

TEST_F(CardStatBuilderTest, AUnitWithoutAttackShowsOnlyJoinHitPointsDeploySpeedAndTransport) {
  // Zero power removes six rows that the armed unit has: attack, population, attack speed, target,
  // range and damage type. Move speed stays.
  SetPower(101, "attack_power", 0.0);
  SetActor(101, "transport_actor_id", 102);
  SetActor(101, "transport_actor_count", 3);
  Load();
  const std::vector<CardStat> rows = Rows(101, 1);
  EXPECT_EQ(Types(rows), (std::vector<StatType>{StatType::Stat_JoinBattle, StatType::Stat_HP, StatType::Stat_DeployBattle,
                                                 StatType::Stat_MoveSpeed, StatType::Stat_TransportUnit,
                                                 StatType::Stat_TransportUnitCount}));
  EXPECT_EQ(rows[0].value, "15:6");
  EXPECT_EQ(rows[2].name, Ui("CARD_INFO_DEPLOY"));
  EXPECT_EQ(rows[4].value, StringManager::GetName(102));
  EXPECT_EQ(rows[5].value, "3");
}

TEST_F(CardStatBuilderTest, AnArmedUnitGetsItsRowsInOrder) {
  Load();
  EXPECT_EQ(Types(Rows(101, 1)),
            (std::vector<StatType>{StatType::Stat_JoinBattle, StatType::Stat_HP, StatType::Stat_DeployBattle,
                                   StatType::Stat_Attack, StatType::Stat_Population, StatType::Stat_AttackSpeed,
                                   StatType::Stat_Target, StatType::Stat_AttackRange, StatType::Stat_DamageType,
                                   StatType::Stat_MoveSpeed}));
}

TEST_F(CardStatBuilderTest, TheCastleCardsHaveTheirOwnOrders) {
  Load();
  EXPECT_EQ(Types(Rows(1, 3)),
            (std::vector<StatType>{StatType::Stat_HP, StatType::Stat_Attack, StatType::Stat_Target,
                                   StatType::Stat_AttackSpeed, StatType::Stat_DamageType, StatType::Stat_AttackRange,
                                   StatType::Stat_TierUpgrade2, StatType::Stat_TierUpgrade3, StatType::Stat_MaxPopulate}));
  const std::vector<CardStat> mine = Rows(3, 1);
  // The same type is expected twice, since the mine has two separate mana rows.
  EXPECT_EQ(Types(mine), (std::vector<StatType>{StatType::Stat_HP, StatType::Stat_DeployBattle, StatType::Stat_ManaGen,
                                                 StatType::Stat_ManaGen}));
  EXPECT_EQ(mine[1].name, Ui("CARD_INFO_BUILD"));  // ids up to 30 are built
  EXPECT_EQ(Types(Rows(5, 1)), (std::vector<StatType>{StatType::Stat_HP, StatType::Stat_DeployBattle,
                                                       StatType::Stat_IncPopulate, StatType::Stat_MaxPopulate}));
}

TEST_F(CardStatBuilderTest, AHeroShowsItsThreeTierValuesAndNoDeployRowWithoutTraining) {
  Load();
  const std::vector<CardStat> rows = Rows(1008, 1);
  const CardStat* hp = Find(rows, StatType::Stat_HP);
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->name, Ui("CARD_INFO_HEALTH_HERO"));
  // Three tier values are joined by two of these coloured slashes, so counting the separators
  // checks the number of values without fixing the numbers themselves.
  const std::string slash = "<color=#FFAF47FF>/</color>";
  size_t slashes = 0;
  // Each search starts one character after the last hit, so no slash is counted twice, and the
  // loop ends when find reports no further one.
  for (size_t at = hp->value.find(slash); at != std::string::npos; at = hp->value.find(slash, at + 1)) ++slashes;
  EXPECT_EQ(slashes, 2u) << hp->value;
  EXPECT_EQ(Find(rows, StatType::Stat_Attack)->name, Ui("CARD_INFO_DAMAGE_HERO"));
  EXPECT_EQ(Find(rows, StatType::Stat_DeployBattle), nullptr);
}

TEST_F(CardStatBuilderTest, TheUpgradePreviewShowsGainsBelowTheMaximumAndNoneAtIt) {
  Load();
  const std::vector<CardStat> rows = Rows(101, 1, true);
  // Stops here if rows are missing, because the checks below index the list directly.
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0].stat_type, StatType::Stat_HP);
  EXPECT_NE(rows[0].value.find('+'), std::string::npos) << rows[0].value;
  EXPECT_EQ(rows[1].stat_type, StatType::Stat_Attack);
  EXPECT_EQ(rows.back().stat_type, StatType::Stat_CastleExp);
  EXPECT_EQ(rows.back().value, "0+9");  // no player: experience 0; rarity 1 level 2 gives 9
  // Level 13 is this card's maximum: the hit points are still listed, but without a plus sign and
  // gain.
  const std::vector<CardStat> top = Rows(101, 13, true);
  ASSERT_FALSE(top.empty());
  EXPECT_EQ(top[0].value.find('+'), std::string::npos) << top[0].value;
}

TEST_F(CardStatBuilderTest, AMissingPowerRowLeavesOutOnlyItsRows) {
  Load();
  // Hit points and attack depend on a power row for the level. Join and move speed do not, so they
  // remain.
  const std::vector<CardStat> rows = Rows(101, 40);  // no power row at level 40
  EXPECT_EQ(Find(rows, StatType::Stat_HP), nullptr);
  EXPECT_EQ(Find(rows, StatType::Stat_Attack), nullptr);
  EXPECT_NE(Find(rows, StatType::Stat_JoinBattle), nullptr);
  EXPECT_NE(Find(rows, StatType::Stat_MoveSpeed), nullptr);
}

}  // namespace

namespace {

TEST_F(CardStatBuilderTest, ASpellInterleavesItsTwoColumnsAndOnlyTheLastHasNoRadius) {
  Load();
  const std::vector<CardStat> fireball = Rows(400, 1);
  // Left: join, target, damage type; right: deploy-hit, attack, cool time, radius.
  EXPECT_EQ(Types(fireball), (std::vector<StatType>{StatType::Stat_JoinBattle, StatType::Stat_DeployBattle,
                                                     StatType::Stat_Target, StatType::Stat_Attack,
                                                     StatType::Stat_DamageType, StatType::Stat_AttackSpeed,
                                                     StatType::Stat_HitEffectRange}));
  EXPECT_EQ(fireball[1].name, Ui("CARD_INFO_DEPLOY_SPELL_HIT"));
  // This spell has no radius row but keeps its cool time, so the right column is only shorter at
  // its end.
  const std::vector<CardStat> other = Rows(408, 1);
  EXPECT_EQ(Find(other, StatType::Stat_HitEffectRange), nullptr);
  EXPECT_NE(Find(other, StatType::Stat_AttackSpeed), nullptr);
}

}  // namespace
