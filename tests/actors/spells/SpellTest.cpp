// Spells on a revealed 1v1 field, each on a row and base-power parameters
// the test gives: when the one-shot spells strike and leave, the frost stun
// by damage ratio, the strikes, heals and auras of the lingering spells and
// how long they stay, the seer's deck reveal and the summon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/BattleServices.h"
#include "actors/UnitTypesFixture.h"
#include "actors/spells/AuraFieldManager.h"
#include "actors/spells/LingeringSpells.h"
#include "actors/spells/SeerAndSummon.h"
#include "actors/spells/SpellActor.h"
#include "engine/log/Log.h"
#include "engine/audio/AudioClip.h"
#include "match/fog/MatchFog.h"
#include "userdata/match/BattleCardItem.h"
#include "refdata/actors/RefActorBasePower.h"

namespace unit_types_test {
namespace {

using combat_test::P;

// A spell class on the row and base-power parameters of the test.
template <class T>
class Powered : public T {
 public:
  const RefActor* row = nullptr;
  const RefActorBasePower* power = nullptr;
  void RecalcStats() override {
    T::RecalcStats();
    if (power != nullptr) this->_ref_base_power = power;
  }

 protected:
  const RefActor* CardRefData(const MatchCard* card) const override {
    return row != nullptr ? row : BaseActor::CardRefData(card);
  }
};

class SpellTest : public UnitTypesTest {
 protected:
  SpellTest() { AuraFieldManager::instance().Reset(); }
  ~SpellTest() override { AuraFieldManager::instance().Reset(); }

  // Runs class `name` as Powered<T> for the rest of the test.
  template <class T>
  void UseSpell(const std::string& class_name) {
    const std::string& name = names.emplace_back(class_name);
    overrides.push_back(std::make_unique<ActorClassTable::Override>(ActorClassEntry{
        name,
        [](engine::GameObject& o) -> BaseActor* {
          auto* s = o.GetComponent<Powered<T>>();
          if (s != nullptr) {
            s->row = pending_row;
            s->power = pending_power;
          }
          return s;
        },
        [](engine::GameObject& o) -> BaseActor* {
          auto* s = o.AddComponent<Powered<T>>();
          s->row = pending_row;
          s->power = pending_power;
          return s;
        }}));
  }

  // A spell row: radius 2 cells; type 2 strikes with ratio 1 inside half
  // the radius and 0.5 outside.
  RefActor* SpellRow(int id, IntFloat hit_time, int max = 5) {
    RefActor* r = Row(id, 4);
    r->radius = IntFloat::zero;
    r->hit_effect_range = IntFloat(2);
    r->range_hit_type = 2;
    r->range_hit_max = max;
    r->range_hit_mass = 1000;
    r->hit_time = hit_time;
    r->attack_duration = IntFloat(1);
    r->can_attack_ground_unit = true;
    r->sight_range = IntFloat(4);
    r->move_speed = IntFloat::zero;
    r->deploy_time = 0.0f;
    return r;
  }

  const RefActorBasePower* Power(double p1, double p2 = 0, double p3 = 0, double p4 = 0) {
    auto p = std::make_unique<RefActorBasePower>();
    p->param1 = IntFloat(p1);
    p->param2 = IntFloat(p2);
    p->param3 = IntFloat(p3);
    p->param4 = IntFloat(p4);
    powers.push_back(std::move(p));
    return powers.back().get();
  }

  template <class T>
  Powered<T>* Cast(const std::string& tmpl, const RefActor* row, const RefActorBasePower* power, Vector2 pos,
                   int team = 0, int id = 2, IntFloat attack = IntFloat(50)) {
    pending_row = row;
    pending_power = power;
    BaseActor* a = field->SpawnActor(Template(tmpl), CardOf(team, IntFloat(10), attack, row->id), pos, IntVector2(),
                                     team, id);
    pending_row = nullptr;
    pending_power = nullptr;
    return dynamic_cast<Powered<T>*>(a);
  }

