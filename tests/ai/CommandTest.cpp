// The commands as the computer's hand: what each asks its member to do,
// when it waits and when it is done.
#include "ai/AIFixture.h"
#include "ai/commands/AICommand_Build_Mine.h"
#include "ai/commands/AICommand_Build_Tower.h"
#include "ai/commands/AICommand_Hero_ActiveSkill.h"
#include "ai/commands/AICommand_Spawn_Unit.h"
#include "ai/commands/AICommand_Spawn_Unit_Multi.h"
#include "ai/commands/AICommand_Upgrade_TownHall.h"
#include "ai/commands/AICommand_Use_Emoticon.h"
#include "foundation/pools/ListCache.h"
#include "match/territory/DominationData.h"

namespace ai_test {
namespace {

// Steps the computer's commands by hand and reads what they ask for from the requests recorded in
// input_. SetUp starts the computer's player and gives it 50 mana, so a test sets mana itself only
// where the amount matters. A test fills deck slots, hands the command its parameter or list, and
// then calls doStep. A result of false means the command is still waiting or has entries left, and
// true means it is finished, whether or not it asked for anything. An empty is_free hook leaves
// cells free, and tests install one to refuse cells.
class CommandTest : public AIFixture {
 public:
  void SetUp() override {
    AIFixture::SetUp();
    StartAI();
    SetMana(50);
  }
  // Puts a card into a slot of the computer's deck.
  MatchCard* Slot(int32_t slot, int32_t ref_id) {
    return ai_->card_deck()->AddDeck(slot, BattleCardItem(ref_id, 1, 0), false);
  }
  // Builds the list for a multi spawn, one entry per slot number and in that order. Every entry
  // aims at the same field point (0, 100), so the entries differ only by slot. The list comes from
  // the ListCache pool and the tests hand it on through SetParamList without giving it back
  // themselves.
  AICommand::ParamList* List(std::initializer_list<int32_t> slots) {
    auto* list = ListCache<AICommand_Param*>::Pop();
    for (int32_t s : slots) list->push_back(AICommand_Param::Create(s, 0, 100));
    return list;
  }
};

// The price itself is enough, and the member's mana is not rounded up first: 49.9999 must not pay
// for 50.
TEST_F(CommandTest, CheckManaComparesTheMemberMana) {
  AICommand* c = ai_->command(AIConst::CommandType_Build_Tower);
  SetMana(49.9999);
  EXPECT_FALSE(c->CheckMana(50));
  SetMana(50);
  EXPECT_TRUE(c->CheckMana(50));
}

TEST_F(CommandTest, MultiSpawnPausesBetweenEntriesAndRepeatsUnderTheSameSeed) {
  ASSERT_NE(Slot(2, 100), nullptr);
  ASSERT_NE(Slot(4, 102), nullptr);
  // Plays the whole list from the start and returns the step numbers at which a request appeared.
  // Seeding and clearing inside the lambda make each run independent of the one before it.
  auto run = [&] {
    SharedRandom::Seed(11);
    input_->requests.clear();
    auto* multi = ai_->command<AICommand_Spawn_Unit_Multi>(AIConst::CommandType_Spawn_Unit_Multi);
    multi->SetParamList(List({2, 2, 4}));
    std::vector<int> spawn_steps;
    // Twenty steps leave room to spare: with the longest pauses allowed below, the spawns fall on
    // steps 0, 2 and 8. A command that never finishes ends the loop too, and the size check after
    // the run then catches a missing spawn.
    for (int step = 0; step < 20; ++step) {
      size_t before = input_->requests.size();
      bool done = multi->doStep();
      if (input_->requests.size() > before) spawn_steps.push_back(step);
      if (done) {
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and the
        // lambda has to return its vector.
        EXPECT_EQ(static_cast<int>(spawn_steps.size()), 3);
        EXPECT_EQ(spawn_steps.back(), step);  // done in the step of the last spawn
        break;
      }
    }
    return spawn_steps;
  };
  std::vector<int> steps = run();
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0], 0);
  // The subtraction of 1 turns a distance between spawns into the number of idle steps between
  // them. The two entries of slot 2 may follow each other directly or with one idle step, while
  // the change to slot 4 takes three to five.
  EXPECT_GE(steps[1] - steps[0] - 1, 0);
  EXPECT_LE(steps[1] - steps[0] - 1, 1);
  EXPECT_GE(steps[2] - steps[1] - 1, 3);
  EXPECT_LE(steps[2] - steps[1] - 1, 5);
  // The request carries the card's reference id, 100, and not the deck slot 2 it was spawned from.
  EXPECT_EQ(input_->requests[0].a, 100);
  EXPECT_EQ(input_->requests[0].b, 1);
  EXPECT_EQ(input_->requests[2].a, 102);
  EXPECT_EQ(run(), steps);
}

