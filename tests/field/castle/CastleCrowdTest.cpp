// The lobby castle's cast on a manual clock: who walks in from the gate,
// in which order and slot, how far apart, and who leaves.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "field/castle/CastleCrowd.h"
#include "field/navigation/rvo/CountingAllocator.h"
#include "field/castle/CastleRoster.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"

namespace {

// Drives the castle's crowd by hand: its hooks read plain fields of the fixture, so a test sets
// the time, cards, quests and refusals, then runs frames and looks at what was spawned and
// released. Reference rows live in one static table that Row fills and FindRow reads; SetUp
// empties it, so a row pointer lasts for one test. Entries come either through the timed queue, by
// running the clock, or at once through EnterUnit. The touch tests reuse the same fixture for
// presses and releases.
std::map<int32_t, std::unique_ptr<RefActor>>& Rows() {
  static std::map<int32_t, std::unique_ptr<RefActor>> rows;
  return rows;
}

// Makes the row or rewrites it in place. The rows are held by pointer, so the address stays the
// same while the table grows, and a second call with the same id changes the type seen by everyone
// who holds it.
const RefActor* Row(int32_t id, int32_t type) {
  auto& row = Rows()[id];
  if (row == nullptr) row = std::make_unique<RefActor>();
  row->id = id;
  row->type = type;
  return row.get();
}

// Looks up without inserting, so asking for an unknown id gives null and leaves no empty row
// behind.
const RefActor* FindRow(int32_t id) {
  auto it = Rows().find(id);
  return it != Rows().end() ? it->second.get() : nullptr;
}

// Within 10 of the gate (0, 200) on each axis.
bool NearGate(RVO::Vector2 p) {
  return p.x >= IntFloat(-10) && p.x <= IntFloat(10) && p.y >= IntFloat(190) && p.y <= IntFloat(210);
}

constexpr int32_t kHero = CastleRoster::kTypeHero;
constexpr int32_t kUnit = CastleRoster::kTypeUnit;

// A player, a clock and a castle of 10 hero and 6 unit markers.
class CastleCrowdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table is static and would otherwise carry rows over from the test before.
    Rows().clear();
    CastleCrowdHooks hooks;
    // The hooks capture the fixture and read its fields on each call, so a test can change them
    // after the crowd is built.
    hooks.now = [this] { return now; };
    hooks.busy = [this] { return busy; };
    hooks.roster_source = [this](CastleRosterSource& s) { s = source; };
    hooks.card_revision = [this] { return card_revision; };
    hooks.quest_revision = [this] { return quest_revision; };
    // An id without an entry reads as level 0, which stands for no card; the count check keeps the
    // look-up from adding one.
    hooks.card_level = [this](int32_t id) { return levels.count(id) != 0 ? levels[id] : 0; };
    hooks.quest_names = [this](int32_t id) {
      for (const auto& q : source.quests) {
        // Only active quests count, so a test ends a quest by clearing its flag and can leave the
        // entry in the list.
        if (q.active && q.client_id == id) return true;
      }
      return false;
    };
    hooks.find_actor = FindRow;
    hooks.spawn = [this](CastleMember& m) {
      // Recorded before the answer is given, so the list holds refused attempts too, and their
      // timing can be measured.
      spawned.push_back(m);
      return m.ref_actor->id != refused_id;
    };
    hooks.release = [this](CastleMember& m) { released.push_back(m.id); };
    castle = std::make_unique<CastleCrowd>(hooks, 7u);
    // Slot i stands at x = -100 + 20 * i, so slot 2 is at -60. Valid hero slots are 0 to 9.
    for (int i = 0; i < 10; ++i) heroes.push_back(RVO::Vector2(-100 + 20 * i, 0));
    for (int i = 0; i < 6; ++i) units.push_back(RVO::Vector2(-60 + 20 * i, -100));
  }
  // Gives the player a card at level 3. It doesn't raise card_revision, so a crowd that has
  // already read the cards won't notice the new one by itself.
  void Hero(int32_t id) {
    source.cards.push_back(Row(id, kHero));
    levels[id] = 3;
  }
  void Prepare() { castle->Prepare(heroes, units); }
  // Runs frames of 1/60 s until `until`.
  void RunTo(float until) {
    // The argument is a point on the clock, not a duration. The loop may pass it by up to one
    // frame, and does nothing if it already lies behind.
    while (now < until) {
      now += 1.0f / 60.0f;
      castle->Update();
    }
  }
  // Runs frame by frame until that many entries were tried and returns the clock. For an entry
  // already made it returns the present time, so calls must go in ascending order. It gives up at
  // 60 s, which leaves the list short.
  float EntryTime(size_t index) {
    while (spawned.size() <= index && now < 60.0f) RunTo(now + 1.0f / 60.0f);
    return now;
  }

  float now = 0.0f;
  bool busy = false;
  int32_t card_revision = 0;
  int32_t quest_revision = 0;
  int32_t refused_id = 0;
  CastleRosterSource source;
  std::map<int32_t, int> levels;
  std::vector<CastleMember> spawned;
  std::vector<int> released;
  std::vector<RVO::Vector2> heroes, units;
  std::unique_ptr<CastleCrowd> castle;
};