  // A standing target; a ranged one when `range` is above 0.
  Unit* Target(Vector2 pos, int team, int id, IntFloat range = IntFloat::zero, bool air = false) {
    RefActor* r = UnitRow(900 + id, range);
    r->sight_range = IntFloat::zero;
    r->move_speed = IntFloat::zero;
    r->can_attack_ground_unit = false;
    Unit* u = SpawnUnit(r, pos, team, id, IntFloat(1000));
    if (u != nullptr) u->SetAir(air);
    return u;
  }

  // Steps until the actor has left the field; the frames it took (-1: never).
  int StepUntilGone(int team, int id, int limit = 200) {
    for (int f = 1; f <= limit; ++f) {
      Step();
      if (field->FindActor(team, id) == nullptr) return f;
    }
    return -1;
  }

  static inline const RefActor* pending_row = nullptr;
  static inline const RefActorBasePower* pending_power = nullptr;
  std::vector<std::unique_ptr<RefActorBasePower>> powers;
};

// Outer targets stand at three quarters of the 2-cell radius.
Vector2 Outer() { return P(0, 0.75 * 2 * 14.496); }

TEST_F(SpellTest, ARangeHitStrikesInTheStepItsHitTimeRoundsUpToAndLeavesThen) {
  UseSpell<Spell_ArrowRain>("Spell_ArrowRain");
  Unit* inner = Target(P(0, 0), 1, 10);
  Unit* outer = Target(Outer(), 1, 11);
  Unit* own = Target(P(2, 0), 0, 12);
  auto* spell = Cast<Spell_ArrowRain>("Actor/spell_bladewind", SpellRow(400, IntFloat(0.25)), nullptr, P(0, 0));
  ASSERT_NE(spell, nullptr);
  EXPECT_FALSE(spell->can_pick());
  EXPECT_FALSE(spell->is_dead());
  EXPECT_TRUE(spell->no_population());
  EXPECT_TRUE(spell->is_none_rvo());
  Step(2);
  EXPECT_EQ(inner->hp(), IntFloat(1000)) << "not before the third step";
  EXPECT_NE(field->FindActor(0, 2), nullptr);
  Step();
  EXPECT_EQ(inner->hp(), IntFloat(950));
  EXPECT_EQ(outer->hp(), IntFloat(975)) << "half the power at half the ratio";
  EXPECT_EQ(own->hp(), IntFloat(1000));
  EXPECT_EQ(field->FindActor(0, 2), nullptr) << "removed in the frame it struck";
}

// Only the first range_hit_max of the range-hit order (nearest first).
TEST_F(SpellTest, OnlyTheNearestRangeHitMaxAreStruck) {
  UseSpell<Spell_Meteo>("Spell_Meteo");
  std::vector<Unit*> targets;
  for (int i = 0; i < 4; ++i) targets.push_back(Target(P(0, 4 * i), 1, 10 + i));
  Cast<Spell_Meteo>("Actor/spell_random", SpellRow(401, IntFloat(0.1), 2), nullptr, P(0, 0));
  Step();
  int struck = 0;
  for (Unit* u : targets) struck += u->hp() < IntFloat(1000) ? 1 : 0;
  EXPECT_EQ(struck, 2);
  EXPECT_LT(targets[0]->hp(), IntFloat(1000));
  EXPECT_LT(targets[1]->hp(), IntFloat(1000));
}

// The caster's side sees the spot for the attack duration + 2 s, nobody else.
TEST_F(SpellTest, ASpellLightsUpItsSpotForItsOwnTeamOnly) {
  UseSpell<Spell_Rocket>("Spell_Rocket");
  Cast<Spell_Rocket>("Actor/spell_bladewind", SpellRow(402, IntFloat(0.5)), nullptr, P(0, 0), 1, 7);
  const auto& reveals = match->match_fog().instance_reveal_map;
  const auto it = reveals.find(1 + 7 * 100 + 1 * 10);
  ASSERT_NE(it, reveals.end());
  EXPECT_EQ(it->second->team_type_filter, 1);
  EXPECT_FALSE(it->second->check_obstacle_visible);
  EXPECT_EQ(it->second->end_frame - FrameTime::frame, 30);
}

TEST_F(SpellTest, WithoutAHitTimeARangeHitNeverStrikesAndStays) {
  UseSpell<Spell_ArrowRain>("Spell_ArrowRain");
  Unit* target = Target(P(0, 0), 1, 10);
  engine::LogCapture log;
  Cast<Spell_ArrowRain>("Actor/spell_bladewind", SpellRow(400, IntFloat::zero), nullptr, P(0, 0));
  Step(30);
  EXPECT_EQ(target->hp(), IntFloat(1000));
  EXPECT_NE(field->FindActor(0, 2), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "never strikes"));
}

// param1 2 s: 20 frames at ratio 1, 10 at 0.5; no damage.
TEST_F(SpellTest, FrostStunsByTheDamageRatio) {
  UseSpell<Spell_Frost>("Spell_Frost");
  Unit* inner = Target(P(0, 0), 1, 10);
  Unit* outer = Target(Outer(), 1, 11);
  Cast<Spell_Frost>("Actor/spell_frost", SpellRow(402, IntFloat(0.1)), Power(2.0), P(0, 0));
  Step();
  EXPECT_EQ(inner->hp(), IntFloat(1000));
  ASSERT_TRUE(inner->buffs().HasBuff(Spell_Frost::buff_id, Const::BuffType_Stun));
  Step();
  EXPECT_TRUE(inner->is_stunned());
  EXPECT_TRUE(outer->is_stunned());
  Step(9);
  EXPECT_TRUE(inner->is_stunned());
  EXPECT_FALSE(outer->is_stunned()) << "ten frames at half the ratio";
  Step(10);
  EXPECT_FALSE(inner->is_stunned());
}

// attack_duration 5, param1 1, hit_time 0.5: 5 strikes of a fifth each at
// 0.5, 1.5 ... 4.5 s; removed 20 frames after 5.5 s.
TEST_F(SpellTest, APlagueSpreadsItsPowerOverItsStrikesAndLeavesTwentyFramesAfterItsEnd) {
  UseSpell<Spell_Plague>("Spell_Plague");
  Unit* target = Target(P(0, 0), 1, 10);
  RefActor* row = SpellRow(401, IntFloat(0.5));
  row->attack_duration = IntFloat(5);
  const int cast = FrameTime::frame;
  auto* plague = Cast<Spell_Plague>("Actor/spell_firepillar", row, Power(1.0), P(0, 0));
  ASSERT_NE(plague, nullptr);
  EXPECT_EQ(plague->end_frame(), cast + 55);
  std::vector<int> strikes;
  IntFloat last = target->hp();
  for (int f = 0; f < 80 && field->FindActor(0, 2) != nullptr; ++f) {
    Step();
    if (target->hp() != last) strikes.push_back(FrameTime::frame - cast);
    last = target->hp();
  }
  EXPECT_EQ(strikes, (std::vector<int>{5, 15, 25, 35, 45}));
  EXPECT_EQ(target->hp(), IntFloat(950));
  EXPECT_EQ(FrameTime::frame - cast, 75);
}

// attack_duration 5, param1 1, hit_time 1: 4 heals of a fifth of param2;
// its own side only, never above the maximum.
TEST_F(SpellTest, AHealHealsItsOwnSideFourTimesOfFiveAndNeverPastTheMaximum) {
  UseSpell<Spell_Heal>("Spell_Heal");
  Unit* hurt = Target(P(0, 0), 0, 10);
  Unit* nearly = Target(P(3, 0), 0, 11);
  Unit* enemy = Target(P(-3, 0), 1, 12);
  hurt->SetHp(IntFloat(500));
  nearly->SetHp(IntFloat(990));
  enemy->SetHp(IntFloat(500));
  RefActor* row = SpellRow(406, IntFloat(1));
  row->attack_duration = IntFloat(5);
  Cast<Spell_Heal>("Actor/spell_heal", row, Power(1.0, 100.0), P(0, 0));
  EXPECT_EQ(StepUntilGone(0, 2), 60) << "the end at 5 s, then 10 frames";
  EXPECT_EQ(hurt->hp(), IntFloat(580));
  EXPECT_EQ(nearly->hp(), IntFloat(1000));
  EXPECT_EQ(enemy->hp(), IntFloat(500));
}

// param4 2 s of aura; param1 1 s of buff after the last step in it.
TEST_F(SpellTest, BerserkSpeedsItsOwnSideInTheCircleAndOutlastsItsAuraByParam1) {
  UseSpell<Spell_Berserk>("Spell_Berserk");
  Unit* inside = Target(P(0, 0), 0, 10);
  Unit* outside = Target(P(0, 100), 0, 11);
  Unit* enemy = Target(P(2, 0), 1, 12);
  Cast<Spell_Berserk>("Actor/spell_berserk", SpellRow(403, IntFloat(0.3)), Power(1.0, 0.5, 0.25, 2.0), P(0, 0));
  Step(2);
  EXPECT_EQ(inside->GetBuffParam(Const::BuffType_AttackSpeed), IntFloat(1.5));
  EXPECT_EQ(inside->GetBuffParam(Const::BuffType_MoveSpeed), IntFloat(1.25));
  EXPECT_EQ(outside->GetBuffParam(Const::BuffType_AttackSpeed), IntFloat::one);
  EXPECT_EQ(enemy->GetBuffParam(Const::BuffType_AttackSpeed), IntFloat::one);
  Step(25);
  EXPECT_TRUE(inside->buffs().HasBuff(Spell_Berserk::buff_id, Const::BuffType_AttackSpeed))
      << "kept for param1 after the aura";
  Step(10);
  EXPECT_FALSE(inside->buffs().HasBuff(Spell_Berserk::buff_id, Const::BuffType_AttackSpeed));
  EXPECT_EQ(field->FindActor(0, 2), nullptr) << "gone 10 frames after the aura's end";
}

// One strike after the hit time, then the range cap on ranged enemies only
// (the row cannot strike the air, so fliers keep their range).
TEST_F(SpellTest, DarkFogStrikesOnceThenCapsTheRangeOfRangedGroundEnemies) {
  UseSpell<Spell_DarkFog>("Spell_DarkFog");
  Unit* ranged = Target(P(0, 0), 1, 10, IntFloat(4));
  Unit* melee = Target(P(3, 0), 1, 11);
  Unit* flier = Target(P(-3, 0), 1, 12, IntFloat(4), true);
  Cast<Spell_DarkFog>("Actor/spell_darkfog", SpellRow(404, IntFloat(0.3)), Power(1.0, 1.0, 2.0), P(0, 0));
  Step(2);
  EXPECT_EQ(ranged->hp(), IntFloat(1000));
  EXPECT_FALSE(ranged->buffs().HasBuff(Spell_DarkFog::buff_id, Const::BuffType_AttackRange));
  Step();
  EXPECT_EQ(ranged->hp(), IntFloat(950));
  Step(2);
  EXPECT_TRUE(ranged->buffs().HasBuff(Spell_DarkFog::buff_id, Const::BuffType_AttackRange));
  EXPECT_EQ(ranged->replaced_attack_range(), IntFloat(1));
  EXPECT_FALSE(melee->buffs().HasBuff(Spell_DarkFog::buff_id, Const::BuffType_AttackRange));
  EXPECT_FALSE(flier->buffs().HasBuff(Spell_DarkFog::buff_id, Const::BuffType_AttackRange));
  Step(20);
  EXPECT_EQ(ranged->hp(), IntFloat(950)) << "one strike only";
}

// A spell's sounds are the board's, not its own source's: the strike's is
// due with the strike, in the step the spell leaves; the dark fog's loop
// plays from its hit time every 0.9 s and stops when the spell has left.
TEST_F(SpellTest, SpellSoundsAreHeardOnTheBoardWhenDue) {
  struct Heard : BattleServices {
    std::vector<std::pair<std::string, float>> plays;
    Heard() { Install(this); }
    ~Heard() override { Install(nullptr); }
    void PlayEffectSound_Delayed(const std::shared_ptr<engine::AudioClip>& clip, Vector2f, float delay) override {
      plays.emplace_back(clip->name(), delay);
    }
    int Count(const std::string& name) const {
      int n = 0;
      for (const auto& p : plays) n += p.first == name ? 1 : 0;
      return n;
    }
  } heard;
  UseSpell<Spell_ArrowRain>("Spell_ArrowRain");
  Cast<Spell_ArrowRain>("Actor/spell_bladewind", SpellRow(400, IntFloat(0.25)), nullptr, P(0, 0));
  ASSERT_EQ(heard.Count("sfx_hit_spell_bladewind"), 1);
  for (const auto& p : heard.plays) {
    if (p.first == "sfx_hit_spell_bladewind") {
      EXPECT_FLOAT_EQ(p.second, 0.25f) << "due with the strike";
    }
  }

  UseSpell<Spell_DarkFog>("Spell_DarkFog");
  Cast<Spell_DarkFog>("Actor/spell_darkfog", SpellRow(404, IntFloat(0.3)), Power(1.0, 1.0, 2.0), P(0, 0), 0, 3);
  auto step_and_show = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      engine.Tick(0.1);
    }
  };
  step_and_show(2);
  EXPECT_EQ(heard.Count("sfx_idle_spell_darkfog"), 0) << "not before its hit time";
  step_and_show(23);
  EXPECT_EQ(heard.Count("sfx_idle_spell_darkfog"), 3) << "at 0.3, 1.2 and 2.1 s";
  ASSERT_GT(StepUntilGone(0, 3, 20), 0);
  const int while_there = heard.Count("sfx_idle_spell_darkfog");
  for (int i = 0; i < 30; ++i) engine.Tick(0.1);
  EXPECT_EQ(heard.Count("sfx_idle_spell_darkfog"), while_there) << "stopped with the spell";
}

