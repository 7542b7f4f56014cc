// What an actor tells the match around its life: the owner hears of each
// completed spawn, the fog keeps a removed actor's spot in sight of its own
// side for two seconds, and an actor to be reported when revealed is
// reported once, when the fog shows it.
#include <gtest/gtest.h>

#include <vector>

#include "actors/ActorFixture.h"
#include "match/fog/MatchFog.h"
#include "match/fog/MatchFog_InstanceReveal.h"
#include "match/session/MatchManager.h"

namespace actors_test {
namespace {

class NotingBrain : public TestBrain {
 public:
  void OnCompleteSpawnActor(BaseActor* actor) override {
    spawned.push_back(actor);
    placed.push_back(actor->Position());
  }
  std::vector<BaseActor*> spawned;
  std::vector<Vector2> placed;
};

// A match whose fog shows everything, with the fixture's brain as the
// local player (team 0) and a second brain as the opponent (team 1).
class NotingMatch : public MatchManager {
 public:
  NotingMatch(MatchBrain* player, MatchBrain* opponent) {
    _brains = {player, opponent};
    _player = player;
    _opponent = opponent;
    SetInstance(this);
    domination().Setup(25, 45, Vector2(IntFloat(362.4), IntFloat(561)));
    match_fog().Init(domination(), 0);
    match_fog().player_data.fog_data.assign(match_fog().player_data.fog_data.size(), 0);
    match_fog().opponent_data.fog_data.assign(match_fog().opponent_data.fog_data.size(), 0);
  }
  ~NotingMatch() override { _brains.clear(); }
  void OnActorRevealed(BaseActor* actor) override { revealed.push_back(actor); }
  std::vector<BaseActor*> revealed;
};

class ActorHooksTest : public ActorTest {
 protected:
  ActorHooksTest() {
    opponent.Set(1, 1);
    opponent_deck.Init(&opponent);
    match = engine.CreateGameObject("Match")->AddComponent<NotingMatch>(&brain, &opponent);
  }
  ~ActorHooksTest() override {
    if (MatchManager::instance() == match) engine.Destroy(match->gameObject());
  }
  TestCard* OpponentCard() {
    cards.push_back(std::make_unique<TestCard>(&opponent_deck, -1, 100, 1));
    return cards.back().get();
  }
  RefActor* SightRow(int id) {
    RefActor* row = Row(id);
    row->sight_range = IntFloat(5);
    return row;
  }

  NotingBrain opponent;
  MatchCardDeck opponent_deck;
  NotingMatch* match = nullptr;
};

TEST_F(ActorHooksTest, TheOwnerHearsOfEachSpawnOncePlaced) {
  TestUnit* a = Spawn("Actor/goblin", OpponentCard(), Row(900), P(0, 0), 1, 1);
  TestUnit* b = Spawn("Actor/goblin", OpponentCard(), Row(900), P(20, 10), 1, 2);
  ASSERT_EQ(opponent.spawned.size(), 2u);
  EXPECT_EQ(opponent.spawned[0], a);
  EXPECT_EQ(opponent.spawned[1], b);
  EXPECT_EQ(opponent.placed[1], P(20, 10));
}

TEST_F(ActorHooksTest, ARemovedActorsSideKeepsItsSpotInSightForTwoSeconds) {
  TestUnit* unit = Spawn("Actor/viking", OpponentCard(), SightRow(901), P(30, -40), 1, 7);
  Step();
  const Vector2 spot = unit->Position();
  unit->Start_Dead(nullptr);
  // Dead for the clip, then the fade; the reveal is made at the removal.
  const int key = 0 + 7 * 100 + 1 * 10;
  MatchFog& fog = match->match_fog();
  int removed_at = -1;
  for (int i = 0; i < 40 && removed_at < 0; ++i) {
    Step();
    if (fog.instance_reveal_map.count(key) != 0) removed_at = FrameTime::frame;
  }
  ASSERT_GE(removed_at, 0);
  EXPECT_TRUE(field->actors().empty());
  const MatchFog_InstanceReveal* reveal = fog.instance_reveal_map.at(key);
  EXPECT_EQ(reveal->end_frame, removed_at + 20);
  EXPECT_EQ(reveal->team_type_filter, 1);
  EXPECT_TRUE(reveal->check_obstacle_visible);
  EXPECT_EQ(reveal->bound, fog.makeBound(spot, IntFloat(5)));
}

// A hit shows its attacker to everyone for 2.5 seconds in the box of two
// cells around the attacker's cell, not over half the field.
TEST_F(ActorHooksTest, AHitRevealsTheAttackerInTwoCellsAroundItsCell) {
  TestUnit* attacker = Spawn("Actor/viking", OpponentCard(), Row(903), P(30, -40), 1, 8);
  TestUnit* victim = Spawn("Actor/goblin", Card(100), Row(904), P(30, -20), 0, 9);
  Step();
  MatchFog& fog = match->match_fog();
  const IntVector2 cell = fog.makeGridPos(attacker->Position());
  victim->AddDamage(attacker, IntFloat(1), 0, false);
  const int key = 0 + 8 * 100 + 1 * 10;
  ASSERT_EQ(fog.instance_reveal_map.count(key), 1u);
  const MatchFog_InstanceReveal* reveal = fog.instance_reveal_map.at(key);
  EXPECT_EQ(reveal->bound, (IntVector4{cell.x - 2, cell.y - 2, cell.x + 2, cell.y + 2}));
  EXPECT_EQ(reveal->end_frame, FrameTime::FutureFrameRound(2.5f));
  EXPECT_EQ(reveal->team_type_filter, -1);
  EXPECT_FALSE(reveal->check_obstacle_visible);
}

TEST_F(ActorHooksTest, AnActorToBeReportedIsReportedOnceWhenTheFogShowsIt) {
  TestUnit* unit = Spawn("Actor/goblin", OpponentCard(), Row(902), P(0, 0), 1, 3);
  Step();
  EXPECT_TRUE(match->revealed.empty());  // nobody asked for it
  unit->InformWhenRevealed();
  Step(3);
  ASSERT_EQ(match->revealed.size(), 1u);
  EXPECT_EQ(match->revealed[0], unit);
}

}  // namespace
}  // namespace actors_test