TEST_F(CastleCrowdTest, ThreeHeroesEnterByDescendingIdIntoSlotsTwoOneZeroOneAndAHalfSecondsApart) {
  Hero(1000);
  Hero(1002);
  Hero(1001);
  Prepare();
  const float first = EntryTime(0);
  const float second = EntryTime(1);
  const float third = EntryTime(2);
  ASSERT_EQ(spawned.size(), 3u);
  // The cards were given as 1000, 1002, 1001, so this order comes from the ids and not from the
  // list.
  EXPECT_EQ(spawned[0].ref_actor->id, 1002);
  EXPECT_EQ(spawned[1].ref_actor->id, 1001);
  EXPECT_EQ(spawned[2].ref_actor->id, 1000);
  // Slots are counted from the lowest id up while entry runs from the highest down, so 1002 comes
  // first and takes slot 2.
  EXPECT_EQ(spawned[0].slot_index, 2);
  EXPECT_EQ(spawned[2].slot_index, 0);
  EXPECT_EQ(spawned[0].slot_position, heroes[2]);
  EXPECT_EQ(spawned[0].level, 3);
  EXPECT_GE(first, 2.0f);
  // The 0.12 s of slack covers the rounding of entries to a tick and a frame.
  EXPECT_LT(first, 2.0f + 0.12f);
  EXPECT_NEAR(second - first, 1.5f, 0.12f);
  EXPECT_NEAR(third - second, 1.5f, 0.12f);
  // Every entry near the gate: (0, 200) and at most 10 off on each axis.
  for (const CastleMember& m : spawned) EXPECT_TRUE(NearGate(m.entry_position));
  EXPECT_EQ(castle->members().size(), 3u);
}

TEST_F(CastleCrowdTest, TheLifeCheckWaitsAndRunsOnlyWhenARevisionMoves) {
  Hero(1000);
  Prepare();
  RunTo(1.4f);
  EXPECT_TRUE(castle->enter_queue().empty()) << "locked for 1.5 s";
  // Past the lock the hero is queued but not yet in: the wait for the first entry is still
  // running.
  RunTo(1.6f);
  EXPECT_EQ(castle->enter_queue().size(), 1u);
  RunTo(4.0f);
  ASSERT_EQ(castle->members().size(), 1u);
  // A new hero without a revision change is not seen; with one it is.
  Hero(1001);
  // Four more seconds are far more than an entry takes, so a missing hero was not seen, rather
  // than still waiting.
  RunTo(8.0f);
  EXPECT_EQ(castle->members().size(), 1u);
  ++card_revision;
  RunTo(12.0f);
  EXPECT_EQ(castle->members().size(), 2u);
}

