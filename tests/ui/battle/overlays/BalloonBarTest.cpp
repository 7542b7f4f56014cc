// A flying mouse's bar over the sample match: no balloon gauge while both
// balloons are whole, both once the shield is hit (the one taking the hits
// following the shield), and only the kept one after the first bursts.

#include <gtest/gtest.h>

#include "actors/units/archers/Mice.h"
#include "field/Field.h"
#include "ui/battle/overlays/UIActorStatusKinds.h"
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

class BalloonBarTest : public BattleFixture {
 protected:
  FlyingMouse* SpawnMouse() {
    MatchCard& card = player().MakeExtraCard(311, 1);
    player().SpawnCard(card, grid().MakeCellPos(home) + grid().half_size());
    for (int i = 0; i < 40; ++i) {
      for (BaseActor* a : Field::instance()->GetActorList(player().team_type())) {
        if (auto* mouse = dynamic_cast<FlyingMouse*>(a); mouse != nullptr && mouse->can_pick()) return mouse;
      }
      ui->Step(1);
    }
    return nullptr;
  }
  bool Shown(UIActorStatus_MouseBalloon& bar, size_t i) { return bar.extra_gauge_roots[i]->activeSelf(); }
};

TEST_F(BalloonBarTest, TheBalloonsShowOnceHitAndTheLostOneHides) {
  FlyingMouse* mouse = SpawnMouse();
  ASSERT_NE(mouse, nullptr);
  auto* bar = dynamic_cast<UIActorStatus_MouseBalloon*>(screen.actor_status->Find(mouse));
  ASSERT_NE(bar, nullptr);
  ui->Step(1);
  EXPECT_FALSE(Shown(*bar, 0));
  EXPECT_FALSE(Shown(*bar, 1));

  const float kept = bar->extra_gauges[0]->fillAmount();
  mouse->AddDamage(nullptr, IntFloat(1), 0, false);
  match->engine().Tick(0.01);
  ASSERT_EQ(mouse->shield_count, 2);
  EXPECT_TRUE(Shown(*bar, 0));
  EXPECT_TRUE(Shown(*bar, 1));
  EXPECT_FLOAT_EQ(bar->extra_gauges[1]->fillAmount(), mouse->shield_ratio());
  // The kept balloon keeps the fill it was given.
  EXPECT_FLOAT_EQ(bar->extra_gauges[0]->fillAmount(), kept);
  EXPECT_LT(bar->extra_gauges[1]->fillAmount(), kept);
  ui->Screenshot("actor_status_balloons_hit");

  // Enough to burst the first balloon (what is left of that hit is lost).
  mouse->AddDamage(nullptr, mouse->shield() + IntFloat(1), 0, false);
  match->engine().Tick(0.01);
  ASSERT_EQ(mouse->shield_count, 1);
  EXPECT_TRUE(Shown(*bar, 0));
  EXPECT_FALSE(Shown(*bar, 1));
  EXPECT_FLOAT_EQ(bar->extra_gauges[0]->fillAmount(), mouse->shield_ratio());
}

}  // namespace
}  // namespace battle_test
