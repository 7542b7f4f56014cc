/*
 * Holds the special behaviour of four units that share no state: one that breaks into pieces on
 * death, one whose attack effect is mirrored to its facing, a boss that ranged attackers hurt
 * less, and one that only sets two flags. Each Init runs the base's first, so the values set here
 * are the ones that stay. Pieces enter the field as extra cards of the owner's brain. The boss
 * passes predicted and real damage through one reduction, so that the two can be compared.
 */
#include "actors/units/melee/MeleeUnits.h"

#include <cmath>
#include <cstdint>

#include "actors/templates/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/animation/AnimationEvent.h"
#include "field/Field.h"
#include "field/navigation/NavMesh2D.h"
#include "foundation/random/PrivateRandom.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

constexpr int32_t kRunLeft = engine::NameHash("run_effect_left");
constexpr int32_t kRunRight = engine::NameHash("run_effect_right");
constexpr int32_t kEffectAppear = engine::NameHash("effect_appear");

}  // namespace

// --- Golem ---

void Golem::Init() {
  Character::Init();
  if (_actor_data == nullptr) return;
  if (_run_effect_left == nullptr) _run_effect_left = _actor_data->FindLink<engine::GameObject>(kRunLeft);
  if (_run_effect_right == nullptr) _run_effect_right = _actor_data->FindLink<engine::GameObject>(kRunRight);
}

// The event's integer picks the side: 0 is left, and any other value is right.
void Golem::SpawnEffect(const engine::AnimationEvent& event) {
  // The run dust is presentation; the stand-in emits no particles by count,
  // so the effect is only shown while the golem is seen.
  engine::GameObject* effect = event.intParameter == 0 ? _run_effect_left : _run_effect_right;
  if (effect != nullptr && IsFogRevealed()) effect->SetActive(true);
}

void Golem::Start_Dead(BaseActor* attacker) {
  Character::Start_Dead(attacker);
  BreakUp();
}

void Golem::BreakUp() {
  const RefActorBasePower* power = _ref_base_power;
  if (power == nullptr || _owner_brain == nullptr || _random == nullptr) return;
  // The row's numbers are read as whole values here: param1 is the actor id of the pieces and
  // param2 how many there are. An id of 0 or a count below 1 means no pieces.
  const auto id = static_cast<int32_t>(power->param1);
  const auto n = static_cast<int32_t>(power->param2);
  const RefActor* row = id != 0 ? RefActor::GetActor(id, false) : nullptr;
  if (row == nullptr || n < 1) return;
  Field* field = Field::instance();
  if (field == nullptr) return;
  // The golem's radius is already in field units, while the row's is in cells: 20 plus 0.5 with
  // cells 10 wide gives 25, the distance at which the two circles touch.
  const IntFloat reach = radius + row->radius * _grid_size.x;
  for (int32_t k = 0; k < n; ++k) {
    // One direction is drawn for each piece even when no place is found for it, so the number of
    // draws here depends on n alone.
    const RVO::Vector2 offset = _random->Direction() * reach;
    // Asked around the golem itself (a bare offset would ask near the
    // field's origin, wherever the golem fell).
    NavMesh2D_Triangle* tri = nullptr;
    RVO::Vector2 safe;
    // Only a successful search makes the point usable; a piece without a place is logged and
    // skipped, and the others still come.
    if (!field->nav_mesh().FindClosestSafePosition(Position() + offset, tri, safe)) {
      engine::LogError("can't find safe position : {0}", offset.ToString());
      continue;
    }
    MatchCard& card = _owner_brain->MakeExtraCard(id, _level);
    // The spawn can give null, so the flag is set only on a piece that exists.
    if (BaseActor* piece = _owner_brain->SpawnCard(card, safe)) piece->set_no_population(true);
  }
}

// --- Grim reaper ---

void GrimReaper::Init() {
  Character::Init();
  // MirrorEffect below already turns the effect through the signs of its scale, so a rotation as
  // well would turn it twice.
  attack_effect_rotate = false;
}

namespace {

// The effect faces the reaper's way by mirroring alone: the quadrant of the
// animator direction rides in the context.
void MirrorEffect(Effect_Single* effect, void* context) {
  if (effect == nullptr) return;
  // The pointer carries a small number and is never followed, so there is nothing to free and
  // nothing that can die before the delayed effect appears.
  const auto quadrant = reinterpret_cast<std::intptr_t>(context);
  const bool up = (quadrant & 1) != 0;
  const bool left = (quadrant & 2) != 0;
  Vector3f s = effect->transform().localScale();
  // Starting from absolute values makes the result independent of signs left from an earlier use
  // of the effect.
  const float x = std::fabs(s.x);
  const float y = std::fabs(s.y);
  // Down-left (2) keeps both signs positive, down-right (0) flips x, up-right (1) flips y, and
  // up-left (3) flips both.
  s.x = up == left ? -x : x;
  s.y = up ? -y : y;
  effect->transform().SetLocalScale(s);
}

}  // namespace