TEST_F(CastleCrowdTest, TheResidentsComeLastAndStayWhileAQuestUnitLeavesTheTickAfterItsQuestEnds) {
  Hero(1000);
  Row(2005, kUnit);
  Row(Const::ActorID_Soldier, kUnit);
  Row(Const::ActorID_GoblinMarket, kUnit);
  // The first number of a quest is its slot; 2005 in slot 3 is the one that brings someone in.
  source.quests = {{3, true, 2005}, {4, true, Const::ActorID_Soldier}, {1, true, 1003}};
  Row(1003, kHero);
  Prepare();
  RunTo(12.0f);
  // The soldier's and slot 1's quests add nobody; the residents walk in
  // last, without a card, to the last two of the six unit slots.
  ASSERT_EQ(castle->members().size(), 4u);
  std::vector<std::pair<int32_t, int>> order;
  for (const CastleMember& m : spawned) order.push_back({m.ref_actor->id, m.slot_index});
  // Ahead of the residents the unit comes before the hero, since entry runs through the ranking
  // from its end. The residents hold the unit slots 4 and 5, counted from the back of the six.
  const std::vector<std::pair<int32_t, int>> want = {
      {2005, 0}, {1000, 0}, {Const::ActorID_GoblinMarket, 5}, {Const::ActorID_Soldier, 4}};
  EXPECT_EQ(order, want);
  // They are never sent away.
  source.quests[0].active = false;
  // Without this step the ended quest would not be looked at.
  ++quest_revision;
  // Runs to exactly the next tick, so the checks show that the unit left in that tick and not in a
  // later one.
  const int ticks = castle->ticks();
  while (castle->ticks() == ticks) RunTo(now + 1.0f / 60.0f);
  EXPECT_EQ(castle->FindByRef(2005), nullptr) << "gone in the tick that saw it";
  EXPECT_NE(castle->FindByRef(Const::ActorID_Soldier), nullptr);
  EXPECT_NE(castle->FindByRef(Const::ActorID_GoblinMarket), nullptr);
  EXPECT_NE(castle->FindByRef(1000), nullptr);
}

TEST_F(CastleCrowdTest, HalfSizeAtlasShowsOnlyHeroQuestActors) {
  Row(2005, kUnit);
  Row(1003, kHero);
  source.quests = {{3, true, 2005}, {4, true, 1003}};
  source.half_size_atlas = true;
  std::vector<CastleSpawnData> out;
  // Calls the roster directly, with no clock or castle involved. Of two active quests the unit's
  // is dropped and the hero's kept.
  CastleRoster::FindVisibleActors(source, FindRow, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].ref_actor->id, 1003);
}

// Heroes, then units, then other kinds, each by id; slots per run of a kind.
TEST_F(CastleCrowdTest, TheRosterRanksHeroUnitOtherThenIdWithSlotsPerKind) {
  const RefActor* other = Row(500, 1);
  source.cards = {Row(1001, kHero), Row(1000, kHero)};
  source.quests = {{2, true, 2002}, {3, true, 500}, {4, true, 2001}};
  Row(2002, kUnit);
  Row(2001, kUnit);
  std::vector<CastleSpawnData> out;
  CastleRoster::FindVisibleActors(source, FindRow, out);
  std::vector<std::pair<int32_t, int>> got;
  for (const auto& e : out) got.push_back({e.ref_actor->id, e.slot_index});
  // The list runs from the last rank to the first, while slots count from the front within each
  // kind: 2001 gets unit slot 0 and 2002 gets 1, although 2002 is listed earlier.
  const std::vector<std::pair<int32_t, int>> want = {{500, 0}, {2002, 1}, {2001, 0}, {1001, 1}, {1000, 0}};
  EXPECT_EQ(got, want);
  // The kind decides before the id: unit 2001 ranks ahead of 500, though its id is higher.
  EXPECT_TRUE(CastleRoster::Before(*FindRow(2001), *other));
  EXPECT_FALSE(CastleRoster::Before(*other, *FindRow(2001)));
}

