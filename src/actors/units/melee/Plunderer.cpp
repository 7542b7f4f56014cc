/*
 * A strike on a mine leaves grants that count down and pay the owner mana when their frames run
 * out. Start_AttackAnimation picks the effect by the kind of target, ReserveAbility queues a
 * grant, and ProcessDelayedAbility counts, pays and releases them. The list owns its pooled
 * grants, so Spawn, Despawn and the destructor hand back whatever is still unpaid.
 */
#include "actors/units/melee/Plunderer.h"

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/DelayedDamage.h"
#include "actors/buildings/Mine.h"
#include "actors/units/UnitParams.h"
#include "match/brain/MatchBrain.h"
#include "refdata/constants/AnimationIds.h"

namespace {

constexpr int32_t kLinkHitEffect = engine::NameHash("hit_effect");
constexpr int32_t kLinkHitEffectSpecial = engine::NameHash("hit_effect_special");
constexpr int32_t kManaGainNormal = 0;

}  // namespace

Plunderer::~Plunderer() { ClearGrants(); }

// No target counts as no mine, since casting a null pointer gives null.
bool Plunderer::IsMine(const BaseActor* actor) { return dynamic_cast<const Mine*>(actor) != nullptr; }

void Plunderer::Init() {
  Character::Init();
  if (_actor_data == nullptr) return;
  if (_hit_effect_normal == nullptr) _hit_effect_normal = _actor_data->FindLinkActorData(kLinkHitEffect);
  if (_hit_effect_special == nullptr) _hit_effect_special = _actor_data->FindLinkActorData(kLinkHitEffectSpecial);
}

void Plunderer::ClearGrants() {
  for (DelayedSpecialAbility* grant : _reserved_ablility_list) DelayedSpecialAbility::deleteAbility(grant);
  _reserved_ablility_list.clear();
}

void Plunderer::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  Character::Spawn(field_nav_mesh, pos, cell_position);
  ClearGrants();
}

void Plunderer::Despawn() {
  Character::Despawn();
  // Off the field it is stepped no more: what it still had pending is lost.
  ClearGrants();
}

void Plunderer::Start_AttackAnimation() {
  if (IsMine(_attack_target)) {
    _hit_effect = _hit_effect_special;
    // The point is stored now because the mana is shown only when the grant is paid, by which time
    // the target may have changed.
    const Vector2f at = _attack_target->GetClosestOutlineHit(Position());
    _target_hit_position = {at.x, at.y, 0.0f};
  } else {
    _hit_effect = _hit_effect_normal;
  }
  Character::Start_AttackAnimation();
}

void Plunderer::ReserveAbility(int remain_frame) {
  if (!IsMine(_attack_target)) return;
  _reserved_ablility_list.push_back(DelayedSpecialAbility::createAbility(remain_frame));
}

void Plunderer::ProcessDelayedAbility() {
  if (_reserved_ablility_list.empty()) return;
  const IntFloat mana = unit_params::Power(*this, &RefActorBasePowerColumns::param1);
  bool any_paid = false;
  for (DelayedSpecialAbility* grant : _reserved_ablility_list) {
    // A grant reserved with 3 is paid in the third call, one with 0 or 1 in the next. A paid grant
    // stays at zero or below, which is how the removal further down finds it.
    if (--grant->remain_frame > 0) continue;
    any_paid = true;
    // Without an owner nothing is credited, but the grant still counts as paid and is released.
    if (_owner_brain == nullptr) continue;
    _owner_brain->AddMana(mana, kManaGainNormal);
    if (_owner_brain->isPlayerBrain()) {
      BattleServices::instance().ShowMineManaTaken(*this, _target_hit_position, static_cast<float>(mana));
    }
  }
  if (!any_paid) return;
  auto paid = [](DelayedSpecialAbility* grant) {
    if (grant->remain_frame > 0) return false;
    DelayedSpecialAbility::deleteAbility(grant);
    return true;
  };
  _reserved_ablility_list.erase(std::remove_if(_reserved_ablility_list.begin(), _reserved_ablility_list.end(), paid),
                                _reserved_ablility_list.end());
}

void Plunderer::PlayAudio_Event(const std::string& name) {
  // Against a mine the name carried by the event is ignored and the special sound plays instead.
  const std::string_view sound = IsMine(_attack_target) ? std::string_view("attack_special") : std::string_view(name);
  PlayAudio(engine::NameHash(sound), 1.0f);
}
