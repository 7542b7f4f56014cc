/*
 * Runs a siege: the hero roots itself with its own stun while an aura around it heals its side in
 * ticks. UseActiveSkill creates the aura, adds stun and mass for the same duration and turns on
 * the looks and the sound. SiegeAuraField::start works out the heal per tick, and doStepInternal
 * paces the ticks. OnAuraEnd takes the looks and buffs off again, on a natural end and, through
 * CancelActiveSkill, on an early one. The hero's other methods read a set _aura_field as the sign
 * that a siege is running.
 */
#include "actors/heroes/Hero_Siege.h"

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "actors/RangeHitData.h"
#include "actors/spells/AuraFieldManager.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

constexpr int32_t kTriggerAttack2End = engine::NameHash("attack2_end");
constexpr int32_t kTriggerAuraActivate = engine::NameHash("Activate");
constexpr int32_t kTriggerAuraEnd = engine::NameHash("End");
constexpr int32_t kLinkRangeAnimator = engine::NameHash("aura_range_animator");
constexpr int32_t kLinkBuffBlue = engine::NameHash("buff_effect_blue");
constexpr int32_t kLinkBuffRed = engine::NameHash("buff_effect_red");
constexpr int32_t kActiveSkillSound = engine::NameHash("active_skill_sound");
constexpr int32_t kAuraLoop = engine::NameHash("aura_loop");
// A heal tick reaches at most this many actors, of any mass.
constexpr int kHealMax = 99;
constexpr int kHealRangeHitType = 3;

}  // namespace

// --- The aura ---

void Hero_Siege::SiegeAuraField::start() {
  auto* hero = dynamic_cast<Hero*>(owner());
  // Stays null when the owner is no hero or has no active skill; doStepInternal then heals nobody.
  _ref_skill = nullptr;
  if (hero != nullptr && hero->skill_active() != nullptr) _ref_skill = hero->skill_active()->ref_skill();
  _next_heal_frame = 0;
  _single_heal_power = IntFloat::zero;
  if (_ref_skill == nullptr || hero == nullptr) return;
  // A frame count, not a frame ahead: the first tick runs in the aura's
  // first step once the match is older than one interval.
  _next_heal_frame = FrameTime::TimeToFrameRound(_ref_skill->param3);
  // Spreads a share of the maximum health over the ticks of the duration. With 1000 health, param4
  // at 0.5, a duration of 10 and an interval of 2, there are 5 ticks of 500 / 5 = 100. The amount
  // is fixed here and doesn't follow later changes of the hero's maximum health.
  _single_heal_power = hero->hp_max() * _ref_skill->param4 / (_ref_skill->param2 / _ref_skill->param3);
}

void Hero_Siege::SiegeAuraField::doStepInternal() {
  if (_ref_skill == nullptr || FrameTime::frame < _next_heal_frame) return;
  _next_heal_frame = FrameTime::frame + FrameTime::TimeToFrameRound(static_cast<float>(_ref_skill->param3));
  RangeHealTargets();
}

void Hero_Siege::SiegeAuraField::RangeHealTargets() {
  Field* field = Field::instance();
  auto* hero = dynamic_cast<Hero_Siege*>(owner());
  if (field == nullptr || hero == nullptr) return;
  PooledList<RangeHitData> hits;
  // Picking for the opponent returns what is hostile to it: the hero's own
  // side, the hero included, and the actors of no side.
  field->PickRangeHitActors(_position, _ref_skill->param1, kHealRangeHitType, kHealMax,
                            match_sides::OpponentTeamType(hero->team_type()), true, true, *hits);
  const size_t limit = std::min(hits->size(), static_cast<size_t>(kHealMax));
  for (size_t i = 0; i < limit; ++i) {
    const RangeHitData& hit = (*hits)[i];
    BaseActor* actor = hit.actor;
    if (actor->GetBuffCounts(Const::BuffType_Provocation) >= 1) continue;
    // The ratio only decides whether an actor is healed; one that passes gets the full tick,
    // whatever its ratio.
    if (!(hit.damage_ratio > IntFloat::zero)) continue;
    actor->Heal(_single_heal_power);
    if (MatchBrain* brain = hero->owner_brain()) brain->AddStatistics_HealAmount(_single_heal_power, hero, actor);
    // The effect is presentation: shown at a tenth of its size on buildings.
    if (ActorData* effect = hero->GetBuffEffectSource(hero->getMyTeamEffectIndex())) {
      Effect_Single* e = Effect_Single::Spawn(effect, Vector2f{0.0f, 0.0f}, &actor->transform(), nullptr);
      if (e != nullptr && actor->is_building()) e->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    }
  }
}

