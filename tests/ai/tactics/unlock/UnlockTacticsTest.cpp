// Which card the computer unlocks next, in both brain modes.
#include <cmath>
#include <set>

#include "ai/TacticFixture.h"
#include "ai/tactics/unlock/AITactic_UnlockUnit.h"
#include "ai/tactics/unlock/AITactic_UnlockUnit_ForLogic.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/bots/RefBotBuildOrder.h"

namespace ai_test {
namespace {

using Kind = AITactic_UnlockUnit_ForLogic::ActionType;

class UnlockTacticsTest : public TacticFixture {
 public:
  void SetUp() override {
    TacticFixture::SetUp();
    engine::LogCapture quiet;
    while (ai_->current_build_order_index() != -1) ai_->MoveToNextBuildOrder();
    unlock_.Init(ai_);
  }
  int32_t Rate(double mana) {
    SetMana(mana);
    NewPictures();
    unlock_.set_cool_down_frame(0);
    unlock_.Analyze();
    return unlock_.desirity();
  }
  AITactic_UnlockUnit unlock_;
};

TEST_F(UnlockTacticsTest, BuildOrderModeKeepsPaceWithTheHumansUnlocksAndMines) {
  // The steps only add: mines, then unlocks of both sides.
  struct Step {
    int32_t ai_card, human_card, mines;
    double mana;
    int32_t desirity;
  };
  int32_t ai_slot = 0, human_slot = 0, mines = 0;
  for (Step s : {Step{0, 0, 0, 40, 0},       // no mine at tier 1
                 Step{0, 0, 1, 39.9, 0},     // short of mana
                 Step{0, 0, 1, 40, 2},       // the first unlock
                 Step{100, 100, 1, 40, 1},   // one each, one mine
                 Step{0, 0, 2, 40, 2},       // one each, two mines
                 Step{0, 101, 2, 40, 2},     // behind the human
                 Step{101, 0, 2, 40, 0}}) {  // two each: enough at tier 1
    if (s.ai_card != 0) AICard(ai_slot++, s.ai_card);
    if (s.human_card != 0) PlayerCard(human_slot++, s.human_card);
    while (mines < s.mines) MineAt(Centre(mines++ * 2, 3));
    EXPECT_EQ(Rate(s.mana), s.desirity) << ai_slot << "/" << human_slot << " mines " << mines << " mana " << s.mana;
  }
}

// The build order's first step (due at frame 0) naming a card: a building
// of the cards brought is unlocked as named; a unit, or a building already
// in the deck, leaves the choice to the counter rule, which takes units.
class NamedStepTest : public TacticFixture {};

TEST_F(NamedStepTest, AStepNamingABuildingUnlocksItAndAnyOtherLeavesTheCounterChoice) {
  engine::LogCapture quiet;
  RefBotBuildOrder* step = ai_->current_build_order();
  ASSERT_NE(step, nullptr);
  ASSERT_EQ(step->command, AIConst::BotBuildOrderType_UnlockUnit);
  // The sample step is put back however the test ends.
  struct Restore {
    RefBotBuildOrder* step;
    int32_t param1;
    ~Restore() { step->param1 = param1; }
  } restore{step, step->param1};
  struct Case {
    int32_t named;
    bool barracks_in_deck;
    int32_t expected;  // the unlocked card's id, or 0 for a unit of the counter choice
  };
  for (Case c : {Case{2, false, 2}, Case{10, false, 10}, Case{100, false, 0}, Case{2, true, 0}}) {
    step->param1 = c.named;
    if (c.barracks_in_deck) AICard(0, 2);
    AITactic_UnlockUnit unlock;
    unlock.Init(ai_);
    SetMana(50);
    NewPictures();
    unlock.Analyze();
    ASSERT_NE(unlock.unlock_target_unit(), nullptr) << c.named;
    if (c.expected != 0) {
      EXPECT_EQ(unlock.unlock_target_unit()->id, c.expected);
    } else {
      EXPECT_EQ(unlock.unlock_target_unit()->type, ActorType::Character) << c.named;
    }
    EXPECT_TRUE(unlock.is_high()) << c.named;
  }
}

TEST_F(UnlockTacticsTest, TheCounterChoiceTakesTheUnitThatBeatsTheHumansCards) {
  MineAt(Centre(0, 3));
  PlayerCard(0, 102);  // archers: the viking survives them best
  SetMana(50);
  ASSERT_TRUE(unlock_.ChooseUnlockUnit());
  std::set<int32_t> seen;
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(unlock_.ChooseUnlockUnit());
    seen.insert(unlock_.unlock_target_unit()->id);
  }
  EXPECT_EQ(seen.size(), 1u) << "no draw once the human has unlocked";
  EXPECT_FALSE(AITactic_UnlockUnit::IsExcluded(*seen.begin()));
}

TEST_F(UnlockTacticsTest, TheEntryLevelNeverProposesALaterTier) {
  RowEdit viking(101);
  viking->tier = 2;
  ai_->SetCurrentTier(2);
  for (int32_t difficulty : {0, 1}) {
    ai_->SetupBot(1, difficulty, BattleAIConfig{});
    unlock_.Init(ai_);
    std::set<int32_t> seen;
    for (int i = 0; i < 40; ++i) {
      ASSERT_TRUE(unlock_.ChooseUnlockUnit());
      seen.insert(unlock_.unlock_target_unit()->id);
    }
    EXPECT_EQ(seen.count(101), difficulty == 0 ? 0u : 1u) << difficulty;
    EXPECT_EQ(seen.count(104), 0u);  // excluded at every difficulty
  }
}

TEST_F(UnlockTacticsTest, AFirstUnlockAgainstASplashHeroKeepsUnitsThatSurviveAHit) {
  RowEdit hero_row(m().player()->hero()->ref_id());
  hero_row->hit_effect_range = IntFloat(1);
  IntFloat hit = m().player()->hero()->CalcAttackPower();
  ASSERT_GT(hit, IntFloat::zero);
  // The goblin's hit points equal the hit, the others' fall just short.
  std::vector<std::pair<RefActorBasePower*, IntFloat>> saved;
  for (auto [id, hp] : {std::pair{100, hit}, std::pair{101, hit - IntFloat::makeNew(1)},
                        std::pair{102, hit - IntFloat::makeNew(1)}}) {
    MatchCard probe(ai_->card_deck(), -1, BattleCardItem(id, 1, 0));
    auto* power = const_cast<RefActorBasePower*>(probe.ref_base_power());
    ASSERT_NE(power, nullptr);
    saved.emplace_back(power, power->hp);
    power->hp = hp;
  }
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(unlock_.ChooseUnlockUnit());
    EXPECT_EQ(unlock_.unlock_target_unit()->id, 100);
  }
  for (auto [power, hp] : saved) power->hp = hp;
}

