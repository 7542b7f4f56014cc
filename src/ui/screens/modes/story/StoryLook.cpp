/*
 * Switches images and texts to grey and back by material name alone, where an empty name means the
 * normal look. `IsGrey` reads the same names back, so no separate flag is kept.
 */
#include "ui/screens/modes/story/StoryLook.h"

#include <string>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMaterial.h"
#include "refdata/constants/Const.h"

namespace StoryLook {
namespace {

// Falls back to a fixed shader name while the shared material is null. The fallback is static
// because a reference to it is returned.
const std::string& Material(const std::shared_ptr<engine::Material>& material) {
  static const std::string fallback = "RTS/Grayscale";
  return material != nullptr ? material->shader_name() : fallback;
}

}  // namespace

// A null graphic, or one that is neither image nor text, is left alone. A text gets its material
// component when first greyed and keeps it afterwards with an empty name.
void Grey(engine::Graphic* graphic, bool grey) {
  if (auto* image = dynamic_cast<engine::Image*>(graphic)) {
    image->set_materialName(grey ? Material(Const::Material_Grayscale) : std::string());
  }
  if (auto* text = dynamic_cast<engine::Text*>(graphic)) {
    auto* material = text->gameObject()->GetComponent<engine::TextMaterial>();
    if (material == nullptr && grey) material = text->gameObject()->AddComponent<engine::TextMaterial>();
    if (material != nullptr) material->materialName = grey ? Material(Const::Material_GrayverodIext) : std::string();
  }
}

// Any non-empty material name counts as grey, including one set elsewhere.
bool IsGrey(const engine::Graphic* graphic) {
  if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
    const auto* material = text->gameObject()->GetComponent<engine::TextMaterial>();
    return material != nullptr && !material->materialName.empty();
  }
  const auto* image = dynamic_cast<const engine::Image*>(graphic);
  return image != nullptr && !image->materialName().empty();
}

}  // namespace StoryLook
