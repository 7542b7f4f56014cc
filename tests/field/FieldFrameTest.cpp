// The order of one battlefield frame and the bookkeeping of actors by team
// and id: spawns during the step, queued removals and team changes, double
// removals, ids shared or zero, neutral team types, and the field size.

#include <algorithm>

#include "field/FieldFixture.h"
#include "field/desync/SyncDebugger.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"

namespace field_test {
namespace {

using ::testing::ElementsAre;

// The tests spawn scripted units and camps, advance the field with doStep, and compare the step
// journal, the callbacks, the team lists and the lookup by id. RemoveActor and changeActorTeamType
// only queue a request, while RemoveActorNow acts at once. Within a frame the actors step first,
// then queued removals run, then queued team changes. An actor is held in the overall list, in a
// list for its team and, unless its id is 0, in a lookup by team and id, so each change has to
// keep these in agreement.
bool Holds(const Field::ActorList& list, const BaseActor* actor) {
  return std::find(list.begin(), list.end(), actor) != list.end();
}

// Prepares the field before a test spawns anything. The callbacks store ids and not pointers,
// because a removed actor's object can be handed out again for another actor.
class FieldFrameTest : public FieldTest {
 protected:
  void SetUp() override {
    Prepare();
    unit = UnitTemplate(Row(11));
    field->set_callback_add_actor([this](BaseActor* a) { added.push_back(a->id()); });
    field->set_callback_remove_actor([this](BaseActor* a) { removed.push_back(a->id()); });
  }

