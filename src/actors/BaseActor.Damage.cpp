// Damage, healing, shields and delayed hits of every actor.
#include <algorithm>

#include "actors/BaseActor.h"
#include "actors/BattleServices.h"
#include "actors/DelayedDamage.h"
#include "actors/HitCredit.h"
#include "actors/ReservedDamageRoom.h"
#include "field/Field.h"
#include "field/desync/SyncDebugger.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include <cmath>
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "engine/animation/Animator.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr float kRevealForAttackSeconds = 2.5f;

// The attacker of a delayed record as it still stands on the field; none
// once the object serves another actor or has left.
BaseActor* StillTheAttacker(const DelayedDamage& record) {
  if (record.attacker == nullptr) return nullptr;
  Field* field = Field::instance();
  if (field == nullptr) return nullptr;
  BaseActor* found = field->FindActor(record.attacker_team_type, record.attacker_id);
  return found == record.attacker ? found : nullptr;
}

// The single-precision ratio rounded half to even to two decimals.
float RoundRatio(float part, float whole) {
  if (whole == 0.0f) return 0.0f;
  const float r = part / whole;
  return static_cast<float>(std::nearbyint(static_cast<double>(r) * 100.0) / 100.0);
}

}  // namespace

DelayedDamage* DelayedDamage::createDamage(BaseActor* attacker, IntFloat damage, int remain_frame, int damage_type) {
  DelayedDamage* d = cache().Pop();
  d->attacker = attacker;
  d->attacker_team_type = attacker != nullptr ? attacker->team_type() : -1;
  d->attacker_id = attacker != nullptr ? attacker->id() : -1;
  d->damage = damage;
  d->remain_frame = remain_frame;
  d->damage_type = damage_type;
  d->credit = HitCredit::Of(attacker);
  return d;
}

namespace {
// With the battle debug switch on, each amount goes to the view, which
// shows it over the damaged actor. Nothing reads it back.
void ShowDebugDamage(const BaseActor& actor, IntFloat damage) {
  const MatchManager* m = MatchManager::instance();
  if (m == nullptr || !m->config_battle_debug()) return;
  BattleServices::instance().BattleDebugDamage(actor, damage);
}
}  // namespace

bool BaseActor::AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) {
  (void)is_dispersion;
  // Damage from no attacker (a reused clone's delayed hit) lands without any
  // attacker effect: no reveal, no memory, no gain, no statistics.
  if (attacker != nullptr && checkRevealForAttack(attacker)) attacker->RevealForAttack(kRevealForAttackSeconds);
  if (_hp <= IntFloat::zero || _actor_state == Const::ActorState_Disappear) return false;

  if (attacker != nullptr) {
    last_attacked_actor = attacker;
    last_attacked_actor_team_type = attacker->team_type();
    last_attacked_actor_id = attacker->id();
  }
  const IntFloat f = CalcDamageBonus(attacker, damage, damage_type);
  const IntFloat g = GetBuffParam(Const::BuffType_Damage);
  if (f != IntFloat::one) damage = damage * f;
  const IntFloat damage_before_buffs = damage;
  if (g != IntFloat::one) damage = damage * g;

  const IntFloat hp_before = _hp;
  const IntFloat shield_before = _shield;
  decreaseHp(damage, attacker);
  if (attacker != nullptr) attacker->HpGain(damage);
  Show_HitEffect_Color(attacker);
  ShowDebugDamage(*this, damage);

  if (_hp <= IntFloat::zero) {
    _hp = IntFloat::zero;
    if (SyncDebugger::IsEnabled() && _id != 0) {
      SyncWriter& w = SyncDebugger::GetWriter();
      const int frame = _owner_brain != nullptr ? _owner_brain->frame() : FrameTime::frame;
      const int member = _owner_brain != nullptr ? _owner_brain->member_id() : -1;
      w.write(frame, member, _id, "dead", Position());
      if (attacker != nullptr) w.write("\tattacker", attacker->id(), attacker->Position());
      w.writeLine();
    }
    UpdateSortOrder();
    Start_Dead(attacker);
    // A local record of the local player's kills, outside the match.
    if (!isMyTeam() && (is_character() || is_hero()) && attacker != nullptr) {
      BattleServices::instance().AddInfo_Killed_Unit(ref_id(), attacker->is_hero());
    }
  } else if (attacker != nullptr) {
    AskForHelp(attacker);
  }
  AddHitStatistics(attacker, damage, damage_before_buffs, TakenSince(hp_before, shield_before));
  return is_dead();
}

