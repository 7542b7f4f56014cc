// The tutorial battles played headless: the start record's rewrite, the
// clocks, the opponent's released script and the player's bent rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "engine/Engine.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/modes/tutorial/TutorialDirector.h"
#include "match/server/TcpMapPacket.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/match/RefMatchConfig.h"
#include "ui/battle/territory/DominationMinePosition.h"
#include "ui/battle/territory/FieldDomination.h"

namespace lockstep_test {
namespace {

std::vector<int32_t> IdsOf(const std::vector<BattleCardItem>& deck) {
  std::vector<int32_t> ids;
  for (const BattleCardItem& c : deck) ids.push_back(c.ref_id);
  return ids;
}

// The opponent's deck by step (the brain appends a card in steps 0 and 1),
// and the player's: the tutorial hero first, no archer in step 0.
TEST(TutorialBattleTest, TheStartRecordIsRewrittenForTheStep) {
  struct Case {
    int32_t step;
    std::vector<int32_t> opponent;
  };
  const std::vector<Case> cases = {
      {0, {1001, 3, 5, 100, 102, 302, 302}},
      {1, {1000, 3, 5, 100, 102, 101, 304, 304}},
      {2, {1002, 3, 5, 100, 101, 102, 10}},
      {3, {1003, 3, 5, 102, 101, 10}},
      {4, {1005, 3, 5, 100, 102, 101, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    TutorialBattle b(c.step, 2);
    EXPECT_EQ(IdsOf(b.ai().deck_list()), c.opponent);
    EXPECT_EQ(b.player().deck_list().front().ref_id, Const::ActorID_Hero_Zuzi);
    EXPECT_EQ(b.session().match_type(), 3);
    if (c.step == 0) {
      // The step-0 script's deck holds an archer and another hero.
      const std::vector<int32_t> player = IdsOf(b.player().deck_list());
      EXPECT_EQ(std::count(player.begin(), player.end(), Const::ActorID_Archer), 0);
      EXPECT_EQ(b.ai().deck_list()[5].level, 4);  // the step's dragon
      EXPECT_EQ(b.ai().deck_list()[6].level, 2);  // the brain's own
    }
    if (c.step == 2) {
      EXPECT_EQ(b.ai().deck_list()[0].skin_id, 100202);
    }
  }
}

TEST(TutorialBattleTest, AStartRecordOfOtherThanTwoMembersIsRefused) {
  engine::LogCapture log;
  TcpMapPacket start(8);
  start.put("array_member", std::vector<MatchStartMember>(3));
  EXPECT_FALSE(MatchManager_Tutorial::SetupTutorialMatch(start, 0));
  EXPECT_EQ(start.get<std::vector<MatchStartMember>>("array_member").size(), 3u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "tutorial match start refused"));
}

// Steps 0 to 2 never end by time; steps 3 and 4 count down.
TEST(TutorialBattleTest, TheFirstThreeBattlesHoldTheirClock) {
  for (int32_t step = 0; step < 5; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    TutorialBattle b(step, 200);
    b.PlayTo(1);
    const int32_t at_start = b.session().match_remain_frame();
    b.PlayTo(101);
    const int32_t expected = step < 3 ? at_start : at_start - 100;
    EXPECT_EQ(b.session().match_remain_frame(), expected);
    EXPECT_FALSE(b.session().is_boost_time());
  }
}

// Four releases: 6 archers, 3 dragons, the hero, 8 archers; a fifth does
// nothing. Nothing attacks before the first.
TEST(TutorialBattleTest, StepZeroPlaysFourReleasesThenNone) {
  TutorialBattle b(0, 400, {Release(20), Release(60), Release(100), Release(140), Release(180)});
  b.PlayTo(19);
  EXPECT_EQ(b.CountOnField(1, Const::ActorID_Archer), 0);
  b.PlayTo(50);
  EXPECT_EQ(b.CountOnField(1, Const::ActorID_Archer), 6);
  EXPECT_EQ(b.ai().building_index(), 1);
  b.PlayTo(95);
  EXPECT_EQ(b.CountOnField(1, Const::ActorID_Dragon), 3);
  b.PlayTo(135);
  EXPECT_NE(b.ai().hero_actor(), nullptr);
  b.PlayTo(175);
  EXPECT_EQ(b.ai().building_index(), 4);
  EXPECT_EQ(b.ai().next_spawn_frame(), 0);
  b.PlayTo(230);
  EXPECT_EQ(b.ai().building_index(), 4) << "the fifth release runs nothing";
}

// The opponent's hero card at 40 %: 2 vikings, 2 archers a second later.
TEST(TutorialBattleTest, StepThreeWithAWeakHeroAttacksWithVikingsThenArchers) {
  TutorialBattle b(3, 200, {Release(20)});
  MatchCard_Hero& hero = *b.ai().hero();
  // Back on the deck with 15 % plus the return's 25 %.
  hero.OnHeroReturn(hero.max_hp() * IntFloat(0.15f));
  ASSERT_NEAR(hero.hp_ratio(), 0.4f, 0.01f);
  // Released at frame 29 (the line's frame 20 plus 1 s).
  b.PlayTo(34);
  EXPECT_EQ(b.CountOnField(1, Const::ActorID_Viking), 2);
  EXPECT_EQ(b.CountOnField(1, Const::ActorID_Archer), 0);
  EXPECT_EQ(b.ai().hero_actor(), nullptr);
  EXPECT_EQ(b.ai().next_spawn_frame(), 39);
  b.PlayTo(44);
  EXPECT_EQ(b.CountOnField(1, Const::ActorID_Archer), 2);
  EXPECT_EQ(b.ai().sub_index(), 0);
  const int32_t cycle = static_cast<int32_t>(RefMatchConfig::GetValue("tutorial.quest2.opponent.attackcycle"));
  EXPECT_EQ(b.ai().next_spawn_frame(), 39 + cycle * 10);
}

// Step 4 plays step 2's waves from its first release: ten goblins.
TEST(TutorialBattleTest, StepFourSendsItsFirstWaveAtTheFirstRelease) {
  TutorialBattle b(4, 200, {Release(20)});
  EXPECT_EQ(b.ai().building_index(), 0);
  b.PlayTo(25);
  EXPECT_EQ(b.CountOnField(1, Const::ActorID_Goblin), 0);
  b.PlayTo(60);
  EXPECT_EQ(b.CountOnField(1, Const::ActorID_Goblin), 10);
  EXPECT_EQ(b.ai().building_index(), 1);
}

// Step 2's opening mines stand on the map's mine fields and hold their
// slots once the territory view has taken the grid.
TEST(TutorialBattleTest, TheOpeningMinesTakeTheirSlots) {
  TutorialBattle b(2, 10);
  b.PlayTo(4);
  const FieldDomination* view = FieldDomination::instance();
  ASSERT_NE(view, nullptr);
  std::vector<IntVector2> taken;
  for (const DominationMinePosition* slot : view->mine_list()) {
    if (slot->is_occupied()) taken.push_back(slot->cell_pos());
  }
  EXPECT_EQ(taken.size(), 3u);
  EXPECT_FALSE(b.quiet.Contains(engine::LogLevel::kError, "can't find mine position"));
}

// Steps 3 and 4 run out of time into a sudden death that lasts until a
// hall falls: it burns no hall, nor heals one past its maximum.
TEST(TutorialBattleTest, TheEndlessSuddenDeathLeavesTheHallsAsTheyAre) {
  engine::LogCapture quiet;
  MatchScript idle = TutorialScript(3);
  idle.events.clear();
  HeadlessMatch match(TutorialOptions(3, 2700), idle);
  const auto halls = [&] {
    return std::vector<IntFloat>{match.player().town_hall_actor()->hp(), match.computer().town_hall_actor()->hp()};
  };
  while (!match.match().sudden_death_mode() && !match.finished()) match.Step();
  ASSERT_TRUE(match.match().sudden_death_mode()) << "at frame " << match.frame();
  const std::vector<IntFloat> at_start = halls();
  while (match.frame() < 2600 && !match.finished()) match.Step();
  EXPECT_EQ(halls(), at_start);
  EXPECT_LE(match.computer().town_hall_actor()->hp(), match.computer().town_hall_actor()->hp_max());
  EXPECT_FALSE(match.finished());
}

// Every battle of the sample data, its player's script against its
// director's pacing, is the player's to win.
TEST(TutorialBattleTest, EachSampleBattleIsWonByThePlayer) {
  for (int32_t step = 0; step < MatchManager_Tutorial::kStepCount; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    engine::LogCapture quiet;
    HeadlessMatch match(
        TutorialOptions(step, 3600, LoadTutorialDirector(TutorialDirectorPath(PROJECT_DATA_DIR, step).string())),
        TutorialScript(step));
    while (!match.finished()) match.Step();
    const HeadlessMatchResult r = ResultOf(match);
    EXPECT_TRUE(r.ended) << "stopped at " << match.frame();
    EXPECT_EQ(r.winner_team, 0) << r.reason;
    // A play may wait for room or mana, but names no card out of the hand.
    for (const auto& [why, count] : match.input_refusals()) EXPECT_NE(why, "card not in a slot") << count;
  }
}

// The opponent's hall is halved once in step 0; the player's opening camp
// keeps at least half its health.
TEST(TutorialBattleTest, TheOpeningHalvesTheHallAndKeepsTheCampUpAtHalf) {
  TutorialBattle b(0, 100);
  BaseActor& hall = *b.ai().town_hall_actor();
  EXPECT_EQ(hall.hp(), hall.hp_max());
  EXPECT_EQ(hall.GetBuffCounts(Const::BuffType_Tutorial_Unit_Add_Hp), 1);
  ASSERT_EQ(b.player().list_already_spawn_building().size(), 1u);
  BaseActor& camp = *Field::instance()->FindActor(0, b.player().list_already_spawn_building().front());
  b.PlayTo(2);
  camp.decreaseHp(camp.hp() - IntFloat(10), &hall);
  ASSERT_LT(static_cast<float>(camp.hp()), static_cast<float>(camp.hp_max()) * 0.5f);
  b.PlayTo(3);
  EXPECT_EQ(camp.hp(), IntFloat(static_cast<float>(camp.hp_max()) * 0.5f));
}

// Two cure-list goblins below half: cured in two frames, list order first.
TEST(TutorialBattleTest, TheCureListCuresOneActorAFrame) {
  TutorialBattle b(0, 300);
  b.PlayTo(245);  // the script's goblins of frames 110 and 230 stand
  b.player().AddCureActorList(Const::ActorID_Goblin);
  ASSERT_GE(b.player().list_cure_actor().size(), 2u);
  const std::vector<int32_t> list = b.player().list_cure_actor();
  BaseActor* hall = b.ai().town_hall_actor();
  for (int32_t id : list) {
    BaseActor* a = Field::instance()->FindActor(0, id);
    a->decreaseHp(a->hp_max() * IntFloat(0.7f), hall);
  }
  b.PlayTo(246);
  EXPECT_EQ(b.player().list_cure_actor().size(), list.size() - 1);
  EXPECT_EQ(b.player().list_cure_actor().front(), list[1]);
  EXPECT_EQ(Field::instance()->FindActor(0, list[0])->GetBuffCounts(Const::BuffType_Tutorial_Unit_Add_Hp), 1);
  b.PlayTo(247);
  EXPECT_EQ(b.player().list_cure_actor().size(), list.size() - 2);
}

struct RecordingDirector : TutorialDirector {
  std::vector<std::string> events;
  void ReportTrackingEvent(std::string_view name) override { events.emplace_back(name); }
};

TEST(TutorialBattleTest, TheArmedFunnelReportsOneDeploymentAndCountsEveryRequest) {
  RecordingDirector director;
  TutorialDirector::Install(&director);
  {
    TutorialBattle b(1, 20);  // stage 2
    b.player().AddSpawnUnitCount(Const::ActorID_Archer);
    EXPECT_TRUE(director.events.empty()) << "not armed";
    b.player().StartCheckSpawnFunnel();
    b.player().AddSpawnUnitCount(Const::ActorID_Archer);
    b.player().AddSpawnUnitCount(Const::ActorID_Archer);
    EXPECT_EQ(director.events, std::vector<std::string>{"Tutorial_Step2_Deploy_Archer2"});
    EXPECT_EQ(b.player().GetSpawnUnitCount(Const::ActorID_Archer), 3);
    // A deployment the base refuses (no such card in the hand) still counts.
    MatchCard& camp = *b.player().card_deck()->FindCard(Const::ActorID_Camp);
    b.player().TrySpawnCard(camp, IntVector2(40, 40), 1, RVO::Vector2(), RVO::Vector2());
    EXPECT_EQ(b.player().GetSpawnUnitCount(Const::ActorID_Camp), 1);
    EXPECT_TRUE(b.player().first_spawn()) << "stage 2 moves the first camp";
  }
  TutorialDirector::Install(nullptr);
}

// The hero's active skill never shows more than 10 s outside step 2.
TEST(TutorialBattleTest, TheHeroSkillCooldownIsCappedOutsideStepTwo) {
  for (int32_t step : {1, 2}) {
    SCOPED_TRACE("step " + std::to_string(step));
    TutorialBattle b(step, 20);
    MatchHeroSkill* skill = b.player().hero()->skill(Const::HeroSkillType_Active);
    ASSERT_NE(skill, nullptr);
    b.PlayTo(2);
    skill->ResetToCoolTime();
    ASSERT_GT(skill->remain_cool_time_second(), 10);
    b.PlayTo(3);
    if (step == 2) {
      EXPECT_GT(skill->remain_cool_time_second(), 10);
    } else {
      EXPECT_LE(skill->remain_cool_time_second(), 10);
    }
  }
}

// A brain back from the pool starts its next battle as a new one.
TEST(TutorialBattleTest, APooledBrainStartsCleanInItsNextBattle) {
  const MatchBrain_Tutorial_Player* first_player = nullptr;
  const MatchBrain_Tutorial_AI* first_ai = nullptr;
  {
    TutorialBattle b(1, 400, {Release(20), Release(100)});
    b.PlayTo(150);
    MatchCard& camp = *b.player().card_deck()->FindCard(Const::ActorID_Camp);
    b.player().TrySpawnCard(camp, IntVector2(12, 12), 1, RVO::Vector2(), RVO::Vector2());
    b.player().AddCureActorList(Const::ActorID_Goblin);
    ASSERT_TRUE(b.player().first_spawn());
    ASSERT_EQ(b.ai().spawn_unit_index(), 1) << "the vikings of the second release";
    first_player = &b.player();
    first_ai = &b.ai();
  }
  TutorialBattle again(1, 10);
  ASSERT_EQ(&again.player(), first_player) << "the pool gave another brain";
  ASSERT_EQ(&again.ai(), first_ai);
  EXPECT_FALSE(again.player().first_spawn());
  EXPECT_TRUE(again.player().list_cure_actor().empty());
  EXPECT_EQ(again.player().GetSpawnUnitCount(Const::ActorID_Camp), 0);
  EXPECT_EQ(again.ai().next_spawn_frame(), 0);
  EXPECT_EQ(again.ai().spawn_unit_index(), -1);
}

// Clearing the match stops the routines it started: no interval spawn
// lands after it and no routine reaches a brain back in its pool.
TEST(TutorialBattleTest, AMatchClearedMidRoutineStopsItsRoutines) {
  TutorialBattle b(0, 400, {Release(20)});
  b.PlayTo(31);  // the six archers began at frame 29
  ASSERT_GT(b.session().running_script_routines(), 0);
  const int32_t archers = b.CountOnField(1, Const::ActorID_Archer);
  ASSERT_LT(archers, 6);
  b.session().ClearMatch();
  EXPECT_EQ(b.session().running_script_routines(), 0);
  const int32_t after_clear = b.CountOnField(1, Const::ActorID_Archer);
  for (int i = 0; i < 20; ++i) b.match.engine().Tick(0.1f);
  EXPECT_EQ(b.CountOnField(1, Const::ActorID_Archer), after_clear);
}

}  // namespace
}  // namespace lockstep_test