// An aura that ended serves the next lingering spell: none is made new in
// the middle of a match.
TEST_F(SpellTest, EndedAurasServeTheNextLingeringSpell) {
  UseSpell<Spell_Berserk>("Spell_Berserk");
  RefActor* row = SpellRow(403, IntFloat(0.3));
  Cast<Spell_Berserk>("Actor/spell_berserk", row, Power(1.0, 0.5, 0.25, 1.0), P(0, 0));
  ASSERT_EQ(AuraFieldManager::instance().aura_list().size(), 1u);
  const AuraField* first = AuraFieldManager::instance().aura_list()[0].get();
  StepUntilGone(0, 2);
  Step();
  ASSERT_TRUE(AuraFieldManager::instance().aura_list().empty());
  Cast<Spell_Berserk>("Actor/spell_berserk", row, Power(1.0, 0.5, 0.25, 1.0), P(0, 0), 0, 3);
  ASSERT_EQ(AuraFieldManager::instance().aura_list().size(), 1u);
  EXPECT_EQ(AuraFieldManager::instance().aura_list()[0].get(), first);
}

class SeerTest : public SpellTest {
 protected:
  SeerTest() {
    UseSpell<Spell_Seer>("Spell_Seer");
    brains[1].setupDeck({BattleCardItem(1009, 1, 0)});
    int slot = 0;
    for (int ref_id : {100, 101, 102, 104, 400}) brains[1].card_deck()->AddDeck(slot++, BattleCardItem(ref_id, 1, 0), false);
    brains[1].initDeckWatcher();
  }
  Powered<Spell_Seer>* CastSeer(Vector2 pos, int team = 0) {
    return Cast<Spell_Seer>("Actor/spell_seer", SpellRow(407, IntFloat(0.4)), Power(2.0, 3.0), pos, team, 2);
  }
  int RevealedCount() {
    int n = 0;
    for (const auto& c : brains[1].card_deck()->cards()) {
      if (c != nullptr && brains[1].deck_watcher().IsRevealed(c->ref_id())) ++n;
    }
    return n;
  }
  void RebuildFog() { ++match->match_fog().revision; }
};

