/*
 * Works out drawn colours from a material or a widget's state, keeping nothing between calls. The
 * material and state steps each take a colour and return one with its alpha unchanged, so they can
 * be chained.
 */
#include "engine/draw/ShownColor.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMaterial.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

Color Clamped(Color c) {
  // Written so that NaN fails the comparison and becomes 0.
  const auto clamp = [](float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; };
  return {clamp(c.r), clamp(c.g), clamp(c.b), clamp(c.a)};
}

Color Greyed(Color c) {
  // The weights add up to 1, then the range is squeezed: black becomes 0.2, white 0.8 and pure red
  // 0.38.
  const float grey = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * 0.6f + 0.2f;
  return {grey, grey, grey, c.a};
}

bool InGreyMaterial(const Image* image) {
  return image != nullptr && image->materialName().find("Grayscale") != std::string::npos;
}

bool InDisabledState(const GameObject& object) {
  const Selectable* selectable = object.GetComponentInParent<Selectable>();
  return selectable != nullptr && selectable->enabled() && selectable->currentSelectionState() == SelectionState::Disabled;
}

Color ShownInMaterial(const Image* image, Color c) { return InGreyMaterial(image) ? Greyed(c) : c; }

Color ShownInMaterial(const Text& text, Color c) {
  const auto* material = text.gameObject()->GetComponent<TextMaterial>();
  if (material == nullptr || material->materialName.find("Grayscale") == std::string::npos) return c;
  return Greyed(c);
}

Color ShownInState(const GameObject& object, Color c) {
  const Selectable* selectable = object.GetComponentInParent<Selectable>();
  // A selectable that is not enabled leaves the colour alone, whatever state it reports.
  if (selectable == nullptr || !selectable->enabled()) return c;
  switch (selectable->currentSelectionState()) {
    case SelectionState::Disabled:
      return Greyed(c);
    case SelectionState::Pressed:
      return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
    default:
      return c;
  }
}

}  // namespace engine
