/*
 * Holds a skin model's placements by UI index and finds parts of the model by hashed key. A key
 * leads to a link, and the link's data names an object in the model's tree.
 */
#include "ui/framework/preview/UIHero_Skin_Item.h"

#include "foundation/util/Util.h"

namespace {

// Depth first, with a parent tested before its children, so the first match wins when names
// repeat.
engine::GameObject* FindByName(engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (int i = 0; i < root.childCount(); ++i) {
    if (engine::GameObject* found = FindByName(*root.GetChild(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

UIHero_Skin_Item::UIHero_Skin_Item() {
  arr_skin_transform.reserve(kPlacementCount);
  for (const char* name : kPlacementNames) arr_skin_transform.emplace_back(name, Vector3f{}, Vector3f{1, 1, 1});
}

std::optional<RenderTransform> UIHero_Skin_Item::GetUITransform(int index) const {
  // The bound is the list's real size, so placements appended after the constructor's are found
  // too.
  if (index < 0 || static_cast<size_t>(index) >= arr_skin_transform.size()) return std::nullopt;
  return arr_skin_transform[static_cast<size_t>(index)];
}

void UIHero_Skin_Item::InitLinkData() const {
  _dic_link_data.emplace();
  // Built on the first lookup, so links added later are not found. For a repeated key the first
  // link stays.
  for (size_t i = 0; i < link_datas.size(); ++i) _dic_link_data->emplace(Util::MakeHashCode(link_datas[i].data_name), i);
}

const UIHero_Skin_Item::LinkData* UIHero_Skin_Item::FindLinkData(int32_t key) const {
  if (!_dic_link_data) InitLinkData();
  auto it = _dic_link_data->find(key);
  return it != _dic_link_data->end() ? &link_datas[it->second] : nullptr;
}

int32_t UIHero_Skin_Item::HashOf(std::string_view name) { return Util::MakeHashCode(name); }

engine::GameObject* UIHero_Skin_Item::FindObject(const LinkData& link) const {
  if (link.data.empty()) return gameObject();
  return FindByName(*gameObject(), link.data);
}
