/*
 * Turns a hero's attack into delayed arrows. Start_AttackAnimation settles the power and the arrow
 * template as the attack begins, and ShootArrows makes one projectile context per hit time and
 * reserves it for that delay. The champion overrides the choice of power and arrow but shares the
 * reserving. Its skill adds an attack-speed buff, and that same buff is what later attacks look
 * for to shoot skill arrows.
 */
#include "actors/heroes/Hero_Archer.h"

#include "actors/templates/ActorData.h"
#include "actors/buffs/BuffEffect.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/units/archers/ArcherShot.h"
#include "engine/animation/Animator.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

constexpr int32_t kLinkBuffBlue = engine::NameHash("buff_effect_blue");
constexpr int32_t kLinkBuffRed = engine::NameHash("buff_effect_red");
constexpr int32_t kLinkSkillArrow = engine::NameHash("skill_arrow");
constexpr int32_t kActiveSkillSound = engine::NameHash("active_skill_sound");

const RefHeroSkill* SkillRow(const Hero& hero) {
  MatchHeroSkill* skill = hero.skill_active();
  return skill != nullptr ? skill->ref_skill() : nullptr;
}

}  // namespace

// --- The archer hero ---

void Hero_Archer::Init() {
  Hero::Init();
  // A template that is already set is kept, so a repeated Init doesn't search again.
  if (actor_data_arrow == nullptr) actor_data_arrow = archer_shot::FindArrow(*this, _muzzle);
}

void Hero_Archer::ShootArrows(ActorData* arrow, IntFloat power) {
  // Delays count from this call, not from the arrow before, and each arrow has a context of its
  // own with the same power and target.
  for (const IntFloat delay : _hit_delay_times) {
    ProjectileContext* ctx = ProjectileContext::Create(this, _attack_target);
    ctx->attack_power = power;
    archer_shot::ReserveContext(FrameTime::TimeToFrameRound(delay), arrow, ctx);
  }
}

void Hero_Archer::Start_AttackAnimation() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  PlayAudio(Const::ActorSound_Attack, 1.0f);
  // The trigger and sound come first, so an attack without a target still shows. The empty check
  // also keeps the share below from dividing by zero.
  if (_attack_target == nullptr || _hit_delay_times.empty()) return;
  // The share in single precision: 1, 0.5, 0.3333 for one, two, three arrows.
  const IntFloat share(1.0f / static_cast<float>(_hit_delay_times.size()));
  // With three hit times, a power of 90 gives about 30 to each arrow.
  ShootArrows(actor_data_arrow, CalcAttackPower(_attack_target) * share);
}

void Hero_Archer::ShowAttackAnimation_InCastle() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  for (const IntFloat delay : _hit_delay_times) {
    // Show contexts take the place of attack contexts here: no target is read and no attack power
    // is worked out.
    archer_shot::ReserveContext(FrameTime::TimeToFrameRound(delay), actor_data_arrow, archer_shot::ShowContext(*this));
  }
}

// --- The champion ---

void Hero_ChampionArcher::Init() {
  Hero_Archer::Init();
  if (_actor_data == nullptr) return;
  if (_buff_effect_source_blue == nullptr) _buff_effect_source_blue = _actor_data->FindLinkActorData(kLinkBuffBlue);
  if (_buff_effect_source_red == nullptr) _buff_effect_source_red = _actor_data->FindLinkActorData(kLinkBuffRed);
  if (_skill_arrow == nullptr) _skill_arrow = _actor_data->FindLinkActorData(kLinkSkillArrow);
}

bool Hero_ChampionArcher::skill_buff_active() const {
  // Id and type must match what UseActiveSkill adds, or a running buff would go unnoticed and no
  // skill arrows would fly.
  return _buff_manager.HasBuff(buff_id, Const::BuffType_AttackSpeed);
}

void Hero_ChampionArcher::Start_AttackAnimation() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  PlayAudio(Const::ActorSound_Attack, 1.0f);
  if (_attack_target == nullptr) return;
  const IntFloat power = CalcAttackPower(_attack_target);
  const RefHeroSkill* row = SkillRow(*this);
  // The buff is read as the attack starts: arrows of an attack begun in its
  // last frame are skill arrows even if they land after it.
  if (skill_buff_active() && row != nullptr) {
    // The power isn't split: at 100 with a param3 of 1.5, each arrow carries 150. Without a skill
    // arrow template the plain arrow flies, still with the raised power.
    ShootArrows(_skill_arrow != nullptr ? _skill_arrow : actor_data_arrow, power * row->param3);
  } else {
    ShootArrows(actor_data_arrow, power);
  }
}

void Hero_ChampionArcher::UseActiveSkill(RVO::Vector2 position) {
  (void)position;
  PlayAudio(Const::ActorSound_Hero_Skill, 1.0f);
  const RefHeroSkill* row = SkillRow(*this);
  if (row != nullptr) {
    // param1 is the buff's length in seconds, turned into frames here, and param2 goes in as its
    // value. The buff may come back null, and then no effect is attached.
    BuffEffect* buff = AddBuffEffect(_team_type, _id, buff_id, Const::BuffType_AttackSpeed,
                                     FrameTime::TimeToFrameRound(row->param1), row->param2, IntFloat::zero);
    if (buff != nullptr) buff->AttachEffect(isMyTeam() ? _buff_effect_source_blue : _buff_effect_source_red);
  }
  // The running cool-down and attack end now.
  next_attackable_frame = FrameTime::frame;
  state_end_frame = FrameTime::frame;
  PlayLinkSound(kActiveSkillSound);
}
