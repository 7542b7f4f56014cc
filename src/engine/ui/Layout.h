#pragma once
// Automatic layout, as far as the interface needs it: components that
// report a minimum and a preferred size for their rectangle (layout
// elements; a text is one, sized by its font), components that size their
// own rectangle from those (self controllers), layout groups that place and
// size the rectangles of their children, and the rebuild pass that runs the
// controllers of every rectangle marked since the last pass.
//
// A rectangle marked under a chain of layout groups is rebuilt from the top
// of that chain, since its size moves its siblings. The pass runs every
// horizontal step of the marked subtree, top down (on each rectangle its
// self controllers first, then its groups), then every vertical step: a
// group sizes its children before their own controllers run. Marks made by
// the pass itself (a child told of its new size) are dropped: the pass
// already reaches them.
//
// Axis 0 is horizontal, 1 vertical. Main thread only.

#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class FontFace;
class RectTransform;
class Text;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float GetMinSize(int axis) const = 0;
  virtual float GetPreferredSize(int axis) const = 0;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Sizes its own rectangle when the rebuild pass calls it.
class ILayoutSelfController : public ILayoutController {};

// Places and sizes the rectangles of its object's children.
class ILayoutGroup : public ILayoutController {};

namespace LayoutUtility {
// The largest of what the enabled layout elements on the rectangle's object
// say (texts and layout groups included); 0 when none says anything.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
// A text's natural size: the box its laid-out glyphs take at its font size,
// measured with the installed face; without one, half the font size per
// code point wide and one font size per line high. The width is that of its
// longest line unwrapped; the height counts the lines as a wrapping text
// breaks them at its rectangle's present width.
float TextPreferredSize(const Text& text, int axis);
void SetMeasuringFace(std::shared_ptr<FontFace> face);
// Sets the rectangle's size along the axis, the other axis kept.
void SetSizeAlongAxis(RectTransform& rect, int axis, float size);
}  // namespace LayoutUtility

class LayoutRebuilder {
 public:
  // Queues the rectangle for the next pass (once however often marked) and
  // counts the mark.
  static void MarkLayoutForRebuild(RectTransform& rect);
  static bool rebuilding() { return rebuilding_; }
  // Runs the horizontal then the vertical step of each self controller on
  // each queued rectangle, in the order they were queued; empties the queue.
  static void Rebuild();
  // Lays out this one rectangle and what it controls now, both axes,
  // without waiting for the pass (a list about to be scrolled to an item).
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  static int markCount() { return mark_count_; }
  static void ResetMarkCount() { mark_count_ = 0; }

 private:
  static std::vector<Ref<RectTransform>>& pending();
  static void Perform(RectTransform& rect, int axis);
  static inline int mark_count_ = 0;
  static inline bool rebuilding_ = false;
};

}  // namespace engine
