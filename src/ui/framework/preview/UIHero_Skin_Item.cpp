#include "ui/framework/preview/UIHero_Skin_Item.h"

namespace {

const engine::GameObject* FindByName(const engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (int i = 0; i < root.childCount(); ++i) {
    if (const engine::GameObject* found = FindByName(*root.GetChild(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

UIHero_Skin_Item::UIHero_Skin_Item() {
  for (size_t i = 0; i < kPlacementCount; ++i) ui_transforms[i] = RenderTransform(kPlacementNames[i], {}, {1, 1, 1});
}

std::optional<RenderTransform> UIHero_Skin_Item::GetUITransform(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= kPlacementCount) return std::nullopt;
  return ui_transforms[static_cast<size_t>(index)];
}

const engine::GameObject* UIHero_Skin_Item::FindLinked(std::string_view key) const {
  for (const LinkData& link : link_data) {
    if (link.key != key) continue;
    if (link.object_name.empty()) return gameObject();
    return FindByName(*gameObject(), link.object_name);
  }
  return nullptr;
}