  ActorData* unit = nullptr;
  std::vector<int> added, removed;
};

TEST_F(FieldFrameTest, PreparingPublishesTheCellGeometryOfTheWorkedField) {
  // 14.496 / 12.4666 is 1.16278..., cut to four decimals.
  EXPECT_EQ(Pathfind::NavMesh2D_Agent::_axis_aspect, IntFloat(1.1627));
  EXPECT_EQ(Pathfind::NavMesh2D_Agent::_rvo_max_radius, IntFloat(144.96));
  EXPECT_EQ(BaseActor::_grid_size, kGridSize);
  // The cell size is the field size over the grid, truncated.
  EXPECT_EQ(IntFloat(field->size().x) / IntFloat(25), kGridSize.x);
  // 561 / 45 is 12.46666..., cut to 12.4666, while 362.4 / 25 is exactly 14.496.
  EXPECT_EQ(IntFloat(field->size().y) / IntFloat(45), kGridSize.y);
  EXPECT_TRUE(field->nav_mesh().isValid());
  EXPECT_TRUE(field_object->activeSelf());
  // The crowd defaults every unit starts with, from the cell width.
  Unit* a = SpawnUnit(unit, CellsUp(0), 0, 1);
  ASSERT_NE(a->RVOAgent(), nullptr);
  const RVO::Agent& agent = *a->RVOAgent();
  // Three cell widths, 3 x 14.496; the obstacle radius below is a third of one, 14.496 / 3 =
  // 4.832.
  EXPECT_EQ(agent.neighborDist_, IntFloat(43.488));
  EXPECT_EQ(agent.maxSpeed_, IntFloat(43.488));
  EXPECT_EQ(agent.radius_for_obstacle_, IntFloat(4.832));
  EXPECT_EQ(agent.maxNeighbors_, 6);
  EXPECT_EQ(agent.timeHorizon_, IntFloat(0.5));
  EXPECT_EQ(agent.timeHorizonObst_, IntFloat(0.5));
  EXPECT_EQ(field->nav_mesh_simulator().simulator.getTimeStep(), IntFloat(0.1f));
}

TEST_F(FieldFrameTest, TheDesyncRecorderNotesSpawnsRemovalsAndTeamChangesOfActorsWithIds) {
  SyncDebugger::SetEnabled(true);
  ActorData* camp_data = Template<SwitchingCamp>("Camp_3v3", Row(5, 1));
  BaseActor* camp = field->SpawnActor(camp_data, nullptr, P(1, 2), {}, 2, 9);
  // Id 0 keeps this unit out of the record: it is spawned and removed, yet none of the four
  // expected lines is about it.
  Unit* nameless = SpawnUnit(unit, CellsUp(1), 0, 0);
  field->changeActorTeamType(camp, 1);
  field->RemoveActor(nameless);
  field->doStep(1);
  field->RemoveActorNow(camp);
  EXPECT_THAT(SyncDebugger::GetWriter().lines(),
              // A building without training time is active inside its spawn and says so first.
              ElementsAre("0\t-1\t9\t1\tactivated", "0\t-1\tspawn\t9\t(1,2)\t5", "0\t-1\t1",
                          "0\t-1\tremove\t9"));
  // The recorder is reached through static calls and would stay on for later tests. Switching it
  // off also empties its lines.
  SyncDebugger::SetEnabled(false);
  EXPECT_TRUE(SyncDebugger::GetWriter().lines().empty());
}

TEST_F(FieldFrameTest, ActorSpawnedDuringTheStepStepsInTheSameFrameAfterTheOthers) {
  Unit* a = SpawnUnit(unit, CellsUp(0), 0, 1);
  SpawnUnit(unit, CellsUp(1), 1, 2);
  a->on_step = [this](Unit& self) {
    self.on_step = nullptr;  // once
    // The spawn happens while the field is going through its actors, so the list grows during the
    // pass. SpawnUnit attaches the journal before returning, in time for the new unit's first
    // step.
    SpawnUnit(unit, CellsUp(2), 0, 3);
  };
  field->doStep(7);
  EXPECT_THAT(journal, ElementsAre(1, 2, 3));
  EXPECT_EQ(field->simulated_frame(), 7);
  EXPECT_THAT(added, ElementsAre(1, 2, 3));
  EXPECT_EQ(field->actor_revision(), 3);
}

TEST_F(FieldFrameTest, QueuedRemovalStepsThisFrameAndIsGoneBeforeTheNavigationStep) {
  Unit* a = SpawnUnit(unit, CellsUp(0), 0, 1);
  Unit* b = SpawnUnit(unit, CellsUp(1), 0, 2);
  // Unit a steps before b, so the request is made while b still has its step ahead. Removing b on
  // the spot would leave 2 out of the journal.
  a->on_step = [this, b](Unit&) { field->RemoveActor(b); };
  int agents_before = static_cast<int>(field->nav_mesh_simulator().agents().size());
  field->doStep(1);
  EXPECT_THAT(journal, ElementsAre(1, 2));  // b still stepped
  EXPECT_FALSE(Holds(field->actors(), b));
  EXPECT_FALSE(Holds(field->GetActorList(0), b));
  EXPECT_EQ(field->FindActor(0, 2), nullptr);
  EXPECT_EQ(static_cast<int>(field->nav_mesh_simulator().agents().size()), agents_before - 1);
  EXPECT_THAT(removed, ElementsAre(2));
  // Two spawns and one removal each raise the revision by one.
  EXPECT_EQ(field->actor_revision(), 3);
}

TEST_F(FieldFrameTest, SecondRemovalOfTheSameActorDoesNothing) {
  Unit* a = SpawnUnit(unit, CellsUp(0), 0, 1);
  Unit* b = SpawnUnit(unit, CellsUp(1), 0, 2);
  field->RemoveActor(a);
  field->RemoveActor(a);
  field->RemoveActorNow(b);
  field->RemoveActor(b);
  field->doStep(1);
  // b comes first because RemoveActorNow acts at once, while a waits in the queue until doStep.
  EXPECT_THAT(removed, ElementsAre(2, 1));
  EXPECT_TRUE(field->actors().empty());
  // Two spawns and two removals make 4; the repeated requests add nothing.
  EXPECT_EQ(field->actor_revision(), 4);
  field->RemoveActorNow(a);  // long gone
  EXPECT_THAT(removed, ElementsAre(2, 1));
}

TEST_F(FieldFrameTest, AStaleQueuedRemovalNeverTakesThePooledObjectHandedOutAgain) {
  Unit* a = SpawnUnit(unit, CellsUp(0), 0, 1);
  Unit* b = SpawnUnit(unit, CellsUp(1), 0, 2);
  BaseActor* reborn = nullptr;
  // Removing b spawns a unit (as a death that spawns would): the pool hands
  // out a's object, released a moment before, under a new id.
  field->set_callback_remove_actor([&](BaseActor* gone) {
    removed.push_back(gone->id());
    // Runs inside the removal of b, when a has already been released and its object is free for
    // reuse.
    if (gone == b) reborn = SpawnUnit(unit, CellsUp(2), 0, 7);
  });
  field->RemoveActor(a);
  field->RemoveActor(b);
  // The queue now holds a, b, a. When the last entry is reached, its pointer leads to the live
  // unit with id 7, so comparing addresses alone would remove the wrong actor.
  field->RemoveActor(a);  // stale by the time it is reached
  // Stale in the same way: the reborn unit has to stay in team 0.
  field->changeActorTeamType(a, 1);
  field->doStep(1);
  // Without reuse of the object the checks below would pass without proving anything, so the test
  // stops here.
  ASSERT_EQ(reborn, a) << "the pool did not reuse the object; the case is not shown";
  EXPECT_THAT(removed, ElementsAre(1, 2));
  EXPECT_TRUE(Holds(field->actors(), reborn));
  EXPECT_TRUE(Holds(field->GetActorList(0), reborn));
  EXPECT_EQ(field->FindActor(0, 7), reborn);
}

TEST_F(FieldFrameTest, RemovalRunsBeforeATeamChangeOfTheSameActorWhichIsThenSkipped) {
  ActorData* camp_data = Template<SwitchingCamp>("Camp_3v3", Row(5, 1));
  auto* camp = static_cast<SwitchingCamp*>(field->SpawnActor(camp_data, nullptr, CellsUp(0), {}, 2, 9));
  // Queued before the removal but handled after it, when the camp is gone. Carrying it out then
  // would put a removed actor into team 1.
  field->changeActorTeamType(camp, 1);
  field->RemoveActor(camp);
  field->doStep(1);
  EXPECT_THAT(removed, ElementsAre(9));
  EXPECT_TRUE(field->GetActorList(1).empty());
  EXPECT_TRUE(field->GetActorList(2).empty());
  EXPECT_EQ(field->FindActor(1, 9), nullptr);
}

TEST_F(FieldFrameTest, TeamChangeMovesListAndIdAndTellsTheActor) {
  ActorData* camp_data = Template<SwitchingCamp>("Camp_3v3", Row(5, 1));
  auto* camp = static_cast<SwitchingCamp*>(field->SpawnActor(camp_data, nullptr, CellsUp(0), {}, 5, 9));
  // Spawned with type 5 and found under 2, since neutral types share one index.
  EXPECT_EQ(field->FindActor(2, 9), camp);
  field->changeActorTeamType(camp, 0);
  field->doStep(1);
  EXPECT_EQ(camp->team_type(), 0);
  EXPECT_EQ(camp->team_changes, 1);
  EXPECT_EQ(field->FindActor(0, 9), camp);
  // The old entry must go when the new one is made, or the camp could be found under two teams.
  EXPECT_EQ(field->FindActor(5, 9), nullptr);
  EXPECT_TRUE(Holds(field->GetActorList(0), camp));
  EXPECT_FALSE(Holds(field->GetActorList(2), camp));
  EXPECT_EQ((*field->GetCampList(0)).size(), 1u);
}

TEST_F(FieldFrameTest, TeamChangeToTheSameTeamOnlyWarnsAndTargetsFoldToTheNeutralIndex) {
  engine::LogCapture log;
  ActorData* camp_data = Template<SwitchingCamp>("Camp_3v3", Row(5, 1));
  auto* camp = static_cast<SwitchingCamp*>(field->SpawnActor(camp_data, nullptr, CellsUp(0), {}, 2, 9));
  field->changeActorTeamType(camp, 7);  // another neutral type: the same index
  // Types 2 and 7 fold to the same index, so the request ends in a warning, the camp is not told
  // and its entry stays.
  field->doStep(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "ChangeTeamType : source_team_type[7] == target_team_type[7]"));
  EXPECT_EQ(camp->team_changes, 0);
  EXPECT_EQ(field->FindActor(2, 9), camp);
}

TEST_F(FieldFrameTest, TwoActorsWithOneIdTheLaterIsFoundAndRemovingTheOlderKeepsIt) {
  engine::LogCapture log;
  // A second row, 12, lets the error message show which of the two actors it names: the later one.
  ActorData* other = UnitTemplate(Row(12));
  Unit* older = SpawnUnit(unit, CellsUp(0), 1, 7);
  Unit* newer = SpawnUnit(other, CellsUp(1), 1, 7);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "** Same actor.id(_team_actor_map) - RefID : 12"));
  EXPECT_EQ(field->actors().size(), 2u);
  EXPECT_EQ(field->GetActorList(1).size(), 2u);
  EXPECT_EQ(field->FindActor(1, 7), newer);
  field->RemoveActor(older);
  field->doStep(1);
  // Both actors used the key of team 1 and id 7, but the entry belongs to the newer one. Erasing
  // by key alone when the older leaves would lose it.
  EXPECT_EQ(field->FindActor(1, 7), newer);
  field->RemoveActor(newer);
  field->doStep(2);
  EXPECT_EQ(field->FindActor(1, 7), nullptr);
}

