#pragma once
// The base of the layout groups (rows and columns in
// HorizontalOrVerticalLayoutGroup.h, grids in GridLayoutGroup.h): a
// component that places and sizes the rectangles of its object's active
// children inside its own rectangle less the padding,
// and reports the size its children need as a layout element, so a size
// fitter on the same object can fit the group to them. It lays out again in
// the next rebuild pass whenever it is enabled or disabled, its rectangle
// is resized, or (by `SetDirty`, which the owner of a change calls) a
// setting or its children change.
//
// A child is placed from the group's top-left corner: its anchors are put
// at that corner on each axis the group drives, so the child stays where it
// was put when the group's rectangle later changes size.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextAnchor.h"

namespace engine {

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component,
                    public ILayoutElement,
                    public ILayoutGroup,
                    public IRectTransformDimensionsListener {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }
  // Marks the group's rectangle for the next rebuild pass (when enabled).
  void SetDirty();

  // The children laid out: active, with a rectangle, in sibling order.
  const std::vector<RectTransform*>& rectChildren() const;

 protected:
  RectTransform* OwnRect() const;
  // 0 start, 0.5 middle, 1 end of the axis (left to right, top to bottom).
  float AlignmentOnAxis(int axis) const;
  // The start of a block `required` long on the axis, aligned in the room
  // inside the padding.
  float StartOffset(int axis, float required) const;
  // Puts a child `position` from the group's left (axis 0) or top (axis 1)
  // edge, `size` long on that axis (a negative size keeps the child's).
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  // A child's size for the layout: its preferred size when the group
  // controls it, else its own.
  static float ChildSize(const RectTransform& child, int axis, bool controlled, bool minimum = false);

 private:
  mutable std::vector<RectTransform*> children_;
};

}  // namespace engine
