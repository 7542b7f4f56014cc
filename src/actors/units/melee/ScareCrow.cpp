/*
 * Plants a decoy on the field, draws its owner's attackers to it and lets it wear away. Plant
 * spawns the actor, stops its movement and passes the owner to SetTargetMe; Init clears the owner
 * fields, so the owner has to be recorded after it. From then on doStep drives the countdown in
 * Decay, whose self-damage is sized by the skill row looked up in Spawn. Start_Dead ends the life
 * by taking the decoy off the field.
 */
#include "actors/units/melee/ScareCrow.h"

#include "actors/templates/ActorData.h"
#include "actors/units/AttackEffectLook.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

const IntFloat kDefaultDecayShare = IntFloat(0.05);

}  // namespace

ScareCrow* ScareCrow::Plant(Field& field, ActorData* data, MatchCard* card, RVO::Vector2 pos, IntVector2 cell,
                            int team_type, int id, BaseActor* owner) {
  BaseActor* actor = field.SpawnActor(data, card, pos, cell, team_type, id);
  auto* decoy = dynamic_cast<ScareCrow*>(actor);
  // The cast fails when the field made nothing or made another class. In the second case the actor
  // already stands on the field, so it is removed and a failed call leaves no stray unit behind.
  if (decoy == nullptr) {
    if (actor != nullptr) field.RemoveActor(actor);
    return nullptr;
  }
  decoy->set_no_population(true);
  decoy->move_speed = IntFloat::zero;
  decoy->SetTargetMe(owner);
  return decoy;
}

void ScareCrow::Init() {
  Character::Init();
  SetEffect();
  attack_effect_rotate = false;
  _owner = nullptr;
  _owner_team_type = -1;
  _owner_id = -1;
  _owner_skill = nullptr;
}

void ScareCrow::SetEffect() {
  if (_effect_my_team == nullptr && _actor_data != nullptr) {
    _effect_my_team = _actor_data->FindLink<engine::GameObject>(team_effect_id);
  }
  // Presentation: only decoys of the local player's side show the marker.
  if (_effect_my_team != nullptr) _effect_my_team->SetActive(isMyTeam());
}

void ScareCrow::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  Character::Spawn(field_nav_mesh, pos, cell_position);
  _self_hit_remain_frame = FrameTime::TimeToFrame(1.0f);
  // Cleared first, so a life without a hero falls back to the default share and does not keep the
  // last life's row.
  _owner_skill = nullptr;
  if (_owner_brain != nullptr && _owner_brain->hero() != nullptr) {
    _owner_skill = _owner_brain->hero()->skill(Const::HeroSkillType_Active);
  }
}

BaseActor* ScareCrow::owner() const {
  Field* field = Field::instance();
  if (_owner == nullptr || field == nullptr) return nullptr;
  // Only the pointer's value is compared; _owner itself is not read, so an owner that has left the
  // field gives null here.
  return field->FindActor(_owner_team_type, _owner_id) == _owner ? _owner : nullptr;
}

void ScareCrow::SetTargetMe(BaseActor* owner) {
  _owner = owner;
  _owner_team_type = owner != nullptr ? owner->team_type() : -1;
  _owner_id = owner != nullptr ? owner->id() : -1;
  Field* field = Field::instance();
  if (owner == nullptr || field == nullptr) return;
  for (BaseActor* enemy : field->GetOpponentActorList(_team_type)) {
    if (enemy->attack_target() != owner) continue;
    enemy->releaseAttackTarget();
    enemy->AddBuffEffect(_team_type, _id, provocation_buff_id, Const::BuffType_Provocation, kProvocationFrames,
                         IntFloat::one, IntFloat::zero);
  }
}

IntFloat ScareCrow::decay_share() const {
  const RefHeroSkill* row = _owner_skill != nullptr ? _owner_skill->ref_skill() : nullptr;
  return row != nullptr ? row->param5 : kDefaultDecayShare;
}

void ScareCrow::doStep() {
  Character::doStep();
  Decay();
}

void ScareCrow::Decay() {
  if (_hp <= IntFloat::zero || _self_hit_remain_frame < 1) return;
  // With 10 left, nine calls only count down; the tenth finds 1, hits and starts over at 10. At
  // hp_max 200 and a share of 0.05 that hit asks for 10 damage.
  if (_self_hit_remain_frame-- != 1) return;
  _self_hit_remain_frame = kDecayFrames;
  AddDamage(this, hp_max() * decay_share(), Const::DamageType_SelfDestruction, false);
}

void ScareCrow::Start_Dead(BaseActor* attacker) {
  (void)attacker;
  // It vanishes: no death clip, and the match is not told (no population
  // or kill statistics change).
  Stop();
  CancelState();
  CancelCommand();
  if (_team_marker != nullptr) _team_marker->SetActive(false);
  _buff_manager.Reset(this);
  _buff_provocation = nullptr;
  LeaveCrowd();
  _actor_state = Const::ActorState_Dead;
  SpawnDeadEffect();
  PlayAudio(Const::ActorSound_Die, 1.0f);
  // Kept last: the steps above still use this object's state, and nothing here touches it after
  // the field has let it go.
  if (Field* field = Field::instance()) field->RemoveActor(this);
}

void ScareCrow::Start_AttackEffect(float hit_delay_time) {
  if (_actor_data == nullptr) return;
  ActorData* effect = _actor_data->FindLinkActorData(Const::LinkData_AttackEffect);
  if (attack_effect_rotate) {
    attack_effect_look::SpawnTurned(effect, *this, _attack_target, hit_delay_time);
  } else {
    attack_effect_look::SpawnMirrored(effect, *this, _attack_target, hit_delay_time,
                                      attack_effect_look::Mirror::kUpFlipsBoth);
  }
}
