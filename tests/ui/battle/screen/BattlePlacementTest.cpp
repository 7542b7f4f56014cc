// The battle screen's placement rules on the sample match's grid: which
// cards may be picked up, where footprints may stand (the grid's edge, the
// fog, wall ends, mine fields), the nearest-cell search and its ties, the
// drop ship's start row and the mine-slot hint.

#include <vector>

#include "match/cards/MatchCard_Hero.h"
#include "match/fog/MatchFog.h"
#include "match/territory/DominationCell.h"
#include "refdata/constants/Const.h"
#include "ui/battle/territory/DominationMinePosition.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

class BattlePlacementTest : public BattleFixture {
 protected:
  UIBattle& battle() { return *screen.battle; }
  DominationCell& At(int32_t x, int32_t y) { return *grid().GetCell(x, y); }
  // Makes the card the one being placed: a press on the field, lifted on a control.
  void Hold(MatchCard& card) {
    SelectCard(card);
    engine::Input& input = match->engine().input();
    input.BeginTouch(1, CellOnScreen(home));
    ui->Step();
    input.MoveTouch(1, ui->Centre(*Control()));
    ui->Step();
    input.EndTouch(1);
    ui->Step();
  }
  MatchCard Make(int32_t id) { return MatchCard(player().card_deck(), -1, id, 1); }
  // Every fog mask of the player's team open (0) or hidden (15), until the
  // fog's next rebuild.
  void SetFog(uint8_t value) {
    MatchFog_Player& masks = MatchManager::instance()->match_fog().getPlayerData(player().team_type());
    for (std::vector<uint8_t>* m : {&masks.fog_data, &masks.fog_data_for_building, &masks.fog_data_for_unit}) {
      m->assign(m->size(), value);
    }
  }
  // An open stretch between the two sides.
  static constexpr IntVector2 kOpen{12, 12};
};

TEST_F(BattlePlacementTest, WhichCardsMayBePickedUp) {
  player().SetCurrentTier(0);  // below every structure's tier
  MatchCard spell = Make(400), locked_spell = Make(400), tower = Make(10), barracks = Make(2), mine = Make(3),
            camp = Make(5), locked_barracks = Make(2), unit = Make(100);
  locked_spell.set_unlock_remain_frame(5);
  locked_barracks.set_unlock_remain_frame(5);
  const struct {
    const MatchCard* card;
    bool may;
  } cases[] = {{nullptr, false},  {&spell, true},     {&locked_spell, false}, {&tower, false},
               {&barracks, true}, {&mine, true},      {&camp, true},          {&locked_barracks, false},
               {&unit, true},     {player().hero(), true}};
  for (const auto& c : cases) {
    EXPECT_EQ(battle().CanDrag_Card(c.card), c.may) << (c.card != nullptr ? c.card->ref_id() : 0);
  }
  player().SetCurrentTier(1);
  EXPECT_TRUE(battle().CanDrag_Card(&tower));  // tier 1 at tier 1
}

TEST_F(BattlePlacementTest, TheNearestCellWinsWithTiesToTheLowerXThenTheLowerY) {
  MatchCard unit = Make(100);
  Hold(unit);
  SetFog(MatchFog::NONE);
  for (IntVector2 d : {IntVector2{-1, 0}, IntVector2{0, -1}, IntVector2{0, 1}, IntVector2{1, 0}}) {
    ASSERT_TRUE(battle().CanSpawn(0, kOpen.x + d.x, kOpen.y + d.y, false));
  }
  At(kOpen.x, kOpen.y).can_step = false;
  IntVector2 cell = kOpen;
  RVO::Vector2 pos;
  ASSERT_TRUE(battle().SnapToSafeDomination(0, cell, pos));
  EXPECT_EQ(cell, (IntVector2{kOpen.x - 1, kOpen.y}));
  EXPECT_EQ(pos, grid().MakeCellPosSnap(0, cell));
  At(kOpen.x - 1, kOpen.y).can_step = false;
  cell = kOpen;
  ASSERT_TRUE(battle().SnapToSafeDomination(0, cell, pos));
  EXPECT_EQ(cell, (IntVector2{kOpen.x, kOpen.y - 1}));
}

TEST_F(BattlePlacementTest, FootprintsStayInsideTheGridAndSpellsIgnoreTheFog) {
  MatchCard spell = Make(400);
  Hold(spell);
  EXPECT_TRUE(battle().CanSpawn(Const::DominationType_Spell, 12, 40, false));  // in the other side's fog
  EXPECT_FALSE(battle().CanSpawn(Const::DominationType_Spell, -1, 5, false));
  EXPECT_FALSE(battle().CanSpawn(Const::DominationType_Spell, 12, grid().count_y(), false));
  // A barracks (3 x 3) whose left column would be off the grid.
  SetFog(MatchFog::NONE);
  const int32_t y = kOpen.y;
  ASSERT_TRUE(battle().CanSpawn(Const::DominationType_Barracks, 1, y, false));
  EXPECT_FALSE(battle().CanSpawn(Const::DominationType_Barracks, 0, y, false));
  // Nothing legal within ten cells: the search fails and changes nothing.
  SetFog(MatchFog::ALL);
  MatchCard barracks = Make(2);
  Hold(barracks);
  IntVector2 cell{12, 40};
  RVO::Vector2 pos;
  EXPECT_FALSE(battle().SnapToSafeDomination(Const::DominationType_Barracks, cell, pos));
  EXPECT_EQ(cell, (IntVector2{12, 40}));
}

