/*
 * Measures texts and layout elements, queues rectangles whose layout is out of date and runs their
 * controllers. Marking queues the top of a chain of groups, and a rebuild walks each queued
 * subtree once for widths and again for heights, so that a wrapping text is measured at its new
 * width. One flag, shared by both kinds of rebuild, drops marks made while controllers run.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/RichTextLayout.h"
#include "engine/ui/text/RichTextTags.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextLines.h"

namespace engine {

namespace {

// Empty until SetMeasuringFace fills it; the shared pointer keeps the face alive for as long as it
// is installed.
std::shared_ptr<FontFace>& MeasuringFace() {
  static std::shared_ptr<FontFace> face;
  return face;
}

// The callable must accept both a Text and an ILayoutElement, since the text is asked separately
// from the component scan. Disabled components have no say, and the starting 0 beats an element's
// negative answer.
template <typename Size>
float Largest(const RectTransform& rect, Size&& size) {
  float largest = 0.0f;
  GameObject* o = rect.gameObject();
  if (o == nullptr) return 0.0f;
  if (auto* text = o->GetComponent<Text>(); text != nullptr && text->enabled()) largest = size(*text);
  for (int i = 0; i < o->componentCount(); ++i) {
    Component* c = o->GetComponentAt(i);
    auto* element = dynamic_cast<ILayoutElement*>(c);
    if (element != nullptr && c->enabled()) largest = std::max(largest, size(*element));
  }
  return largest;
}

// The enabled controllers of one kind on the object, appended.
template <typename Kind>
void Controllers(const GameObject& o, std::vector<ILayoutController*>& out) {
  for (int i = 0; i < o.componentCount(); ++i) {
    Component* c = o.GetComponentAt(i);
    if (auto* k = dynamic_cast<Kind*>(c); k != nullptr && c->enabled()) out.push_back(k);
  }
}

// Whether the object has an enabled layout group (it lays its children out).
bool HasGroup(const GameObject& o) {
  for (int i = 0; i < o.componentCount(); ++i) {
    Component* c = o.GetComponentAt(i);
    if (dynamic_cast<ILayoutGroup*>(c) != nullptr && c->enabled()) return true;
  }
  return false;
}

}  // namespace

namespace LayoutUtility {

void SetMeasuringFace(std::shared_ptr<FontFace> face) { MeasuringFace() = std::move(face); }

float TextPreferredSize(const Text& text, int axis) {
  if (text.text().empty()) return 0.0f;
  // Measured without its rich-text tags, each span at its own size.
  static std::string s;
  // These buffers keep their storage between calls, so two measurements must not overlap.
  static std::vector<RichTextSpan> spans;
  ParseRichText(text.text(), static_cast<float>(text.fontSize()), s, spans);
  // A text made of nothing but tags is not empty above, yet has no size.
  if (s.empty()) return 0.0f;
  // The width is the text's on one line, whatever its wrap; the height is
  // that of its lines as they wrap at the rectangle's present width.
  std::optional<float> wrap_width;
  // Only the height depends on wrapping, so the rectangle's width has to be set before the height
  // is asked for.
  if (axis == 1 && text.horizontalOverflow() == HorizontalWrapMode::Wrap) {
    if (const auto* rect = text.GetComponent<RectTransform>()) wrap_width = rect->rect().width;
  }
  static std::vector<TextLine> lines;
  FontFace* face = MeasuringFace().get();
  if (face == nullptr) {
    // Without a face: half its size per code point wide, its size per
    // line high.
    const auto advance = [&](size_t at) { return static_cast<float>(SpanPixels(SpanAt(spans, at), 1.0f)) / 2.0f; };
    BreakLines(s, wrap_width, [&](char32_t, size_t at) { return advance(at); }, lines);
    float height = 0.0f, widest = 0.0f;
    for (const TextLine& line : lines) {
      // An advance is half the span's size, so doubling it gives the line height: three code
      // points at 20 pixels are 30 wide and 20 high. Starting from the span at the line's
      // beginning gives an empty line a height too.
      float width = 0.0f, tallest = 2.0f * advance(line.begin);
      for (size_t i = line.begin; i < line.end;) {
        width += advance(i);
        tallest = std::max(tallest, 2.0f * advance(i));
        NextCodePoint(s, i);
      }
      widest = std::max(widest, width);
      height += tallest;
    }
    return axis == 1 ? height : widest;
  }
  const FontFaces faces{face};
  BreakRichLines(faces, s, spans, wrap_width, lines);
  if (axis == 1) return static_cast<float>(RichBlockHeight(faces, s, spans, lines, 1.0f));
  // Laid out from the top-left of a box far larger than any text.
  static std::vector<PlacedGlyph> glyphs;
  const Rect box{0, -100000.0f, 100000.0f, 100000.0f};
  LayoutRichLines(faces, s, spans, lines, 1.0f, TextAnchor::UpperLeft, box, glyphs);
  int right = 0;
  // The box begins at x 0, so the furthest end of a glyph's advance is itself the width.
  for (const PlacedGlyph& g : glyphs) right = std::max(right, g.x + g.metrics.advance);
  return static_cast<float>(right);
}

float GetMinSize(const RectTransform& rect, int axis) {
  return Largest(rect, [axis](const auto& e) {
    // A text asks for no minimum, so only the other elements can raise it above 0.
    if constexpr (std::is_same_v<std::decay_t<decltype(e)>, Text>) {
      return 0.0f;
    } else {
      return e.GetMinSize(axis);
    }
  });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
  return Largest(rect, [axis](const auto& e) {
    if constexpr (std::is_same_v<std::decay_t<decltype(e)>, Text>) {
      return TextPreferredSize(e, axis);
    } else {
      return e.GetPreferredSize(axis);
    }
  });
}

void SetSizeAlongAxis(RectTransform& rect, int axis, float size) {
  Vector2f s = rect.size();
  (axis == 0 ? s.x : s.y) = size;
  rect.SetSize(s);
}

}  // namespace LayoutUtility

std::vector<Ref<RectTransform>>& LayoutRebuilder::pending() {
  static std::vector<Ref<RectTransform>> list;
  return list;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  // Dropped marks are not counted either.
  if (rebuilding_) return;
  ++mark_count_;
  // From the top of the chain of groups above it.
  RectTransform* root = &rect;
  // The climb ends at the first parent without an enabled group: for a text in a row in a column
  // on a plain panel, the column is queued.
  for (RectTransform* up = rect.parentRect(); up != nullptr && HasGroup(*up->gameObject()); up = up->parentRect()) {
    root = up;
  }
  auto& list = pending();
  for (const Ref<RectTransform>& r : list) {
    if (r.get() == root) return;
  }
  list.emplace_back(root);
}

void LayoutRebuilder::Perform(RectTransform& rect, int axis) {
  GameObject& o = *rect.gameObject();
  // Kept from call to call, each call working past the end it found.
  thread_local std::vector<ILayoutController*> controllers;
  // Nested calls share this list, so each one remembers where its own entries begin and removes
  // only those.
  const size_t first = controllers.size();
  Controllers<ILayoutSelfController>(o, controllers);
  Controllers<ILayoutGroup>(o, controllers);
  const size_t end = controllers.size();
  // Walked by index, because a controller that forces a rebuild itself appends to the list and may
  // move its storage.
  for (size_t i = first; i < end; ++i) {
    if (axis == 0) {
      controllers[i]->SetLayoutHorizontal();
    } else {
      controllers[i]->SetLayoutVertical();
    }
  }
  controllers.resize(first);
  // A rectangle without enabled controllers ends the descent. A group below it is not reached from
  // here and needs a mark of its own.
  if (end == first) return;
  for (int i = 0; i < o.childCount(); ++i) {
    GameObject* child = o.GetChild(i);
    if (!child->activeSelf()) continue;
    if (auto* child_rect = child->GetComponent<RectTransform>()) Perform(*child_rect, axis);
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  // Restored rather than cleared: when called from a controller during a pass, the rest of that
  // pass must go on dropping marks. The queue is left alone, so a rectangle waiting in it is laid
  // out again later.
  const bool was = rebuilding_;
  rebuilding_ = true;
  Perform(rect, 0);
  Perform(rect, 1);
  rebuilding_ = was;
}

void LayoutRebuilder::Rebuild() {
  auto& list = pending();
  if (list.empty()) return;
  rebuilding_ = true;
  for (size_t i = 0; i < list.size(); ++i) {
    RectTransform* rect = list[i].get();
    // The rectangle may have gone away between its mark and this pass.
    if (rect == nullptr || rect->gameObject() == nullptr) continue;
    // Widths are finished through the whole subtree before any height is set.
    Perform(*rect, 0);
    Perform(*rect, 1);
  }
  rebuilding_ = false;
  // Emptied only after the loop, which reads the list as it goes; the flag keeps marks from adding
  // to it meanwhile.
  list.clear();
}

}  // namespace engine