TEST_F(FieldFrameTest, ActorsWithIdZeroStepAndListButAreNeverFound) {
  Unit* a = SpawnUnit(unit, CellsUp(0), 0, 0);
  field->doStep(1);
  EXPECT_THAT(journal, ElementsAre(0));
  EXPECT_TRUE(Holds(field->GetActorList(0), a));
  EXPECT_EQ(field->FindActor(0, 0), nullptr);
  // This search goes by the reference row's id, 11, and so finds an actor that has no id of its
  // own.
  EXPECT_EQ(field->FindActor_ActorID(0, 11), a);
  field->RemoveActor(a);
  field->doStep(2);
  EXPECT_TRUE(field->actors().empty());
  EXPECT_THAT(removed, ElementsAre(0));
}

TEST_F(FieldFrameTest, NeutralTeamTypesShareOneListAndAreMutualEnemies) {
  Unit* two = SpawnUnit(unit, CellsUp(0), 2, 1);
  Unit* five = SpawnUnit(unit, CellsUp(1), 5, 2);
  Unit* zero = SpawnUnit(unit, CellsUp(2), 0, 3);
  EXPECT_THAT(field->GetActorList(5), ElementsAre(two, five));
  EXPECT_EQ(&field->GetActorList(2), &field->GetActorList(5));
  EXPECT_THAT(field->GetOpponentActorList(2), ElementsAre(zero));
  // Team 1 has no units here, so the list is empty; neutral units are not among the opponents of
  // team 0, although team 0 is the opponent of neutral.
  EXPECT_THAT(field->GetOpponentActorList(0), ElementsAre());
  EXPECT_EQ(Field::getOpponentTeamType(5), 0);
  EXPECT_EQ(field->FindActor(5, 1), two);
  // The enemy check compares the types themselves and not the shared index: 2 and 5 share a list
  // but are enemies, while 5 and 5 are not.
  EXPECT_TRUE(Field::IsEnemyTeam(2, 5));
  EXPECT_FALSE(Field::IsEnemyTeam(5, 5));
  // Neutral types have no camp or mine list at all, so test the result before using it. Team 1 has
  // a list even without a camp.
  EXPECT_FALSE(field->GetCampList(2).has_value());
  EXPECT_FALSE(field->GetMineList(5).has_value());
  EXPECT_TRUE(field->GetCampList(1).has_value());
  // Counts fold every neutral type (and any out-of-range value) to the neutral list.
  EXPECT_EQ(field->GetActorCountByRefID(5, 11), 2);
  EXPECT_EQ(field->GetActorCountByRefID(9, 11), 2);
  EXPECT_EQ(field->GetActorCountByRefID(0, 11), 1);
}

