#pragma once
// A hero skill that becomes usable after a number of counted attacks
// (`param1`) instead of a cool-down.

#include "match/cards/MatchHeroSkill.h"

class MatchHeroSkill_AttackCount : public MatchHeroSkill {
 public:
  using MatchHeroSkill::MatchHeroSkill;

  int32_t current_count() const { return _cur_count; }
  int32_t max_count() const;
  // Share of the attacks counted, 0..1; 1 when no attack is needed.
  float cool_time_ratio() const override;
  bool CanUse() const override { return _cur_count >= max_count(); }
  void UseSkill() override;
  void doStep() override {}
  // The hero actor counts one attack.
  void AddRatio();

 private:
  int32_t _cur_count = 0;
};
