#pragma once
// What the tutorial screens tell the input side of a tutorial match: the
// stage being played, whether the target frame is up, and whether the
// touch lies inside it. Only the input side asks (what a play may do is
// re-checked when its event is applied, without the screen). The tutorial
// screens install their own; without one there is no target frame.

#include <cstdint>

class MatchTutorialScreen {
 public:
  virtual ~MatchTutorialScreen() = default;

  static MatchTutorialScreen& current() { return installed_ != nullptr ? *installed_ : default_screen(); }
  static void Install(MatchTutorialScreen* s) { installed_ = s; }

  virtual int32_t GetStageIndex() const { return 0; }
  virtual bool HasTargetLock() const { return false; }
  // The current touch point lies inside the target rectangle.
  virtual bool TouchInTarget() const { return false; }
  // The tutorial still has steps to play (an aborted tutorial match is
  // played again), and the step it goes back to.
  virtual bool HasStepsLeft() const { return false; }
  virtual void SetStep(int32_t step) { (void)step; }

 private:
  static MatchTutorialScreen& default_screen() {
    static MatchTutorialScreen s;
    return s;
  }
  static inline MatchTutorialScreen* installed_ = nullptr;
};