TEST_F(FieldFrameTest, AnActorOfUnknownClassRegistersNothing) {
  engine::LogCapture log;
  ActorData* bad = Template<Unit>("NoSuchClass", Row(13));
  EXPECT_EQ(field->SpawnActor(bad, nullptr, CellsUp(0), {}, 0, 4), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "can't find actor class : NoSuchClass"));
  EXPECT_TRUE(field->actors().empty());
  EXPECT_TRUE(field->GetActorList(0).empty());
  EXPECT_EQ(field->FindActor(0, 4), nullptr);
  EXPECT_EQ(field->actor_revision(), 0);
  EXPECT_TRUE(added.empty());
  // The failed spawn must not leave a clone of the template under the field either.
  EXPECT_TRUE(field_object->GetComponentsInChildren<ActorData>(true).empty());
}

TEST_F(FieldFrameTest, ActorsSpawnOnTheMeshOfTheFieldThatCreatesThem) {
  Unit* a = SpawnUnit(unit, CellsUp(3), 1, 1);
  EXPECT_EQ(a->NavMesh(), &field->nav_mesh());
  EXPECT_EQ(a->Position(), CellsUp(3));
  // The row gives the radius in cells, scaled by the cell width: 0.2 x 14.496 = 2.8992.
  EXPECT_EQ(a->radius, IntFloat(0.2) * kGridSize.x);
  EXPECT_EQ(a->_wall_mask, 2);
}

TEST_F(FieldFrameTest, PurgeRemovesEveryActorAndClearsTheQueues) {
  SpawnUnit(unit, CellsUp(0), 0, 1);
  Unit* b = SpawnUnit(unit, CellsUp(1), 2, 2);
  field->RemoveActor(b);
  field->doStep(3);
  SpawnUnit(unit, CellsUp(2), 1, 3);
  field->purgeField();
  // Unit 2 left in the frame step; the purge then removes 1 and 3 in the order they were spawned,
  // calling the callback for both.
  EXPECT_THAT(removed, ElementsAre(2, 1, 3));
  EXPECT_TRUE(field->actors().empty());
  for (int team : {0, 1, 2}) EXPECT_TRUE(field->GetActorList(team).empty());
  EXPECT_EQ(field->FindActor(0, 1), nullptr);
  EXPECT_EQ(field->simulated_frame(), 0);
  removed.clear();
  field->purgeField();  // empty: only clears
  EXPECT_TRUE(removed.empty());
}

TEST_F(FieldFrameTest, PrepareWithoutDesignerDataLeavesTheMatchAsItWas) {
  engine::GameObject* other_object = engine.CreateGameObject("Other");
  Field* other = other_object->AddComponent<Field>();
  engine::LogCapture log;
  // Unlike the fixture's field, this one was never given a FieldData through Setup, so preparing
  // logs an error and builds no mesh.
  other->PrepareField(false, IntFloat(0.1f), kFieldBegin, kGridSize, kGridCount, {}, {});
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "data is null"));
  EXPECT_FALSE(other->nav_mesh().isValid());
}

}  // namespace
}  // namespace field_test
