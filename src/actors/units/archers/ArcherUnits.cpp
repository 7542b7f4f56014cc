/*
 * Changes single steps of the archers' common attack: the arrow picked in Init, the power asked
 * for a target, the target chosen, or the context of a shot already reserved. Shot changes call
 * the base first and then edit the returned context, so they apply to that one shot and are
 * skipped when there was no target. Balance numbers come from the unit's power row.
 */
#include "actors/units/archers/ArcherUnits.h"

#include "actors/templates/ActorData.h"
#include "actors/targeting/PickActorDataList.h"
#include "actors/projectiles/DelayedProjectileData.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/units/archers/ArcherShot.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ObjectCache.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

// Without a power row every parameter reads as zero, so callers need no null check of their own.
IntFloat Param(const BaseActor& actor, IntFloat RefActorBasePowerColumns::*field) {
  const RefActorBasePower* row = actor.ref_base_power();
  return row != nullptr ? row->*field : IntFloat::zero;
}

}  // namespace

// --- Amazon ---

void Amazon::Init() {
  Archer::Init();
  // Filled once only: the last line of an earlier Init may have left the other side's look in
  // _actor_data_arrow, which must not be taken for the base arrow.
  if (_actor_data_arrows[0] == nullptr) {
    _actor_data_arrows[0] = _actor_data_arrow;
    _actor_data_arrows[1] = archer_shot::OtherSideLook(*this, _actor_data_arrow, "arrow_red");
  }
  _actor_data_arrow = _actor_data_arrows[isMyTeam() ? 0 : 1];
}

void Amazon::Start_AttackAnimation() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  PreserveProjectileShoot();
}

// --- Sniper ---

IntFloat Sniper::CalcAttackPower(BaseActor* target) {
  // An attack power of 100 with param1 at 1.5 gives 150 against a building and 100 against
  // anything else, a null target included.
  if (target != nullptr && target->is_building()) return attack_power() * Param(*this, &RefActorBasePowerColumns::param1);
  return attack_power();
}

BaseActor* Sniper::ChooseAttackableActor(PickActorDataList& actor_list) {
  if (actor_list.actor_list.empty()) return nullptr;
  if (actor_list.max_character != nullptr && canChooseAttackableActor(actor_list.max_character->actor)) {
    return actor_list.max_character->actor;
  }
  if (actor_list.min_building != nullptr && canChooseAttackableActor(actor_list.min_building->actor)) {
    return actor_list.min_building->actor;
  }
  // Reached only when both preferred candidates are missing or refused. The pick below depends on
  // the order made here.
  SortAttackableActors(*this, actor_list.actor_list);
  return LastChoosable(actor_list.actor_list);
}

// --- Goblin tank ---

DelayedProjectileData* GoblinTank::PreserveProjectileShoot() {
  DelayedProjectileData* d = Archer::PreserveProjectileShoot();
  if (d != nullptr && d->ctx != nullptr) d->ctx->team_kill_damage_ratio = Param(*this, &RefActorBasePowerColumns::param1);
  return d;
}

// --- Frost enchantress ---

namespace {

constexpr int32_t kLinkBuffEffect = engine::NameHash("buff_effect");

// What the frost shot needs when it lands, taken at the shot: the callback
// captures only a pointer to it (no allocation per shot), and the record
// rides in the context, which gives it back to its pool with the context.
class FrostHit : public ProjectileCustomData {
 public:
  // Copies of the shooter's values, so that Apply never reads the shooter itself.
  int team_type = 0;
  int id = 0;
  const RefActorBasePower* power = nullptr;
  ActorData* effect = nullptr;

  static ObjectCache<FrostHit>& cache() {
    static ObjectCache<FrostHit> c;
    return c;
  }
  void Release() override {
    // Cleared before pooling, so a record without a new power row does nothing in Apply.
    power = nullptr;
    effect = nullptr;
    cache().Push(this);
  }

  void Apply(BaseActor* actor) const {
    if (actor == nullptr || power == nullptr) return;
    // Through a single-precision float, as the buff duration always went.
    const int duration = FrameTime::TimeToFrameRound(static_cast<float>(power->param1));
    // Both buffs share team, id and buff_id and differ in their type and strength.
    actor->AddBuffEffect<BuffEffect>(team_type, id, FrostEnchantress::buff_id, Const::BuffType_AttackSpeed, duration,
                                     power->param3, IntFloat::zero);
    BuffEffect* slow = actor->AddBuffEffect<BuffEffect>(team_type, id, FrostEnchantress::buff_id,
                                                        Const::BuffType_MoveSpeed, duration, power->param2,
                                                        IntFloat::zero);
    // Only the slow carries the effect, so one hit attaches it once.
    if (slow != nullptr) slow->AttachEffect(effect);
  }
};

}  // namespace

void FrostEnchantress::Init() {
  Archer::Init();
  if (_buff_effect_source == nullptr && _actor_data != nullptr) {
    _buff_effect_source = _actor_data->FindLinkActorData(kLinkBuffEffect);
  }
}

DelayedProjectileData* FrostEnchantress::PreserveProjectileShoot() {
  DelayedProjectileData* d = Archer::PreserveProjectileShoot();
  if (d == nullptr || d->ctx == nullptr) return d;
  FrostHit* hit = FrostHit::cache().Pop();
  hit->team_type = _team_type;
  hit->id = _id;
  hit->power = _ref_base_power;
  hit->effect = _buff_effect_source;
  ProjectileContext* ctx = d->ctx;
  // A record already on the context goes back first, or overwriting the pointer would lose it.
  if (ctx->custom_data != nullptr) ctx->custom_data->Release();
  ctx->custom_data = hit;
  ctx->hit_callback = [hit](BaseActor* actor) { hit->Apply(actor); };
  return d;
}

// --- Dragon ---

void Dragon::SpawnEffect(const engine::AnimationEvent& event) {
  // A velocity of exactly 10 still plays the sound.
  if (_animator == nullptr || _animator->GetFloat(Const::Param_Velocity) < 10.0f) return;
  if (event.objectReferenceParameter != nullptr) PlaySound(event.objectReferenceParameter, 1.0f);
}
