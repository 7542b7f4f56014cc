/*
 * Replaces the frame countdown with a tally: AddRatio() raises it, UseSkill() clears it, and
 * readiness compares it with the current tier's row.
 */
#include "match/cards/MatchHeroSkill_AttackCount.h"

#include <algorithm>

#include "refdata/actors/RefHeroSkill.h"

int32_t MatchHeroSkill_AttackCount::max_count() const {
  const RefHeroSkill* row = ref_skill();
  return row != nullptr ? static_cast<int32_t>(row->param1) : 0;
}

float MatchHeroSkill_AttackCount::cool_time_ratio() const {
  const RefHeroSkill* row = ref_skill();
  float needed = row != nullptr ? static_cast<float>(row->param1) : 0.0f;
  // Covers a missing row as well, and avoids dividing by zero.
  if (needed == 0.0f) return 1.0f;
  return std::clamp(static_cast<float>(_cur_count) / needed, 0.0f, 1.0f);
}

void MatchHeroSkill_AttackCount::UseSkill() {
  _cur_count = 0;
  ++_revision;
}

void MatchHeroSkill_AttackCount::AddRatio() {
  ++_cur_count;
  ++_revision;
}
