/*
 * Turns the inherited countdown into a charge maker. The startup cool-down set by the base
 * constructor yields the first charge; later ones take the row's normal cool-down.
 */
#include "match/cards/MatchHeroSkill_Stackable.h"

#include "engine/log/Log.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefHeroSkill.h"

int32_t MatchHeroSkill_Stackable::stack_count_max() const {
  const RefHeroSkill* row = ref_skill();
  if (row == nullptr) return 0;
  if (_actor_ref_id == Const::ActorID_Hero_Rora) return static_cast<int32_t>(row->param4);
  if (_actor_ref_id == Const::ActorID_Hero_Ruziv) return static_cast<int32_t>(row->param2);
  return 0;
}

void MatchHeroSkill_Stackable::StartRecharge() {
  const RefHeroSkill* row = ref_skill();
  StartCoolTime(row != nullptr ? static_cast<float>(row->cool_time) : 0.0f);
}

void MatchHeroSkill_Stackable::doStep() {
  if (_remain_cool_time < 1) return;
  --_remain_cool_time;
  ++_revision;
  if (_remain_cool_time == 0) {
    ++_stack_count;
    // With a maximum of 3, reaching 2 starts another recharge and reaching 3 leaves the countdown
    // at 0.
    if (_stack_count < stack_count_max()) StartRecharge();
  }
}

void MatchHeroSkill_Stackable::UseSkill() {
  if (_stack_count < 1) {
    engine::LogError("stack count <= 0 : {}", _stack_count);
    return;
  }
  // Tested before the charge is taken: only a full stack has no recharge running, and restarting a
  // running one would lose its progress.
  if (_stack_count == stack_count_max()) StartRecharge();
  --_stack_count;
  ++_revision;
}

void MatchHeroSkill_Stackable::SetCanUse() {
  ++_stack_count;
  ++_revision;
  // Stops a running recharge, which would otherwise add a charge beyond the maximum.
  if (_stack_count >= stack_count_max()) _remain_cool_time = _cool_time_frame = 0;
}