// --- The hero ---

void Hero_Siege::Init() {
  Hero_Archer::Init();
  if (_actor_data != nullptr) {
    if (buff_effect_source[0] == nullptr) buff_effect_source[0] = _actor_data->FindLinkActorData(kLinkBuffBlue);
    if (buff_effect_source[1] == nullptr) buff_effect_source[1] = _actor_data->FindLinkActorData(kLinkBuffRed);
    if (aura_range_animator == nullptr) aura_range_animator = _actor_data->FindLink<engine::Animator>(kLinkRangeAnimator);
    aura_range_effect[0].Set(_actor_data->FindLink<engine::GameObject>("aura_range_blue"));
    aura_range_effect[1].Set(_actor_data->FindLink<engine::GameObject>("aura_range_red"));
    if (_flare_weapon == nullptr) _flare_weapon = _actor_data->FindLink<engine::GameObject>("flare_weapon");
  }
  if (aura_range_animator != nullptr) {
    // The range circle and the animator share one object, so switching it off here also hides the
    // circle until the skill is used.
    range_circle_.Set(aura_range_animator->gameObject());
    aura_range_animator->gameObject()->SetActive(false);
  }
  // The circle of the viewer's side, the other side's elsewhere.
  aura_range_effect[0].Show(isMyTeam());
  aura_range_effect[1].Show(!isMyTeam());
  if (_flare_weapon != nullptr) _flare_weapon->SetActive(false);
  _aura_field = nullptr;
}

ActorData* Hero_Siege::GetBuffEffectSource(int index) const {
  return index >= 0 && index < 2 ? buff_effect_source[index] : nullptr;
}

// Does nothing with the listed actors: the healing runs from the aura's own steps in
// RangeHealTargets.
void Hero_Siege::ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) {
  (void)aura;
  (void)list;
}

void Hero_Siege::UseActiveSkill(RVO::Vector2 position) {
  (void)position;
  const RefHeroSkill* row = active_skill_row();
  if (row == nullptr) return;
  PlayAudio(Const::ActorSound_Hero_Skill, 1.0f);
  const int duration = FrameTime::TimeToFrameRound(static_cast<float>(row->param2));
  // param1 goes to the aura, to each heal's pick and to the circle alike, so what is shown matches
  // what is healed. The one duration serves the aura and both buffs.
  _aura_field = AuraFieldManager::CreateAuraField<SiegeAuraField>(this, AuraType::Normal, duration, row->param1,
                                                                  _team_type);
  range_circle_.ScaleTo(_actor_data, static_cast<float>(row->param1));
  if (_flare_weapon != nullptr) _flare_weapon->SetActive(true);
  if (aura_range_animator != nullptr) {
    aura_range_animator->gameObject()->SetActive(true);
    // EndSiegeLooks sets the end trigger and switches the object off straight after, so the
    // trigger may still be pending; left set, it could end the new animation at once.
    aura_range_animator->ResetTrigger(kTriggerAuraEnd);
    aura_range_animator->SetTrigger(kTriggerAuraActivate);
  }
  // Its own stun roots it; the mass keeps the crowd from pushing it.
  AddBuffEffect(_team_type, _id, buff_id, Const::BuffType_Stun, duration, IntFloat::one, IntFloat::zero);
  AddBuffEffect(_team_type, _id, buff_id, Const::BuffType_Mass, duration, IntFloat(9999), IntFloat::zero);
  PlayLinkSound(kActiveSkillSound);
  if (_hero_card != nullptr) _hero_card->set_revision(_hero_card->revision() + 1);
  if (_animator != nullptr) {
    _animator->ResetTrigger(kTriggerAttack2End);
    _animator->SetTrigger(Const::Trigger_Attack2);
  }
  if (IsFogRevealed()) PlayAudio(kAuraLoop, 1.0f);
}

