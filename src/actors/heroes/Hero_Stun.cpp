/*
 * Carries a point-targeted strike from order to recovery. UseActiveSkill starts a skill walk, and
 * StepCommand drives every step after that: walking while active_skill_step is 0, casting through
 * Shoot_Stun, then counting stun_shoot_remain_frame down. On its way to zero that counter triggers
 * SpawnSpellEffect and then RangeHitTargets, both at the command's target position. Once it has
 * run out, next_attackable_frame holds the hero until the attack move takes over.
 */
#include "actors/heroes/Hero_Stun.h"

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "actors/buffs/BuffEffect.h"
#include "actors/RangeHitData.h"
#include "actors/effects/Effect_Single.h"
#include "actors/effects/Effect_Spell.h"
#include "engine/animation/Animator.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "match/fog/MatchFog.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

ActorData* Link(ActorData* data, std::string_view name) {
  return data != nullptr ? data->FindLinkActorData(name) : nullptr;
}

// The strike's effect appears this many steps before it lands.
constexpr int kEffectLead = 3;

}  // namespace

void Hero_Stun::Init() {
  SkillWalkHero::Init();
  // Links already found are kept, so a repeated Init only looks up those still null; the counter
  // and the target list are reset every time.
  if (_active_skill_projectile[0] == nullptr) _active_skill_projectile[0] = Link(_actor_data, "active_skill_projectile_blue");
  if (_active_skill_projectile[1] == nullptr) _active_skill_projectile[1] = Link(_actor_data, "active_skill_projectile_red");
  if (_buff_effect_source_blue == nullptr) _buff_effect_source_blue = Link(_actor_data, "buff_effect_blue");
  if (_buff_effect_source_red == nullptr) _buff_effect_source_red = Link(_actor_data, "buff_effect_red");
  if (_active_skill_start == nullptr) _active_skill_start = Link(_actor_data, "active_skill_start");
  stun_shoot_remain_frame = 0;
  _use_skill_targets.clear();
}

IntFloat Hero_Stun::getActiveSkillRange() const {
  // param5 is the strike's radius, used again for the effect, the reveal and the hit test. The
  // walk is given param1 instead.
  const RefHeroSkill* row = active_skill_row();
  return row != nullptr ? row->param5 : Hero::getActiveSkillRange();
}

void Hero_Stun::UseActiveSkill(RVO::Vector2 position) {
  PlayAudio(Const::ActorSound_Hero_Skill, 1.0f);
  StartCommand_Stun(position);
}

void Hero_Stun::StartCommand_Stun(RVO::Vector2 position) {
  if (BeginSkillWalk(position, &RefHeroSkill::param1, CommandHandle::Bind(this, &Hero_Stun::UpdateCommand_Stun))) {
    ++_revision;
  }
}

void Hero_Stun::UpdateCommand_Stun() { RecordSkillStep(StepCommand()); }

int Hero_Stun::StepCommand() {
  if (active_skill_step == 0) return WalkToCast(active_skill_range, 2, [this] { Shoot_Stun(); });
  const RVO::Vector2 target = _cur_command != nullptr ? _cur_command->target_position : Position();
  if (active_skill_step != 1) return 8;
  if (stun_shoot_remain_frame >= 1) {
    const int before = stun_shoot_remain_frame--;
    // The counter reads 3 here and 1 at the hit. With a param10 of 10 frames it starts at 11, so
    // the effect comes on the 9th counted step and the damage on the 11th. A delay under two
    // frames starts it below 3 and goes straight to the hit.
    if (before == kEffectLead) {
      SpawnSpellEffect(target);
      return 0;
    }
    if (before == 1) {
      RangeHitTargets(target);
      return 5;
    }
    return 6;
  }
  // Reached only after the counter has run out, so a recovery shorter than the strike's delay
  // cannot skip the hit.
  if (FrameTime::frame >= next_attackable_frame) {
    StartCommand_AttackMove();
    return 7;
  }
  return 0;
}

void Hero_Stun::Shoot_Stun() {
  const RefHeroSkill* row = active_skill_row();
  Stop();
  if (_cur_command != nullptr) SetLookDir(_cur_command->target_position);
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack2);
  PlayAudio(id_spawn_spell, 1.0f);
  if (row == nullptr) return;
  next_attackable_frame = FrameTime::frame + FrameTime::TimeToFrameRound(row->param7);
  // The extra one leaves the counter at 1 when param10 rounds to zero, so the hit branch is still
  // reached.
  stun_shoot_remain_frame = FrameTime::TimeToFrameRound(row->param10) + 1;
  if (MatchHeroSkill* skill = skill_active()) skill->UseSkill();
}

void Hero_Stun::SpawnSpellEffect(RVO::Vector2 position) {
  const RefHeroSkill* row = active_skill_row();
  if (row == nullptr) return;
  // The look (presentation).
  if (ActorData* strike = _active_skill_projectile[getMyTeamEffectIndex()]) {
    if (auto* e = Effect_Single::Spawn<Effect_Spell>(strike, ShownFieldPosition(position), nullptr)) {
      e->SetRange(static_cast<float>(row->param5));
    }
  }
  if (_active_skill_start != nullptr) Effect_Single::Spawn(_active_skill_start, GetMuzzlePosition(0), nullptr);
  // The reveal is the hero's side's fog, the same on every client.
  if (MatchManager* match = MatchManager::instance()) {
    match->match_fog().createInstanceReveal(_team_type, _id, 1, position, row->param5, 3.0f, false, _team_type);
  }
  PlayAudio(id_spell_lightning, 1.0f);
}

void Hero_Stun::RangeHitTargets(RVO::Vector2 position) {
  const RefHeroSkill* row = active_skill_row();
  Field* field = Field::instance();
  if (row == nullptr || field == nullptr) return;
  PooledList<RangeHitData> hits;
  field->PickRangeHitActors(position, row->param5, static_cast<int>(row->param2), static_cast<int>(row->param4),
                            _team_type, true, true, *hits);
  const int stun = FrameTime::TimeToFrameRound(row->param6);
  ActorData* look = isMyTeam() ? _buff_effect_source_blue : _buff_effect_source_red;
  _use_skill_targets.clear();
  // The clamp to zero comes before the cast because a negative param3 would turn into a huge
  // size_t. With 8 hits, a param3 of 5 strikes the first 5 and one of -1 strikes none.
  const size_t limit = std::min(hits->size(), static_cast<size_t>(std::max(0, static_cast<int>(row->param3))));
  for (size_t i = 0; i < limit; ++i) {
    BaseActor* target = (*hits)[i].actor;
    target->AddDamage(this, CalcAttackPower(target) * row->param9, Const::DamageType_Range, false);
    // Buildings are damaged and recorded too; only the stun below passes them by.
    _use_skill_targets.push_back(target->ref_id());
    if (target->is_building()) continue;
    BuffEffect* buff =
        target->AddBuffEffect(_team_type, _id, buff_id, Const::BuffType_Stun, stun, IntFloat::one, IntFloat::zero);
    if (buff != nullptr) buff->AttachEffect(look);
  }
  // Called even when nothing was hit, with an empty list then.
  CountSkillUse(&_use_skill_targets);
}
