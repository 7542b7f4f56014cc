// Every client of a match answers a team's fog questions from that team's
// masks, whichever side the client plays: the two sides' clients of one
// match hold the same masks under swapped names, and a question about a
// team (a neutral camp's included) must get one answer on both.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/FrameTime.h"
#include "match/territory/DominationData.h"
#include "match/fog/MatchFog.h"
#include "refdata/match/RefMatchMap.h"

namespace {

// A fog without a battlefield: reveals are set by hand.
class HandFog : public MatchFog {
 protected:
  const std::vector<BaseActor*>* TeamActors(int32_t team) const override { return (void)team, nullptr; }
};

// One match's fog as the client of `side` holds it: team 0 sees cell
// (1, 1) and may build and place units there, team 1 the same at (3, 3).
struct SideFog {
  explicit SideFog(int side) {
    map.id = 5;
    d.Setup(5, 5, RVO::Vector2(IntFloat(5), IntFloat(5)), &map);
    fog.Init(d, side);
    fog.buildFogData();
    for (MatchFog_Player* team : {&fog.player_data, &fog.opponent_data}) {
      const int c = team->team_type == 0 ? 1 : 3;
      for (auto* mask : {&team->fog_data, &team->fog_data_for_building, &team->fog_data_for_unit}) {
        team->Reveal(*mask, {c, c, c, c}, false);
      }
    }
  }
  RefMatchMap map;
  DominationData d;
  HandFog fog;
};

TEST(FogTeamMasksTest, BothSidesClientsGiveEachTeamOneAnswer) {
  FrameTime::frame = 0;
  SideFog side0(0), side1(1);
  for (int team : {0, 1, 2, 3}) {
    for (int c : {1, 3}) {
      const MatchFog& a = side0.fog;
      const MatchFog& b = side1.fog;
      EXPECT_EQ(a.IsRevealed(team, c, c), b.IsRevealed(team, c, c)) << "team " << team << " cell " << c;
      EXPECT_EQ(a.IsRevealedForBuilding(team, c, c), b.IsRevealedForBuilding(team, c, c)) << team << " " << c;
      EXPECT_EQ(a.IsRevealedForUnit(team, c, c), b.IsRevealedForUnit(team, c, c)) << team << " " << c;
    }
  }
  // Each side's own masks answer for it on both clients.
  EXPECT_TRUE(side1.fog.IsRevealed(0, 1, 1));
  EXPECT_FALSE(side1.fog.IsRevealed(0, 3, 3));
  EXPECT_TRUE(side0.fog.IsRevealed(1, 3, 3));
  // A neutral camp is hidden from nothing and places nothing.
  for (const MatchFog* f : {&side0.fog, &side1.fog}) {
    EXPECT_TRUE(f->IsRevealed(2, 0, 4));
    EXPECT_FALSE(f->IsRevealed(2, 5, 0)) << "outside the grid";
    EXPECT_FALSE(f->IsRevealedForBuilding(2, 1, 1));
    EXPECT_FALSE(f->IsRevealedForUnit(2, 3, 3));
  }
}

}  // namespace
