// Member rules and cards on the sample data, without a running match:
// mana payments, actor ids, population limits, card search, unlock times,
// the hero's revive, refill and tier rescale, charges and attack counts.

#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/cards/MatchHeroSkill_AttackCount.h"
#include "match/cards/MatchHeroSkill_Stackable.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefHeroSkill.h"
#include "match/session/MatchManager.h"
#include "match/brain/PlayEvent.h"

namespace match_test {
namespace {

// A member whose tier a test sets directly.
class TierBrain : public MatchBrain {
 public:
  void SetTier(int32_t tier) { _tier = tier; }
  bool is_replay_player() const override { return replay; }
  bool replay = false;
};

// Records when the deck puts an artifact on the field.
class ArtifactBrain : public TierBrain {
 public:
  void SpawnCardAtTownHall(MatchCard& card) override { spawned.push_back({card.ref_id(), steps}); }
  std::vector<std::pair<int32_t, int32_t>> spawned;
  int32_t steps = 0;
};

class RulesAndCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadSampleData();
    FrameTime::interval = 0.1f;
    FrameTime::interval_ifloat = IntFloat(0.1f);
  }
  TierBrain& Brain(int32_t hero = 1000, int32_t member_id = 0) {
    brain_ = std::make_unique<TierBrain>();
    brain_->Reset(0);
    brain_->SetPlayer(member_id, 1001, {}, SampleDeck(hero), {});
    brain_->StartGame();
    return *brain_;
  }
  void Step(MatchBrain& b, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) b.card_deck()->doStep();
  }
  std::unique_ptr<TierBrain> brain_;
};

TEST_F(RulesAndCardsTest, CostsArePaidWithHalfAPointLessAndOnlyThen) {
  struct Case {
    double mana;
    float after;
  };
  for (Case c : {Case{2.6, -0.4f}, Case{2.5, 2.5f}, Case{3.5, 0.5f}, Case{3.0, 0.0f}}) {
    TierBrain& b = Brain();
    b.AddMana(IntFloat(c.mana) - b.mana_ifloat(), 0);
    b.ConsumeMana(Const::ManaConsumeType_Unit, 3);
    EXPECT_FLOAT_EQ(b.mana(), c.after) << c.mana;
  }
}

TEST_F(RulesAndCardsTest, RefillStopsAtTheCapAndResumesWhereItStood) {
  TierBrain& b = Brain();
  RecordingLog log;
  b.SetMatchLogger(&log);
  // 25 of 50, 5 every 20 frames; 48 leaves room for 2 only.
  b.AddMana(IntFloat(23), 0);
  log.gained = 0.0f;
  for (int32_t i = 0; i < 20; ++i) b.doStep();
  EXPECT_EQ(b.mana(), 50.0f);
  EXPECT_FLOAT_EQ(log.gained, 2.0f);
  for (int32_t i = 0; i < 7; ++i) b.doStep();
  EXPECT_EQ(b.remain_refill_mana(), 20);  // standing at the cap
  b.ConsumeMana(Const::ManaConsumeType_Unit, 10);
  for (int32_t i = 0; i < 19; ++i) b.doStep();
  EXPECT_EQ(b.mana(), 40.0f);
  b.doStep();
  EXPECT_EQ(b.mana(), 45.0f);
  b.SetMatchLogger(nullptr);
}

TEST_F(RulesAndCardsTest, AnArtifactGoesOnTheFieldInTheFrameItUnlocks) {
  ArtifactBrain b;
  b.Reset(0);
  b.SetPlayer(0, 1001, {}, SampleDeck(1000), {});
  MatchCard* artifact = b.card_deck()->AddDeck(2, {600, 1, 0}, false);
  ASSERT_NE(artifact, nullptr);
  const int32_t unlock = artifact->unlock_remain_frame();
  ASSERT_GT(unlock, 0);
  for (b.steps = 1; b.steps <= unlock + 3; ++b.steps) b.card_deck()->doStep();
  EXPECT_EQ(b.spawned, (std::vector<std::pair<int32_t, int32_t>>{{600, unlock}}));
}

