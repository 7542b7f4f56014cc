#pragma once
// The rectangle of a user-interface object, laid out inside the rectangle of
// its parent. It sits beside the object's `Transform` and keeps that
// transform's local position in step, so code that moves the transform and
// code that moves the rectangle agree.
//
// Anchors (each 0..1 of the parent rectangle) give the parent's reference
// area; the pivot (0..1 of this rectangle) is the point the transform's
// position stands on. The anchored position is the pivot's offset from the
// reference point (the anchors' point at this pivot); the size delta is the
// size beyond the anchors' span. With a parent that has no rectangle the
// reference is the parent's origin and the span is zero.
//
// A size set with `SetSize` is given back exactly as set while the anchors'
// span in the parent is what it was (float arithmetic would round it
// otherwise); with point anchors that is always.
//
// Changing this rectangle keeps the anchored positions of the rectangles
// below it, as a layout does: their transforms move with it. Every
// rectangle whose size the change altered (this one, and those below whose
// anchors span it) tells the enabled dimension listeners on its object, in
// pre-order, once the whole change is done: layout groups and size fitters
// lay out again when their rectangle is resized.

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class IRectTransformDimensionsListener {
 public:
  virtual ~IRectTransformDimensionsListener() = default;
  virtual void OnRectTransformDimensionsChange() = 0;
};

class RectTransform : public Component {
 public:
  Vector2f anchorMin() const { return anchor_min_; }
  Vector2f anchorMax() const { return anchor_max_; }
  Vector2f pivot() const { return pivot_; }
  void SetAnchorMin(Vector2f anchor);
  void SetAnchorMax(Vector2f anchor);
  void SetPivot(Vector2f pivot);

  Vector2f anchoredPosition() const;
  void SetAnchoredPosition(Vector2f position);

  Vector2f sizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vector2f delta);
  // The rectangle's width and height.
  Vector2f size() const;
  void SetSize(Vector2f size);

  // The lower-left and upper-right corners' offsets from their anchors, in
  // the parent's space; setting one keeps the other corner where it is.
  Vector2f offsetMin() const;
  Vector2f offsetMax() const;
  void SetOffsetMin(Vector2f offset);
  void SetOffsetMax(Vector2f offset);

  // This rectangle in its own space: its lower-left corner relative to the pivot.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right, in this object's space
  // and in world space (through the transforms, rotation and scale included).
  std::array<Vector3f, 4> GetLocalCorners() const;
  std::array<Vector3f, 4> GetWorldCorners() const;

  // The rectangle of the parent object, or nullptr.
  RectTransform* parentRect() const;

 private:
  // The parent's rectangle in the parent's space; empty at the origin
  // without a parent rectangle.
  Rect ParentRect() const;
  Vector2f AnchorSpan() const;
  Vector2f ReferencePoint() const;
  void PlaceAt(Vector2f anchored_position);
  // Runs a change of this rectangle while every rectangle below it keeps
  // its anchored position.
  template <typename Change>
  void Relayout(Change&& change);

  Vector2f anchor_min_{0.5f, 0.5f};
  Vector2f anchor_max_{0.5f, 0.5f};
  Vector2f pivot_{0.5f, 0.5f};
  Vector2f size_delta_{100.0f, 100.0f};
  // What `SetSize` was given and the anchor span it was given for.
  std::optional<Vector2f> exact_size_;
  Vector2f exact_size_span_{};
};

}  // namespace engine
