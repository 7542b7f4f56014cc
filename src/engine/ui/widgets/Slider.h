#pragma once
// A value between a minimum and a maximum that the pointer sets: a press on
// the track jumps the value to the press (a press on the handle keeps the
// handle where it is under the finger), and a drag follows the pointer
// along the slider's direction. The fill rectangle grows from the start to
// the value and the handle stands at the value, both by their anchors in
// the track (the handle's or fill's parent rectangle). Listeners hear every
// change; `SetValueWithoutNotify` changes it silently. With whole numbers
// the value is rounded.

#include <functional>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/ui/widgets/Selectable.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  Direction direction = Direction::LeftToRight;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void set_minValue(float v);
  void set_maxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void set_wholeNumbers(bool whole);

  float value() const { return value_; }
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0 at the minimum, 1 at the maximum.
  float normalizedValue() const;
  void set_normalizedValue(float n);

  void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  void Awake() override;
  void OnEnable() override { UpdateVisuals(); }
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  int axis() const;
  bool reversed() const;
  bool MayDrag() const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  // Sets the value from a screen point, less the press's offset on the handle.
  void UpdateDrag(Vector2f screen);
  RectTransform* Track() const;

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
  float value_ = 0.0f;
  // Where on the handle the press was, in the track's space along the axis.
  Vector2f offset_;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
