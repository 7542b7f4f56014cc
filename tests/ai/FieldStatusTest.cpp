// The computer's picture of the field, and its unit scores and counter
// ratios.
#include <algorithm>

#include "ai/AIFixture.h"
#include "ai/AIReference.h"
#include "match/cards/MatchCard_Hero.h"

namespace ai_test {
namespace {

// Checks the picture the computer keeps of the field, a grid of 3 by 4 analysis cells, and the
// counter ratio between two cards. Tests put actors on the field, call Process and then read the
// cells, the cell lists and the totals. The picture does not follow the field by itself, so
// Process has to come after the last change to an actor. The card given to Put decides the side an
// actor is filed under, which is why there are helpers for both decks. The ratio test at the end
// needs no match and works on bare cards and rows.
class FieldStatusTest : public AIFixture {
 public:
  void SetUp() override {
    AIFixture::SetUp();
    StartAI();
    status_ = &ai_->ai_field_status();
  }
  // The centre of analysis cell (x, y) as a field position.
  Vector2 Centre(int32_t x, int32_t y) { return status_->GetCell(x, y)->pos(); }
  MatchCard* PlayerCard(int32_t slot, int32_t ref_id) {
    return m().player()->card_deck()->AddDeck(slot, BattleCardItem(ref_id, 1, 0), false);
  }
  MatchCard* AICard(int32_t slot, int32_t ref_id) {
    return ai_->card_deck()->AddDeck(slot, BattleCardItem(ref_id, 1, 0), false);
  }
  // Points into the computer's brain, so it is valid only once StartAI has run.
  AIFieldStatus* status_ = nullptr;
};

TEST_F(FieldStatusTest, GridEdgesAndTruncation) {
  // The sample field is 362.4 x 561: cells of 120.8 x 140.25 from (-181.2, -280.5).
  EXPECT_FLOAT_EQ(status_->cell_size_x(), 362.4f / 3.0f);
  EXPECT_FLOAT_EQ(status_->pos_y(), -280.5f);
  struct Case {
    double x, y;
    int32_t key;
  };
  // The key is row * 3 + column, or -1 outside the grid. For (0, -1) the column is 181.2 / 120.8 =
  // 1.5, cut to 1, and the row is 279.5 / 140.25 = 1.99, cut to 1, giving 4. At (0, 0) the row is
  // exactly 2 and the key 7. The high edges are already outside, since 362.4 / 120.8 gives column
  // 3.
  for (Case c : {Case{-181.2, -280.5, 0}, Case{181.2, 0, -1}, Case{0, 280.5, -1}, Case{181.1, 280.4, 11},
                 // less than a cell outside the low edges still truncates to column or row 0
                 Case{-181.2 - 100.0, -280.5 - 100.0, 0}, Case{-181.2 - 121.0, 0, -1}, Case{0, -1, 4}, Case{0, 0, 7}}) {
    EXPECT_EQ(status_->GetKey(Vector2(IntFloat(c.x), IntFloat(c.y))), c.key) << c.x << "," << c.y;
  }
  // Columns run from 0 to 2 and rows from 0 to 3. Callers get a null pointer beyond that, so an
  // unchecked lookup must stay within these bounds.
  EXPECT_EQ(status_->GetCell(3, 0), nullptr);
  EXPECT_EQ(status_->GetCell(0, 4), nullptr);
  EXPECT_EQ(status_->GetCellFromPosition(Vector2(IntFloat(181.2), IntFloat::zero)), nullptr);
}

TEST_F(FieldStatusTest, DangerIsEnemyStrengthMinusTheComputersOwn) {
  MatchCard* hero_card = m().player()->card_deck()->hero();
  auto* target = Put<TestBuilding>(Row(5001, 1), Centre(0, 3) + Vector2(IntFloat(5), IntFloat(0)), AICard(3, 100));
  auto* hero = Put(Row(5002, 3), Centre(0, 3), hero_card);
  hero->set_attack_target(target);  // an attacking enemy shows itself through the fog
  Put(Row(5003, 2, 20), Centre(0, 3), AICard(0, 101));
  Put(Row(5004, 2, 20), Centre(2, 1), AICard(1, 102));
  status_->Process();
  AIFieldStatus_Cell* cell = status_->GetCell(0, 3);
  // The enemy hero brings 50 and the computer's unit in the same cell takes 20 away. The
  // computer's building standing there does not change the sum.
  EXPECT_EQ(cell->danger_score(), 50 - 20);
  EXPECT_TRUE(cell->enemy_target_our_building());
  EXPECT_EQ(cell->enemy_unit_types()[0], 1);  // the hero card counts at entry 0
  EXPECT_EQ(cell->ally_unit_types()[1], 1);   // slot 0 at entry 1
  EXPECT_TRUE(status_->enemy_target_our_building());
  EXPECT_TRUE(status_->enemy_unit_in_field());
  EXPECT_TRUE(status_->ally_unit_in_field());
  AIFieldStatus_Cell* ally_only = status_->GetCell(2, 1);
  // With no enemy present the score goes below zero, so negative danger marks a cell only the
  // computer holds.
  EXPECT_EQ(ally_only->danger_score(), -20);
  ASSERT_EQ(status_->enemy_unit_cell_list().size(), 1u);
  EXPECT_EQ(status_->enemy_unit_cell_list()[0], cell);
  // Cell (0, 3) also holds one of the computer's units but is missing here: a cell with an enemy
  // in it is listed on the enemy side only.
  ASSERT_EQ(status_->ally_unit_cell_list().size(), 1u);
  EXPECT_EQ(status_->ally_unit_cell_list()[0], ally_only);
  // The total is the net danger of the listed enemy cell, 50 - 20. It is neither the raw 50 nor
  // the 10 that would result from adding the -20 of cell (2, 1).
  EXPECT_EQ(status_->enemy_unit_total_score(), 30);
  EXPECT_EQ(ai_->TopDangerField(status_->enemy_unit_cell_list()), cell);
  EXPECT_EQ(status_->GetCell_EnemyUnitInField(), cell);
}

// The idle enemy attacks nothing and so stays hidden, unlike the hero in the test above. The dead
// actor is on the computer's own side, where fog plays no part, so only its death can keep it out.
TEST_F(FieldStatusTest, IdleEnemiesInTheFogAndDeadActorsAreLeftOut) {
  auto* idle = Put(Row(5010, 2, 20), Centre(1, 1), PlayerCard(0, 100));
  auto* dead = Put(Row(5011, 2, 20), Centre(1, 2), AICard(0, 100));
  dead->kill();
  status_->Process();
  EXPECT_TRUE(status_->GetCell(1, 1)->enemy_units().empty());
  EXPECT_TRUE(status_->GetCell(1, 2)->ally_units().empty());
  EXPECT_TRUE(status_->IsRevealedUnit(5010));  // seen counts before the fog
  // No enemy anywhere: cell 0, with its empty list.
  EXPECT_EQ(status_->GetCell_EnemyUnitInField(), &status_->cells()[0]);
  (void)idle;
}

TEST_F(FieldStatusTest, TowersAreDefenceBuildingsTheTownHallIsNot) {
  RefActor* tower_row = Row(10, 1);
  RefActor* hall_row = Row(1, 1);
  auto* tower = Put<TestBuilding>(tower_row, Centre(1, 0), PlayerCard(0, 10));
  auto* hall = Put<TestBuilding>(hall_row, Centre(2, 0), nullptr);
  // Both buildings get the same attack power, so power alone cannot be what makes the tower a
  // defence building and the hall an ordinary one.
  tower->set_attack_power(IntFloat(10));
  hall->set_attack_power(IntFloat(10));
  status_->Process();
  EXPECT_EQ(status_->GetCell(1, 0)->enemy_defense_buildings().size(), 1u);
  EXPECT_TRUE(status_->GetCell(2, 0)->enemy_defense_buildings().empty());
  EXPECT_EQ(status_->GetCell(2, 0)->enemy_buildings().size(), 1u);
  EXPECT_TRUE(status_->enemy_defense_building_in_field());
  // Two cells hold an enemy building, yet only one of them enters the list.
  EXPECT_EQ(status_->enemy_unit_cell_list().size(), 1u);
}

TEST_F(FieldStatusTest, UnrevealedEnemyCardsSkipTheSeerLockedAndSeenCards) {
  PlayerCard(0, 407)->UnlockNow();
  PlayerCard(1, 101)->UnlockNow();
  PlayerCard(2, 102)->UnlockNow();
  MatchCard* locked = PlayerCard(3, 104);
  locked->set_unlock_remain_frame(10);
  status_->Process();
  // Cards 101 and 102 are counted. Card 407 is left out although it is unlocked, and 104 because
  // it still has 10 frames to wait.
  EXPECT_EQ(status_->enemy_unrevealed_unit_count(), 2);
  // The actor's row id 101 is what marks the card in slot 1 as seen, not the card 100 it was put
  // down with. That leaves only 102 to count.
  Put(Row(101, 2, 20), Centre(1, 1), PlayerCard(4, 100));
  status_->Process();
  EXPECT_EQ(status_->enemy_unrevealed_unit_count(), 1);
}

TEST_F(FieldStatusTest, MinePositionsWithAMineOfEitherSideAreTaken) {
  // The first three positions are read by index below, so the test has to stop here if the sample
  // field offers too few.
  ASSERT_GE(status_->mine_position_list().size(), 6u);
  const DominationData& d = m().domination();
  IntVector2 first = status_->mine_position_list()[0];
  IntVector2 second = status_->mine_position_list()[1];
  IntVector2 third = status_->mine_position_list()[2];
  auto at = [&](IntVector2 c) { return d.MakeCellPosSnap(3, c); };
  TestMine* ally = Put<TestMine>(Row(3, 1), at(first), ai_->card_deck()->FindCard(3), first);
  TestMine* enemy = Put<TestMine>(Row(3, 1), at(second), m().player()->card_deck()->FindCard(3), second);
  // The camp stands exactly on the third mine position, so the position would be lost if any
  // building could take it.
  Put<TestBuilding>(Row(5, 1), at(third), ai_->card_deck()->FindCard(5), third);  // a camp is no mine
  ASSERT_NE(ally, nullptr);
  ASSERT_NE(enemy, nullptr);
  status_->Process();
  EXPECT_EQ(status_->ally_mine_count(), 1);
  EXPECT_EQ(status_->enemy_mine_count(), 1);
  EXPECT_EQ(status_->ally_camp_count(), 1);
  const auto& empty = status_->empty_mine_position_list();
  // One position goes to each side's mine, and the camp takes none.
  EXPECT_EQ(empty.size(), status_->mine_position_list().size() - 2);
  EXPECT_EQ(std::count(empty.begin(), empty.end(), first), 0);
  EXPECT_EQ(std::count(empty.begin(), empty.end(), third), 1);
  // Every empty position is either enhanced or normal, so the two partial lists must add up to the
  // full one.
  EXPECT_EQ(status_->empty_enhanced_mine_position_list().size() + status_->empty_normal_mine_position_list().size(),
            empty.size());
}

TEST_F(FieldStatusTest, RefreshesEveryFourFrames) {
  FrameTime::frame = 0;
  status_->Update();
  // Read after the update at frame 0, so the test counts refreshes from here and does not depend
  // on how many came before.
  int32_t r = status_->revision();
  for (int32_t f = 1; f <= 3; ++f) {
    FrameTime::frame = f;
    status_->Update();
  }
  // Frames 1 to 3 leave the picture as it is. Calling Process directly, as the other tests do,
  // does not wait for this interval.
  EXPECT_EQ(status_->revision(), r);
  FrameTime::frame = 4;
  status_->Update();
  EXPECT_EQ(status_->revision(), r + 1);
}

// A card whose row and strength the test sets.
class TestCard : public MatchCard {
 public:
  // The card has no deck behind it and only borrows the row, so the row must outlive the card.
  TestCard(const RefActor* row, double hp, double ap) : MatchCard(nullptr, 0, 0), hp_(hp), ap_(ap) { _ref_card = row; }
  IntFloat CalcHp() const override { return hp_; }
  IntFloat CalcAttackPower() const override { return ap_; }
  IntFloat hp_, ap_;
};

TEST(CounterRatioTest, Cases) {
  // Returns an owning pointer. The table below stores plain pointers to these rows, which stay
  // valid because the owners live until the test ends.
  auto row = [](double range, double area, bool air, bool hits_air, bool hits_ground, double cool = 1.0) {
    auto r = std::make_unique<RefActor>();
    r->attack_range = IntFloat(range);
    r->hit_effect_range = IntFloat(area);
    r->is_air_unit = air;
    r->can_attack_air_unit = hits_air;
    r->can_attack_ground_unit = hits_ground;
    r->attack_cool_time = IntFloat(cool);
    r->ai_type = 1;
    return r;
  };
  auto ranged_area = row(4, 1, false, false, true);
  auto ground = row(0, 0, false, false, true);
  auto air_defender = row(0, 0, true, false, true);
  auto melee_no_air = row(0, 0, false, false, true);
  auto air_area = row(0, 1, true, false, true);
  // Holds the same values as ground but is a separate row. That is how "melee even" reaches the
  // strength comparison and gives 90, while "same row" expects 100 even though its attacker has 1
  // hit point and no power.
  auto melee = row(0, 0, false, false, true, 1.0);
  struct Case {
    const char* name;
    const RefActor* d;
    double hpD, apD;
    const RefActor* a;
    double hpA, apA;
    int32_t expected;
  };
  for (const Case& c : std::vector<Case>{
           {"same row", ground.get(), 10, 10, ground.get(), 1, 0, 100},
           {"ground only against air", air_defender.get(), 10, 10, ground.get(), 100, 100, 0},
           {"two hits survived exactly", ranged_area.get(), 10, 10, ground.get(), 20, 5, 130},
           {"air area attacker with the bonus", melee_no_air.get(), 20, 5, air_area.get(), 30, 10, 180},
           {"melee even", melee.get(), 100, 10, ground.get(), 100, 10, 90},
           {"melee attacker without power", melee.get(), 100, 10, ground.get(), 100, 0, 10 + 110},
       }) {
    TestCard d(c.d, c.hpD, c.apD);
    TestCard a(c.a, c.hpA, c.apA);
    // The order of the arguments matters: the ratio judges a against d. In the second case a
    // cannot hit air units and d is one, so the result is 0 in spite of a's 100 hit points and 100
    // power.
    EXPECT_EQ(AIReference::CalcCounterRatio(d, a), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace ai_test
