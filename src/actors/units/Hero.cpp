/*
 * Gives a fighter its hero behaviour on top of Character: its link to a match card and skill, life
 * steal, battle statistics, and the looks attached to its body. Init clears the card, skill and
 * looks, and OnHeroSpawn then fills in the card, its active skill and the real hit points, so it
 * has to come after Init. The attached effects are pooled clones that ReleaseLooks hands back.
 * ProcessEtc drives what must wait: the report of an arousal actor hidden by fog, and the
 * switch-off of the paladin circle once its closing animation has run.
 */
#include "actors/units/Hero.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "actors/templates/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/animation/Animator.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

constexpr int kCacheTypeEffect = 3;
constexpr int32_t kReviveSound = engine::NameHash("revive_sound");
constexpr int32_t kReviveEffect = engine::NameHash("revive_effect");
constexpr int32_t kDieEffect = engine::NameHash("die_effect");
constexpr int32_t kBuffEffectScale = engine::NameHash("buffeffect_scale");
constexpr int32_t kEffectOn = engine::NameHash("effect_on");
constexpr int32_t kEffectOff = engine::NameHash("effect_off");

// Takes a pooled copy of the template and parents it to the given transform, so it follows the
// hero. Null comes back without a template or when the cache yields no clone, so callers test the
// result.
engine::GameObject* CloneUnder(ActorData* source, engine::Transform* parent) {
  if (source == nullptr) return nullptr;
  ActorData* clone = GameObjectCache::Make(*source, parent, kCacheTypeEffect);
  return clone != nullptr ? clone->gameObject() : nullptr;
}

// Takes the pointer by reference and nulls it, so a second call does nothing and no stale pointer
// to a pooled object remains.
void Release(engine::GameObject*& object) {
  if (object != nullptr) GameObjectCache::Delete(engine::Ref<engine::Transform>(&object->transform()));
  object = nullptr;
}

// The length of the last clip whose lower-case name holds "off"; 0 without one.
float OffClipLength(const engine::Animator& animator) {
  float length = 0.0f;
  for (const engine::AnimationClip& clip : animator.clips()) {
    std::string name = clip.name;
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII letters.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find("off") != std::string::npos) length = clip.length;
  }
  return length;
}

}  // namespace

// --- Spawn and set-up ---

void Hero::OnHeroSpawn(MatchCard_Hero* card, IntFloat hp) {
  _hp = hp;
  _hero_card = card;
  _skill_active = card != nullptr ? card->skill(Const::HeroSkillType_Active) : nullptr;
  BattleServices::instance().AddInfo_Hero_Deploy(_team_type);
}

void Hero::Init() {
  Character::Init();
  // A hero never counts against population (its spawn adds none either).
  _no_population = true;
  _hp = hp_max();
  _hero_card = nullptr;
  _skill_active = nullptr;
  _arousal_inform_when_revealed = false;
  ReleaseLooks();
}

// Only the two clones go back to the cache. The hit point gain effect is a borrowed template and
// is merely forgotten, and the animator pointer leads into the paladin clone, so it must be
// dropped along with it.
void Hero::ReleaseLooks() {
  Release(_arousal_effect);
  _hp_gain_effect = nullptr;
  Release(_paladin_aura_effect);
  _paladin_effect_ani = nullptr;
  _off_ani_delay = 0.0f;
  _paladin_off_at = -1.0f;
}

const RefHeroSkill* Hero::active_skill_row() const {
  MatchHeroSkill* skill = skill_active();
  return skill != nullptr ? skill->ref_skill() : nullptr;
}

// Returns false with nothing changed while the hero is returning or has no navigation agent.
// Otherwise the current state is cancelled before the new command is installed, and the attack
// target is cleared so that the old fight does not carry over into the skill.
bool Hero::BeginSkillCommand(RVO::Vector2 position, CommandHandle update) {
  if (is_returning() || rvo_agent == nullptr) return false;
  CancelState();
  Command* c = NewCommand(Const::CommandType::Skill, 0);
  c->SetTargetPosition(position);
  SetCommand(c, update);
  SetDestination(position);
  attack_target_stress = 0;
  _attack_target = nullptr;
  return true;
}