TEST_F(RulesAndCardsTest, ADeckListWithoutCardsStillMakesAWholeDeck) {
  TierBrain b;
  b.Reset(0);
  b.SetPlayer(0, 1001, {}, {}, {});
  ASSERT_NE(b.hero(), nullptr);
  EXPECT_EQ(b.hero()->ref_card(), nullptr);
  EXPECT_EQ(b.hero()->hp_ratio(), 0.0f);  // no hit points to share, never NaN
  EXPECT_EQ(b.card_deck()->card(6), nullptr);  // no seer in the list
  for (int32_t i = 0; i < 30; ++i) b.doStep();
  EXPECT_EQ(b.card_deck()->FindCard(Const::ActorID_Mine), b.card_deck()->builtin_cards()[0].get());
}

// A team 3v3 session with fixed escape rules: 60 idle frames make an
// escape, an escaped member keeps 20 mana.
class TeamSession : public MatchManager {
 public:
  TeamSession() {
    _match_type = 12;
    _match_remain_frame = 1000;
    SetInstance(this);
  }
  int32_t runaway_time_frame(int32_t tier) const override { return (void)tier, 60; }
  float runaway_mana_fix(int32_t tier) const override { return (void)tier, 20.0f; }
  void Pass(int32_t frames) { _match_remain_frame -= frames; }
};

TEST_F(RulesAndCardsTest, EscapedTeamMembersGiveUpTheirManaAboveTheFixedShare) {
  TeamSession session;
  TierBrain& b = Brain();
  b.ProcessSync_Event(MakePlayEvent(6, {101}));  // any applied event refreshes the idle count
  EXPECT_EQ(b.last_operation_frame, 1000);
  EXPECT_EQ(b.escape_check_frame, 60);
  session.Pass(60);
  EXPECT_FALSE(b.CheckEscape(session.match_remain_frame()));
  session.Pass(1);
  EXPECT_TRUE(b.CheckEscape(session.match_remain_frame()));

  b.AddMana(IntFloat(30.5) - b.mana_ifloat(), 0);
  EXPECT_EQ(b.RefreshEscapeValue(true, /*take=*/false), IntFloat::zero);  // nobody stayed to take it
  EXPECT_FLOAT_EQ(b.mana(), 30.5f);
  EXPECT_EQ(b.RefreshEscapeValue(true, /*take=*/true), IntFloat(10.5));
  EXPECT_FLOAT_EQ(b.mana(), 20.5f);  // 10 spent: the amount truncated
  EXPECT_TRUE(b.is_escape);
  b.ConsumeMana(Const::ManaConsumeType_Unit, 15);
  EXPECT_EQ(b.RefreshEscapeValue(false, true), IntFloat::zero);
  EXPECT_FLOAT_EQ(b.mana(), 20.0f);  // back to the fixed share
  EXPECT_FALSE(b.is_escape);
}

TEST_F(RulesAndCardsTest, ActorIdsEndInTheMemberId) {
  for (int32_t member : {0, 1}) {
    TierBrain& b = Brain(1000, member);
    EXPECT_EQ(b.GenerateActorID(), 10 + member);
    EXPECT_EQ(b.GenerateActorID(), 20 + member);
    EXPECT_EQ(b.GenerateActorID(), 30 + member);
  }
}

TEST_F(RulesAndCardsTest, ResetLeavesAPooledBrainClean) {
  TierBrain& b = Brain();
  b.last_operation_frame = 5;
  b.escape_check_frame = 7;
  b.escape_refill_mana = IntFloat(3);
  b.is_escape = true;
  b.Add_PlayEvent(1, {2});
  b.reserveSync({0, {{4, {}}}});
  b.GenerateActorID();
  b.Reset(1);
  EXPECT_EQ(b.last_operation_frame, 0);
  EXPECT_EQ(b.escape_check_frame, 0);
  EXPECT_EQ(b.escape_refill_mana, IntFloat::zero);
  EXPECT_FALSE(b.is_escape);
  EXPECT_TRUE(b.req_play_events().empty());
  EXPECT_TRUE(b.reserved_sync_frames().empty());
  EXPECT_EQ(b.GenerateActorID(), 10);
  EXPECT_EQ(b.team_type(), 1);
}