TEST_F(UnlockTacticsTest, AGraphsChoiceFollowsTheCounterRowOfTheHumansLastCard) {
  // The human's highest slot holds the scan, which has no counter row: a
  // random unit of the tier.
  ASSERT_EQ(m().player()->card_deck()->GetLastAddedCard(), 407);
  EXPECT_TRUE(unlock_.ChooseUnlockUnit_CurrentTier());
  // The viking's weak spots list the archer.
  PlayerCard(7, 101);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(unlock_.ChooseUnlockUnit_CurrentTier());
    EXPECT_EQ(unlock_.unlock_target_unit()->id, 102);
  }
}

TEST_F(UnlockTacticsTest, ACounterRowMatchingNoCandidateFindsNothing) {
  // The bomber's weak spots are units of another tier.
  PlayerCard(7, 104);
  EXPECT_FALSE(unlock_.ChooseUnlockUnit_CurrentTier());
  // The graph's process ends and the tactic rests 10 frames.
  EXPECT_FALSE(unlock_.AnalyzeCustom());
  EXPECT_EQ(unlock_.cool_down_frame(), 110);
  EXPECT_TRUE(unlock_.AnalyzeCustom());
  EXPECT_FALSE(unlock_.is_high());
}

TEST_F(UnlockTacticsTest, ANamedCardOrARandomOneOfExactlyTheComputersTier) {
  unlock_.SetUnlockUnit(102, 2);
  ASSERT_NE(unlock_.unlock_target_unit(), nullptr);
  EXPECT_EQ(unlock_.unlock_target_unit()->id, 102);
  unlock_.SetUnlockUnit(102, 4);  // not a spell
  EXPECT_EQ(unlock_.unlock_target_unit(), nullptr);
  AICard(0, 102);
  unlock_.SetUnlockUnit(102, 0);  // already in the deck
  EXPECT_EQ(unlock_.unlock_target_unit(), nullptr);
  // A random spell of exactly tier 1: the blade wind (the others are tier 2).
  for (int i = 0; i < 5; ++i) {
    unlock_.SetUnlockUnit(0, 4);
    ASSERT_NE(unlock_.unlock_target_unit(), nullptr);
    EXPECT_EQ(unlock_.unlock_target_unit()->id, 400);
  }
  EXPECT_TRUE(unlock_.AnalyzeCustom());
  EXPECT_TRUE(unlock_.is_high());
  AICommand* command = unlock_.MakeCommand();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->param()->i_value, 400);
}