// An entry with no free cell is dropped and does not block the list. The single step moves the
// index from 0 to 1 and already sets the pause before slot 4, and it returns false because that
// entry is still to come.
TEST_F(CommandTest, MultiSpawnSkipsAnEntryWithoutASpawnableCell) {
  Slot(2, 100);
  Slot(4, 102);
  input_->is_free = [](int32_t, int32_t) { return false; };
  auto* multi = ai_->command<AICommand_Spawn_Unit_Multi>(AIConst::CommandType_Spawn_Unit_Multi);
  multi->SetParamList(List({2, 4}));
  EXPECT_FALSE(multi->doStep());
  EXPECT_EQ(multi->cur_spawn_index(), 1);
  EXPECT_GE(multi->delay(), 3);
  EXPECT_TRUE(input_->requests.empty());
}

TEST_F(CommandTest, MultiSpawnWaitsForMana) {
  Slot(2, 104);  // 12 mana a unit
  auto* multi = ai_->command<AICommand_Spawn_Unit_Multi>(AIConst::CommandType_Spawn_Unit_Multi);
  multi->SetParamList(List({2}));
  SetMana(5);
  EXPECT_FALSE(multi->doStep());
  // The second refusal shows that the entry is kept while mana is short. Had the first step
  // dropped it, this one-entry list would have been finished here.
  EXPECT_FALSE(multi->doStep());
  SetMana(50);
  EXPECT_TRUE(multi->doStep());
  EXPECT_EQ(input_->requests.size(), 1u);
}

TEST_F(CommandTest, CommandsThatCannotActFinishWithoutAsking) {
  struct Case {
    const char* name;
    int32_t type;
    // Runs in the loop directly before its own step and not while the table is built, so one
    // case's changes cannot reach another.
    std::function<void()> prepare;
  };
  for (const Case& c : std::vector<Case>{
           {"tower", AIConst::CommandType_Build_Tower, [] {}},
           {"active skill with the hero on the deck", AIConst::CommandType_Hero_ActiveSkill, [] {}},
           {"upgrade locked", AIConst::CommandType_Upgrade_TownHall, [this] { input_->upgrade_unlocked = false; }},
           {"upgrade at tier 3", AIConst::CommandType_Upgrade_TownHall,
            [this] {
              // Plenty of mana, so that tier 3 is the only thing left that can stop the upgrade.
              SetMana(1000);
              ai_->SetCurrentTier(3);
            }},
           {"mine cell refused", AIConst::CommandType_Build_Mine,
            [this] {
              input_->is_free = [](int32_t, int32_t) { return false; };
              ai_->command(AIConst::CommandType_Build_Mine)->SetParam(AICommand_Param::Create(IntVector2(3, 35)));
            }},
           {"emotion above 6", AIConst::CommandType_Use_Emoticon,
            [this] {
              auto* p = AICommand_Param::Create(0);
              // With a first value of 0 the command sends the emotion numbered in i_value2, and 7
              // lies just above the highest one, 6.
              p->i_value2 = 7;
              ai_->command(AIConst::CommandType_Use_Emoticon)->SetParam(p);
            }},
           {"emoticon with none usable", AIConst::CommandType_Use_Emoticon,
            [this] { ai_->command(AIConst::CommandType_Use_Emoticon)->SetParam(AICommand_Param::Create(1)); }},
       }) {
    c.prepare();
    input_->requests.clear();
    EXPECT_TRUE(ai_->command(c.type)->doStep()) << c.name;
    EXPECT_TRUE(input_->requests.empty()) << c.name;
    // Undoes whatever the case may have changed, so that the next one starts from free cells, an
    // unlocked upgrade, tier 1 and 50 mana.
    input_->is_free = nullptr;
    input_->upgrade_unlocked = true;
    ai_->SetCurrentTier(1);
    SetMana(50);
  }
  // The same upgrade with its tier's mana asks once and is done.
  SetMana(1000);
  EXPECT_TRUE(ai_->command(AIConst::CommandType_Upgrade_TownHall)->doStep());
  ASSERT_EQ(input_->requests.size(), 1u);
  EXPECT_EQ(input_->requests[0].what, "upgrade");
}

