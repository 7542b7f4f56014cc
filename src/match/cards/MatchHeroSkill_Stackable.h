#pragma once
// A hero skill that holds charges: each cool-down that ends adds one, up
// to the hero's maximum; using one restarts the recharge only when none
// was running.

#include "match/cards/MatchHeroSkill.h"

class MatchHeroSkill_Stackable : public MatchHeroSkill {
 public:
  MatchHeroSkill_Stackable(MatchBrain* brain, int32_t actor_id, int32_t type)
      : MatchHeroSkill(brain, actor_id, type), _actor_ref_id(actor_id) {}

  int32_t stack_count() const { return _stack_count; }
  int32_t stack_count_max() const;
  bool CanUse() const override { return _stack_count > 0; }
  void UseSkill() override;
  void doStep() override;
  // The hero actor grants a charge.
  void SetCanUse();

 private:
  void StartRecharge();

  int32_t _stack_count = 0;
  int32_t _actor_ref_id = 0;
};