class StrengthProbe : public AITactic_UnlockUnit_ForLogic {
 public:
  using AITactic_UnlockUnit_ForLogic::ScoreDeck;
};

class ByStrength : public TacticFixture {
 public:
  void SetUp() override {
    TacticFixture::SetUp();
    tactic_.Init(ai_);
  }
  StrengthProbe tactic_;
};

TEST_F(ByStrength, TheFirstUnlockIsATierOneUnit) {
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(tactic_.ChooseUnlockUnit());
    EXPECT_EQ(tactic_.unlock_target_unit()->tier, 1);
    EXPECT_EQ(tactic_.unlock_target_unit()->type, 2);
  }
}

TEST_F(ByStrength, WithoutHumanGroundTroopsEachCardCopesFullyOnTheGround) {
  engine::LogCapture quiet;
  PlayerCard(0, 311);  // air only
  for (int32_t slot = 0; slot < 3; ++slot) AICard(slot, std::array{100, 101, 102}[slot]);
  tactic_.ScoreDeck(*ai_, 1, false);
  EXPECT_FLOAT_EQ(tactic_.ScoreOf(Kind::Ground_Weenie), 300.0f);
  EXPECT_FLOAT_EQ(tactic_.ScoreOf(Kind::Ground_NotWeenie), 300.0f);
  EXPECT_LT(tactic_.ScoreOf(Kind::Air_Weenie), 300.0f);
  // No sample card answers a kind strongly: the human's weak spot decides.
  ASSERT_TRUE(tactic_.ChooseUnlockUnit());
  EXPECT_EQ(tactic_.unlock_target_unit()->tier, 1);
}

TEST_F(ByStrength, CardsWeighingNothingAtTheirTierScoreZeroAndStaySorted) {
  engine::LogCapture quiet;
  PlayerCard(0, 100);  // ground troops only
  AICard(0, 301);      // both weigh 0 at tier 1
  AICard(1, 302);
  tactic_.ScoreDeck(*ai_, 1, false);
  EXPECT_FLOAT_EQ(tactic_.ScoreOf(Kind::Ground_Weenie), 0.0f);
  EXPECT_FLOAT_EQ(tactic_.ScoreOf(Kind::Ground_NotWeenie), 0.0f);
  EXPECT_FLOAT_EQ(tactic_.ScoreOf(Kind::Air_Weenie), 200.0f);
  // Nothing divides by the zero sum: every score is a number, so the kinds
  // sort.
  for (const auto& s : tactic_.list_action_score()) EXPECT_FALSE(std::isnan(s.action_score));
}

}  // namespace
}  // namespace ai_test
