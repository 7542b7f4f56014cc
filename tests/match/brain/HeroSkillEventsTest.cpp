// Active-skill events of every sample hero as peers may send them: points
// off the field are refused before anything is paid, points at and beyond
// the grid's edges reach the hero's own checks and never break the step;
// the self-stunned siege can still be cancelled.

#include "match/SpawnFixture.h"

#include "actors/heroes/Hero_Siege.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/cards/MatchHeroSkill_Stackable.h"

namespace spawn_test {
namespace {

std::vector<BattleCardItem> DeckWithHero(int32_t hero) {
  std::vector<BattleCardItem> deck = Deck();
  deck[0] = {hero, 1, 0};
  return deck;
}

// Makes the hero's active skill ready, whatever kind of skill it is.
void MakeReady(MatchHeroSkill& skill) {
  if (auto* charges = dynamic_cast<MatchHeroSkill_Stackable*>(&skill)) charges->SetCanUse();
  skill.SetUse();
}

TEST_F(SpawnTest, EveryHeroTakesSkillPointsAtAndBeyondTheGridsEdges) {
  struct Point {
    IntVector2 at;
    bool refused;  // before anything is paid
  };
  const DominationData& d = session->domination();
  const int lo_x = static_cast<int>(d.field_begin_x());
  const int lo_y = static_cast<int>(d.field_begin_y());
  const Point points[] = {{{lo_x, lo_y}, false},        {{-lo_x, -lo_y}, false},   {{lo_x - 5, 0}, false},
                          {{0, -lo_y + 5}, false},      {{0, 0}, false},           {{100000, 0}, true},
                          {{0, -100000}, true},         {{-32768, 32767}, true}};
  session->SpawnTownHallsNow();
  for (int32_t hero : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}) {
    SCOPED_TRACE(hero);
    BattleUserData user;
    brains[0].Reset(0);
    brains[0].SetPlayer(0, 1001, user, DeckWithHero(hero), BattleGuildData{});
    BaseActor* actor = brains[0].SpawnHero(CellCentre(12, 8), IntFloat(500));
    ASSERT_NE(actor, nullptr);
    actor->deploy_end_frame = 0;
    MatchHeroSkill* active = brains[0].hero()->skill(Const::HeroSkillType_Active);
    ASSERT_NE(active, nullptr);
    for (const Point& p : points) {
      MakeReady(*active);
      brains[0].SetMana(100);
      brains[0].ProcessSync_Event_ControlHero(Event(5, Const::HeroSkillType_Active, p.at));
      if (p.refused) {
        EXPECT_EQ(brains[0].mana(), 100.0f) << p.at.ToString();
      }
      for (int i = 0; i < 3; ++i) field->doStep(++FrameTime::frame);
    }
    field->RemoveActorNow(actor);
  }
}

// Its own siege stun does not stop the cancel; a stun from the enemy does.
TEST_F(SpawnTest, TheSelfStunnedSiegeMayBeCancelledByItsPlayer) {
  BattleUserData user;
  brains[0].Reset(0);
  brains[0].SetPlayer(0, 1001, user, DeckWithHero(Const::ActorID_Hero_Dodo), BattleGuildData{});
  auto* siege = dynamic_cast<Hero_Siege*>(brains[0].SpawnHero(CellCentre(12, 8), IntFloat(500)));
  ASSERT_NE(siege, nullptr);
  siege->deploy_end_frame = 0;
  MatchHeroSkill* active = brains[0].hero()->skill(Const::HeroSkillType_Active);
  MatchHeroSkill* cancel = brains[0].hero()->skill(Const::HeroSkillType_CancelActive);
  ASSERT_NE(active, nullptr);
  ASSERT_NE(cancel, nullptr);
  active->SetUse();
  FrameTime::frame = 100;
  brains[0].ProcessSync_Event_ControlHero(Event(5, Const::HeroSkillType_Active, {0, 0}));
  field->doStep(FrameTime::frame);
  ASSERT_TRUE(siege->is_stunned());
  ASSERT_TRUE(siege->can_cancel_active_skill());
  cancel->SetUse();
  brains[0].ControlHero(Const::HeroSkillType_CancelActive, Vector2f{0.0f, 0.0f}, 0);
  EXPECT_EQ(brains[0].req_play_events().size(), 1u) << "queued while only self-stunned";
  brains[0].ProcessSync_Event_ControlHero(Event(5, Const::HeroSkillType_CancelActive, {0, 0}));
  EXPECT_FALSE(siege->can_cancel_active_skill());
  EXPECT_EQ(active->remain_cool_time(), active->cool_time_frame()) << "a cancel by the player ends on cool_time";
}

}  // namespace
}  // namespace spawn_test
