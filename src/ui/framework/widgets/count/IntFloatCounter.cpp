/*
 * Update adds up frame time and, once the delay is over, writes interpolated values through
 * set_value, which alone changes `cur` and both texts. StartCount enables the component and the
 * last step disables it.
 */
#include "ui/framework/widgets/count/IntFloatCounter.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"

void IntFloatCounter::set_value(IntFloat v) {
  cur = v;
  // Two decimals with '.' whatever the device language, rounded as the
  // game's other numbers are (half away from zero on the shortest digits).
  // Written into kept buffers: a count redraws both texts every frame.
  _digits.clear();
  NumberFormat::AppendFixed(_digits, static_cast<float>(v), 2);
  const std::string_view digits = _digits;
  const size_t dot = std::min(digits.find('.'), digits.size());
  if (Layer1 != nullptr) {
    // The value 12.5 is written "12.50": this layer gets "12" after the prefix, the other ".50"
    // before the postfix.
    _shown.assign(preFix).append(digits.substr(0, dot));
    Layer1->assign_text(_shown);
  }
  if (Layer2 != nullptr) {
    const std::string_view decimals = dot < digits.size() ? digits.substr(dot + 1) : std::string_view{};
    _shown.clear();
    _shown.push_back('.');
    _shown.append(decimals).append(postFix);
    Layer2->assign_text(_shown);
  }
}

void IntFloatCounter::StartCount(IntFloat target, std::function<void()> callback) {
  countingCallback = std::move(callback);
  accDelta = 0.0f;
  // Starting from the shown value lets a new target continue a running count without a jump. The
  // replaced count's callback is never called.
  from = cur;
  to = target;
  set_enabled(true);
}

void IntFloatCounter::SetImmediateValue(IntFloat v) {
  set_value(v);
  engine::Log("Set : {} ", v.ToString("F1"));
}

void IntFloatCounter::Update() {
  accDelta += engine().time().deltaTime();
  if (accDelta < startDelay) return;
  if (accDelta > startDelay + countDuration) {
    // Sets the exact target, which the interpolated steps need not hit.
    set_value(to);
    set_enabled(false);
    if (countingCallback) {
      // Moved out and cleared before the call, so the callback can itself call StartCount without
      // its new callback being wiped.
      std::function<void()> done = std::move(countingCallback);
      countingCallback = nullptr;
      done();
    }
    return;
  }
  const float t = (accDelta - startDelay) / countDuration;
  const float a = static_cast<float>(from.value);
  const float b = static_cast<float>(to.value);
  // Interpolates the raw fixed-point value and cuts toward zero: halfway from 0 to 101 gives 50.
  set_value(IntFloat::makeNew(static_cast<int64_t>(std::trunc(a + (b - a) * t))));
}