// param2 3: the first three cards not yet shown, in slot order, on the
// first fog rebuild; param1 2 s: gone 20 frames after the cast.
TEST_F(SeerTest, ASeerNearAnEnemyHallShowsThreeCardsOnceAndLeavesAfterItsTime) {
  SpawnSampleHall(P(0, 30), 1, 1);
  ASSERT_NE(brains[1].card_deck(), nullptr);
  std::vector<const MatchCard*> cards;
  for (const auto& c : brains[1].card_deck()->cards()) {
    if (c != nullptr) cards.push_back(c.get());
  }
  ASSERT_GE(cards.size(), 5u);
  brains[1].deck_watcher().ActorRevealed(cards[1]->ref_id());
  const int cast = FrameTime::frame;
  auto* seer = CastSeer(P(0, 0));
  ASSERT_NE(seer, nullptr);
  EXPECT_TRUE(seer->town_in_spell());
  Step();
  EXPECT_EQ(RevealedCount(), 1) << "nothing before a fog rebuild";
  RebuildFog();
  Step();
  EXPECT_EQ(RevealedCount(), 4);
  EXPECT_TRUE(brains[1].deck_watcher().IsRevealed(cards[0]->ref_id()));
  EXPECT_TRUE(brains[1].deck_watcher().IsRevealed(cards[3]->ref_id()));
  EXPECT_FALSE(brains[1].deck_watcher().IsRevealed(cards[4]->ref_id()));
  RebuildFog();
  Step();
  EXPECT_EQ(RevealedCount(), 4) << "once";
  StepUntilGone(0, 2);
  EXPECT_EQ(FrameTime::frame - cast, 20);
}

