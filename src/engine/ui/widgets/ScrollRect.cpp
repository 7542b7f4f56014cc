/*
 * Moves content under a viewport from three sources: pointer drags, the wheel, and the motion that
 * runs after a release. No offset is stored as the truth; scrollOffset reads it from the content's
 * local position and PlaceContent writes it back, and a subclass may override both. Moves go
 * through SetScrollOffset, which filters locked axes and tells the listeners. During a drag
 * LateUpdate only samples the speed; once the drag ends, it hands that speed to Glide, axis by
 * axis.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/OwnPart.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"

namespace engine {

namespace {

// Axis 0 is x and 1 is y. This overload returns a reference, so a loop over the axes can write
// into the vector.
float& At(Vector2f& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2f& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// A copy scrolls on its own: nothing of the original's motion comes along.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      snapSize(other.snapSize),
      listeners_(other.listeners_) {}

void ScrollRect::Awake() {
  content = OwnPart(content, *gameObject());
  viewport = OwnPart(viewport, *gameObject());
  // Read after the parts are swapped, since the offset comes from the content's own position.
  previous_offset_ = scrollOffset();
}

RectTransform* ScrollRect::View() const {
  return viewport != nullptr ? viewport : gameObject()->GetComponent<RectTransform>();
}

Vector2f ScrollRect::viewSize() const {
  const RectTransform* view = View();
  return view != nullptr ? view->size() : Vector2f{};
}

Vector2f ScrollRect::ContentSize() const { return content != nullptr ? content->size() : Vector2f{}; }

Vector2f ScrollRect::maxOffset() const {
  const Vector2f c = ContentSize(), v = viewSize();
  return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

// The content's top-left corner against the viewport's, in the viewport's
// space (the content's parent's).
Vector2f ScrollRect::scrollOffset() const {
  const RectTransform* view = View();
  if (content == nullptr || view == nullptr) return {};
  const Vector3f at = content->transform().localPosition();
  const Rect c = content->rect(), v = view->rect();
  // Local y points up while the offset counts downwards, so the two axes subtract in opposite
  // order. With the viewport's top at 100 and the content's top at 130, y is 30.
  return {v.xMin() - (at.x + c.xMin()), (at.y + c.yMax()) - v.yMax()};
}

void ScrollRect::PlaceContent(Vector2f offset) {
  const RectTransform* view = View();
  if (content == nullptr || view == nullptr) return;
  const Rect c = content->rect(), v = view->rect();
  const Vector3f at = content->transform().localPosition();
  // This is scrollOffset solved for the position, so the two must change together. Depth is kept.
  content->transform().SetLocalPosition({v.xMin() - offset.x - c.xMin(), v.yMax() + offset.y - c.yMax(), at.z});
}

// A locked axis keeps its present offset whatever the caller passes, and an unchanged offset ends
// here without a call to the listeners.
void ScrollRect::SetScrollOffset(Vector2f offset) {
  const Vector2f now = scrollOffset();
  if (!horizontal) offset.x = now.x;
  if (!vertical) offset.y = now.y;
  if (offset == now) return;
  PlaceContent(offset);
  // Listeners get the offset read back after placing, as an override of PlaceContent may settle
  // elsewhere. They are called from a copy, so one may add another listener meanwhile.
  const Vector2f placed = scrollOffset();
  const auto listeners = listeners_;
  for (const auto& l : listeners) l(placed);
}

float ScrollRect::horizontalNormalizedPosition() const {
  const float max = maxOffset().x;
  return max > 0.0f ? scrollOffset().x / max : 0.0f;
}

void ScrollRect::set_horizontalNormalizedPosition(float n) {
  SetScrollOffset({maxOffset().x * n, scrollOffset().y});
}

// Flipped against the offset: with a largest offset of 400, an offset of 100 gives 0.75. Content
// that fits its viewport counts as being at the top, which also avoids dividing by zero.
float ScrollRect::verticalNormalizedPosition() const {
  const float max = maxOffset().y;
  return max > 0.0f ? 1.0f - scrollOffset().y / max : 1.0f;
}

void ScrollRect::set_verticalNormalizedPosition(float n) {
  SetScrollOffset({scrollOffset().x, maxOffset().y * (1.0f - n)});
}

// The velocity is carried between calls by the caller, one variable per axis.
float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2.0f / smooth_time;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step reached or crossed the target from the side it started on; it then stops
  // there with no speed left.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0.0f;
  }
  return out;
}

float ScrollRect::RubberDelta(float over, float view_size) {
  if (view_size <= 0.0f) return 0.0f;
  // Grows ever more slowly and stays below the view's size: 100 pixels over in a view of 500 show
  // as about 49.5.
  const float stretched = (1.0f - 1.0f / (std::abs(over) * 0.55f / view_size + 1.0f)) * view_size;
  return over < 0.0f ? -stretched : stretched;
}

// The cases are tried in order: springing back from past an end, snapping, then free gliding. The
// first two return early, so a view with inertia off still springs back and snaps.
float ScrollRect::Glide(int axis, float offset, float max, float dt) {
  float& v = At(velocity_, axis);
  const float inside = std::clamp(offset, 0.0f, max);
  if (movementType == MovementType::Elastic && offset != inside) {
    offset = SmoothDamp(offset, inside, v, elasticity, dt);
    // Landing exactly on the end lets the next frame see no change, which ends the calls to the
    // listeners.
    if (std::abs(offset - inside) < 0.01f) {
      offset = inside;
      v = 0.0f;
    }
    return offset;
  }
  const float snap = At(static_cast<const Vector2f&>(snapSize), axis);
  if (snap > 0.0f && std::abs(v) < kSnapSpeed) {
    // Clamped after rounding, so the end is a resting place even if it is no multiple: a snap of
    // 100 at offset 255 with a maximum of 280 aims at 300 and settles at 280.
    const float target = std::clamp(std::round(offset / snap) * snap, 0.0f, max);
    offset = SmoothDamp(offset, target, v, kSnapTime, dt);
    if (std::abs(offset - target) < 0.01f) {
      offset = target;
      v = 0.0f;
    }
    return offset;
  }
  if (!inertia) {
    v = 0.0f;
    return offset;
  }
  // The power of dt makes the slowdown independent of the frame rate: at 0.135, a speed of 1000 is
  // about 135 after one second, however many frames that took.
  v *= std::pow(decelerationRate, dt);
  if (std::abs(v) < 1.0f) v = 0.0f;
  offset += v * dt;
  if (movementType == MovementType::Clamped && offset != std::clamp(offset, 0.0f, max)) {
    offset = std::clamp(offset, 0.0f, max);
    v = 0.0f;
  }
  return offset;
}

void ScrollRect::LateUpdate() {
  const float dt = engine().time().unscaledDeltaTime();
  const Vector2f now = scrollOffset();
  // The drag speed below divides by dt, so a frame without time is skipped.
  if (dt <= 0.0f) return;
  if (dragging_) {
    // The speed of the drag, smoothed, for the glide after it.
    const Vector2f drag_velocity = (now - previous_offset_) / dt;
    // Each frame moves the estimate part of the way to the newest speed: a fifth at 0.02 seconds,
    // all of it from 0.1 seconds up.
    const float k = std::min(1.0f, dt * 10.0f);
    velocity_ = velocity_ + (drag_velocity - velocity_) * k;
    if (!inertia) velocity_ = {};
    previous_offset_ = now;
    return;
  }
  const Vector2f max = maxOffset();
  Vector2f next = now;
  for (int a = 0; a < 2; ++a) {
    if (Axis(a)) At(next, a) = Glide(a, At(now, a), At(max, a), dt);
  }
  SetScrollOffset(next);
  previous_offset_ = scrollOffset();
}

// A drag left marked as running would keep LateUpdate from gliding after the view is enabled
// again.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

// Stops a running glide before the drag itself begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  const RectTransform* view = View();
  if (!isActiveAndEnabled() || view == nullptr || !CanvasGroup::AllowsInteraction(*gameObject())) return;
  // The drag counts from where it was pressed, so the threshold it took to
  // start is not lost.
  const auto start = ScreenPointToLocalPoint(*view, data.pressPosition);
  if (!start) return;
  dragging_ = true;
  pointer_start_ = *start;
  offset_start_ = scrollOffset();
  previous_offset_ = offset_start_;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  const RectTransform* view = View();
  if (!dragging_ || view == nullptr) return;
  const auto local = ScreenPointToLocalPoint(*view, data.position);
  if (!local) return;
  const Vector2f moved = *local - pointer_start_;
  // Moving the pointer right lowers the x offset, while moving it up raises the y offset. The
  // offset is worked out from the drag's start each time, so the stretch below is not applied on
  // top of the last event's.
  Vector2f offset = offset_start_ + Vector2f{-moved.x, moved.y};
  const Vector2f max = maxOffset(), view_size = viewSize();
  for (int a = 0; a < 2; ++a) {
    float& o = At(offset, a);
    const float inside = std::clamp(o, 0.0f, At(max, a));
    if (movementType == MovementType::Clamped) o = inside;
    if (movementType == MovementType::Elastic && o != inside) o = inside + RubberDelta(o - inside, At(view_size, a));
  }
  SetScrollOffset(offset);
}

// The velocity is kept, as LateUpdate glides on with it.
void ScrollRect::OnEndDrag(PointerEventData& /*data*/) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!isActiveAndEnabled()) return;
  Vector2f delta = data.scrollDelta;
  // A view that scrolls one way only takes either wheel for it.
  if (vertical && !horizontal && delta.y == 0.0f) delta = {0.0f, -delta.x};
  if (horizontal && !vertical && delta.x == 0.0f) delta = {-delta.y, 0.0f};
  // A positive y turn scrolls towards the top: at 40 pixels a notch, one notch takes an offset of
  // 100 to 60.
  Vector2f offset = scrollOffset() + Vector2f{delta.x, -delta.y} * scrollSensitivity;
  if (movementType != MovementType::Unrestricted) {
    const Vector2f max = maxOffset();
    offset = {std::clamp(offset.x, 0.0f, max.x), std::clamp(offset.y, 0.0f, max.y)};
  }
  // Without this, the rest of an earlier glide would carry on after the wheel's step.
  velocity_ = {};
  SetScrollOffset(offset);
}

}  // namespace engine
