/*
 * Switches a graphic between the grey material and none by writing a material name, and reads that
 * name back to tell whether it is grey. An image carries the name itself, while a text carries it
 * on a TextMaterial component of its game object.
 */
#include "ui/screens/practice/PracticeLook.h"

#include <string>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMaterial.h"
#include "refdata/constants/Const.h"

namespace PracticeLook {
namespace {
// Looked up on each call, since the constant may still be null. The fallback is static because a
// reference is returned.
const std::string& GreyMaterial() {
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}
}  // namespace

void Grey(engine::Graphic* graphic, bool grey) {
  if (auto* image = dynamic_cast<engine::Image*>(graphic)) image->set_materialName(grey ? GreyMaterial() : std::string());
  if (auto* text = dynamic_cast<engine::Text*>(graphic)) {
    auto* material = text->gameObject()->GetComponent<engine::TextMaterial>();
    // Ungreying adds nothing: a text without the component has no name to clear.
    if (material == nullptr && grey) material = text->gameObject()->AddComponent<engine::TextMaterial>();
    if (material != nullptr) material->materialName = grey ? GreyMaterial() : std::string();
  }
}

bool IsGrey(const engine::Graphic* graphic) {
  if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
    const auto* material = text->gameObject()->GetComponent<engine::TextMaterial>();
    return material != nullptr && material->materialName == GreyMaterial();
  }
  const auto* image = dynamic_cast<const engine::Image*>(graphic);
  return image != nullptr && image->materialName() == GreyMaterial();
}
}  // namespace PracticeLook
