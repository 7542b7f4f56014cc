/*
 * Makes the hero stand still inside a taunting aura and gives him a shield for a time of its own.
 * StartCommand_Provocation creates the aura, shows its circle, sets a holding command and adds the
 * shield buff. ApplyAuraEffect then works on the actors the aura passes in, turning them away from
 * other targets and adding taunt buffs. The taunt lasts param2 and the shield param5, so either
 * can end first. The shield's end is shown from decreaseHp when damage uses it up, or from
 * ShieldBuffEffect::EndBuffEffect when some is left.
 */
#include "actors/heroes/Hero_Vezivoz.h"

#include "actors/templates/ActorData.h"
#include "actors/spells/AuraFieldManager.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"
#include "foundation/FrameTime.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

constexpr int32_t kTriggerAttack2End = engine::NameHash("attack2_end");
constexpr int32_t kActiveSkillSound = engine::NameHash("active_skill_sound");
constexpr int32_t kShieldEndSound = engine::NameHash("shield_end");
constexpr int32_t kShieldDefenseSound = engine::NameHash("shield_defense");

ActorData* Link(ActorData* data, std::string_view name) {
  return data != nullptr ? data->FindLinkActorData(name) : nullptr;
}

}  // namespace

// --- The shield buff ---

void Hero_Vezivoz::ShieldBuffEffect::StartBuffEffect() {
  BuffEffect::StartBuffEffect();
  if (_owner_actor != nullptr) _owner_actor->set_shield_max(_param1);
}

void Hero_Vezivoz::ShieldBuffEffect::EndBuffEffect() {
  BuffEffect::EndBuffEffect();
  if (_owner_actor == nullptr) return;
  if (auto* self = dynamic_cast<Hero_Vezivoz*>(_owner_actor)) {
    // Shield left at this point means that damage did not break it; a broken one has already been
    // shown by decreaseHp. The test has to come before set_shield_max(zero) below takes the shield
    // away.
    if (self->shield() > IntFloat::zero) self->ShowShieldEnd();
  }
  _owner_actor->set_shield_max(IntFloat::zero);
}

// --- The hero ---

void Hero_Vezivoz::Init() {
  Hero::Init();
  if (_effect_heal_buff[0] == nullptr) _effect_heal_buff[0] = Link(_actor_data, "heal_buff_blue");
  if (_effect_heal_buff[1] == nullptr) _effect_heal_buff[1] = Link(_actor_data, "heal_buff_red");
  if (_effect_taunt_buff == nullptr) _effect_taunt_buff = Link(_actor_data, "taunt_effect");
  if (_effect_taunt_start == nullptr) _effect_taunt_start = Link(_actor_data, "taunt_start_effect");
  if (_effect_shield_damage[0] == nullptr) _effect_shield_damage[0] = Link(_actor_data, "shield_damage_effect_blue");
  if (_effect_shield_damage[1] == nullptr) _effect_shield_damage[1] = Link(_actor_data, "shield_damage_effect_red");
  if (_effect_shield_end[0] == nullptr) _effect_shield_end[0] = Link(_actor_data, "shield_end_blue");
  if (_effect_shield_end[1] == nullptr) _effect_shield_end[1] = Link(_actor_data, "shield_end_red");
  if (_actor_data != nullptr) {
    aura_range_effect[0].Set(_actor_data->FindLink<engine::GameObject>("aura_range_blue"));
    aura_range_effect[1].Set(_actor_data->FindLink<engine::GameObject>("aura_range_red"));
  }
  for (const RangeCircle& circle : aura_range_effect) circle.Show(false);
  _provocation_end_frame = 0;
  _end_shield = false;
  _shield_end_shown = 0;
}

void Hero_Vezivoz::UseActiveSkill(RVO::Vector2 position) {
  (void)position;
  PlayAudio(Const::ActorSound_Hero_Skill, 1.0f);
  StartCommand_Provocation();
  PlayLinkSound(kActiveSkillSound);
}

void Hero_Vezivoz::StartCommand_Provocation() {
  const RefHeroSkill* row = active_skill_row();
  if (row == nullptr) return;
  // The running state, the movement and the target are dropped before the new command is set, so
  // no earlier attack carries on during the taunt.
  CancelState();
  Stop();
  attack_target_stress = 0;
  _attack_target = nullptr;
  // One duration serves both the aura and _provocation_end_frame. Started at frame 100 with 90
  // frames, he goes back to attacking from frame 190.
  const int duration = FrameTime::TimeToFrameRound(row->param2);
  // Type 1 also reaches units on their way home.
  AuraFieldManager::CreateAuraField(this, AuraType::Add_Return, duration, row->param1,
                                    match_sides::OpponentTeamType(_team_type));
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack2);
  // The circle of his side shows the taunt's radius (the drawing's fog hides
  // an unseen hero's children).
  const RangeCircle& circle = aura_range_effect[static_cast<size_t>(getMyTeamEffectIndex())];
  circle.ScaleTo(_actor_data, static_cast<float>(row->param1));
  circle.Show(true);
  SetCommand(NewCommand(Const::CommandType::Skill, 0), CommandHandle::Bind(this, &Hero_Vezivoz::UpdateCommand_Provocation));
  _provocation_end_frame = FrameTime::frame + duration;
  // The shield is sized by his own maximum: an hp_max() of 2000 and a param4 of 0.25 give 500.
  // heal_buff_id and the heal_buff links belong to this shield.
  ShieldBuffEffect* shield =
      AddBuffEffect<ShieldBuffEffect>(_team_type, _id, heal_buff_id, Const::BuffType_CreateShield,
                                      FrameTime::TimeToFrameRound(row->param5), hp_max() * row->param4, IntFloat::zero);
  if (shield != nullptr) shield->AttachEffect(_effect_heal_buff[getMyTeamEffectIndex()]);
  // Lets decreaseHp show the end of this new shield, once.
  _end_shield = false;
  ++_revision;
}