void Hero_Siege::CancelActiveSkill() {
  if (_aura_field == nullptr) {
    engine::Log("aura filed is not active");
    return;
  }
  // Its end (the natural-end cool-down included) runs at once.
  AuraFieldManager::Unregister(_aura_field);
  _aura_field = nullptr;
  RemoveBuffEffect(buff_id, Const::BuffType_Stun);
  if (_hero_card != nullptr) _hero_card->set_revision(_hero_card->revision() + 1);
  // Has to follow Unregister: OnAuraEnd runs in there and sets the usual cool-down, which this
  // replaces with the startup one.
  if (MatchHeroSkill* skill = skill_active()) skill->ResetToStartupCoolTime();
  if (_animator != nullptr) _animator->SetTrigger(kTriggerAttack2End);
}

// Reached when the time runs out and also from CancelActiveSkill. Both buffs are taken off here
// rather than left to expire, so an early end doesn't leave the hero rooted or hard to push.
void Hero_Siege::OnAuraEnd(AuraField* aura) {
  (void)aura;
  EndSiegeLooks();
  RemoveBuffEffect(buff_id, Const::BuffType_Stun);
  RemoveBuffEffect(buff_id, Const::BuffType_Mass);
  _aura_field = nullptr;
  if (_hero_card != nullptr) _hero_card->set_revision(_hero_card->revision() + 1);
  if (MatchHeroSkill* skill = skill_active()) skill->ResetToCoolTime();
  if (_animator != nullptr) _animator->SetTrigger(kTriggerAttack2End);
}

void Hero_Siege::EndSiegeLooks() {
  if (aura_range_animator != nullptr) {
    aura_range_animator->SetTrigger(kTriggerAuraEnd);
    aura_range_animator->gameObject()->SetActive(false);
  }
  if (_audio_source != nullptr) _audio_source->Stop();
  if (_flare_weapon != nullptr) _flare_weapon->SetActive(false);
}

void Hero_Siege::UpdateTransform() {
  Hero_Archer::UpdateTransform();
  // Outside a siege the flare is hidden and needs no moving; during one it is set to the muzzle's
  // position after the base has updated the hero.
  if (_aura_field == nullptr || _flare_weapon == nullptr) return;
  if (const engine::Transform* muzzle = GetMuzzle()) _flare_weapon->transform().SetPosition(muzzle->position());
}

void Hero_Siege::OnBuffEffectAdded(int attacker_team_type, int attacker_id, int type) {
  if (_aura_field == nullptr || type != Const::BuffType_Stun) return;
  // The siege's own stun carries the hero's team and id, so it passes here without cancelling.
  // Without this test the hero would break its own siege by starting it.
  if (attacker_team_type != _team_type && attacker_id != _id) CancelActiveSkill();
}

void Hero_Siege::StartCommand_Return(int remain_frame) {
  Hero_Archer::StartCommand_Return(remain_frame);
  // Tested first because CancelActiveSkill logs a message when no siege is running.
  if (_aura_field != nullptr) CancelActiveSkill();
}

bool Hero_Siege::is_not_only_self_stunned() const {
  // Its own stun alone gives a count of 1 and is found by HasBuff, so the result is false. Its own
  // plus another gives 2, and another alone gives 1 without its own: both true. With no stun at
  // all the result is true as well, so callers must test _is_stunned first, as
  // updateAnimatorForStun does.
  return GetBuffCounts(Const::BuffType_Stun) > 1 || !_buff_manager.HasBuff(buff_id, Const::BuffType_Stun);
}

void Hero_Siege::updateAnimatorForStun() {
  if (_animator == nullptr) return;
  // Its own siege stun never freezes the pose; any other stun does.
  const float speed = _is_stunned && is_not_only_self_stunned() ? 0.0f : 1.0f;
  if (_animator->speed() != speed) _animator->set_speed(speed);
}

void Hero_Siege::doStep() {
  Hero_Archer::doStep();
  // The siege's sound follows what the local player sees (presentation).
  if (_aura_field == nullptr || _audio_source == nullptr) return;
  // The loop is started only when nothing is playing, so it isn't restarted on each step. This
  // also brings it back when the hero comes into sight during a siege.
  const bool seen = IsFogRevealed();
  if (seen && !_audio_source->isPlaying()) {
    PlayAudio(kAuraLoop, 1.0f);
  } else if (!seen && _audio_source->isPlaying()) {
    _audio_source->Stop();
  }
}
