// The halls of the team match on its battlefield: what each side places, the
// capture of a sub hall (hit points at the ratio, a cool-down of immunity,
// stun and invisibility, the change completed the step after it ends), the
// minion schedule around a capture, the neutral hall's pool race, the
// automatic upgrades, who may shoot at whom, and damage that cannot capture.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actors/buildings/TownHall_3v3.h"
#include "actors/buildings/TownHall_3v3_Sub.h"
#include "actors/effects/Effect_ConstructBuilding.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/team/TeamFieldFixture.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

namespace team_test {
namespace {

// The ids from kMain to kMinion are the second argument of Actors and At. kNeutral is a team
// number and goes in the first.
constexpr int kMain = 701;
constexpr int kSub = 702;
constexpr int kNeutralHall = 703;
constexpr int kNeutralCamp = 704;
constexpr int kMinion = 710;
constexpr int kNeutral = 10;
// Team 0's subs stand in row 4 and team 1's in row 40, in the same columns 5 and 31. The neutral
// hall is at the midpoint of both: (5 + 31) / 2 = 18 and (4 + 40) / 2 = 22.
const IntVector2 kSubA(5, 4);
const IntVector2 kSubB(31, 4);
const IntVector2 kNeutralHallCell(18, 22);

class Team3v3HallsTest : public TeamFieldFixture {
 protected:
  // Gives null both when the team has no main and when the actor is of another class, so tests
  // check it before use.
  TownHall_3v3_Main* Main(int team) const {
    std::vector<BaseActor*> mains = Actors(team, kMain);
    return mains.empty() ? nullptr : dynamic_cast<TownHall_3v3_Main*>(mains.front());
  }
  TownHall_3v3_Sub* Sub(int team, IntVector2 cell) const { return dynamic_cast<TownHall_3v3_Sub*>(At(team, kSub, cell)); }
  TownHall_3v3_Sub_NoTeam* NeutralHall() const {
    // The search is under the neutral team, so a test takes this pointer before a capture and
    // keeps it.
    return dynamic_cast<TownHall_3v3_Sub_NoTeam*>(At(kNeutral, kNeutralHall, kNeutralHallCell));
  }
  // One hit between steps: it lands as an input of the next frame would.
  static bool Hit(BaseActor& target, BaseActor* attacker, IntFloat damage) {
    // The result is false for a hit that is turned away, which the tests of immunity and of
    // outside damage rely on.
    return target.AddDamage(attacker, damage, Const::DamageType_Range, false);
  }
};

TEST_F(Team3v3HallsTest, EachMainPlacesItsSubsAndTheNeutralOwnerTheMiddle) {
  ASSERT_TRUE(Start());
  for (int team = 0; team < 2; ++team) {
    ASSERT_NE(Main(team), nullptr) << team;
    EXPECT_EQ(Actors(team, kSub).size(), 2u) << team;
    for (BaseActor* sub : Actors(team, kSub)) EXPECT_EQ(sub->owner_brain(), Main(team)->owner_brain());
  }
  EXPECT_EQ(Main(0)->owner_brain(), &brain(2)) << "team 0's main member";
  EXPECT_NE(NeutralHall(), nullptr);
  EXPECT_EQ(Actors(kNeutral, kNeutralCamp).size(), 2u);
}

TEST_F(Team3v3HallsTest, CaptureAtTheRatioCoolsDownAndCompletesInTheStepAfter) {
  ConfigValue ratio("3v3.sub_townhall_occupy_hp_ratio", 0.5f);
  ConfigValue cool("3v3.sub_townhall_occupy_cool_time", 5.0f);  // 50 frames
  ASSERT_TRUE(Start());
  TownHall_3v3_Sub* sub = Sub(0, kSubA);
  ASSERT_NE(sub, nullptr);
  const IntFloat max = sub->hp_max();
  // One point more than the hall has would destroy an ordinary building. Here it captures: with a
  // maximum of 100, a hit of 101 leaves 50 at the ratio of 0.5.
  Hit(*sub, Main(1), max + IntFloat(1));
  EXPECT_EQ(sub->hp(), max * IntFloat(0.5));
  EXPECT_FALSE(Hit(*sub, Main(1), IntFloat(10)));
  EXPECT_EQ(sub->hp(), max * IntFloat(0.5)) << "immune in the cool-down";
  EXPECT_EQ(sub->team_type(), 0) << "the change waits for the field's team-change phase";

  Step();
  EXPECT_EQ(sub->team_type(), 1);
  EXPECT_EQ(sub->owner_brain(), &brain(1)) << "the main member of the new team";
  // The decrease is queued for the team that made the capture, so team 1 pays for the hall with
  // smaller refills.
  EXPECT_EQ(MatchManager_Team3v3::decrease_queue_count(1), 1u);
  EXPECT_NE(brain(1).getReturnTargetTownHall_3v3Rule(*sub), sub) << "returning units skip a changing hall";
  // Step 1 has already run above. Each pass checks before it steps, so the checks cover the state
  // after steps 1 to 49, and step 50 has run when the loop ends.
  for (int step = 2; step <= 50; ++step) {
    EXPECT_TRUE(sub->is_stunned()) << step;
    EXPECT_FALSE(sub->can_pick()) << step;
    EXPECT_EQ(sub->attack_target(), nullptr) << step;
    EXPECT_EQ(sub->domination_range(), IntFloat::zero) << step;
    Step();
  }
  EXPECT_EQ(sub->team_change_state(), 1) << "the count reached 0 in step 50";
  Step();
  EXPECT_EQ(sub->team_change_state(), 0) << "completed in step 51";
  EXPECT_GT(sub->domination_range(), IntFloat::zero);
  EXPECT_TRUE(sub->can_pick());
  EXPECT_EQ(brain(1).getReturnTargetTownHall_3v3Rule(*sub), sub);
  const IntFloat before = sub->hp();
  Hit(*sub, Main(0), IntFloat(10));
  EXPECT_EQ(sub->hp(), before - IntFloat(10)) << "damage lands again";
}

// The construction site stands over a captured hall while it changes hands
// and closes with the change (the sample hall links one).
TEST_F(Team3v3HallsTest, ACapturedHallShowsItsSiteUntilTheChangeCompletes) {
  ConfigValue cool("3v3.sub_townhall_occupy_cool_time", 2.0f);  // 20 frames
  ASSERT_TRUE(Start());
  TownHall_3v3_Sub* sub = Sub(0, kSubA);
  ASSERT_NE(sub, nullptr);
  // Matches on the target, so a site over another building is not mistaken for this one. Null
  // means that no site stands over the hall.
  auto site_of = [&]() -> Effect_ConstructBuilding* {
    for (auto* s : field_->gameObject()->GetComponentsInChildren<Effect_ConstructBuilding>()) {
      if (s->target() == sub) return s;
    }
    return nullptr;
  };
  ASSERT_EQ(site_of(), nullptr);
  Hit(*sub, Main(1), sub->hp_max() + IntFloat(1));
  // Looked up before any step, so the site must appear with the hit itself and not with the later
  // team change.
  Effect_ConstructBuilding* site = site_of();
  ASSERT_NE(site, nullptr);
  for (int step = 1; step < 20; ++step) {
    Step();
    // The engine moves on by 0.1 s for each step, the length of one match frame, so the effect's
    // clock keeps pace with the cool-down.
    engine_->Tick(0.1);
    EXPECT_FALSE(site->ended()) << step;
  }
  // The count runs out in step 20 and the change completes in step 21. Step 22 gives the effect
  // time to close, so only the state after all three is checked.
  for (int step = 20; step <= 22; ++step) {
    Step();
    engine_->Tick(0.1);
  }
  EXPECT_TRUE(site->ended()) << "closed with the change";
}

TEST_F(Team3v3HallsTest, MinionsDueAtACaptureAreSkippedAndTheScheduleMovesOn) {
  // The first minions in step 11; the next 45 s later.
  LoadSampleData();
  // Read before Start, which is why the sample data is loaded first. Rounding keeps a float just
  // under a whole number from losing a frame.
  const auto match_frames = static_cast<int32_t>(std::lround(RefMatchConfig::GetValue(Const::MatchConfig_MatchTime) * 10));
  // The key is in seconds left on the clock, not seconds played. For a match of 300 s, or 3000
  // frames, it becomes 299.0 and the minions are due at 2990 frames left.
  ConfigValue first("3v3.spawn.minion.first.time", static_cast<float>(match_frames - 10) / 10.0f);
  ASSERT_TRUE(Start());
  ASSERT_EQ(m().match_remain_frame(), match_frames);
  TownHall_3v3_Sub* captured = Sub(0, kSubA);
  TownHall_3v3_Sub* kept = Sub(0, kSubB);
  ASSERT_NE(captured, nullptr);
  ASSERT_NE(kept, nullptr);
  const int due = captured->next_spawn_minion_frame();
  ASSERT_EQ(due, match_frames - 10);
  Run(10);
  EXPECT_TRUE(Actors(0, kMinion).empty());
  // The hit lands between steps 10 and 11, so the hall is already changing hands when its minions
  // fall due.
  Hit(*captured, Main(1), captured->hp_max() + IntFloat(1));
  Step();

  // The kept sub sent three for the main member; each of team 1's two subs three.
  const std::vector<BaseActor*> minions = Actors(0, kMinion);
  ASSERT_EQ(minions.size(), 3u);
  EXPECT_EQ(Actors(1, kMinion).size(), 6u) << "the captured sub let its turn pass";
  const IntFloat cell = BaseActor::_grid_size.y;
  for (BaseActor* minion : minions) {
    EXPECT_EQ(minion->owner_brain(), &brain(2));
    EXPECT_TRUE(minion->no_population());
    const RVO::Vector2 d = minion->Position() - kept->Position();
    // Squared lengths are compared, so 16 stands for a distance of 4 cells.
    EXPECT_LT(d.sqrMagnitude(), cell * cell * IntFloat(16)) << "beside the hall, not at the middle of the map";
  }
  // The schedule counts remaining frames, so a later spawn has a smaller number: 2990 less 450
  // frames gives 2540. Both halls must agree, though only one of them sent minions.
  const int next = due - RefMatchConfig::GetFrameValueRound(Const::MatchConfig_Team3v3::spawn_minion_next_add_time);
  EXPECT_EQ(captured->next_spawn_minion_frame(), next);
  EXPECT_EQ(kept->next_spawn_minion_frame(), next);
}

TEST_F(Team3v3HallsTest, TheFirstTeamToEmptyItsPoolTakesTheNeutralHall) {
  ASSERT_TRUE(Start());
  TownHall_3v3_Sub_NoTeam* hall = NeutralHall();
  ASSERT_NE(hall, nullptr);
  // Team 0's maximum also serves as team 1's hit below, so the test counts on team 1's pool being
  // no larger.
  const IntFloat pool = hall->GetTeamHpMax(0);
  Hit(*hall, Main(0), pool * IntFloat(0.7));
  // Written as the same subtraction and not as pool * 0.3, so that rounding cannot make the two
  // sides differ.
  EXPECT_EQ(hall->GetTeamHp(0), pool - pool * IntFloat(0.7));
  EXPECT_FALSE(hall->is_dead());
  // Each team drains only its own pool: team 0's earlier 70% does not help team 1, which needs the
  // full amount.
  Hit(*hall, Main(1), pool);
  Step();
  EXPECT_EQ(hall->team_type(), 1);
  EXPECT_EQ(hall->owner_brain(), &brain(1));
  EXPECT_EQ(hall->GetTeamHp(0), pool - pool * IntFloat(0.7)) << "team 0's pool keeps what it had left";
  EXPECT_LE(hall->GetTeamHp(1), IntFloat::zero);
  EXPECT_TRUE(hall->is_dead()) << "a taken neutral hall counts as dead: nobody can pick it";
  EXPECT_FALSE(hall->can_pick());
}

TEST_F(Team3v3HallsTest, HallsUpgradeByThemselvesOnlyWhenNotUpgrading) {
  using Config = MatchManager_Team3v3::ConfigInfo;
  ASSERT_TRUE(Start());
  // Set after Start, because starting a match fills these values from the config keys and would
  // overwrite them.
  Config::config_upgrade_tier2_frame = 5;
  Config::config_upgrade_tier2_duration = 30;
  // Team 0's main is upgrading when frame 5 comes; the other halls are not.
  ASSERT_TRUE(Main(0)->StartCommand_Upgrade(100, 2));
  Run(5);
  struct Case {
    TownHall* hall;
    int remain;
  };
  // Team 0's main has used 5 of its 100 frames and shows 95; a restarted upgrade would show 30.
  // The others began in frame 5 and still have all 30.
  for (const Case& c : {Case{Main(0), 95}, Case{Main(1), 30}, Case{Sub(0, kSubA), 30}, Case{Sub(1, IntVector2(5, 40)), 30}}) {
    ASSERT_NE(c.hall, nullptr);
    EXPECT_TRUE(c.hall->is_upgrading()) << c.hall->ref_id() << " of team " << c.hall->team_type();
    EXPECT_EQ(c.hall->upgrade_remain_frame(), c.remain) << c.hall->ref_id() << " of team " << c.hall->team_type();
  }
  // One more step tells a single start from a repeated one: an upgrade begun anew each frame would
  // stay at 30.
  Step();
  EXPECT_EQ(Main(1)->upgrade_remain_frame(), 29) << "started in frame 5 only";
}

TEST_F(Team3v3HallsTest, MainsAndSubsNeverTargetEachOther) {
  ASSERT_TRUE(Start());
  struct Case {
    BaseActor* shooter;
    BaseActor* target;
    bool can;
  };
  // Each pair is made of opposing teams, so a refusal can only come from the kinds of hall. The
  // two allowed pairs show that main against main and sub against sub still work.
  for (const Case& c : {Case{Main(0), Sub(1, IntVector2(31, 40)), false}, Case{Sub(1, IntVector2(31, 40)), Main(0), false},
                        Case{Main(0), Main(1), true}, Case{Sub(0, kSubA), Sub(1, IntVector2(5, 40)), true}}) {
    ASSERT_NE(c.shooter, nullptr);
    ASSERT_NE(c.target, nullptr);
    EXPECT_EQ(c.shooter->CanAttack(c.target), c.can) << c.shooter->ref_id() << " at " << c.target->ref_id();
  }
}

TEST_F(Team3v3HallsTest, DamageFromOutsideTheTwoTeamsCannotCapture) {
  ASSERT_TRUE(Start());
  BaseActor* neutral_camp = Actors(kNeutral, kNeutralCamp).front();
  TownHall_3v3_Sub* sub = Sub(0, kSubA);
  TownHall_3v3_Sub_NoTeam* hall = NeutralHall();
  // The null attacker stands for damage with no source. The casts give both list entries one type,
  // which the braced list needs.
  for (BaseActor* attacker : {neutral_camp, static_cast<BaseActor*>(nullptr)}) {
    for (TownHall_3v3_Sub* target : {sub, static_cast<TownHall_3v3_Sub*>(hall)}) {
      const IntFloat hp = target->hp();
      // Twice the maximum would be more than enough to capture if it came from team 0 or 1, so
      // unchanged hit points show that the hit was refused outright.
      EXPECT_FALSE(Hit(*target, attacker, target->hp_max() * IntFloat(2)));
      EXPECT_EQ(target->hp(), hp);
    }
    EXPECT_EQ(hall->GetTeamHp(0), hall->GetTeamHpMax(0));
    EXPECT_EQ(hall->GetTeamHp(1), hall->GetTeamHpMax(1));
  }
  // A capture changes the team only in the next step, so the teams are checked after one has run.
  Step();
  EXPECT_EQ(sub->team_type(), 0);
  EXPECT_EQ(hall->team_type(), kNeutral);
}

}  // namespace
}  // namespace team_test
