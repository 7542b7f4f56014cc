#pragma once
// The damage factor of a beam that keeps burning one target (the burn tower
// and the inferno): every param1 seconds of burning the same target the
// factor is multiplied by param2, up to param3; another target starts again
// at 1. A kill pauses the burner param4 seconds. The factor is tested only
// when a burn starts: it steps up at the first burn at or after each
// amplification frame. All of it is simulation state.

#include "foundation/maths/IntFloat.h"

class BaseActor;

class AmplifiedBurn {
 public:
  // Seconds of a row through a single-precision float, rounded half to even.
  static int FramesOf(IntFloat seconds);

  // The factor for a burn of `target` that `burner` starts now; the factor
  // and its timing move on as described above.
  IntFloat Next(const BaseActor& burner, const BaseActor* target);
  // A new target was chosen: the factor starts again unless it is the one
  // burnt last.
  void OnTargetChosen(const BaseActor* target);
  // The frame until which `burner` pauses after a kill.
  static int PauseEndFrame(const BaseActor& burner);
  // Back to 1 at level 0; the target burnt last is kept.
  void Reset();
  // As at spawn: no target burnt yet.
  void Clear();

  IntFloat factor() const { return factor_; }
  int level() const { return level_; }

 private:
  IntFloat factor_ = IntFloat::one;
  int level_ = 0;
  int last_target_id_ = -1;
  int next_amplify_frame_ = 0;
};