TEST_F(SeerTest, ASeerWithoutAnEnemyHallInRangeOrOfTheOtherSideShowsNothing) {
  SpawnSampleHall(P(0, 200), 1, 1);
  CastSeer(P(0, 0));
  RebuildFog();
  Step();
  EXPECT_EQ(RevealedCount(), 0);
  field->RemoveActorNow(field->FindActor(0, 2));
  // The opponent's seer by the local player's hall shows this client nothing.
  SpawnSampleHall(P(0, 30), 0, 3);
  brains[0].setupDeck({BattleCardItem(1009, 1, 0)});
  brains[0].card_deck()->AddDeck(0, BattleCardItem(100, 1, 0), false);
  brains[0].initDeckWatcher();
  CastSeer(P(0, 0), 1);
  RebuildFog();
  Step();
  EXPECT_EQ(brains[0].deck_watcher().IsRevealed(100), false);
}

TEST_F(SpellTest, ASummonMakesItsCardsActorStandingAndVanishes) {
  UseSpell<Spell_Summon>("Spell_Summon");
  brains[0].setupDeck({BattleCardItem(1009, 1, 0), BattleCardItem(100, 1, 0)});
  const size_t before = field->GetActorList(0).size();
  Cast<Spell_Summon>("Actor/spell_summon", SpellRow(405, IntFloat(0.3)), Power(0.0), P(0, 0), 0, 2);
  EXPECT_EQ(StepUntilGone(0, 2), 1);
  EXPECT_EQ(field->GetActorList(0).size(), before) << "param1 0 summons nothing";
  Cast<Spell_Summon>("Actor/spell_summon", SpellRow(405, IntFloat(0.3)), Power(101.0), P(0, 0), 0, 3);
  EXPECT_EQ(StepUntilGone(0, 3), 1);
  BaseActor* made = nullptr;
  for (BaseActor* a : field->GetActorList(0)) {
    if (a->ref_id() == 101) made = a;
  }
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->no_population());
  Step(30);
  EXPECT_EQ(made->move_speed, IntFloat::zero);
  EXPECT_EQ(made->Position(), P(0, 0)) << "it stands where it was summoned";
}

// A structure is placed by its cell: the summoned tower stands on the cell
// under the summon, inside the field.
TEST_F(SpellTest, ASummonedTowerStandsOnTheCellUnderTheSummon) {
  UseSpell<Spell_Summon>("Spell_Summon");
  brains[0].setupDeck({BattleCardItem(1009, 1, 0), BattleCardItem(100, 1, 0)});
  const Vector2 at = P(30, -40);
  int32_t x = 0, y = 0;
  ASSERT_TRUE(match->domination().MakeCellPos(at, x, y));
  Cast<Spell_Summon>("Actor/spell_summon", SpellRow(405, IntFloat(0.3)), Power(10.0), at, 0, 3);
  EXPECT_EQ(StepUntilGone(0, 3), 1);
  BaseActor* tower = nullptr;
  for (BaseActor* a : field->GetActorList(0)) {
    if (a->ref_id() == 10) tower = a;
  }
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->CellPosition(), IntVector2(x, y));
  const Vector2 d = tower->Position() - at;
  EXPECT_LT(d.magnitude(), IntFloat(40)) << "within a cell or so of the summon";
}

}  // namespace
}  // namespace unit_types_test