TEST_F(CastleCrowdTest, EntriesThatCannotBeMadeFailWithoutChangesAndStillCostTheGap) {
  Prepare();
  struct Case {
    const char* what;
    int32_t id;
    int32_t type;
    int slot;
    bool card;
  };
  const Case cases[] = {
      {"no card and no quest", 1000, kHero, 0, false},
      {"neither hero nor unit", 500, 1, 0, true},
      {"no marker for the slot", 1001, kHero, 10, true},
      {"the scene cannot make it", 1002, kHero, 0, true},
  };
  refused_id = 1002;
  for (const Case& c : cases) {
    const RefActor* row = Row(c.id, c.type);
    if (c.card) levels[c.id] = 1;
    const int revision = castle->actor_revision();
    EXPECT_FALSE(castle->EnterUnit(row, c.slot)) << c.what;
    // An unchanged revision tells anyone watching it that the cast is the same as before the
    // failed call.
    EXPECT_EQ(castle->actor_revision(), revision) << c.what;
  }
  EXPECT_TRUE(castle->members().empty());
  EXPECT_FALSE(castle->EnterUnit(nullptr, 0));
  // A failed entry from the queue still holds the next one back 1.5 s.
  source.cards = {FindRow(1002), Row(1003, kHero)};
  levels[1003] = 1;
  // Drops the attempts recorded in the loop above, so that index 0 is the first one from the
  // queue.
  spawned.clear();
  const float first = EntryTime(0);
  // The second entry is the refused 1002; it can be timed because the hook records it before
  // refusing.
  const float second = EntryTime(1);
  EXPECT_EQ(spawned[0].ref_actor->id, 1003) << "the higher id queued first";
  EXPECT_EQ(spawned[1].ref_actor->id, 1002);
  EXPECT_NEAR(second - first, 1.5f, 0.12f);
}

TEST_F(CastleCrowdTest, RemovalGoesByTheMemberAndResetReleasesEveryone) {
  Hero(1000);
  Prepare();
  // EnterUnit skips the queue and the opening lock, so the member is in before any time has
  // passed.
  ASSERT_TRUE(castle->EnterUnit(FindRow(1000), 0));
  // Member ids are given per entry and differ from the reference id, which is how two entries of
  // hero 1000 are told apart.
  const int older = castle->members().back().id;
  // A second entry of the same id replaces the first one, released.
  ASSERT_TRUE(castle->EnterUnit(FindRow(1000), 1));
  const int newer = castle->members().back().id;
  ASSERT_EQ(castle->members().size(), 1u);
  EXPECT_EQ(released, std::vector<int>{older});
  // Removing the older twin again drops nothing; the newer stays.
  castle->RemoveActorNow(older);
  EXPECT_NE(castle->Find(newer), nullptr);
  castle->RemoveActor(newer);
  // Asking twice must still release the member once; the list checked after the tick holds its id
  // a single time.
  castle->RemoveActor(newer);
  EXPECT_NE(castle->Find(newer), nullptr) << "queued for the next tick";
  RunTo(0.5f);
  EXPECT_EQ(castle->Find(newer), nullptr);
  EXPECT_EQ(released, (std::vector<int>{older, newer}));
  ASSERT_TRUE(castle->EnterUnit(FindRow(1000), 0));
  // Damage goes by the reference id, not the member's. Nobody has 4242, so that call changes
  // nothing.
  castle->DamageUnit(4242);
  castle->DamageUnit(1000);
  RunTo(1.0f);
  EXPECT_EQ(castle->FindByRef(1000), nullptr) << "damaged away at the next tick";
  ASSERT_TRUE(castle->EnterUnit(FindRow(1000), 0));
  castle->Reset();
  EXPECT_TRUE(castle->members().empty());
  // The four are the replaced twin, the queued removal, the damaged one and the member still in at
  // the reset.
  EXPECT_EQ(released.size(), 4u) << "reset releases what it drops";
}