void Hero_Vezivoz::UpdateCommand_Provocation() {
  // He stands and does not attack until the taunt is over.
  if (FrameTime::frame < _provocation_end_frame) return;
  if (_animator != nullptr) _animator->SetTrigger(kTriggerAttack2End);
  StartCommand_AttackMove();
}

void Hero_Vezivoz::ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) {
  (void)aura;
  const RefHeroSkill* row = active_skill_row();
  if (row == nullptr) return;
  const int taunt = FrameTime::TimeToFrameRound(row->param3);
  for (BaseActor* actor : list) {
    if (actor->is_invisible() || actor->is_building()) continue;
    // Every step, also for units already taunted: no going home, eyes on him.
    if (actor->is_returning()) {
      if (auto* c = dynamic_cast<Character*>(actor)) {
        c->CancelCommand_Return();
        c->StartCommand_AttackMove();
      }
    }
    // A unit aimed at someone else has to choose again; one already on him keeps its target, since
    // this runs on every call.
    if (actor->attack_target() != this) actor->releaseAttackTarget();
    // A taunt still running is not renewed. Once it runs out, a unit still in the list gets a new
    // one on the next call, so param3 may be shorter than the aura's time.
    if (actor->GetBuffCounts(Const::BuffType_Provocation) > 0) continue;
    if (auto* hero = dynamic_cast<Hero*>(actor)) {
      // Only this one hero type loses a skill already in progress, while a hero of any type loses
      // a walk toward a cast. Both happen just when a new taunt is about to be added.
      if (actor->ref_id() == Const::ActorID_Hero_Dodo && hero->can_cancel_active_skill()) hero->CancelActiveSkill();
      if (hero->is_moving_for_use_active_skill()) hero->CancelMovingForUseActiveSkill();
    }
    BuffEffect* buff = actor->AddBuffEffect(_team_type, _id, provocation_buff_id, Const::BuffType_Provocation, taunt,
                                            IntFloat::one, IntFloat::zero);
    if (buff != nullptr) {
      buff->AttachEffect(_effect_taunt_buff);
      buff->SpawnStartEffect(_effect_taunt_start, &actor->transform());
    }
  }
}

void Hero_Vezivoz::OnAuraEnd(AuraField* aura) {
  // Only the range circle goes; the shield keeps its own time.
  (void)aura;
  aura_range_effect[static_cast<size_t>(getMyTeamEffectIndex())].Show(false);
}

void Hero_Vezivoz::ShowShieldEnd() {
  // Counted even when the effect link is missing, so the number follows the event and not the
  // drawing.
  ++_shield_end_shown;
  if (ActorData* effect = _effect_shield_end[getMyTeamEffectIndex()]) {
    Effect_Single::Spawn(effect, Vector2f{0.0f, 0.0f}, &transform(), nullptr);
  }
  PlayLinkSound(kShieldEndSound);
}

void Hero_Vezivoz::decreaseHp(IntFloat damage, BaseActor* attacker) {
  // Tested before the base call, because this damage may use up the shield and the hit still has
  // to show as a shielded one.
  if (shield() > IntFloat::zero) {
    PlayLinkSound(kShieldDefenseSound);
    if (ActorData* effect = _effect_shield_damage[getMyTeamEffectIndex()]) {
      Effect_Single::Spawn(effect, Vector2f{0.0f, 0.0f}, &transform(), nullptr);
    }
  }
  Hero::decreaseHp(damage, attacker);
  // A shield_max above zero tells a broken shield from no shield at all. Until the buff ends,
  // further hits find the shield at zero again, and _end_shield keeps its end from being shown
  // twice.
  if (shield_max() > IntFloat::zero && shield() == IntFloat::zero && !_end_shield) {
    ShowShieldEnd();
    _end_shield = true;
  }
}

void Hero_Vezivoz::Show_HitEffect_Color(BaseActor* attacker) {
  (void)attacker;
  if (_animator != nullptr) _animator->SetTrigger(shield() > IntFloat::zero ? Const::Trigger_Invincible_Hit : Const::Trigger_Hit);
}
