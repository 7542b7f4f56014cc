/*
 * A strike sweeps a cone outward and reserves ranged damage for the actors in it, section by
 * section. Init turns the power row into section starts and damage ratios. Start_AttackAnimation
 * then takes the candidates in reach, drops those outside the cone and finds each one's section
 * from its distance, which sets both its damage and its delay. Victims are chosen once, as the
 * strike starts.
 */
#include "actors/units/melee/Salamander.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/templates/ActorData.h"
#include "actors/RangeHitData.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "actors/units/UnitParams.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "foundation/maths/SimMath.h"
#include "foundation/rvo/RVOMath.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr int32_t kLinkMuzzle = engine::NameHash("muzzle");

using RVO::RVOMath;
using unit_params::Power;

// The edge of the cone at `degrees` from up, `length` long: sine and cosine
// in double precision, each made fixed point at once.
RVO::Vector2 EdgeAt(IntFloat degrees, IntFloat length) {
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  // Up is 0 degrees and +x is 90, hence sine for x and cosine for y: 30 degrees at length 2 gives
  // about (1, 1.73).
  return RVO::Vector2(IntFloat(SimMath::Sin(radians)), IntFloat(SimMath::Cos(radians))) * length;
}

}  // namespace

void Salamander::Init() {
  Character::Init();
  InitAttackInfo();
  if (_muzzle == nullptr && _actor_data != nullptr) {
    if (auto* muzzle = _actor_data->FindLink<engine::GameObject>(kLinkMuzzle)) _muzzle = &muzzle->transform();
  }
}

void Salamander::InitAttackInfo() {
  const IntFloat sections = Power(*this, &RefActorBasePowerColumns::param2);
  const int n = std::max(0, static_cast<int>(sections));
  // Kept between lives: resized only when the count changes.
  if (static_cast<int>(_attack_distance_ratios.size()) != n) _attack_distance_ratios.assign(static_cast<size_t>(n), IntFloat::zero);
  // A param2 of 4 gives a step of 0.25 and the starts 0, 0.25, 0.5 and 0.75.
  const IntFloat step = IntFloat::one / sections;
  for (int i = 0; i < n; ++i) _attack_distance_ratios[static_cast<size_t>(i)] = IntFloat(i) * step;
  _attack_damage_ratios = {IntFloat::one, Power(*this, &RefActorBasePowerColumns::param3),
                           Power(*this, &RefActorBasePowerColumns::param4)};
}

int Salamander::CheckAttackSection(IntFloat distance_ratio) const {
  int section = 0;
  for (size_t i = 0; i < _attack_distance_ratios.size(); ++i) {
    // The starts ascend, so the last one not above the ratio wins: with four sections 0.6 gives
    // section 2, and so does exactly 0.5.
    if (_attack_distance_ratios[i] <= distance_ratio) section = static_cast<int>(i);
  }
  return section;
}

bool Salamander::CheckCircleLine(RVO::Vector2 start, RVO::Vector2 target_pos, RVO::Vector2 hit_dir,
                                 RVO::Vector2 edge, IntFloat target_radius) {
  // The point on the edge at the target's projected distance.
  const IntFloat d = RVOMath::fabs(RVO::Vector2::Dot(RVOMath::normalize(hit_dir), RVOMath::normalize(edge)));
  // The edge must be as long as hit_dir, so that scaling it by the cosine gives the foot of the
  // perpendicular. From a start at the origin, a target at (3, 4) and an edge (0, 5) have cosine
  // 0.8, foot (0, 4) and distance 3, a hit for a radius of 3 or more.
  const RVO::Vector2 p = start + edge * d;
  return (target_pos - p).magnitude() <= target_radius;
}

bool Salamander::CheckLine(RVO::Vector2 target_pos, RVO::Vector2 hit_dir, RVO::Vector2 attack_dir,
                           IntFloat half_angle, IntFloat target_radius) const {
  // The signed angle of the attack direction from up, positive toward +x.
  IntFloat a0 = RVO::Vector2::Angle(v_root, attack_dir);
  // The angle comes without a sign, so a direction toward -x is negated: -30 with a half angle of
  // 20 puts the edges at -10 and -50.
  if (attack_dir.x < IntFloat::zero) a0 = -a0;
  const IntFloat len = hit_dir.magnitude();
  if (CheckCircleLine(Position(), target_pos, hit_dir, EdgeAt(a0 + half_angle, len), target_radius)) return true;
  return CheckCircleLine(Position(), target_pos, hit_dir, EdgeAt(a0 - half_angle, len), target_radius);
}

void Salamander::Start_AttackAnimation() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  if (_attack_target == nullptr || _ref_data == nullptr) return;
  // A row with one hit time has no second: the sections then land together.
  const IntFloat t0 = _hit_delay_times.empty() ? IntFloat::zero : _hit_delay_times[0];
  const IntFloat t1 = _hit_delay_times.size() > 1 ? _hit_delay_times[1] : IntFloat::zero;
  const int f0 = FrameTime::TimeToFrameRound(t0);
  const int f1 = FrameTime::TimeToFrameRound(t1);
  const IntFloat power = CalcAttackPower(_attack_target);
  const RVO::Vector2 attack_dir = RVOMath::normalize(_attack_target->Position() - Position());
  const IntFloat half = Power(*this, &RefActorBasePowerColumns::param1) * IntFloat::half;
  const IntFloat reach = _ref_data->hit_effect_range;
  const IntFloat own_share = _ref_data->radius / reach;

  if (Field* field = Field::instance()) {
    PooledList<RangeHitData> hits;
    field->PickRangeHitActors(Position(), reach, _ref_data->range_hit_type, _ref_data->range_hit_mass, _team_type,
                              _can_attack_air_unit, _can_attack_ground_unit, *hits);
    const size_t limit = std::min(hits->size(), static_cast<size_t>(std::max(0, _ref_data->range_hit_max)));
    for (size_t i = 0; i < limit; ++i) {
      const RangeHitData& hit = (*hits)[i];
      if (!(hit.damage_ratio > IntFloat::zero)) continue;
      BaseActor* victim = hit.actor;
      const RVO::Vector2 to_victim = victim->Position() - Position();
      // The victim's centre is tested first; the edge test matters only for a centre outside the
      // cone whose body may still reach into it.
      if (RVO::Vector2::Angle(attack_dir, RVOMath::normalize(to_victim)) > half &&
          !CheckLine(victim->Position(), to_victim, attack_dir, half, victim->radius)) {
        continue;
      }
      // The share of the reach covered by its own body is taken off: radius 0.4 in a reach of 4 is
      // 0.1, so a ratio of 0.65 becomes 0.55, section 2 of four. Anything nearer than its rim
      // counts as 0.
      const IntFloat ratio = std::max(IntFloat::zero, hit.distance_ratio - own_share);
      const int section = CheckAttackSection(ratio);
      const IntFloat q = section < 3 ? _attack_damage_ratios[static_cast<size_t>(section)] : _attack_damage_ratios[0];
      // Every victim takes its share of the power worked out against the main target. With f0 at
      // 10 and f1 at 3, section 2 lands after 16 frames.
      victim->ReserveDamage(this, power * q, f0 + section * f1, Const::DamageType_Range);
      if (_hit_effect != nullptr) {
        const float seconds = static_cast<float>(t0 + t1 * IntFloat(section));
        Effect_Single::SpawnDelayed(_hit_effect, victim->GetClosestOutlineHit(Position()), seconds,
                                    Effect_Param::Pop(this, victim));
      }
    }
  }
  Start_AttackEffect(static_cast<float>(t0));
}
