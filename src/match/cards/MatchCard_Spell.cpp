/*
 * Runs a spell card's two countdowns in whole frames. Use() loads the remaining time from the full
 * length, doStep() takes one frame off per call, and the ratio and seconds getters only read the
 * result. Each frame that changes a countdown also raises the revision.
 */
#include "match/cards/MatchCard_Spell.h"

#include <algorithm>
#include <cmath>

#include "foundation/FrameTime.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"

MatchCard_Spell::MatchCard_Spell(MatchCardDeck* owner, int32_t index, const BattleCardItem& item)
    : MatchCard(owner, index, item) {
  RenewCoolTime(_ref_card);
}

MatchCard_Spell::MatchCard_Spell(MatchCardDeck* owner, int32_t index, int32_t actor_id, int32_t level)
    : MatchCard_Spell(owner, index, BattleCardItem(actor_id, level, 0)) {}

// Sets only the full length; a cool-down already running keeps its remaining frames until the next
// Use().
void MatchCard_Spell::RenewCoolTime(const RefActor* row) {
  _cool_time = FrameTime::TimeToFrameRound(row != nullptr ? row->attack_cool_time : IntFloat::zero);
}

void MatchCard_Spell::RenewCoolTime(IntFloat seconds) { _cool_time = FrameTime::TimeToFrameRound(seconds); }

// The unlock countdown first; the cool-down only once unlocked.
void MatchCard_Spell::doStep() {
  if (_unlock_remain_frame > 0) {
    --_unlock_remain_frame;
    ++_revision;
  }
  // Not an else: the step that ends the unlock also takes the first cool-down frame, so 1 and 5
  // become 0 and 4.
  if (_unlock_remain_frame == 0 && _remain_cool_time >= 1) {
    --_remain_cool_time;
    ++_revision;
  }
}

float MatchCard_Spell::cool_time_ratio() const {
  if (_cool_time == 0) return 1.0f;
  float r = static_cast<float>(_cool_time - _remain_cool_time) / static_cast<float>(_cool_time);
  // A length shortened mid-run can leave more frames than the total: 80 left of 60 gives -20/60,
  // held at 0.
  return std::clamp(r, 0.0f, 1.0f);
}

int32_t MatchCard_Spell::remain_cool_time_second() const {
  return static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(_remain_cool_time)));
}

void MatchCard_Spell::SetExternalActorBasePower(const RefActorBasePower* row) {
  _actor_base_power = _card.ref_id == Const::ActorID_Spell_Random ? row : nullptr;
}

IntFloat MatchCard_Spell::CalcAttackPower() const {
  if (_actor_base_power != nullptr) return _actor_base_power->attack_power;
  return MatchCard::CalcAttackPower();
}