TEST_F(CommandTest, BuildMineWaitsForManaThenBuildsAtTheCellCorner) {
  AICommand* mine = ai_->command(AIConst::CommandType_Build_Mine);
  mine->SetParam(AICommand_Param::Create(IntVector2(3, 35)));
  // The mine costs 20 here: at 19 the command keeps waiting with its parameter intact, and at
  // exactly 20 the same command builds without being set up again.
  SetMana(19);
  EXPECT_FALSE(mine->doStep());
  SetMana(20);
  EXPECT_TRUE(mine->doStep());
  ASSERT_EQ(input_->requests.size(), 1u);
  EXPECT_EQ(input_->requests[0].a, 3);
  EXPECT_EQ(input_->requests[0].cell, IntVector2(3, 35));
  // A mine is asked for at MakeCellPos, whereas the spawned unit further down is expected at
  // MakeCellPosSnap. The two are not interchangeable.
  EXPECT_EQ(input_->requests[0].pos, m().domination().MakeCellPos(3, 35));
}

TEST_F(CommandTest, EmotionsAreSentInTheComputersOwnName) {
  AICommand* emo = ai_->command(AIConst::CommandType_Use_Emoticon);
  auto* p = AICommand_Param::Create(0);
  p->i_value2 = 3;
  emo->SetParam(p);
  EXPECT_TRUE(emo->doStep());
  p = AICommand_Param::Create(0);
  // Zero stands for no particular emotion: the command picks one itself, so only the range 1 to 6
  // can be checked below.
  p->i_value2 = 0;
  emo->SetParam(p);
  EXPECT_TRUE(emo->doStep());
  std::vector<int32_t> usable = {41, 42};
  AICommand_Use_Emoticon::SetUsableEmoticons(&usable);
  emo->SetParam(AICommand_Param::Create(1));
  EXPECT_TRUE(emo->doStep());
  // The setting belongs to the class and was given the address of a local vector, so it must be
  // cleared before that vector goes away. Doing it ahead of the ASSERT makes sure an early return
  // cannot skip it.
  AICommand_Use_Emoticon::SetUsableEmoticons(nullptr);
  ASSERT_EQ(input_->requests.size(), 3u);
  // The first field tells the two kinds apart: 1 for an emotion, 2 for an emoticon out of the
  // usable list.
  EXPECT_EQ(input_->requests[0].a, 1);
  EXPECT_EQ(input_->requests[0].b, 3);
  EXPECT_GE(input_->requests[1].b, 1);
  EXPECT_LE(input_->requests[1].b, 6);
  EXPECT_EQ(input_->requests[2].a, 2);
  EXPECT_TRUE(input_->requests[2].b == 41 || input_->requests[2].b == 42);
}

TEST_F(CommandTest, SpawnUnitSnapsToTheNearestFreeCellSmallerDxFirst) {
  Slot(1, 100);
  auto* spawn = ai_->command<AICommand_Spawn_Unit>(AIConst::CommandType_Spawn_Unit);
  const DominationData& d = m().domination();
  Vector2 pos = d.MakeCellPos(12, 30) + Vector2(IntFloat(1), IntFloat(1));
  IntVector2 anchor = d.MakeCellPos(pos);
  // Only the left and right neighbours of the anchor are free. They are equally far away, so the
  // result depends purely on the tie rule, which must choose x - 1.
  input_->is_free = [anchor](int32_t x, int32_t y) {
    return y == anchor.y && (x == anchor.x - 1 || x == anchor.x + 1);
  };
  spawn->SetParam(AICommand_Param::Create(1, static_cast<int>(pos.x), static_cast<int>(pos.y)));
  EXPECT_TRUE(spawn->doStep());
  ASSERT_EQ(input_->requests.size(), 1u);
  EXPECT_EQ(input_->requests[0].cell, IntVector2(anchor.x - 1, anchor.y));
  EXPECT_EQ(input_->requests[0].pos, d.MakeCellPosSnap(0, IntVector2(anchor.x - 1, anchor.y)));
  // A free anchor is kept, and a unit keeps the position it was given.
  input_->is_free = nullptr;
  IntVector2 cell = anchor;
  // The command's parameter holds whole numbers, so the same truncation is applied here to get the
  // position a unit would really be given.
  Vector2 given(IntFloat(static_cast<int>(pos.x)), IntFloat(static_cast<int>(pos.y)));
  Vector2 kept = given;
  // The cell and the position are passed as variables the call may rewrite, hence the working
  // copies beside anchor and given.
  EXPECT_TRUE(ai_->SnapToSafeDomination(0, false, cell, kept));
  EXPECT_EQ(cell, anchor);
  EXPECT_EQ(kept, given);
  // Nothing free within the square: false, nothing changes.
  input_->is_free = [](int32_t, int32_t) { return false; };
  EXPECT_FALSE(ai_->SnapToSafeDomination(0, false, cell, kept));
  EXPECT_EQ(cell, anchor);
}

}  // namespace
}  // namespace ai_test
