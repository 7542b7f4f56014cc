/*
 * Each step a paladin adds its team's heroes to the battlefield's shared PaladinHealCycle, tests
 * which of them it reaches and keeps those as its own cure list. A strike started while that list
 * has someone in it arms one countdown per hit; doStep runs these down and heals whoever is listed
 * when one ends. Findings for the circles collect in the shared cycle, and the paladin whose check
 * completes it switches them. A return or death sets _not_heal, which leaves the list empty at the
 * next check, so counts still running heal nobody.
 */
#include "actors/units/melee/Paladin.h"

#include <algorithm>

#include "actors/BattleServices.h"
#include "actors/presentation/ActorSounds.h"
#include "actors/templates/ActorData.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "actors/units/Hero.h"
#include "engine/animation/Animator.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

constexpr int32_t kBlowNormal = engine::NameHash("Heal_Blow_01");
constexpr int32_t kBlowSpecial = engine::NameHash("Heal_Blow_02");
constexpr int32_t kHealParticles = engine::NameHash("Healing_Target_Particles");
constexpr int32_t kHealingCircle = engine::NameHash("Healing_Target_Circle");
constexpr int32_t kReachBlue = engine::NameHash("aura_range_blue");
constexpr int32_t kReachRed = engine::NameHash("aura_range_red");
constexpr int32_t kRecoveryAura = engine::NameHash("recovery_aura");
constexpr int32_t kHealSound = engine::NameHash("heal_01");

IntFloat AspectCells(RVO::Vector2 a, RVO::Vector2 b) { return BaseActor::CellDistance(a - b); }

}  // namespace

PaladinHealCycle* NewPaladin::Cycle() const {
  Field* field = Field::instance();
  return field != nullptr ? &field->paladin_heal_cycle() : nullptr;
}

// Team 1 and member 3 give 1 + 3 x 100 = 301; a hero without an owner counts as member 0 and gives
// just the team number.
int NewPaladin::OwnerKey(const BaseActor& hero) const {
  return MakeDicKey(hero.owner_brain() != nullptr ? hero.owner_brain()->member_id() : 0);
}

void NewPaladin::Init() {
  Character::Init();
  _not_heal = false;
  _give_heal = false;
  SetEffect();
  // One slot per hit time, -1 meaning idle; filling them anew drops heals left from an earlier
  // life.
  _remain_heal_frame.assign(_hit_delay_times.size(), -1);
  _list_my_cure_actor.clear();
}

void NewPaladin::SetEffect() {
  if (_actor_data == nullptr) return;
  if (_hit_effect_normal == nullptr) _hit_effect_normal = _actor_data->FindLinkActorData(kBlowNormal);
  if (_hit_effect_special == nullptr) _hit_effect_special = _actor_data->FindLinkActorData(kBlowSpecial);
  if (_heal_particles == nullptr) _heal_particles = _actor_data->FindLinkActorData(kHealParticles);
  if (_healing_circle == nullptr) _healing_circle = _actor_data->FindLinkActorData(kHealingCircle);
  if (aura_range_effect[0] == nullptr) aura_range_effect[0] = _actor_data->FindLink<engine::GameObject>(kReachBlue);
  if (aura_range_effect[1] == nullptr) aura_range_effect[1] = _actor_data->FindLink<engine::GameObject>(kReachRed);
  // The marker of the viewer's side shows; the other side's is hidden (and
  // the drawing's fog keeps an unseen paladin's children out).
  const size_t shown = isMyTeam() ? 0 : 1;
  for (size_t i = 0; i < aura_range_effect.size(); ++i) {
    if (aura_range_effect[i] != nullptr) aura_range_effect[i]->SetActive(i == shown);
  }
  if (recovery_aura == nullptr) {
    recovery_aura = _actor_data->FindLink<engine::GameObject>(kRecoveryAura);
    if (recovery_aura != nullptr && !_init_aura_range_or_scale) {
      // The aura's art is drawn for "original_range" cells; it shows the heal reach.
      _init_aura_range_or_scale = true;
      // The art's own scale is saved before it is changed, and the null test and the flag let this
      // run once, so a second Init cannot scale an already scaled aura. Art drawn for 4 cells with
      // a reach of 3 is set to 0.75 of its own scale.
      _aura_range_or_scale = recovery_aura->transform().localScale();
      const float original = _actor_data->GetParam(Const::ActorParam_OriginalRange);
      const float reach = _ref_base_power != nullptr ? static_cast<float>(_ref_base_power->param2) : 0.0f;
      if (original > 0.0f) recovery_aura->transform().SetLocalScale(_aura_range_or_scale * (reach / original));
    }
  }
  if (recovery_aura != nullptr) recovery_aura->SetActive(true);
}