TEST_F(RulesAndCardsTest, PopulationLimitCountsCampsAndTheCurrentTiersBonusUpToTheCap) {
  TierBrain& b = Brain();
  MatchCardDeck& deck = *b.card_deck();
  // Sample rules: 10 at start, 5 a camp, +10 at tier 2 or 3, cap 40.
  EXPECT_EQ(deck.population_max(), IntFloat(10));
  deck.OnAddCamp(Const::ActorID_Camp);
  deck.OnAddCamp(0);
  EXPECT_EQ(deck.population_max(), IntFloat(20));
  b.SetTier(3);
  deck.OnTownHallUpgraded();
  EXPECT_EQ(deck.population_max(), IntFloat(30));  // only the tier-3 bonus
  for (int32_t i = 0; i < 4; ++i) deck.OnAddCamp(Const::ActorID_Camp);
  EXPECT_EQ(deck.population_max(), IntFloat(40));
  deck.OnRemoveCamp(Const::ActorID_Camp);
  EXPECT_EQ(deck.camp_count(), 5);

  deck.set_population(IntFloat(45));
  EXPECT_FALSE(deck.CanAddPoluation(IntFloat(1)));
  EXPECT_TRUE(deck.CanAddPoluation(IntFloat::zero));
  deck.set_population(IntFloat(-3));
  EXPECT_EQ(deck.population(), IntFloat::zero);
  EXPECT_TRUE(deck.CanAddPoluation(IntFloat(40)));
  EXPECT_FALSE(deck.CanAddPoluation(IntFloat(41)));
}

TEST_F(RulesAndCardsTest, CardSearchAndSlots) {
  TierBrain& b = Brain();
  MatchCardDeck& deck = *b.card_deck();
  // The seer spell (407) sits in slot 6 from the set-up, still unlocking.
  ASSERT_NE(deck.card(6), nullptr);
  EXPECT_EQ(deck.card(6)->ref_id(), 407);
  EXPECT_GT(deck.card(6)->unlock_remain_frame(), 0);
  // Built-in cards exist though the deck list holds neither mine nor camp.
  EXPECT_EQ(deck.builtin_cards()[0]->ref_id(), Const::ActorID_Mine);
  EXPECT_EQ(deck.builtin_cards()[1]->ref_id(), Const::ActorID_Camp);

  ASSERT_NE(deck.AddDeck(3, {400, 1, 0}, false), nullptr);  // a spell
  ASSERT_NE(deck.AddDeck(1, {100, 1, 0}, false), nullptr);  // a unit
  EXPECT_EQ(deck.AddDeck(1, {101, 1, 0}, false), nullptr);  // slot taken
  EXPECT_EQ(deck.AddDeck(8, {101, 1, 0}, false), nullptr);  // outside the slots
  EXPECT_EQ(deck.AddDeck(-1, {101, 1, 0}, false), nullptr);
  EXPECT_EQ(deck.FindRealCard(400, 3), deck.card(3));
  EXPECT_EQ(deck.FindRealCard(400, 2), nullptr);
  EXPECT_EQ(deck.FindRealCard(100, 5), deck.card(1));
  EXPECT_EQ(deck.FindRealCard(Const::ActorID_Mine, 0), deck.builtin_cards()[0].get());
  EXPECT_EQ(deck.FindRealCard(Const::ActorID_Mine), nullptr);  // slots only
  EXPECT_EQ(deck.FindCard(1000), deck.hero());
  EXPECT_EQ(deck.FindFirstEmptyDeck(), 0);
  EXPECT_EQ(deck.GetLastAddedCard(), 407);
  EXPECT_EQ(deck.occupied_deck_count(), 3);
  EXPECT_EQ(deck.unlocking_count(), 2);  // the seer not counted
}

TEST_F(RulesAndCardsTest, CardsPickedAtRandomUnlockFasterInEvenSlotsOfCasualMatches) {
  engine::Engine e;
  MatchManager* m = MatchManager::InitSingleton();
  m->SetMatchType(2);
  TierBrain& b = Brain();
  MatchCardDeck& deck = *b.card_deck();
  const std::vector<int32_t> units = {100, 101, 102, 104, 311, 307};
  for (int32_t slot = 0; slot < 6; ++slot) {
    MatchCard* c = deck.AddDeckRandom(slot, {units[static_cast<size_t>(slot)], 1, 0});
    ASSERT_NE(c, nullptr);
    int32_t tier = c->ref_card()->tier;
    float seconds = (slot % 2 == 0 ? 3.0f : 4.0f) * static_cast<float>(tier);
    EXPECT_EQ(c->unlock_remain_frame(), FrameTime::TimeToFrameRound(seconds)) << slot;
  }
  m->DestroySingleton();
}

