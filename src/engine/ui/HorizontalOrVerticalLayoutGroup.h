#pragma once
// A row (horizontal) or a column (vertical) of the children, `spacing`
// apart, from the group's left or top inside its padding. On each axis the
// group may control the children's sizes (their preferred sizes), and may
// make them share the room left over (force expand: controlled children
// grow into it, others are spread over it). Across the row or column a
// controlled child takes the whole room when expanded, else its preferred
// size; the children are aligned by `childAlignment` on both axes.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  float GetMinSize(int axis) const override { return Needed(axis, true); }
  float GetPreferredSize(int axis) const override { return Needed(axis, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool is_vertical) : vertical_(is_vertical) {}

 private:
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  bool MainAxis(int axis) const { return (axis == 1) == vertical_; }
  float Needed(int axis, bool minimum) const;
  void SetChildrenAlongAxis(int axis);

  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