void NewPaladin::PlayHealSound(const BaseActor& hero) const {
  if (_actor_data == nullptr || !hero.IsFogRevealed()) return;
  if (std::shared_ptr<engine::AudioClip> clip = PickSharedClip(*_actor_data, kHealSound)) {
    // At most two heal sounds at once (the services' limit for effect sounds).
    BattleServices::instance().PlayEffectSound_Delayed(clip, hero.VisualPosition(), 0.0f);
  }
}

void NewPaladin::doStep() {
  Character::doStep();
  // The check comes before the countdown, so a heal due in this step goes to the heroes just found
  // in reach, not to those of the step before.
  if (CheckHealStep()) {
    CheckCircleEffect();
  } else {
    _give_heal = false;
  }
  for (int& remain : _remain_heal_frame) {
    if (remain == -1) continue;
    // A count of 3 becomes 2, 1 and 0 in three passes and heals in the fourth; -1 then frees the
    // slot.
    if (remain > 0) {
      --remain;
    } else {
      Cure_Hero();
      remain = -1;
    }
  }
}

bool NewPaladin::CheckHealStep() {
  PaladinHealCycle* cycle = Cycle();
  Field* field = Field::instance();
  if (cycle == nullptr || field == nullptr) return false;
  std::vector<PaladinHealCycle::HeroRef>& heroes = cycle->team(_team_type).check_actors;
  for (BaseActor* a : field->GetActorList(_team_type)) {
    if (a == nullptr || !a->is_hero()) continue;
    // The list lasts the whole cycle and every paladin of the team adds to it, so a known hero is
    // not entered again. Team and id are compared too, because a pooled object may return as
    // another actor under the same pointer.
    const bool known = std::any_of(heroes.begin(), heroes.end(), [a](const PaladinHealCycle::HeroRef& h) {
      return h.actor == a && h.team_type == a->team_type() && h.id == a->id();
    });
    if (!known) heroes.push_back({a, a->team_type(), a->id()});
  }
  return !heroes.empty();
}

void NewPaladin::CheckCircleEffect() {
  PaladinHealCycle* cycle = Cycle();
  Field* field = Field::instance();
  if (cycle == nullptr || field == nullptr) return;
  _list_my_cure_actor.clear();
  PaladinHealCycle::Team& team = cycle->team(_team_type);
  if (team.actor_count == 0) team.actor_count = field->GetActorCountByRefID(_team_type, ref_id());
  CheckHealActor();
  _give_heal = !_list_my_cure_actor.empty();
  // With three paladins the first two checks stop here at 1 and 2; the third reaches 3 and goes on
  // to the circles.
  if (++team.check_count < team.actor_count) return;
  // The last check of the cycle switches the circles.
  for (const PaladinHealCycle::HeroRef& ref : team.check_actors) {
    BaseActor* h = ref.live();
    if (h == nullptr) continue;
    const PaladinHealCycle::InCircle entry{OwnerKey(*h), ref.team_type, ref.id};
    const bool active = cycle->InCircleHas(entry);
    // Only a change of state touches the circle, and a hero that has no circle effect yet is given
    // one before the switch.
    if (auto* hero = dynamic_cast<Hero*>(h); hero != nullptr && active != hero->getPaladinEffectState()) {
      if (hero->paladin_aura_effect() == nullptr) hero->SetPaladinEffect(_healing_circle);
      hero->Active_PaladinEffect(active);
    }
    if (active) {
      // The entry is used up here; left in, it would keep the circle on in the next cycle even
      // with no paladin near.
      std::vector<PaladinHealCycle::InCircle>& list = cycle->in_circle();
      list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    }
  }
  team.actor_count = 0;
  team.check_count = 0;
  team.check_actors.clear();
}

