/*
 * Measures and places children in a line: sizes add up along the main axis, and the largest counts
 * across it. Both jobs take their sizes from ChildSize, so what the group reports matches what it
 * lays out.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

float HorizontalOrVerticalLayoutGroup::Needed(int axis, bool minimum) const {
  const std::vector<RectTransform*>& children = rectChildren();
  float total = 0.0f;
  for (const RectTransform* child : children) {
    const float size = ChildSize(*child, axis, Controls(axis), minimum);
    total = MainAxis(axis) ? total + size : std::max(total, size);
  }
  if (MainAxis(axis) && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
  return total + (axis == 0 ? padding.horizontal() : padding.vertical());
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const RectTransform* own = OwnRect();
  if (own == nullptr) return;
  // Taken before any child moves: placing one re-reads no list.
  const std::vector<RectTransform*> children = rectChildren();
  const float room = (axis == 0 ? own->size().x - padding.horizontal() : own->size().y - padding.vertical());
  const bool control = Controls(axis), expand = Expands(axis);
  if (!MainAxis(axis)) {
    for (RectTransform* child : children) {
      float size = ChildSize(*child, axis, control);
      // A controlled child is cut to the room across the line, but along the line nothing is
      // shrunk.
      if (control) size = expand ? room : std::min(size, room);
      SetChildAlongAxis(*child, axis, StartOffset(axis, size), control ? size : -1.0f);
    }
    return;
  }
  float total = 0.0f;
  for (const RectTransform* child : children) total += ChildSize(*child, axis, control);
  if (children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
  float extra = 0.0f;
  float position = StartOffset(axis, total);
  // Three children of 50 with gaps of 10 total 170; in a room of 230 each gets 20 extra, and they
  // start 80 apart. The shares fill the room exactly, so placing starts at the padding instead of
  // the aligned offset. When the total already fills the room, extra stays 0 and the alignment
  // decides the start.
  if (expand && !children.empty() && total < room) {
    extra = (room - total) / static_cast<float>(children.size());
    position = axis == 0 ? padding.left : padding.top;
  }
  // At 0.5, a child with 20 extra is moved 10 into its share.
  const float along = AlignmentOnAxis(axis);
  for (RectTransform* child : children) {
    const float size = ChildSize(*child, axis, control);
    if (control) {
      SetChildAlongAxis(*child, axis, position, size + extra);
    } else {
      // A child of its own size sits in its share as the group aligns.
      SetChildAlongAxis(*child, axis, position + extra * along, -1.0f);
    }
    position += size + extra + spacing;
  }
}

}  // namespace engine
