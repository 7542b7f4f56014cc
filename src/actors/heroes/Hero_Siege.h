#pragma once
// The siege hero: its skill roots it in place (a self-stun and a huge crowd
// mass) inside an aura that heals its own side on a timer, spreading a share
// of its maximum hit points over the siege. The siege ends after its time,
// or early on a cancel, a return, an enemy's stun or a taunt; the cool-down
// that follows is the row's cool time after a natural end and its start-up
// cool time after an early one.

#include <array>

#include "actors/presentation/RangeCircle.h"
#include "actors/heroes/Hero_Archer.h"
#include "actors/spells/AuraField.h"
#include "engine/NameHash.h"

class RefHeroSkill;

class Hero_Siege : public Hero_Archer {
 public:
  static constexpr int32_t buff_id = engine::NameHash("hero.siege.active");

  // Heals the owner's side inside the circle every interval, the first
  // tick as soon as the match is older than one interval.
  class SiegeAuraField : public AuraField {
   public:
    void start() override;
    void doStepInternal() override;
    void RangeHealTargets();

    int next_heal_frame() const { return _next_heal_frame; }
    IntFloat single_heal_power() const { return _single_heal_power; }

   private:
    const RefHeroSkill* _ref_skill = nullptr;
    int _next_heal_frame = 0;
    IntFloat _single_heal_power;
  };

  Hero_Siege() = default;
  Hero_Siege(const Hero_Siege& other) : Hero_Archer(other) {}

  void Init() override;
  void doStep() override;
  void updateAnimatorForStun() override;
  // The aura heals on its own timer; nothing per step.
  void ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) override;
  void OnAuraEnd(AuraField* aura) override;
  void OnBuffEffectAdded(int attacker_team_type, int attacker_id, int type) override;
  void StartCommand_Return(int remain_frame) override;
  bool can_cancel_active_skill() const override { return _aura_field != nullptr; }
  void UseActiveSkill(RVO::Vector2 position) override;
  void CancelActiveSkill() override;
  bool is_not_only_self_stunned() const override;

  // While the siege holds, the flare stays on the muzzle.
  void UpdateTransform() override;

  ActorData* GetBuffEffectSource(int index) const;
  // Presentation: the side circles ([0] on the viewer's side, [1] on the
  // others), the siege's range circle and the flare.
  const RangeCircle& side_circle(int index) const { return aura_range_effect[static_cast<size_t>(index)]; }
  const RangeCircle& range_circle() const { return range_circle_; }
  engine::GameObject* flare_weapon() const { return _flare_weapon; }
  SiegeAuraField* aura_field() const { return _aura_field; }

 private:
  void EndSiegeLooks();

  SiegeAuraField* _aura_field = nullptr;
  ActorData* buff_effect_source[2] = {nullptr, nullptr};
  engine::Animator* aura_range_animator = nullptr;
  std::array<RangeCircle, 2> aura_range_effect{};
  // The range animator's object, scaled to the siege's radius.
  RangeCircle range_circle_;
  engine::GameObject* _flare_weapon = nullptr;
};
