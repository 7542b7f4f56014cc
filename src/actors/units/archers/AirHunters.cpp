/*
 * Gives two units different attacks against air and ground. Both measure distance with Reach,
 * which also stores the aimed outline point in _attack_pos. The dragon rider leaves air targets to
 * the archer's shot and strikes ground targets by touch; the goblin flight fires two projectiles
 * per volley, with a separate range, timing, speed and power against air. Neither deals its damage
 * at once: strikes and projectiles are reserved for a later frame, counted from the hit times.
 */
#include "actors/units/archers/AirHunters.h"

#include <algorithm>
#include <vector>

#include "actors/templates/ActorData.h"
#include "actors/targeting/PickActorDataList.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/effects/Effect_Single.h"
#include "actors/units/archers/ArcherShot.h"
#include "engine/log/Log.h"
#include "engine/animation/Animator.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

constexpr int32_t kLinkArrowAir = engine::NameHash("arrow_air");
constexpr int32_t kLinkMuzzle2 = engine::NameHash("muzzle2");

// The reach test of both: `a` 0 means touch, else a range in cells; the
// aimed outline point is never held to walkable cells.
int Reach(BaseActor& self, BaseActor& target, IntFloat a, RVO::Vector2& attack_pos) {
  // Written even when the target turns out to be too far. The result is -1 for out of reach, 0 for
  // attackable and 1 for too close, which the touch branch never returns.
  attack_pos = target.GetClosestOutline(self.Position(), false);
  if (a == IntFloat::zero) {
    const IntFloat len = (attack_pos - self.Position()).magnitude();
    // Touch allows the unit's own radius plus half a cell width: a radius of 0.5 and cells 1 wide
    // reach up to 1.0.
    return len > self.radius + IntFloat::makeNew(BaseActor::_grid_size.x.value / 2) ? -1 : 0;
  }
  const IntFloat own = self.ref_data() != nullptr ? self.ref_data()->radius : IntFloat::zero;
  // The unit's own radius is taken off the distance. With radius 0.5, range 5 and a dead zone of
  // 2, a distance of 6 gives 5.5 and -1, 4 gives 3.5 and 0, and 2.5 gives exactly 2 and 1.
  const IntFloat d = BaseActor::CellDistance(attack_pos - self.Position()) - own;
  if (d > a) return -1;
  return self.none_attack_range() > IntFloat::zero && d <= self.none_attack_range() ? 1 : 0;
}

// Both types time two things by the row's two hit times; a row with one
// uses it for both (warned at set-up).
void WarnWithoutSecondHitTime(const BaseActor& actor) {
  if (actor.hit_delay_times().size() < 2) engine::LogWarning("one hit time for two hits : {0}", actor.ref_id());
}

IntFloat HitTime(const HitDelayTimes& times, size_t i) {
  if (times.empty()) return IntFloat::zero;
  // An index past the end falls back to the last time: a row holding just 0.4 answers 0.4 for the
  // second hit as well.
  return times[std::min(i, times.size() - 1)];
}

MatchFog* Fog() {
  MatchManager* m = MatchManager::instance();
  return m != nullptr ? &m->match_fog() : nullptr;
}

IntFloat PowerParam(const BaseActor& actor, IntFloat RefActorBasePowerColumns::*field) {
  const RefActorBasePower* row = actor.ref_base_power();
  return row != nullptr ? row->*field : IntFloat::zero;
}

}  // namespace

// --- Dragon rider ---

void DragonRider::Init() {
  Archer::Init();
  WarnWithoutSecondHitTime(*this);
}

int DragonRider::CheckAttackableDistance(BaseActor& target) {
  // The zero range is what selects the touch test in Reach for ground targets.
  return Reach(*this, target, target.is_air_unit() ? attack_distance() : IntFloat::zero, _attack_pos);
}

BaseActor* DragonRider::ChooseAttackableActor(PickActorDataList& actor_list) {
  if (actor_list.actor_list.empty()) return nullptr;
  MatchFog* fog = Fog();
  // With no air unit in the list, the listed minimum is tried first; sorting is needed only when
  // sight or path rules it out.
  if (actor_list.min_air_unit == nullptr) {
    if (actor_list.min_actor != nullptr && canChooseAttackableActor(actor_list.min_actor->actor)) {
      return actor_list.min_actor->actor;
    }
    SortAttackableActors(*this, actor_list.actor_list);
    return LastChoosable(actor_list.actor_list);
  }
  BaseActor* air = actor_list.min_air_unit->actor;
  if (fog != nullptr && fog->IsRevealed(_team_type, air->Position())) return air;
  // The preferred air unit is hidden by fog, so the first revealed entry in sorted order is taken,
  // whether it flies or not. Without fog data nothing counts as revealed and the result is null.
  SortAttackableActors(*this, actor_list.actor_list);
  for (PickActorData* p : actor_list.actor_list) {
    if (fog != nullptr && fog->IsRevealed(_team_type, p->actor->Position())) return p->actor;
  }
  return nullptr;
}

bool DragonRider::canChooseAttackableActor(BaseActor* target) {
  if (target == nullptr) return false;
  // A rider that is itself in the air skips the sight test, but the path test below holds for it
  // too. Missing fog or field data means no.
  if (!_is_air_unit) {
    MatchFog* fog = Fog();
    if (fog == nullptr || !fog->checkVisible_For_PickUnit(_team_type, Position(), target->Position())) return false;
  }
  Field* field = Field::instance();
  return field != nullptr && field->canFindPath(this, target);
}

