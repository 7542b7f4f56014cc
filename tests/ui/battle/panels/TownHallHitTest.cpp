// The screen flash of the sample match: a hit on the player's own town
// hall flashes the screen and fades; a hit on the opponent's flashes nothing.

#include <gtest/gtest.h>

#include "actors/BaseActor.h"
#include "engine/ui/graphics/Image.h"
#include "ui/battle/panels/UITownHallHit.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

using TownHallHitTest = BattleFixture;

TEST_F(TownHallHitTest, TheOwnHallsHitFlashesTheScreenAndTheOpponentsDoesNot) {
  UITownHallHit* flash = screen.hall_hit;
  ASSERT_NE(flash, nullptr);
  EXPECT_TRUE(flash->gameObject()->activeSelf());
  match->computer().town_hall_actor()->AddDamage(nullptr, IntFloat(5), 0, false);
  EXPECT_EQ(flash->hits(), 0);
  player().town_hall_actor()->AddDamage(nullptr, IntFloat(5), 0, false);
  EXPECT_EQ(flash->hits(), 1);
  ui->Step();
  EXPECT_GT(flash->flash->color().a, 0.0f);
  ui->Screenshot("town_hall_hit_flash");
  ui->Step(4);
  EXPECT_FLOAT_EQ(flash->flash->color().a, 0.0f);
}

}  // namespace
}  // namespace battle_test