IntFloat BaseActor::TakenSince(IntFloat hp_before, IntFloat shield_before) const {
  // A balloon's next shield may come up within the hit: a part that grew
  // is no part of what the hit took.
  const IntFloat hp_lost = hp_before - _hp;
  const IntFloat shield_lost = shield_before - _shield;
  return (hp_lost > IntFloat::zero ? hp_lost : IntFloat::zero) +
         (shield_lost > IntFloat::zero ? shield_lost : IntFloat::zero);
}

IntFloat BaseActor::CalcDamageBonus(BaseActor* attacker, IntFloat damage, int damage_type) {
  (void)attacker;
  (void)damage;
  IntFloat f = IntFloat::one;
  if (_ref_data == nullptr) return f;
  if (damage_type == Const::DamageType_Range) f = IntFloat::one - IntFloat(_ref_data->range_attack_reduction / 100.0);
  if (is_building()) f = f + IntFloat(_ref_data->building_attack_bonus / 100.0);
  return f;
}

void BaseActor::decreaseHp(IntFloat damage, BaseActor* attacker) {
  (void)attacker;
  if (_shield > IntFloat::zero) {
    // A hit that breaks the shield is spent on it whole.
    const bool broken = !(_shield > damage);
    _shield = broken ? IntFloat::zero : _shield - damage;
    ++_revision;
    if (broken) onBrokenShield();
    return;
  }
  _hp = _hp - damage;
  ++_revision;
}

void BaseActor::Show_HitEffect_Color(BaseActor* attacker) {
  (void)attacker;
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Hit);
}

void BaseActor::ReserveDamage(BaseActor* attacker, IntFloat damage, int remain_frame, int damage_type) {
  _reserved_damage_list.push_back(DelayedDamage::createDamage(attacker, damage, remain_frame, damage_type));
  Add_predicted_damage(damage, attacker);
}

void BaseActor::Add_predicted_damage(IntFloat damage, BaseActor* attacker) {
  (void)attacker;
  _predicted_damage = _predicted_damage + damage;
}

void BaseActor::Subtract_predicted_damage(IntFloat damage, BaseActor* attacker) {
  (void)attacker;
  _predicted_damage = _predicted_damage - damage;
}

void BaseActor::ProcessDelayedDamage() {
  if (_reserved_damage_list.empty()) return;
  PooledList<DelayedDamage*> landed;
  // Records reserved while landing (a victim striking back at once) join
  // the list behind and wait for the next phase.
  const size_t count = _reserved_damage_list.size();
  for (size_t k = 0; k < count; ++k) {
    DelayedDamage* d = _reserved_damage_list[k];
    const int n = d->remain_frame;
    d->remain_frame = n - 1;
    if (n >= 2) continue;
    BaseActor* attacker = StillTheAttacker(*d);
    const HitCredit::Scope credit(d->credit);
    AddDamage(attacker, d->damage, d->damage_type, false);
    Subtract_predicted_damage(d->damage, attacker);
    landed->push_back(d);
  }
  if (landed->empty()) return;
  auto is_landed = [&landed](DelayedDamage* d) {
    return std::find(landed->begin(), landed->end(), d) != landed->end();
  };
  _reserved_damage_list.erase(std::remove_if(_reserved_damage_list.begin(), _reserved_damage_list.end(), is_landed),
                              _reserved_damage_list.end());
  for (DelayedDamage* d : *landed) DelayedDamage::deleteDamage(d);
}

void BaseActor::ClearReservedDamage() {
  for (DelayedDamage* d : _reserved_damage_list) DelayedDamage::deleteDamage(d);
  _reserved_damage_list.clear();
  // A pooled actor may next be one that a crowd strikes at once: room made
  // here, between lives, so that the strikes do not grow the list in a frame.
  if (_reserved_damage_list.capacity() < kReservedDamageRoom) _reserved_damage_list.reserve(kReservedDamageRoom);
}

float BaseActor::hp_ratio() const { return RoundRatio(static_cast<float>(_hp), static_cast<float>(hp_max())); }

float BaseActor::shield_ratio() const {
  return RoundRatio(static_cast<float>(_shield), static_cast<float>(_shield_max));
}

bool BaseActor::HpForShowGauge() const {
  return _hp > IntFloat::zero && hp_max() - _hp > IntFloat(0.9999);
}

bool BaseActor::ShieldForShowGauge() const {
  return _hp > IntFloat::zero && _shield_max - shield() > IntFloat(0.9999);
}

void BaseActor::UpdateHp() {
  const IntFloat ratio(hp_ratio());
  RecalcStats();
  _hp = _hp_max * ratio;
  if (_hp < IntFloat::one) _hp = IntFloat::one;
  ++_revision;
}
