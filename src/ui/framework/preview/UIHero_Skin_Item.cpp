#include "ui/framework/preview/UIHero_Skin_Item.h"

#include "foundation/util/Util.h"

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

void UIHero_Skin_Item::InitLinkData() const {
  link_by_hash_.emplace();
  for (size_t i = 0; i < link_data.size(); ++i) link_by_hash_->emplace(Util::MakeHashCode(link_data[i].key), i);
}

const UIHero_Skin_Item::LinkData* UIHero_Skin_Item::FindLinkData(int32_t key) const {
  if (!link_by_hash_) InitLinkData();
  auto it = link_by_hash_->find(key);
  return it != link_by_hash_->end() ? &link_data[it->second] : nullptr;
}

const engine::GameObject* UIHero_Skin_Item::FindLinked(std::string_view key) const {
  const LinkData* link = FindLinkData(Util::MakeHashCode(key));
  if (link == nullptr) return nullptr;
  if (link->object_name.empty()) return gameObject();
  return FindByName(*gameObject(), link->object_name);
}