void GrimReaper::Start_AttackEffect(float hit_delay_time) {
  if (_actor_data == nullptr) return;
  ActorData* effect = _actor_data->FindLinkActorData(Const::LinkData_AttackEffect);
  if (effect == nullptr) return;
  // The facing is taken now, though the effect appears only after the delay. A direction of (-0.5,
  // 0.8) gives 1 | 2 = 3; a zero y counts as down and a zero x as right.
  const std::intptr_t quadrant = (_animator_direction.y > 0.0f ? 1 : 0) | (_animator_direction.x < 0.0f ? 2 : 0);
  Effect_Single::SpawnDelayed(effect, VisualPosition(), hit_delay_time, Effect_Param::Pop(this, _attack_target),
                              &MirrorEffect, reinterpret_cast<void*>(quadrant));
}

// --- Challenge boss ---

void ChallengeBoss::Init() {
  Character::Init();
  const RefActorBasePower* power = _match_card != nullptr ? _match_card->ref_base_power() : nullptr;
  // A fraction of the damage, where 0.3 takes off 30 percent; without a row it is zero and nothing
  // is reduced.
  _attack_range_decrease = power != nullptr ? power->param1 : IntFloat::zero;
  if (_effect_appear == nullptr && _actor_data != nullptr) {
    _effect_appear = _actor_data->FindLink<engine::GameObject>(kEffectAppear);
  }
  // Hidden until Spawn shows it, so Init has to come before Spawn.
  if (_effect_appear != nullptr) _effect_appear->SetActive(false);
}

void ChallengeBoss::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  Character::Spawn(field_nav_mesh, pos, cell_position);
  if (_effect_appear != nullptr) _effect_appear->SetActive(true);
}

bool ChallengeBoss::IsRangedAttacker(const BaseActor* attacker) {
  const RefActor* row = attacker != nullptr ? attacker->ref_data() : nullptr;
  // What counts is the range in the attacker's row, with one actor id exempted. A missing attacker
  // or row is treated as not ranged, so its damage stays whole.
  return row != nullptr && row->attack_range > IntFloat::zero && row->id != Const::ActorID_DragonRider;
}

IntFloat ChallengeBoss::Reduced(IntFloat damage, const BaseActor* attacker) const {
  return IsRangedAttacker(attacker) ? damage * (IntFloat::one - _attack_range_decrease) : damage;
}

void ChallengeBoss::Add_predicted_damage(IntFloat damage, BaseActor* attacker) {
  Character::Add_predicted_damage(Reduced(damage, attacker), attacker);
}

void ChallengeBoss::Subtract_predicted_damage(IntFloat damage, BaseActor* attacker) {
  // With a share of 0.3, a shot of 100 is counted as 70. Given back without its attacker it takes
  // off 100, leaving -30, which the test below lifts to 0.
  Character::Subtract_predicted_damage(Reduced(damage, attacker), attacker);
  // A ranged shot whose shooter is gone when it lands is given back whole
  // though it was counted reduced: the prediction never goes below none,
  // or a boss at 0 hit points would not count as dead.
  if (_predicted_damage < IntFloat::zero) _predicted_damage = IntFloat::zero;
}

void ChallengeBoss::decreaseHp(IntFloat damage, BaseActor* attacker) {
  // While a shield stands, the base gets the damage unreduced; the reduction applies to hit points
  // only.
  if (_shield > IntFloat::zero) {
    Character::decreaseHp(damage, attacker);
    return;
  }
  // This path does not go through the base, so the revision has to be counted up here as well.
  _hp = _hp - Reduced(damage, attacker);
  ++_revision;
}

void ChallengeBoss::Start_AttackAnimation() {
  Character::Start_AttackAnimation();
  PlayAudio(Const::ActorSound_Attack, 1.0f);
}

void ChallengeBoss::Start_Dead(BaseActor* attacker) {
  Character::Start_Dead(attacker);
  // Reported for every death of the boss, whoever the attacker was.
  BattleServices::instance().AddInfo_Kill_ChallengeBoss();
}

// --- Castle NPC ---

void CastleNpc::Init() {
  Character::Init();
  // Set after the base's Init, so that it cannot put its own values back over them.
  _no_population = true;
  _is_none_rvo = true;
}
