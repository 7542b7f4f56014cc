/*
 * Derives a rectangle's place and size from its anchors, its pivot and the rectangle of its
 * parent. The anchored position is not stored but read back from the transform, so a change of
 * anchors, pivot or size goes through Relayout, which notes the positions below, makes the change,
 * puts them back and then tells the listeners of resized rectangles. Moving a rectangle needs only
 * PlaceAt, as no size depends on it.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

Vector2f Times(Vector2f a, Vector2f b) { return {a.x * b.x, a.y * b.y}; }

void TellResized(const GameObject& o) {
  for (int i = 0; i < o.componentCount(); ++i) {
    Component* c = o.GetComponentAt(i);
    if (auto* listener = dynamic_cast<IRectTransformDimensionsListener*>(c); listener != nullptr && c->enabled()) {
      listener->OnRectTransformDimensionsChange();
    }
  }
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
  GameObject* parent = gameObject() != nullptr ? gameObject()->parent() : nullptr;
  return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = parentRect();
  return parent != nullptr ? parent->rect() : Rect{};
}

Vector2f RectTransform::AnchorSpan() const {
  return Times(ParentRect().size(), anchor_max_ - anchor_min_);
}

Vector2f RectTransform::ReferencePoint() const {
  Rect parent = ParentRect();
  // The anchors' point at this pivot: in a parent from -100 to 100, anchors 0.25 and 0.75 with
  // pivot 0 give -100 + 200 * 0.25 = -50.
  Vector2f anchor = anchor_min_ + Times(anchor_max_ - anchor_min_, pivot_);
  return parent.min() + Times(parent.size(), anchor);
}

Vector2f RectTransform::anchoredPosition() const {
  Vector3f local = transform().localPosition();
  return Vector2f{local.x, local.y} - ReferencePoint();
}

void RectTransform::PlaceAt(Vector2f anchored_position) {
  Vector3f local = transform().localPosition();
  Vector2f at = ReferencePoint() + anchored_position;
  transform().SetLocalPosition({at.x, at.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vector2f position) { PlaceAt(position); }

Vector2f RectTransform::size() const {
  Vector2f span = AnchorSpan();
  // When the span differs, the size delta counts again; should the old span return, so does the
  // exact size.
  if (exact_size_ && span == exact_size_span_) return *exact_size_;
  return size_delta_ + span;
}

Rect RectTransform::rect() const {
  Vector2f extent = size();
  Vector2f corner = -Times(extent, pivot_);
  return {corner.x, corner.y, extent.x, extent.y};
}

template <typename Change>
void RectTransform::Relayout(Change&& change) {
  // Lists kept from call to call: a rectangle resized every frame (an icon
  // in flight) allocates nothing once warm. Each call works past the end it
  // found, so a nested relayout leaves the outer one's entries alone.
  struct Before {
    RectTransform* rect;
    Vector2f anchored;
    Vector2f size;
  };
  thread_local std::vector<RectTransform*> below;
  thread_local std::vector<Before> placed;
  const size_t first_below = below.size(), first_placed = placed.size();
  gameObject()->GetComponentsInChildren(below, true);
  // Pre-order: each rectangle is placed after the one it is laid out in.
  for (size_t i = first_below; i < below.size(); ++i) {
    // Both values depend on what the change alters, so they are read before it runs.
    placed.push_back({below[i], below[i]->anchoredPosition(), below[i]->size()});
  }
  below.resize(first_below);
  change();
  const size_t end = placed.size();
  for (size_t i = first_placed; i < end; ++i) placed[i].rect->PlaceAt(placed[i].anchored);
  // Listeners may change rectangles again: by index, past this call's end.
  for (size_t i = first_placed; i < end; ++i) {
    // A copy, because a nested relayout may grow the list and move its storage while the listeners
    // run.
    const Before b = placed[i];
    if (!(b.rect->size() == b.size) && b.rect->gameObject() != nullptr) TellResized(*b.rect->gameObject());
  }
  // Trimmed only after the listeners, whose nested calls must append behind this call's entries.
  placed.resize(first_placed);
}

void RectTransform::SetAnchorMin(Vector2f anchor) {
  Relayout([&] { anchor_min_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2f anchor) {
  Relayout([&] { anchor_max_ = anchor; });
}

void RectTransform::SetPivot(Vector2f pivot) {
  // The anchored position stays the same, so the rectangle slides about its pivot: at width 100,
  // going from pivot 0.5 to 0 moves the left edge from -50 to 0 in its own space.
  Relayout([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2f delta) {
  Relayout([&] {
    size_delta_ = delta;
    // Without the reset, size() would go on giving the old exact size while the span is unchanged.
    exact_size_.reset();
  });
}

void RectTransform::SetSize(Vector2f size) {
  Relayout([&] {
    Vector2f span = AnchorSpan();
    // A size of 80 across a span of 100 gives a delta of -20.
    size_delta_ = size - span;
    exact_size_ = size;
    exact_size_span_ = span;
  });
}

std::array<Vector3f, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3f{r.xMin(), r.yMin(), 0.0f}, Vector3f{r.xMin(), r.yMax(), 0.0f},
          Vector3f{r.xMax(), r.yMax(), 0.0f}, Vector3f{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3f, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3f, 4> corners = GetLocalCorners();
  for (Vector3f& corner : corners) corner = transform().TransformPoint(corner);
  return corners;
}

}  // namespace engine

namespace engine {

// With anchored position 10, size delta 40 and pivot 0.5, the offsets are -10 and 30.
Vector2f RectTransform::offsetMin() const { return anchoredPosition() - Times(size_delta_, pivot_); }

Vector2f RectTransform::offsetMax() const {
  return anchoredPosition() + Times(size_delta_, Vector2f{1.0f, 1.0f} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2f offset) {
  const Vector2f d = offset - offsetMin();
  // Moving the lower offset from -10 to -30 in that case makes d -20: the position becomes 10 - 10
  // = 0 and the delta 60, so the upper offset stays 30.
  const Vector2f anchored = anchoredPosition() + Times(d, Vector2f{1.0f, 1.0f} - pivot_);
  SetSizeDelta(size_delta_ - d);
  SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2f offset) {
  const Vector2f d = offset - offsetMax();
  // The pivot takes its share of the growth: raising the upper offset from 30 to 50 moves the
  // position from 10 to 20, and the lower offset stays -10.
  const Vector2f anchored = anchoredPosition() + Times(d, pivot_);
  SetSizeDelta(size_delta_ + d);
  SetAnchoredPosition(anchored);
}

}  // namespace engine
