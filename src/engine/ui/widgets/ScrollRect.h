#pragma once
// A scroll view: content larger than its viewport, moved by dragging and by
// the mouse wheel. Its place is the scroll offset, in pixels from the start
// (x to the right, y downwards: 0 shows the content's top-left corner at
// the viewport's; the largest offset shows its bottom-right).
//
// Dragging moves the content with the pointer. Past either end an elastic
// view stretches less and less (a rubber band) and, once let go, springs
// back within about `elasticity` seconds; a clamped view stops at the ends;
// an unrestricted one goes anywhere. Let go while moving, the content glides
// on (inertia), its speed falling by `decelerationRate` each second. With a
// snap size on an axis, the content settles, once it has slowed down, on
// the nearest multiple of it (a row, a page). The wheel scrolls
// `scrollSensitivity` pixels a notch, within the ends.
//
// Motion runs in the late update on unscaled time, so a paused game still
// scrolls. The content is a child of the viewport (this object's rectangle
// when none is set). Listeners hear each change of the offset.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/input/PointerEvents.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  // Below this speed (pixels a second) a snapping view settles.
  static constexpr float kSnapSpeed = 200.0f;
  static constexpr float kSnapTime = 0.1f;

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 40.0f;
  Vector2f snapSize;  // 0 on an axis: no snapping on it

  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  // The offset now and the largest one within the content.
  virtual Vector2f scrollOffset() const;
  void SetScrollOffset(Vector2f offset);
  Vector2f maxOffset() const;
  Vector2f viewSize() const;
  Vector2f velocity() const { return velocity_; }
  void set_velocity(Vector2f v) { velocity_ = v; }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity_ = {}; }

  // 0 at the left, 1 at the right; 1 at the top, 0 at the bottom.
  float horizontalNormalizedPosition() const;
  void set_horizontalNormalizedPosition(float n);
  float verticalNormalizedPosition() const;
  void set_verticalNormalizedPosition(float n);

  void AddListener(std::function<void(Vector2f)> listener) { listeners_.push_back(std::move(listener)); }

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  // Unity's critically damped spring toward `target`, never past it.
  static float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt);
  // How far a drag `over` pixels past an end stretches a view of `view_size`.
  static float RubberDelta(float over, float view_size);

 protected:
  // The content's size, and placing it at an offset; a recycling list
  // scrolls a content of its own making.
  virtual Vector2f ContentSize() const;
  virtual void PlaceContent(Vector2f offset);
  RectTransform* View() const;

 private:
  bool Axis(int a) const { return a == 0 ? horizontal : vertical; }
  // One axis of the motion after a release.
  float Glide(int axis, float offset, float max, float dt);

  bool dragging_ = false;
  Vector2f velocity_;
  Vector2f pointer_start_;
  Vector2f offset_start_;
  Vector2f previous_offset_;
  std::vector<std::function<void(Vector2f)>> listeners_;
};

}  // namespace engine