void Hero::AlertInvalidTarget() const {
  if (!isPlayerBrain()) return;
  BattleServices::instance().PlayUISound(Const::UISound_Default_Alert, 1.0f);
  BattleServices::instance().ShowNotice("ALARM_BATTLE_SKILL_INVALID_TARGET");
}

void Hero::CountSkillUse(const std::vector<int>* targets) const {
  BattleServices::instance().AddInfo_Hero_UseSkill(_team_type, targets);
}

void Hero::CancelMovingForUseActiveSkill() {
  if (is_moving_for_use_active_skill()) StartCommand_AttackMove();
}

// --- Hit points across a tier-up ---

void Hero::OnTownHallUpgraded() {
  // The share in single precision, rounded to two decimals: every client
  // computes the same float here.
  const IntFloat ratio(hp_ratio());
  // The share was taken before this call so that it is measured against the old maximum. With 333
  // of 1000 hit points it is 0.33, and a new maximum of 1200 then gives 396.
  BaseActor::OnTownHallUpgraded();
  if (is_dead()) return;
  _hp = hp_max() * ratio;
  // A living hero keeps at least 1 (a share that rounds to 0.00 would leave
  // it alive at 0 hit points).
  if (_hp < IntFloat::one) _hp = IntFloat::one;
  PlayLinkSound(kReviveSound);
  SpawnLinkEffect(kReviveEffect, true);
}

// --- Life steal ---

void Hero::HpGain(IntFloat attack_damage) {
  // Life steal needs a card with an arousal power and the hero in the field. The gain is damage
  // times param2, capped at the maximum: 50 damage at 0.2 adds 10, but a hero at 995 of 1000 stops
  // at 1000.
  const RefActorBasePower* arousal = _hero_card != nullptr ? _hero_card->arousal_power() : nullptr;
  if (arousal == nullptr || _hero_card->state() != Const::HeroState_InField) return;
  if (_is_stunned && _is_invisible) return;
  _hp = std::min(hp_max(), _hp + attack_damage * arousal->param2);
  if (_hp_gain_effect != nullptr) {
    if (IsFogRevealed()) Effect_Single::Spawn(_hp_gain_effect, VisualPosition(), nullptr);
    // The arousal actor's own "blood" sound; it plays only where it is seen.
    if (const BaseActor* arousal = _hero_card->arousal_actor()) {
      const_cast<BaseActor*>(arousal)->PlayAudio(Const::ActorSound_BloodSuck, 1.0f);
    }
  }
  ReportArousalIfRevealed();
  ++_revision;
}

// Sends the held-back report once an opposing hero is out of the fog. The flag is cleared even
// when there is no match or arousal actor to report, so one request leads to at most one report.
void Hero::ReportArousalIfRevealed() {
  if (!isOpponentTeam() || !_arousal_inform_when_revealed || !IsFogRevealed()) return;
  MatchManager* match = MatchManager::instance();
  const BaseActor* arousal = _hero_card != nullptr ? _hero_card->arousal_actor() : nullptr;
  if (match != nullptr && arousal != nullptr) match->OnActorRevealed(const_cast<BaseActor*>(arousal));
  _arousal_inform_when_revealed = false;
}

void Hero::SetArousalEffect(ActorData* source_effect, ActorData* hp_gain_effect) {
  // A stored gain effect marks the set-up as done. If an earlier call passed none, a later one may
  // still supply it, and the clone check keeps the first visual from being doubled.
  if (_hp_gain_effect != nullptr) return;
  if (source_effect != nullptr && _arousal_effect == nullptr) {
    _arousal_effect = CloneUnder(source_effect, &transform());
    if (_arousal_effect != nullptr) _arousal_effect->SetActive(true);
  }
  _hp_gain_effect = hp_gain_effect;
}

void Hero::InformWhenRevealed() {
  Character::InformWhenRevealed();
  _arousal_inform_when_revealed = true;
}

void Hero::ProcessEtc() {
  Character::ProcessEtc();
  if (_hp_gain_effect != nullptr) ReportArousalIfRevealed();
  // A negative time means no switch-off is pending.
  if (_paladin_off_at >= 0.0f && EngineClock() >= _paladin_off_at) InActivePaladinEffect();
}

