#pragma once
// A hero: the member's one special unit, deployed from the hero card,
// revived by the rules and able to use one active skill. What every hero
// shares: its side of the skill protocol (the rules check and pay, then call
// UseActiveSkill), hit points kept as a share across a tier-up, life steal
// while its card carries the arousal power, its play counts, its death, and
// the paladin circle shown while a paladin heals it. The skills themselves
// are the hero classes' own.

#include "actors/units/Character.h"
#include "foundation/maths/FloatVector.h"

class MatchCard_Hero;
class MatchHeroSkill;
class RefHeroSkill;

class Hero : public Character {
 public:
  Hero() = default;
  Hero(const Hero& other) : Character(other) {}

  // --- The skill protocol (the rules and the hand ask these) ---
  virtual bool can_cancel_active_skill() const { return false; }
  // The hero must first walk into range; it starts the cool-down when it casts.
  virtual bool is_need_moving_for_use_active_skill() const { return false; }
  virtual bool is_moving_for_use_active_skill() const { return false; }
  virtual bool has_skill_target_preview_actor() const { return false; }
  virtual MatchHeroSkill* skill_active() const { return _skill_active; }
  virtual IntFloat getActiveSkillRange() const { return IntFloat(3.5); }
  virtual const RefActor* getActiveSkillPreviewActor() const { return nullptr; }
  // Right after the rules spawned the card: the card and the hit points to start with.
  virtual void OnHeroSpawn(MatchCard_Hero* card, IntFloat hp);
  // A hero-specific refusal (an invalid target); the rules check the rest.
  virtual bool CanUseActiveSkill(bool inform) { return (void)inform, true; }
  // Whether the skill aimed at the point would take effect: a hero whose
  // skill refuses some points after the mana is paid says which. The
  // computer aims only where this holds.
  virtual bool CanAimActiveSkillAt(RVO::Vector2 position) const { return (void)position, true; }
  virtual void UseActiveSkill(RVO::Vector2 position) { (void)position; }
  virtual void CancelActiveSkill() {}
  // Ends a walk toward the skill's target and fights on (the skill stays ready).
  virtual void CancelMovingForUseActiveSkill();
  // Stunned by something other than the hero's own skill: the rules refuse
  // a cancel then. Only a hero that stuns itself tells the two apart.
  virtual bool is_not_only_self_stunned() const { return is_stunned(); }
  virtual void onStart_SelectActiveSkillTarget() {}
  virtual void onEnd_SelectActiveSkillTarget() {}

  // --- Overrides ---
  bool can_gather() const override { return true; }
  void Init() override;
  void ProcessEtc() override;
  void HpGain(IntFloat attack_damage) override;
  void OnTownHallUpgraded() override;
  void InformWhenRevealed() override;
  int Start_Attack(BaseActor* target) override;
  void Start_Dead(BaseActor* attacker) override;

  // --- Arousal (the upgrade card calls these) ---
  void SetArousalEffect(ActorData* source_effect, ActorData* hp_gain_effect);
  void UpdateCurrentHp(IntFloat hp) { _hp = hp; }

  // --- Paladin circle (presentation; the paladin calls these) ---
  engine::GameObject* paladin_aura_effect() const { return _paladin_aura_effect; }
  void SetPaladinEffect(ActorData* effect_source);
  void Active_PaladinEffect(bool active);
  bool getPaladinEffectState() const;
  void InActivePaladinEffect();

  MatchCard_Hero* hero_card() const { return _hero_card; }

 protected:
  // The whole part of a row value (toward zero): counts and ids in skill rows.
  static int32_t WholePart(IntFloat v) { return static_cast<int32_t>(v.value / IntFloat::precision); }
  // The active skill's row for the owner's tier, or none.
  const RefHeroSkill* active_skill_row() const;
  bool in_skill_command() const { return _cur_command != nullptr && _cur_command->type == Const::CommandType::Skill; }
  // Starts a skill command toward `position` run by `update`: the state is
  // cancelled, the hero walks there and forgets its target. False (nothing
  // started) while returning or off the crowd (not on the battlefield).
  bool BeginSkillCommand(RVO::Vector2 position, CommandHandle update);
  // A battlefield point as shown (floats, point-mirrored on the second
  // player's view): presentation only.
  static Vector2f ShownFieldPosition(RVO::Vector2 p) {
    const Vector2f v{static_cast<float>(p.x), static_cast<float>(p.y)};
    return _mirror ? Vector2f{-v.x, -v.y} : v;
  }
  // The invalid-target alert, for the local player's own hero only.
  void AlertInvalidTarget() const;
  // The local play statistics of one skill use.
  void CountSkillUse(const std::vector<int>* targets) const;

  // The arousal actor is reported once the hero shows through the fog (local display only).
  void ReportArousalIfRevealed();
  void ReleaseLooks();

  MatchCard_Hero* _hero_card = nullptr;
  MatchHeroSkill* _skill_active = nullptr;
  engine::GameObject* _arousal_effect = nullptr;
  ActorData* _hp_gain_effect = nullptr;
  bool _arousal_inform_when_revealed = false;
  engine::GameObject* _paladin_aura_effect = nullptr;
  Vector2f _paladin_effect_ori_scale{0.0f, 0.0f};
  engine::Animator* _paladin_effect_ani = nullptr;
  float _off_ani_delay = 0.0f;
  // Engine clock at which the circle hides; negative while none is pending.
  float _paladin_off_at = -1.0f;
};