TEST_F(CastleCrowdTest, NoTickWhileBusyOrHiddenAndRefreshSkinReentersAtOnce) {
  Hero(1000);
  Prepare();
  busy = true;
  RunTo(10.0f);
  EXPECT_EQ(castle->ticks(), 0);
  busy = false;
  castle->Hide();
  RunTo(11.0f);
  EXPECT_EQ(castle->ticks(), 0);
  castle->Show();
  // Eleven seconds without ticks are not made up for: the first frames after Show bring a single
  // tick.
  RunTo(11.05f);
  EXPECT_EQ(castle->ticks(), 1) << "one tick, no catching up";
  RunTo(14.0f);
  ASSERT_EQ(castle->members().size(), 1u);
  const int before = castle->members()[0].id;
  // Emptied so that index 0 is the re-entry. No frame runs between the refresh and the checks, so
  // the release and the new entry both happen inside the call.
  spawned.clear();
  castle->RefreshSkin(1000);
  ASSERT_EQ(spawned.size(), 1u) << "at once";
  EXPECT_EQ(released, std::vector<int>{before});
  EXPECT_NE(castle->members()[0].id, before);
  EXPECT_TRUE(NearGate(spawned[0].entry_position)) << "from the gate";
  castle->RefreshSkin(4242);
  EXPECT_EQ(castle->members().size(), 1u);
}

// The castle's stream is its own: the same seed draws the same entries,
// whatever else draws meanwhile.
TEST_F(CastleCrowdTest, EntryOffsetsComeFromTheCastlesSeededStream) {
  Hero(1000);
  levels[1000] = 1;
  Prepare();
  ASSERT_TRUE(castle->EnterUnit(FindRow(1000), 0));
  const RVO::Vector2 first = castle->members()[0].entry_position;
  // Seeding with the constructor's 7 puts the stream back to its start. The positions can match
  // only if Prepare and Reset draw nothing from it.
  castle->random().Seed(7u);
  std::srand(99);
  (void)std::rand();
  castle->Reset();
  ASSERT_TRUE(castle->EnterUnit(FindRow(1000), 0));
  EXPECT_EQ(castle->members()[0].entry_position, first);
}

}  // namespace

