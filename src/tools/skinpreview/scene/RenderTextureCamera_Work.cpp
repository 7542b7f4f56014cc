/*
 * Switches between prepared skin objects so that one is active at a time, and positions it through
 * its item's parent. Both `Show` forms end in the index version, which records the index that
 * `SetTransformNewArr` later uses to find the shown item.
 */
#include "tools/skinpreview/scene/RenderTextureCamera_Work.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/framework/preview/UIHero_Skin_Item.h"

// Matches part of a name and takes the first hit: "Fire" finds "FireKing" if that comes first. An
// empty name matches the first object that is not null.
int RenderTextureCamera_Work::GetIndex(std::string_view skin_name) const {
  for (size_t i = 0; i < tr_obj.size(); ++i) {
    if (tr_obj[i] != nullptr && tr_obj[i]->name().find(skin_name) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

void RenderTextureCamera_Work::Show(std::string_view skin_name) { Show(GetIndex(skin_name)); }

void RenderTextureCamera_Work::Show(int index) {
  _cur_index = index;
  if (index == -1) {
    gameObject()->SetActive(false);
    return;
  }
  HideObj();
  // The objects are already hidden here, but unlike with -1 the stand's own active state is left
  // alone.
  if (index < 0 || static_cast<size_t>(index) >= tr_obj.size() || tr_obj[static_cast<size_t>(index)] == nullptr) {
    _cur_index = -1;
    return;
  }
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  tr_obj[static_cast<size_t>(index)]->SetActive(true);
  SetTransform(SkinItemOf(index));
}

void RenderTextureCamera_Work::HideObj() {
  for (engine::GameObject* o : tr_obj) {
    if (o != nullptr) o->SetActive(false);
  }
}

// Moves the item's parent, not the item; without a parent or presets the old placement stays.
void RenderTextureCamera_Work::SetTransform(UIHero_Skin_Item* item) {
  if (item == nullptr || item->arr_skin_transform.empty()) return;
  engine::Transform* holder = item->transform().parent();
  if (holder == nullptr) return;
  const RenderTransform& first = item->arr_skin_transform.front();
  holder->SetLocalPosition(first.position);
  holder->SetLocalScale(first.scale);
}

void RenderTextureCamera_Work::SetTransformNewArr(const UIHero_Skin_Item* item) {
  UIHero_Skin_Item* shown = SkinItemOf(_cur_index);
  if (item == nullptr || shown == nullptr) return;
  shown->arr_skin_transform = item->arr_skin_transform;
  SetTransform(shown);
}

UIHero_Skin_Item* RenderTextureCamera_Work::SkinItemOf(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= tr_obj.size() || tr_obj[static_cast<size_t>(index)] == nullptr) return nullptr;
  return tr_obj[static_cast<size_t>(index)]->GetComponentInChildren<UIHero_Skin_Item>(true);
}