void NewPaladin::CheckHealActor() {
  PaladinHealCycle* cycle = Cycle();
  if (cycle == nullptr) return;
  for (const PaladinHealCycle::HeroRef& ref : cycle->team(_team_type).check_actors) {
    BaseActor* h = ref.live();
    if (!CheckHeal(h)) continue;
    _list_my_cure_actor.push_back(ref);
    const PaladinHealCycle::InCircle entry{OwnerKey(*h), ref.team_type, ref.id};
    // Several paladins may reach the same hero, but one shared entry is enough to light its
    // circle.
    if (!cycle->InCircleHas(entry)) cycle->in_circle().push_back(entry);
  }
}

bool NewPaladin::CheckHeal(BaseActor* actor) const {
  if (actor == nullptr || is_dead() || _not_heal) return false;
  if (actor->is_invisible() && actor->is_stunned()) return false;
  // The distance is in cells, so the radius is divided by the cell height before it widens param2:
  // 3 cells with a radius of 20 and a height of 40 give 3.5. A hero exactly that far away is still
  // in reach.
  const IntFloat reach = (_ref_base_power != nullptr ? _ref_base_power->param2 : IntFloat::zero) + radius / _grid_size.y;
  return AspectCells(Position(), actor->Position()) <= reach;
}

void NewPaladin::SetupHitEffect() { _hit_effect = _give_heal ? _hit_effect_special : _hit_effect_normal; }

void NewPaladin::Start_AttackAnimation() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  _hit_effect = nullptr;
  if (_attack_target == nullptr || _hit_delay_times.empty()) return;
  // The share of each hit in single precision, as the walking fighter's.
  const IntFloat share(1.0f / static_cast<float>(_hit_delay_times.size()));
  for (size_t i = 0; i < _hit_delay_times.size(); ++i) {
    const IntFloat h = _hit_delay_times[i];
    const float seconds = static_cast<float>(h);
    _attack_target->ReserveDamage(this, CalcAttackPower(_attack_target) * share, FrameTime::TimeToFrameRound(h),
                                  Const::DamageType_Melee);
    SetupHitEffect();
    if (_hit_effect != nullptr) {
      Effect_Single::SpawnDelayed(_hit_effect, _attack_target->GetClosestOutlineHit(Position()), seconds,
                                  Effect_Param::Pop(this, _attack_target));
    }
    // The heal lands with the hit, by the frame its seconds round to.
    if (_give_heal && i < _remain_heal_frame.size()) _remain_heal_frame[i] = FrameTime::TimeToFrameRound(seconds);
    Start_AttackEffect(seconds);
  }
}

// Runs as a hit lands, with the power worked out at that moment. Unlike the damage, the heal is
// not split over the hits: power 100 and param1 0.2 give each listed hero 20 per hit, so 40 from a
// strike of two hits.
void NewPaladin::Cure_Hero() {
  const IntFloat heal = CalcAttackPower(_attack_target) *
                        (_ref_base_power != nullptr ? _ref_base_power->param1 : IntFloat::zero);
  for (const PaladinHealCycle::HeroRef& ref : _list_my_cure_actor) {
    BaseActor* hero = ref.live();
    // A listed hero may have left the field since the check, or its object may serve another
    // actor; it is passed over.
    if (hero == nullptr) continue;
    PlayHealSound(*hero);
    if (_heal_particles != nullptr && hero->IsFogRevealed()) {
      Effect_Single::Spawn(_heal_particles, hero->VisualPosition(), nullptr);
    }
    hero->Heal(heal);
    if (_owner_brain != nullptr) _owner_brain->AddStatistics_HealAmount(heal, this, hero);
  }
}

void NewPaladin::StartCommand_Return(int remain_frame) {
  Character::StartCommand_Return(remain_frame);
  // From here on CheckHeal refuses every hero; cancelling the return lifts that, and so does the
  // next Init.
  _not_heal = true;
}

void NewPaladin::CancelCommand_Return() {
  Character::CancelCommand_Return();
  _not_heal = false;
}

void NewPaladin::EndCommand_Return() {
  Character::EndCommand_Return();
  _not_heal = true;
}

void NewPaladin::Start_Dead(BaseActor* attacker) {
  Character::Start_Dead(attacker);
  _not_heal = true;
}
