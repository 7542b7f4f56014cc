// What the spawning rules tell and obey beyond the battle itself: quest
// events of the local player's plays, the tutorial's limits on the input
// side, and a single-mode stage's spell cool-down.

#include "match/SpawnFixture.h"

#include <string>
#include <utility>
#include <vector>

#include "actors/buildings/Building.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/services/MatchTutorialScreen.h"
#include "match/modes/single/SingleModeStage.h"
#include "refdata/singlemode/RefSingleModeStageInfo.h"

namespace spawn_test {
namespace {

// The kinds and values, with or without the applied events themselves.
std::vector<std::pair<int32_t, int32_t>> Kinds(const std::vector<PerformQuestEvent>& events, bool plays = false) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const PerformQuestEvent& e : events) {
    if (plays || e.type != PerformQuestEvent::PlayEvent) out.emplace_back(e.type, e.value);
  }
  return out;
}

TEST_F(SpawnTest, QuestEventsComeFromTheLocalPlayersPlaysInMatchesThatAllowThem) {
  using Q = PerformQuestEvent;
  session->SetType(Const::MatchType_Normal);
  Slot(0, 0, 101);
  Slot(1, 0, 101);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 51, {6, 10})), 0);  // camp
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1012, {0, -100})), 0);
  ASSERT_EQ(brains[1].ProcessSync_Event_SpawnActor(Event(0, 51, {6, 34})), 0);  // the other member's: none
  ASSERT_EQ(brains[1].ProcessSync_Event_SpawnActor(Event(0, 1011, {0, 100})), 0);
  const std::vector<std::pair<int32_t, int32_t>> built = {
      {Q::ConstructBuilding, Const::ActorID_Camp}, {Q::UnitBuild, 101}, {Q::UnitBuild, 101}};
  EXPECT_EQ(Kinds(session->quests), built);
  const std::vector<std::pair<int32_t, int32_t>> all = {{Q::ConstructBuilding, Const::ActorID_Camp},
                                                        {Q::PlayEvent, SyncConst::Event_SpawnActor},
                                                        {Q::UnitBuild, 101},
                                                        {Q::UnitBuild, 101},
                                                        {Q::PlayEvent, SyncConst::Event_SpawnActor}};
  EXPECT_EQ(Kinds(session->quests, true), all);
  EXPECT_EQ(session->quests[0].cell, IntVector2(6, 10));
  EXPECT_EQ(session->quests[0].actor, Actors(0, Const::ActorID_Camp).at(0));
  // A refused play is no quest progress.
  session->quests.clear();
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1010, {0, -100})), 7);
  EXPECT_TRUE(session->quests.empty());
  // Activation counts for the player; a destroyed building for the other side.
  session->quests.clear();
  auto* own = dynamic_cast<Building*>(Actors(0, Const::ActorID_Camp).at(0));
  auto* theirs = dynamic_cast<Building*>(Actors(1, Const::ActorID_Camp).at(0));
  own->CompleteBuild();
  theirs->CompleteBuild();
  brains[1].OnBuildingDestroyed(theirs, nullptr);
  brains[0].OnBuildingDestroyed(own, nullptr);
  const std::vector<std::pair<int32_t, int32_t>> later = {{Q::BuildingActivated, Const::ActorID_Camp},
                                                          {Q::DestroyBuilding, Const::ActorID_Camp}};
  EXPECT_EQ(Kinds(session->quests), later);
  // Training matches make no quest progress.
  session->quests.clear();
  session->SetType(Const::MatchType_Training);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1011, {0, -100})), 0);
  EXPECT_TRUE(session->quests.empty());
}

class Tutorial final : public MatchTutorialScreen {
 public:
  Tutorial() { Install(this); }
  ~Tutorial() override { Install(nullptr); }
  int32_t GetStageIndex() const override { return stage; }
  bool HasTargetLock() const override { return lock; }
  bool TouchInTarget() const override { return inside; }
  int32_t stage = 2;
  bool lock = true;
  bool inside = true;
};

TEST_F(SpawnTest, TheTutorialLimitsOnlyTheLocalTeamsPlaysToItsTargetFrame) {
  session->SetType(Const::MatchType_Tutorial);
  Tutorial tutorial;
  MatchCard* unit = Slot(0, 0, 101);
  MatchCard* other_unit = Slot(1, 0, 101);
  MatchCard* mine = brains[0].card_deck()->FindRealCard(Const::ActorID_Mine, 0);
  ASSERT_NE(mine, nullptr);
  struct Case {
    int stage;
    bool lock, inside;
    bool unit, mine;
  };
  const Case cases[] = {
      {2, true, true, true, true},    // inside the frame
      {2, true, false, false, false}, // outside it: units, and in stage 2 mines
      {1, true, false, false, true},  // stage 1 aims only heroes and units
      {2, false, true, false, false}, // no frame up: nothing
  };
  for (const Case& c : cases) {
    tutorial.stage = c.stage;
    tutorial.lock = c.lock;
    tutorial.inside = c.inside;
    EXPECT_EQ(brains[0].CanSpawnCard(unit, true), c.unit) << c.stage << c.lock << c.inside;
    EXPECT_EQ(brains[0].CanSpawnCard(mine, true), c.mine) << c.stage << c.lock << c.inside;
    EXPECT_TRUE(brains[1].CanSpawnCard(other_unit, true));  // the other team's member is not in the tutorial
  }
}

TEST_F(SpawnTest, ASingleModeStageSetsTheSpellCoolDown) {
  auto* staged = dynamic_cast<MatchCard_Spell*>(Slot(0, 0, 400));
  auto* plain = dynamic_cast<MatchCard_Spell*>(Slot(0, 1, 407));
  ASSERT_NE(staged, nullptr);
  ASSERT_NE(plain, nullptr);
  const int32_t own = plain->cool_time();
  // No spell runs as an actor yet and the sample spell rows name no asset:
  // a stand-in asset, named for this test, lets the plays spawn.
  std::vector<std::pair<RefActor*, std::string>> named;
  for (MatchCard_Spell* spell : {staged, plain}) {
    auto* row = const_cast<RefActor*>(spell->ref_card());
    named.emplace_back(row, row->actor_data);
    row->actor_data = "stand_in_spell_" + std::to_string(row->id);
    engine.templates().Register("Actor/" + row->actor_data, engine.templates().Find("Actor/goblin"));
  }
  RefSingleModeStageInfo stage;
  stage.spell_cooltime = 7;
  SingleModeStage::Set(&stage);
  session->SetType(Const::MatchType_SingleMode);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 4000, {0, 0})), 0);
  EXPECT_EQ(staged->cool_time(), 70);
  EXPECT_EQ(staged->remain_cool_time(), 70);
  session->SetType(Const::MatchType_Training);  // elsewhere the card's own
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 4071, {0, 0})), 0);
  EXPECT_EQ(plain->cool_time(), own);
  SingleModeStage::Set(nullptr);
  for (auto& [row, asset] : named) row->actor_data = asset;
}

}  // namespace
}  // namespace spawn_test
