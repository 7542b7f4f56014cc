/*
 * Grows a burn's damage factor from the burner's power columns and the global frame counter. Next
 * runs as a burn starts and is where the factor steps up; OnTargetChosen can reset it earlier, and
 * Clear restores the spawn state.
 */
#include "actors/units/AmplifiedBurn.h"

#include "actors/BaseActor.h"
#include "actors/units/UnitParams.h"
#include "foundation/FrameTime.h"

using unit_params::Power;

int AmplifiedBurn::FramesOf(IntFloat seconds) {
  return FrameTime::TimeToFrameRound(static_cast<float>(seconds));
}

IntFloat AmplifiedBurn::Next(const BaseActor& burner, const BaseActor* target) {
  const int interval = FramesOf(Power(burner, &RefActorBasePowerColumns::param1));
  const int target_id = target != nullptr ? target->id() : -1;
  if (target_id != last_target_id_) {
    Reset();
    next_amplify_frame_ = FrameTime::frame + interval;
  } else if (FrameTime::frame >= next_amplify_frame_) {
    factor_ = factor_ * Power(burner, &RefActorBasePowerColumns::param2);
    ++level_;
    const IntFloat cap = Power(burner, &RefActorBasePowerColumns::param3);
    // With param2 at 2 and param3 at 6 the factor runs 1, 2, 4, then 8 is cut to 6; the level has
    // just become 3 and is put back to 2.
    if (factor_ > cap) {
      factor_ = cap;
      level_ = 2;
    }
    // Counted from this burn, not from the frame that was due: with an interval of 30, a step due
    // at 130 but taken at 140 sets the next one to 170.
    next_amplify_frame_ = FrameTime::frame + interval;
  }
  last_target_id_ = target_id;
  return factor_;
}

void AmplifiedBurn::OnTargetChosen(const BaseActor* target) {
  // last_target_id_ stays as it was, so Next still sees a new target and restarts the timer too.
  if (target != nullptr && target->id() != last_target_id_) Reset();
}

int AmplifiedBurn::PauseEndFrame(const BaseActor& burner) {
  return FrameTime::frame + FramesOf(Power(burner, &RefActorBasePowerColumns::param4));
}

void AmplifiedBurn::Reset() {
  factor_ = IntFloat::one;
  level_ = 0;
}

void AmplifiedBurn::Clear() {
  Reset();
  last_target_id_ = -1;
  next_amplify_frame_ = 0;
}