namespace {

// Touches: a press and a release at field points.
class CastleTouchTest : public CastleCrowdTest {
 protected:
  void SetUp() override {
    CastleCrowdTest::SetUp();
    Prepare();
  }
  // A member of that id and kind in the castle.
  int Enter(int32_t id, int32_t type) {
    Row(id, type);
    levels[id] = 1;
    // An expectation and not an assertion, because gtest's ASSERT macros work only in functions
    // that return void.
    EXPECT_TRUE(castle->EnterUnit(FindRow(id), 0));
    return castle->members().back().id;
  }
};

TEST_F(CastleTouchTest, TapsAndDragsActByDistanceAndByWho) {
  struct Case {
    const char* what;
    int32_t id;
    int32_t type;
    int dx;  // release this far right of the press (tenths)
    bool over_ui;
    CastleRelease want;
  };
  const Case cases[] = {
      {"a unit released 11.0 away: a tap, nothing", 2001, kUnit, 110, false, CastleRelease::Nothing},
      {"a unit released 11.1 away: a drag", 2001, kUnit, 111, false, CastleRelease::Walk},
      {"a hero tapped shows its attack", 1001, kHero, 0, false, CastleRelease::ShowAttack},
      {"a hero released over a button", 1001, kHero, 300, true, CastleRelease::Nothing},
      {"the soldier dragged", Const::ActorID_Soldier, kUnit, 300, false, CastleRelease::Nothing},
      {"the soldier tapped", Const::ActorID_Soldier, kUnit, 50, false, CastleRelease::BotTraining},
      {"the market tapped", Const::ActorID_GoblinMarket, kUnit, 0, false, CastleRelease::Nothing},
      {"the market dragged", Const::ActorID_GoblinMarket, kUnit, 300, false, CastleRelease::Nothing},
  };
  int walks = 0, attacks = 0, trainings = 0;
  std::vector<std::pair<int, bool>> selections;
  CastleCrowdHooks hooks;
  // Each id counts as having a card here, so the kind of member and the release alone decide the
  // outcome.
  hooks.card_level = [](int32_t) { return 1; };
  hooks.select = [&](const CastleMember& m, bool on) { selections.push_back({m.id, on}); };
  hooks.walk_to = [&](const CastleMember&, RVO::Vector2) { ++walks; };
  hooks.show_attack = [&](const CastleMember&) { ++attacks; };
  hooks.open_bot_training = [&] { ++trainings; };
  for (const Case& c : cases) {
    // A new crowd for each case, so no member or press is carried over from the one before.
    CastleCrowd crowd(hooks, 1u);
    crowd.Prepare(heroes, units);
    ASSERT_TRUE(crowd.EnterUnit(Row(c.id, c.type), 0)) << c.what;
    const int id = crowd.members().back().id;
    selections.clear();
    const RVO::Vector2 down(10, 10);
    crowd.Press(id, down);
    EXPECT_EQ(crowd.pressed(), id);
    // Worked out in IntFloat: 111 tenths give 10 + 11.1 = 21.1, which is 11.1 from the press and
    // just past the limit of 11.0 for a tap.
    const RVO::Vector2 up(IntFloat(10) + IntFloat(c.dx) / IntFloat(10), IntFloat(10));
    EXPECT_EQ(crowd.Release(up, c.over_ui), c.want) << c.what;
    EXPECT_EQ(crowd.pressed(), 0) << c.what;
    // The selection goes on at the press and off at the release, even when the release does
    // nothing.
    EXPECT_EQ(selections, (std::vector<std::pair<int, bool>>{{id, true}, {id, false}})) << c.what;
  }
  // One of each over all cases: the unit dragged 11.1, the hero tapped and the soldier tapped at
  // 5.0.
  EXPECT_EQ(walks, 1);
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(trainings, 1);
}

TEST_F(CastleTouchTest, AMemberRemovedWhilePressedIsNoLongerPressed) {
  const int hero = Enter(1001, kHero);
  castle->Press(hero, RVO::Vector2(0, 0));
  castle->RemoveActorNow(hero);
  // Removal must clear the press as well, or the release would act on a member that is gone; 0
  // means that nobody is pressed.
  EXPECT_EQ(castle->pressed(), 0);
  EXPECT_EQ(castle->Release(RVO::Vector2(0, 0), false), CastleRelease::Nothing);
  // A press on nobody is none.
  castle->Press(999, RVO::Vector2(0, 0));
  EXPECT_EQ(castle->pressed(), 0);
}

}  // namespace

namespace {

// Ticks with nothing to change (everyone in, no revision moved) make no
// allocation.
TEST_F(CastleCrowdTest, IdleTicksAllocateNothing) {
  Hero(1000);
  Hero(1001);
  Prepare();
  // The two entries are over after about 3.5 s, so at 8 s the queue has long been empty.
  RunTo(8.0f);
  ASSERT_EQ(castle->members().size(), 2u);
  const int ticks = castle->ticks();
  const int64_t before = rvo_test::AllocationCount();
  RunTo(12.0f);
  EXPECT_EQ(rvo_test::AllocationCount(), before);
  // Shows that more than 30 ticks really ran, so the zero above doesn't come from a clock that
  // stood still.
  EXPECT_GT(castle->ticks(), ticks + 30);
}

}  // namespace