TEST_F(RulesAndCardsTest, UnlockingCountsEveryCardButTheSeerAndSpellsCoolDownOnceUnlocked) {
  TierBrain& b = Brain();
  MatchCardDeck& deck = *b.card_deck();
  auto* spell = static_cast<MatchCard_Spell*>(deck.AddDeck(0, {400, 1, 0}, false));
  const int32_t unlock = spell->unlock_remain_frame();
  Step(b, unlock - 1);
  EXPECT_FALSE(spell->CanUse());
  Step(b, 1);
  EXPECT_TRUE(spell->CanUse());
  EXPECT_EQ(deck.unlocked_count(), 1);
  spell->Use();
  EXPECT_FALSE(spell->CanUse());
  Step(b, spell->cool_time());
  EXPECT_TRUE(spell->CanUse());
  EXPECT_FLOAT_EQ(spell->cool_time_ratio(), 1.0f);
  // The seer ends its unlock without counting.
  Step(b, 200);
  EXPECT_EQ(deck.card(6)->unlock_remain_frame(), 0);
  EXPECT_EQ(deck.unlocked_count(), 1);
  // The random spell keeps an outside power row; any other spell clears it.
  const RefActorBasePower* row = RefActorBasePower::Get(*RefActor::GetActor(400, false), 0, 1, false);
  spell->SetExternalActorBasePower(row);
  EXPECT_EQ(spell->GetExternalActorBasePower(), nullptr);
}

TEST_F(RulesAndCardsTest, DeadHeroRevivesWithItsShareAndRefillsWhileWaiting) {
  TierBrain& b = Brain(1000);
  MatchCard_Hero& hero = *b.hero();
  const IntFloat max = hero.CalcHp();
  ASSERT_GT(max, IntFloat::zero);
  hero.OnHeroDead();  // not in the field: nothing but a warning
  EXPECT_EQ(hero.state(), Const::HeroState_OnDeck_Alive);
  hero.OnSpawn();
  hero.OnHeroDead();
  EXPECT_EQ(hero.state(), Const::HeroState_OnDeck_Dead);
  EXPECT_FALSE(hero.can_spawn());
  const int32_t revive = FrameTime::TimeToFrameRound(18.0f);  // tier 1 row
  Step(b, revive - 1);
  EXPECT_EQ(hero.state(), Const::HeroState_OnDeck_Dead);
  Step(b, 1);
  EXPECT_EQ(hero.state(), Const::HeroState_OnDeck_Alive);
  EXPECT_TRUE(hero.can_spawn());
  EXPECT_EQ(hero.hp(), max * IntFloat(0.6));
  Step(b, 20);  // refill every 2 s by 5 %
  EXPECT_EQ(hero.hp(), max * IntFloat(0.6) + max * IntFloat(0.05));
  // At full hit points the refill keeps restarting without a change.
  hero.ResetHp();
  int32_t revision = hero.revision();
  Step(b, 40);
  EXPECT_EQ(hero.hp(), max);
  EXPECT_EQ(hero.revision(), revision);
}

TEST_F(RulesAndCardsTest, TierUpgradeKeepsTheWaitingHerosShareOfThePreviousTiersHitPoints) {
  TierBrain& b = Brain(1000);
  MatchCard_Hero& hero = *b.hero();
  const IntFloat tier1 = hero.CalcHp();
  hero.OnHeroReturn(tier1 / IntFloat(2) - tier1 * IntFloat(0.25));  // back with half
  EXPECT_EQ(hero.hp(), tier1 / IntFloat(2));
  b.SetTier(2);
  b.card_deck()->OnTownHallUpgraded();
  const IntFloat tier2 = hero.CalcHp();
  ASSERT_GT(tier2, tier1);
  EXPECT_EQ(hero.hp(), tier2 * (tier1 / IntFloat(2) / tier1));
  // In the field it is not rescaled.
  hero.OnSpawn();
  IntFloat in_field = hero.hp();
  b.SetTier(3);
  b.card_deck()->OnTownHallUpgraded();
  EXPECT_EQ(hero.hp(), in_field);
}