// --- Attack and death ---

int Hero::Start_Attack(BaseActor* target) {
  // The attack is counted before the base runs and whatever it returns; a null target still counts
  // as an attack, but not as one on a hero.
  BattleServices& services = BattleServices::instance();
  services.AddInfo_Hero_Attack(_team_type);
  if (target != nullptr && target->is_hero()) services.AddInfo_Hero_AttackHero(_team_type);
  return Character::Start_Attack(target);
}

void Hero::Start_Dead(BaseActor* attacker) {
  // The rules record the death (match log, revive) from the character's report.
  Character::Start_Dead(attacker);
  SpawnLinkEffect(kDieEffect, true);
  if (isPlayerBrain()) {
    const engine::AudioClip* die = _actor_data != nullptr ? _actor_data->PickAudioClip(Const::ActorSound_Die) : nullptr;
    // The announcement waits for the length of the hero's own death clip, so the two do not
    // overlap; without a clip it plays at once.
    BattleServices::instance().PlayUISound_Delayed(Const::UISound_Ingame_System_Hero_Die,
                                                   die != nullptr ? die->length() : 0.0f);
  } else if (isOpponentTeam()) {
    if (MatchManager* match = MatchManager::instance()) ++match->match_info().kill_hero;
  }
}

// --- Paladin circle (presentation, engine clock) ---

void Hero::SetPaladinEffect(ActorData* effect_source) {
  if (effect_source == nullptr || _paladin_aura_effect != nullptr) return;
  _paladin_aura_effect = CloneUnder(effect_source, &transform());
  if (_paladin_aura_effect == nullptr) return;
  SetEffectPos(&_paladin_aura_effect->transform());
  const Vector3f s = _paladin_aura_effect->transform().localScale();
  // The unscaled size is recorded once and outlives ReleaseLooks. Scaling always starts from it,
  // so a clone that comes back already enlarged is not enlarged again.
  if (_paladin_effect_ori_scale.x == 0.0f && _paladin_effect_ori_scale.y == 0.0f) _paladin_effect_ori_scale = {s.x, s.y};
  _paladin_effect_ani = _paladin_aura_effect->GetComponentInChildren<engine::Animator>();
  const float scale = effect_source->GetParam(kBuffEffectScale);
  if (scale > 0.0f) {
    _paladin_aura_effect->transform().SetLocalScale(
        {_paladin_effect_ori_scale.x * scale, _paladin_effect_ori_scale.y * scale, s.z});
  }
  _paladin_aura_effect->SetActive(false);
}

// Switching on cancels a pending switch-off. Switching off only triggers the closing animation and
// sets a deadline, which ProcessEtc checks before hiding the object.
void Hero::Active_PaladinEffect(bool active) {
  if (_paladin_aura_effect == nullptr) return;
  if (active) {
    _paladin_off_at = -1.0f;
    if (!_paladin_aura_effect->activeSelf()) _paladin_aura_effect->SetActive(true);
    if (_paladin_effect_ani != nullptr) _paladin_effect_ani->SetTrigger(kEffectOn);
    return;
  }
  if (_paladin_effect_ani != nullptr) _paladin_effect_ani->SetTrigger(kEffectOff);
  float delay = 0.5f;
  if (_paladin_effect_ani != nullptr) {
    // Zero means not measured yet, so the clips are searched once per set of looks. A 1.0 second
    // clip gives a delay of 1.1; without a matching clip or an animator the delay stays 0.5.
    if (_off_ani_delay == 0.0f) _off_ani_delay = OffClipLength(*_paladin_effect_ani);
    if (_off_ani_delay > 0.0f) delay = _off_ani_delay + 0.1f;
  }
  _paladin_off_at = EngineClock() + delay;
}

// Reports off as soon as the switch-off is requested, although the object stays active until its
// animation ends.
bool Hero::getPaladinEffectState() const {
  if (_paladin_aura_effect == nullptr || _paladin_off_at >= 0.0f) return false;
  return _paladin_aura_effect->activeSelf();
}

void Hero::InActivePaladinEffect() {
  _paladin_off_at = -1.0f;
  if (_paladin_aura_effect != nullptr) _paladin_aura_effect->SetActive(false);
}