void DragonRider::Start_AttackAnimation() {
  if (_attack_target == nullptr) return;
  if (_attack_target->is_air_unit()) {
    Archer::Start_AttackAnimation();
    return;
  }
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack2);
  // The strike times by the second hit time (the first times the shot).
  const IntFloat h = HitTime(_hit_delay_times, 1);
  const float seconds = static_cast<float>(h);
  // The power is calculated as the swing begins and lands later. Damage, hit effect and attack
  // effect all take their delay from the same hit time, which keeps the blow and its picture
  // together.
  _attack_target->ReserveDamage(this, CalcAttackPower(_attack_target), FrameTime::TimeToFrameRound(h),
                                Const::DamageType_Melee);
  if (_hit_effect != nullptr) {
    Effect_Single::SpawnDelayed(_hit_effect, _attack_target->GetClosestOutlineHit(Position()), seconds, nullptr);
  }
  Start_AttackEffect(seconds);
}

// --- Goblin flight ---

void GoblinFlight::Init() {
  AirArcher::Init();
  if (_actor_data != nullptr) {
    if (_muzzle2 == nullptr) {
      if (auto* object = _actor_data->FindLink<engine::GameObject>(kLinkMuzzle2)) _muzzle2 = &object->transform();
    }
    if (_arrow_air == nullptr) _arrow_air = _actor_data->FindLinkActorData(kLinkArrowAir);
  }
  // As the row gives them: attack-speed buffs do not shorten these.
  _hit_delay_times_air = {PowerParam(*this, &RefActorBasePowerColumns::param2),
                          PowerParam(*this, &RefActorBasePowerColumns::param3)};
  _in_castle_attack_index = 0;
  WarnWithoutSecondHitTime(*this);
}

Vector2f GoblinFlight::GetMuzzlePosition(int muzzle_index) const {
  if (muzzle_index == 0 || _muzzle2 == nullptr) return AirArcher::GetMuzzlePosition(muzzle_index);
  const Vector3f local = _muzzle2->localPosition();
  const Vector3f scale = transform().localScale();
  const Vector2f base = VisualPosition();
  // The offset is scaled by hand, so a mirrored unit mirrors its muzzle: a local x of 0.3 with
  // scale -1 and a base of 10 gives 9.7.
  return {base.x + local.x * scale.x, base.y + local.y * scale.y};
}

int GoblinFlight::CheckAttackableDistance(BaseActor& target) {
  IntFloat a = attack_distance();
  if (target.is_air_unit()) {
    // A replaced attack range, when set, wins over param1 against air; ground targets use the
    // ordinary attack distance.
    a = _replaced_attack_range != IntFloat::zero ? _replaced_attack_range
                                                 : PowerParam(*this, &RefActorBasePowerColumns::param1);
  }
  return Reach(*this, target, a, _attack_pos);
}

BaseActor* GoblinFlight::ChooseAttackableActor(PickActorDataList& actor_list) {
  for (PickActorData* p : actor_list.actor_list) {
    // List order decides, and targets that are too close are passed over like those too far. Each
    // test overwrites _attack_pos, so returning at the first match leaves it aimed at the chosen
    // actor.
    if (CheckAttackableDistance(*p->actor) == 0) return p->actor;
  }
  return nullptr;
}

void GoblinFlight::Shoot(bool air, bool scale_power, BaseActor* target, bool show) {
  ActorData* arrow = air ? _arrow_air : _actor_data_arrow;
  // Speeds are given in cells and become field units through the cell width.
  const IntFloat speed = (air ? PowerParam(*this, &RefActorBasePowerColumns::param4)
                              : (_ref_data != nullptr ? _ref_data->projectile_speed : IntFloat::zero)) *
                         _grid_size.x;
  const IntFloat factor = air ? PowerParam(*this, &RefActorBasePowerColumns::param5) : IntFloat::one;
  if (_animator != nullptr) _animator->SetTrigger(air ? Const::Trigger_Attack2 : Const::Trigger_Attack);
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<size_t>(i);
    const IntFloat delay = air ? _hit_delay_times_air[k] : HitTime(_hit_delay_times, k);
    ProjectileContext* ctx = show ? archer_shot::ShowContext(*this) : ProjectileContext::Create(this, target);
    ctx->muzzle_index = i;
    ctx->speed = speed;
    // Each projectile carries half the power, so the pair adds up to one attack. A power of 100
    // gives 50 each against ground; against air with param5 at 1.2 it gives 60 each.
    if (scale_power) ctx->attack_power = ctx->attack_power * IntFloat::half * factor;
    archer_shot::ReserveContext(FrameTime::TimeToFrameRound(delay), arrow, ctx);
    // The unit turns once, toward the end point of its first real shot; display shots leave its
    // facing alone.
    if (i == 0 && !show) SetLookDir(ctx->end);
  }
}

void GoblinFlight::Start_AttackAnimation() {
  PlayAudio(Const::ActorSound_Attack, 1.0f);
  if (_attack_target == nullptr) return;
  Shoot(_attack_target->is_air_unit(), true, _attack_target, false);
}

void GoblinFlight::ShowAttackAnimation_InCastle() {
  // Alternates the two looks: starting from 0, the first call gives 1 and shows the ground volley,
  // the second passes 1, wraps to 0 and shows the air volley.
  if (++_in_castle_attack_index > 1) _in_castle_attack_index = 0;
  // A null target is fine here because Shoot does not read it for display shots.
  Shoot(_in_castle_attack_index == 0, false, nullptr, true);
}