TEST_F(RulesAndCardsTest, ChargesRechargeOneAtATimeUpToTheMaximum) {
  TierBrain& b = Brain(Const::ActorID_Hero_Rora);
  auto* skill = dynamic_cast<MatchHeroSkill_Stackable*>(b.hero()->skill(Const::HeroSkillType_Active));
  ASSERT_NE(skill, nullptr);
  ASSERT_EQ(skill->stack_count_max(), 2);
  EXPECT_FALSE(skill->CanUse());
  const int32_t startup = skill->remain_cool_time();
  Step(b, startup);
  EXPECT_EQ(skill->stack_count(), 1);
  const int32_t recharge = skill->remain_cool_time();
  ASSERT_GT(recharge, 0);
  Step(b, recharge);
  EXPECT_EQ(skill->stack_count(), 2);
  EXPECT_EQ(skill->remain_cool_time(), 0);
  skill->UseSkill();  // at the maximum: the recharge starts
  EXPECT_EQ(skill->stack_count(), 1);
  EXPECT_EQ(skill->remain_cool_time(), recharge);
  Step(b, 10);
  skill->UseSkill();  // a running recharge goes on
  EXPECT_EQ(skill->stack_count(), 0);
  EXPECT_EQ(skill->remain_cool_time(), recharge - 10);
  skill->UseSkill();  // none left: refused
  EXPECT_EQ(skill->stack_count(), 0);
  skill->SetCanUse();
  skill->SetCanUse();
  EXPECT_EQ(skill->stack_count(), 2);
  EXPECT_EQ(skill->remain_cool_time(), 0);

  // Ruziv holds charges too; Dereze's active skill is a plain cool-down.
  EXPECT_NE(dynamic_cast<MatchHeroSkill_Stackable*>(Brain(Const::ActorID_Hero_Ruziv).hero()->skill(2)), nullptr);
  EXPECT_EQ(dynamic_cast<MatchHeroSkill_Stackable*>(Brain(1000).hero()->skill(2)), nullptr);
}

TEST_F(RulesAndCardsTest, AttackCountSkillIsUsableAfterItsAttacksAndHasNoCoolDown) {
  TierBrain& b = Brain(Const::ActorID_Hero_Verodi);
  auto* skill = dynamic_cast<MatchHeroSkill_AttackCount*>(b.hero()->skill(Const::HeroSkillType_Active));
  ASSERT_NE(skill, nullptr);
  ASSERT_EQ(skill->max_count(), 5);
  for (int32_t i = 0; i < 4; ++i) skill->AddRatio();
  EXPECT_FALSE(skill->CanUse());
  EXPECT_FLOAT_EQ(skill->cool_time_ratio(), 0.8f);
  skill->AddRatio();
  EXPECT_TRUE(skill->CanUse());
  skill->UseSkill();
  EXPECT_EQ(skill->current_count(), 0);
  EXPECT_EQ(skill->remain_cool_time(), 0);
  // Verodi's passive has rows only from tier 2: no state at tier 1, for
  // the whole match.
  EXPECT_EQ(b.hero()->skill(Const::HeroSkillType_Passive), nullptr);
}

TEST_F(RulesAndCardsTest, EveryHeroHasTheSharedSkillsAndCoolDownsOfZeroReadAsDone) {
  for (int32_t hero : {1000, 1006, 1008, 1009}) {
    TierBrain& b = Brain(hero);
    for (int32_t type : {Const::HeroSkillType_Return, Const::HeroSkillType_Gather, Const::HeroSkillType_CancelReturn,
                         Const::HeroSkillType_FocusMap}) {
      MatchHeroSkill* skill = b.hero()->skill(type);
      ASSERT_NE(skill, nullptr) << hero << " " << type;
      EXPECT_EQ(skill->ref_skill()->id, 0);
    }
    EXPECT_FLOAT_EQ(b.hero()->skill(Const::HeroSkillType_Return)->cool_time_ratio(), 1.0f);
  }
}

TEST_F(RulesAndCardsTest, ChallengeReplayDeckGetsASeerSlotOnlyInsideItsSlots) {
  TierBrain& b = Brain();
  b.replay = true;
  MatchCardDeck& deck = *b.card_deck();
  // "match.deck.count" is 8: a list of 9 has a slot 8 for the seer.
  std::vector<BattleCardItem> nine = SampleDeck(1000);
  nine.resize(9);
  deck.SetDeckChallengeMode(nine);
  ASSERT_EQ(deck.cards().size(), 9u);
  ASSERT_NE(deck.card(8), nullptr);
  EXPECT_EQ(deck.card(8)->ref_id(), Const::ActorID_Spell_Seer);
  // A list of 8 has none: no seer, an error, nothing written past the end.
  engine::LogCapture log;
  std::vector<BattleCardItem> eight = SampleDeck(1000);
  eight.resize(8);
  deck.SetDeckChallengeMode(eight);
  EXPECT_EQ(deck.cards().size(), 8u);
  for (const auto& c : deck.cards()) EXPECT_EQ(c, nullptr);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().back().level, engine::LogLevel::kError);
}

}  // namespace
}  // namespace match_test
