#pragma once
// Counts a fixed-point number into two texts, the integer part (after
// `preFix`) and the point with two decimals (before `postFix`), after a short
// delay. Starts disabled, so nothing counts before the first StartCount.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/maths/IntFloat.h"

namespace engine {
class Text;
}

class IntFloatCounter : public engine::Component {
 public:
  IntFloatCounter() { set_enabled(false); }

  engine::Text* Layer1 = nullptr;
  engine::Text* Layer2 = nullptr;
  std::string preFix;
  std::string postFix;
  IntFloat from;
  IntFloat to;
  float startDelay = 0.15f;
  float countDuration = 1.0f;

  IntFloat value() const { return cur; }
  void set_value(IntFloat v);
  void StartCount(IntFloat target, std::function<void()> callback);
  // Shows a value at once; a running count overwrites it at its next step.
  void SetImmediateValue(IntFloat v);

  void Update() override;

 private:
  IntFloat cur;
  std::function<void()> countingCallback;
  float accDelta = 0.0f;
  std::string _digits;
  std::string _shown;
};