TEST_F(BattlePlacementTest, AWallsEndsWeighHalfAndAMineStaysInOneMineField) {
  MatchCard wall = Make(2);
  Hold(wall);
  SetFog(MatchFog::NONE);
  const int32_t y = kOpen.y;
  const int32_t x = 4;
  ASSERT_TRUE(battle().CanSpawn(Const::DominationType_Wall, x, y, false));
  At(x + 2, y).team_type = player().team_type();
  At(x + 2, y).weight = 1;  // another wall's end under this one's end
  EXPECT_TRUE(battle().CanSpawn(Const::DominationType_Wall, x, y, false));
  At(x + 1, y).team_type = player().team_type();
  At(x + 1, y).weight = 1;  // ... but under a middle cell
  EXPECT_FALSE(battle().CanSpawn(Const::DominationType_Wall, x, y, false));

  const int32_t mx = x + 8;
  for (int32_t dx = -1; dx <= 1; ++dx) {
    for (int32_t dy = -1; dy <= 1; ++dy) At(mx + dx, y + dy).mine_field_index = 7;
  }
  EXPECT_TRUE(battle().CanSpawn(Const::DominationType_Mine, mx, y, false));
  At(mx + 1, y + 1).mine_field_index = 8;
  EXPECT_FALSE(battle().CanSpawn(Const::DominationType_Mine, mx, y, false));
}

TEST_F(BattlePlacementTest, ADropShipCardTakesAFoggedCellAndStartsFromTheFirstOpenRowBelow) {
  MatchCard ship = Make(305);
  Hold(ship);
  IntVector2 cell{12, 40};
  RVO::Vector2 pos = grid().MakeCellPos(cell);
  EXPECT_TRUE(battle().SnapToSafeDomination(0, cell, pos));
  EXPECT_EQ(cell, (IntVector2{12, 40}));
  int32_t open_row = 39;
  while (open_row >= 0 && !battle().CanSpawn(0, 12, open_row, true)) --open_row;
  ASSERT_GE(open_row, 0);
  IntVector2 start = cell;
  RVO::Vector2 start_pos = pos;
  ASSERT_TRUE(battle().FindSafeDropShipSpawnPosition(start, start_pos));
  EXPECT_EQ(start, (IntVector2{12, open_row}));
  EXPECT_EQ(start_pos, grid().MakeCellPosSnap(0, start));
  // Walking off the grid finds nothing.
  SetFog(MatchFog::ALL);
  IntVector2 low{12, 3};
  RVO::Vector2 p;
  EXPECT_FALSE(battle().FindSafeDropShipSpawnPosition(low, p));
}

TEST_F(BattlePlacementTest, AMineShakesTheCampSlotOnlyWhileNoFreeSlotIsBuildable) {
  MatchCard mine = Make(3);
  Hold(mine);
  SetFog(MatchFog::ALL);
  hand.attention.clear();
  battle().ShowAvailableMinePositions();
  EXPECT_EQ(hand.attention, (std::vector<int32_t>{BattleHand::kCampSlotAttention}));
  EXPECT_TRUE(battle().available_mine_list().empty());
  EXPECT_FALSE(battle().none_available_mine_list().empty());
  SetFog(MatchFog::NONE);
  hand.attention.clear();
  battle().ShowAvailableMinePositions();
  EXPECT_TRUE(hand.attention.empty());
  EXPECT_FALSE(battle().available_mine_list().empty());
  battle().HideAvailableMinePositions();
}

TEST_F(BattlePlacementTest, ACampMarksTheMineSlotsItWouldRevealAndKeepsThemWhileItCoversThem) {
  MatchCard camp = Make(5);
  Hold(camp);
  SetFog(MatchFog::ALL);
  battle().ShowAvailableMinePositions();
  ASSERT_FALSE(battle().none_available_mine_list().empty());
  DominationMinePosition* slot = battle().none_available_mine_list()[0];
  const IntVector2 near = slot->cell_pos();
  battle().Update_ShowAvaiableMinePositions_By_Camp(near.x, near.y, true);
  ASSERT_EQ(battle().available_mine_list_by_camp().size(), 1u);
  EXPECT_EQ(battle().available_mine_list_by_camp()[0], slot);
  EXPECT_TRUE(slot->enabled_by_camp());
  // An illegal spot that still covers it: kept, nothing new.
  battle().Update_ShowAvaiableMinePositions_By_Camp(near.x + 1, near.y, false);
  EXPECT_TRUE(slot->enabled_by_camp());
  EXPECT_EQ(battle().available_mine_list_by_camp().size(), 1u);
  // Far away: unmarked and back among the hidden ones.
  const IntVector2 far{near.x < 12 ? 24 : 0, near.y < 22 ? 44 : 0};
  battle().Update_ShowAvaiableMinePositions_By_Camp(far.x, far.y, false);
  EXPECT_FALSE(slot->enabled_by_camp());
  EXPECT_TRUE(battle().available_mine_list_by_camp().empty());
  battle().HideAvailableMinePositions();
}

}  // namespace
}  // namespace battle_test
