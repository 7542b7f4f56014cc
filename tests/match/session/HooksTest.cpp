// Battle hooks: what the session records of deaths, destroyed buildings
// and tier-ups, and the opponent deck watcher.

#include <gtest/gtest.h>

#include "match/team/MatchEndFixture.h"
#include "match/MatchTestActors.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchOpponentDeckWatcher.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/GameConstMatch.h"

namespace match_test {
namespace {

// A log part that counts the battle records.
class CountingLog : public RecordingLog {
 public:
  // None of these three overrides calls RecordingLog's version, so the lists hold the whole trace
  // of a kill, a hero kill or a destroyed building.
  void Record_BuildingDestroy(int32_t ref_id) override { destroyed.push_back(ref_id); }
  void Record_UnitKill(int32_t ref_id) override { kills.push_back(ref_id); }
  void Recored_HeroKill_Minites(int32_t frame) override { hero_kills.push_back(frame); }
  std::vector<int32_t> destroyed, kills, hero_kills;
};

class CountingLogService : public MatchLogService {
 public:
  // Keeps ownership in logs and hands out the raw pointer. A second log for the same member takes
  // over its by_member slot, while the older one stays alive in logs.
  MatchPlayerLog* CreatePlayerLog(MatchBrain& brain) override {
    logs.push_back(std::make_unique<CountingLog>());
    // The size never shrinks, so brains may come in any order: member 1 first gives size 2 with
    // slot 0 still null, and member 0 later keeps size 2 and fills its slot.
    by_member.resize(std::max<size_t>(by_member.size(), static_cast<size_t>(brain.member_id()) + 1));
    by_member[static_cast<size_t>(brain.member_id())] = logs.back().get();
    return logs.back().get();
  }
  std::vector<std::unique_ptr<CountingLog>> logs;
  std::vector<CountingLog*> by_member;
};

class HooksTest : public MatchEndFixture {
 public:
  // The counting service must be installed before StartWithHalls, or brains set up there would
  // take their logs elsewhere and log() would index an empty by_member.
  void SetUp() override {
    MatchEndFixture::SetUp();
    MatchLogService::Install(&counting_);
    StartWithHalls();
  }
  // Builds an actor that belongs to the given member and takes its team from that member's brain,
  // so the member must exist in the running match.
  template <class A = RuleUnit>
  A& Actor(int32_t ref_id, int32_t type, int32_t member) {
    auto* a = engine_->CreateGameObject("actor")->AddComponent<A>();
    MatchBrain* owner = m().getBrain(member);
    a->Set(ref_id, type, owner, owner->team_type());
    return *a;
  }
  CountingLog& log(int32_t member) { return *counting_.by_member[static_cast<size_t>(member)]; }
  CountingLogService counting_;
};

// Kills are read from member 0's log, as it owns the killer in each row that has one. The hall
// rows give their killer type 2 like the unit rows, so what sets them apart is the ref id: 101
// records the hero kill, 1 and 702 do not, yet all three count the plain kill.
TEST_F(HooksTest, DeathsCountForTheKillersMemberAndHallsKillNoHeroes) {
  struct Case {
    const char* name;
    int32_t dead_ref, dead_type, dead_member;
    int32_t killer_ref, killer_member;  // killer_member -1: no attacker
    size_t kills, hero_kills;
  };
  const std::vector<Case> cases = {
      {"a unit killed by a unit", 100, 2, 1, 101, 0, 1, 0},
      {"a hero killed by a unit", 1009, 3, 1, 101, 0, 1, 1},
      {"a hero killed by the town hall", 1009, 3, 1, 1, 0, 1, 0},
      {"a hero killed by a team hall", 1009, 3, 1, 702, 0, 1, 0},
      {"killed by its own member", 100, 2, 0, 101, 0, 0, 0},
      {"no attacker", 100, 2, 1, 0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingLog& l = log(0);
    // One match serves all rows, so the lists are emptied to make each expected size stand for a
    // single death.
    l.kills.clear();
    l.hero_kills.clear();
    RuleUnit& dead = Actor(c.dead_ref, c.dead_type, c.dead_member);
    BaseActor* killer = c.killer_member < 0 ? nullptr : &Actor(c.killer_ref, 2, c.killer_member);
    m().OnCharacterDead(&dead, killer);
    EXPECT_EQ(l.kills.size(), c.kills);
    EXPECT_EQ(l.hero_kills.size(), c.hero_kills);
  }
}

TEST_F(HooksTest, ADestroyedBuildingCountsForAnotherMemberAndAFallenHallEndsTheMatch) {
  RuleBuilding& mine = Actor<RuleBuilding>(2, 1, 1);
  m().OnBuildingDestroyed(&mine, &Actor(100, 2, 1));  // by its own member
  EXPECT_TRUE(log(1).destroyed.empty());
  m().OnBuildingDestroyed(&mine, &Actor(100, 2, 0));
  EXPECT_EQ(log(0).destroyed, std::vector<int32_t>{2});
  EXPECT_TRUE(server_->end_reqs.empty());

  // Reporting the struck hall sends nothing by itself. The end request appears after the following
  // Tick, which is why the list is checked both before and after it.
  hall(1).Strike();
  m().OnBuildingDestroyed(&hall(1), &Actor(100, 2, 0));
  EXPECT_TRUE(server_->end_reqs.empty());  // the next step decides
  Tick();
  ASSERT_EQ(server_->end_reqs.size(), 1u);
  EXPECT_EQ(server_->end_reqs[0].get<int32_t>("end_reason"), 2);
}

TEST_F(HooksTest, OnlyTheLocalTeamsTierUpsRecordAFrame) {
  // No Tick runs in this test, so the frame read here is still the current one when the player's
  // hall goes up.
  const int32_t frame = m().frame();
  m().OnTownHallUpgraded(&hall(1), 2);  // the opponent's
  EXPECT_EQ(m().match_info().tier2_upgrade_frame, 0);
  m().OnTownHallUpgraded(&hall(0), 2);
  EXPECT_EQ(m().player()->tier(), 2);
  EXPECT_EQ(m().match_info().tier2_upgrade_frame, frame);
  EXPECT_EQ(m().match_info().tier3_upgrade_frame, 0);
  // A forced tier records no frame; a hall no member owns changes nothing.
  TestHall* stray = engine_->CreateGameObject("hall")->AddComponent<TestHall>();
  EXPECT_EQ(m().findTownHallOwner(stray), nullptr);
  // The forced tier must cope with a hall that findTownHallOwner cannot place. The lookup after it
  // shows that hall(1) still belongs to member 1.
  m().TownHallUpgradedForce(stray, 3);
  EXPECT_EQ(m().findTownHallOwner(&hall(1)), m().getBrain(1));
  m().TownHallUpgradedForce(&hall(0), 3);
  EXPECT_EQ(m().match_info().tier3_upgrade_frame, 0);
}

TEST_F(HooksTest, TheWatcherRevealsEachSlotCardOnceAndTheHeroEveryTime) {
  MatchBrain* opponent = m().opponent();
  MatchCardDeck* deck = opponent->card_deck();
  deck->AddDeck(0, {100, 1, 0}, false);
  deck->AddDeck(1, {101, 1, 0}, false);
  MatchOpponentDeckWatcher& w = opponent->deck_watcher();
  w.Init(deck);
  // Read after Init, so the steps below measure reveals alone and not what Init may do to the
  // counter.
  const int32_t start = w.revision();
  struct Step {
    int32_t ref_id;
    int32_t revision_delta;
  };
  // 999 is in no slot and changes nothing; 101 counts the first time and not the second; the hero
  // 1009 counts both times. The revision therefore ends at start + 3.
  const std::vector<Step> steps = {{999, 0}, {101, 1}, {101, 0}, {1009, 1}, {1009, 1}};
  int32_t revision = start;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.ref_id);
    w.ActorRevealed(s.ref_id);
    revision += s.revision_delta;
    EXPECT_EQ(w.revision(), revision);
  }
  EXPECT_TRUE(w.IsRevealed(101));
  // The hero is in neither slot, so it shows up through revealed_hero and not through the per-card
  // lookup.
  EXPECT_FALSE(w.IsRevealed(1009));
  EXPECT_TRUE(w.revealed_hero());
  EXPECT_TRUE(w.revealed()[1]);
  EXPECT_FALSE(w.revealed()[0]);
  // Seen from the field: an opponent's actor reveals its card.
  m().OnActorRevealed(&Actor(100, 2, 1));
  EXPECT_TRUE(w.IsRevealed(100));
  // The player's own actors reveal nothing in a 1v1 match.
  MatchOpponentDeckWatcher& own = m().player()->deck_watcher();
  const int32_t own_revision = own.revision();
  m().OnActorRevealed(&Actor(100, 2, 0));
  EXPECT_EQ(own.revision(), own_revision);
}

TEST_F(HooksTest, ACardStandingInForAnotherRevealsTheRandomSpell) {
  MatchBrain* opponent = m().opponent();
  MatchCardDeck* deck = opponent->card_deck();
  // Slot 0 really holds 400, so a reveal that went by the actor's own ref id would mark this slot
  // and fail the last check.
  deck->AddDeck(0, {400, 1, 0}, false);
  deck->AddDeck(1, {Const::ActorID_Spell_Random, 1, 0}, false);
  MatchOpponentDeckWatcher& w = opponent->deck_watcher();
  w.Init(deck);
  // The random spell's card, acting as the blade wind it drew.
  MatchCard card(deck, 1, Const::ActorID_Spell_Random);
  card.set_ReplaceActor_ID(400);
  // Gives the test a way to set the actor's card, which is what links the actor 400 back to the
  // random spell in slot 1.
  struct CardUnit : RuleUnit {
    void Use(MatchCard* c) { _match_card = c; }
  };
  auto& actor = Actor<CardUnit>(400, 4, 1);
  actor.Use(&card);
  m().OnActorRevealed(&actor);
  EXPECT_TRUE(w.IsRevealed(Const::ActorID_Spell_Random));
  EXPECT_FALSE(w.IsRevealed(400));
}

// A team match where the local player is not the hall's owner: every
// member of the hall's team takes the tier, the other team none.
class TeamMatch : public MatchManager {
 public:
  // Sets the match state directly instead of starting a match, so tier-ups can be tried with any
  // player and frame. It can be called again to move the frame on.
  void Use(std::vector<MatchBrain*> brains, MatchBrain* player, int32_t frame) {
    _brains = std::move(brains);
    _player = player;
    _match_type = GameConst::MatchType::team_3v3;
    _frame = frame;
    SetInstance(this);
  }
  // Must come before the match object is destroyed, or the instance would point at a dead match.
  void Leave() { SetInstance(nullptr); }
  // The brains are elements of the test's own array, so the match drops its pointers and must not
  // delete them. The destructor does this itself because a virtual call from the base destructor
  // would no longer reach the DeleteBrains override.
  ~TeamMatch() override { _brains.clear(); }
  void DeleteBrains() override { _brains.clear(); }
};

// Starts no match in SetUp, which leaves the instance free for the TeamMatch built by the test.
class TeamHooksTest : public MatchEndFixture {};

TEST_F(TeamHooksTest, ATeamHallsTierUpReachesEveryMemberOfItsTeam) {
  MatchBrain members[4];
  // Members 0 and 1 form one team, 2 and 3 the other. The player is member 1 while the hall
  // belongs to member 0, so a tier given to the owner alone would fail.
  for (int i = 0; i < 4; ++i) members[i].Reset(i < 2 ? 0 : 1);
  auto* match = engine_->CreateGameObject("Match")->AddComponent<TeamMatch>();
  match->Use({&members[0], &members[1], &members[2], &members[3]}, &members[1], 77);
  TestHall* hall = engine_->CreateGameObject("hall")->AddComponent<TestHall>();
  hall->Set(0, &members[0]);
  match->OnTownHallUpgraded(hall, 2);
  EXPECT_EQ(members[0].tier(), 2);
  EXPECT_EQ(members[1].tier(), 2);
  EXPECT_EQ(members[2].tier(), 1);
  EXPECT_EQ(members[3].tier(), 1);
  // The local player's team went up: its frame is noted.
  EXPECT_EQ(match->match_info().tier2_upgrade_frame, 77);
  // The other team's hall notes nothing for the local player.
  TestHall* theirs = engine_->CreateGameObject("hall")->AddComponent<TestHall>();
  theirs->Set(1, &members[2]);
  // Frame 90 differs from the 77 already noted, so a frame wrongly recorded for the other team
  // would show as 90 instead of 0.
  match->Use({&members[0], &members[1], &members[2], &members[3]}, &members[1], 90);
  match->OnTownHallUpgraded(theirs, 3);
  EXPECT_EQ(members[2].tier(), 3);
  EXPECT_EQ(members[3].tier(), 3);
  EXPECT_EQ(members[1].tier(), 2);
  EXPECT_EQ(match->match_info().tier3_upgrade_frame, 0);
  match->Leave();
  engine_->Destroy(match->gameObject());
}

}  // namespace
}  // namespace match_test
