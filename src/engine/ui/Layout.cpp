#include "engine/ui/Layout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextLines.h"

namespace engine {

namespace {

std::shared_ptr<FontFace>& MeasuringFace() {
  static std::shared_ptr<FontFace> face;
  return face;
}

template <typename Size>
float Largest(const RectTransform& rect, Size&& size) {
  float largest = 0.0f;
  GameObject* o = rect.gameObject();
  if (o == nullptr) return 0.0f;
  if (auto* text = o->GetComponent<Text>(); text != nullptr && text->enabled()) largest = size(*text);
  if (auto* element = o->GetComponent<ILayoutElement>()) {
    auto* component = dynamic_cast<Component*>(element);
    if (component == nullptr || component->enabled()) largest = std::max(largest, size(*element));
  }
  return largest;
}

}  // namespace

namespace LayoutUtility {

void SetMeasuringFace(std::shared_ptr<FontFace> face) { MeasuringFace() = std::move(face); }

float TextPreferredSize(const Text& text, int axis) {
  const std::string& s = text.text();
  if (s.empty()) return 0.0f;
  const int px = text.fontSize();
  // The width is the text's on one line, whatever its wrap; the height is
  // that of its lines as they wrap at the rectangle's present width.
  std::optional<float> wrap_width;
  if (axis == 1 && text.horizontalOverflow() == HorizontalWrapMode::Wrap) {
    if (const auto* rect = text.GetComponent<RectTransform>()) wrap_width = rect->rect().width;
  }
  static std::vector<TextLine> lines;
  FontFace* face = MeasuringFace().get();
  if (face == nullptr) {
    // Without a face: half the font size per code point wide, one font
    // size per line high.
    const float advance = static_cast<float>(px) / 2.0f;
    BreakLines(s, wrap_width, [advance](char32_t) { return advance; }, lines);
    if (axis == 1) return static_cast<float>(lines.size()) * static_cast<float>(px);
    size_t widest = 0;
    for (const TextLine& line : lines) {
      size_t count = 0;
      for (size_t i = line.begin; i < line.end; ++count) NextCodePoint(s, i);
      widest = std::max(widest, count);
    }
    return static_cast<float>(widest) * advance;
  }
  BreakLines(*face, s, px, wrap_width, lines);
  if (axis == 1) return static_cast<float>(static_cast<int>(lines.size()) * face->LineHeight(px));
  // Laid out from the top-left of a box far larger than any text.
  static std::vector<PlacedGlyph> glyphs;
  const Rect box{0, -100000.0f, 100000.0f, 100000.0f};
  LayoutLines(*face, s, lines, px, TextAnchor::UpperLeft, box, glyphs);
  int right = 0;
  for (const PlacedGlyph& g : glyphs) right = std::max(right, g.x + g.metrics.advance);
  return static_cast<float>(right);
}

float GetMinSize(const RectTransform& rect, int axis) {
  return Largest(rect, [axis](const auto& e) {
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
  ++mark_count_;
  auto& list = pending();
  for (const Ref<RectTransform>& r : list) {
    if (r.get() == &rect) return;
  }
  list.emplace_back(&rect);
}

void LayoutRebuilder::Rebuild() {
  auto& list = pending();
  for (size_t i = 0; i < list.size(); ++i) {
    RectTransform* rect = list[i].get();
    if (rect == nullptr || rect->gameObject() == nullptr) continue;
    std::vector<ILayoutSelfController*> controllers = rect->gameObject()->GetComponents<ILayoutSelfController>();
    for (ILayoutSelfController* c : controllers) c->SetLayoutHorizontal();
    for (ILayoutSelfController* c : controllers) c->SetLayoutVertical();
  }
  list.clear();
}

}  // namespace engine
