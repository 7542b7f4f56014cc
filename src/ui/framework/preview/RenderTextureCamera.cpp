/*
 * Keeps a map of holders by hero id and switches them on and off so that a screen sees the hero it
 * asked for. Requests go through HolderOrNew, which copies the template the first time a hero is
 * needed and reuses that copy later. ShowObject remembers its hero in _cur_ref_id, and ResetPivot
 * returns to it; ShowUI and ChangeHeroSkin leave that id as it was. When no holder can be made,
 * the camera is switched off and the caller gets a failure value.
 */
#include "ui/framework/preview/RenderTextureCamera.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "ui/framework/preview/UIRenderTexture_Hero_Item.h"

RenderTextureCamera* RenderTextureCamera::instance = nullptr;

void RenderTextureCamera::Awake() {
  instance = this;
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
}

void RenderTextureCamera::OnDestroy() {
  // A camera that woke later may have taken over the instance, and destroying the older one must
  // not clear it.
  if (instance == this) instance = nullptr;
}

void RenderTextureCamera::SetCameraActive(bool active) {
  if (gameObject()->activeSelf() != active) gameObject()->SetActive(active);
}

UIRenderTexture_Hero_Item* RenderTextureCamera::Holder(int32_t ref_id) const {
  auto it = _dic_render_item.find(ref_id);
  return it != _dic_render_item.end() ? it->second.get() : nullptr;
}

bool RenderTextureCamera::AddItem(int32_t ref_id) {
  if (item_source == nullptr) {
    SetCameraActive(false);
    return false;
  }
  UIRenderTexture_Hero_Item* holder = GameObjectCache::Make(*item_source, &transform(), kHolderCacheType);
  if (holder == nullptr) {
    SetCameraActive(false);
    return false;
  }
  // This replaces any entry the hero already has, so callers that want to keep the existing holder
  // go through HolderOrNew.
  _dic_render_item[ref_id] = holder;
  holder->Setup(ref_id);
  return true;
}

UIRenderTexture_Hero_Item* RenderTextureCamera::HolderOrNew(int32_t ref_id) {
  if (UIRenderTexture_Hero_Item* holder = Holder(ref_id)) return holder;
  return AddItem(ref_id) ? Holder(ref_id) : nullptr;
}

bool RenderTextureCamera::ShowObject(int32_t ref_id, int index) {
  // kNone is the request to show nothing: the holders are hidden, each is told to check its skin,
  // and the camera is switched off. The false returned here is the normal result, not a failure.
  if (ref_id == kNone) {
    HideAllObj();
    ResetChild();
    _cur_ref_id = kNone;
    SetCameraActive(false);
    return false;
  }
  // The holder is fetched before anything is hidden, so a failure here does not change which
  // holders are active.
  UIRenderTexture_Hero_Item* holder = HolderOrNew(ref_id);
  if (holder == nullptr) return false;
  SetCameraActive(true);
  // For the hero already current, the other holders are left alone and the result is that of Show.
  if (ref_id == _cur_ref_id) {
    const bool shown = holder->Show(index);
    if (index == 0 && shown) holder->SetSelect();
    return shown;
  }
  HideAllObj();
  _cur_ref_id = ref_id;
  holder->gameObject()->SetActive(true);
  holder->Show(index);
  if (index == 0) holder->SetSelect();
  return true;
}

bool RenderTextureCamera::ShowUI(int32_t ref_id, int32_t skin_id, int ui_index, bool select_ani) {
  // Hiding comes first, so when this returns false the holders that existed before the call stay
  // hidden.
  HideAllObj();
  UIRenderTexture_Hero_Item* holder = HolderOrNew(ref_id);
  if (holder == nullptr) return false;
  if (!holder->Show(skin_id, ui_index)) return false;
  SetCameraActive(true);
  holder->gameObject()->SetActive(true);
  if (select_ani) holder->SetSelect();
  return true;
}

void RenderTextureCamera::ChangeHeroSkin(int32_t ref_id, int32_t skin_id, int ui_index) {
  // Uses Holder, not HolderOrNew: a hero that has no holder yet is ignored, not given one.
  UIRenderTexture_Hero_Item* holder = Holder(ref_id);
  if (holder == nullptr) return;
  holder->Show(skin_id, ui_index);
  HideAllObj();
  holder->gameObject()->SetActive(true);
}

std::optional<RenderTransform> RenderTextureCamera::GetUITransform(int32_t ref_id, int index) {
  // The special ids count only together with their own index. Id 999 at index 6 gets the stored
  // placement, while 999 at index 0 goes on to the holder lookup like any hero.
  if (ref_id == kRandomOpponent && index == kEmotionOpponentIndex) return emotion_random_opponent;
  if (ref_id == kQuestBannerSoldier && index == kQuestBannerIndex) return quest_banner_soldier;
  UIRenderTexture_Hero_Item* holder = HolderOrNew(ref_id);
  if (holder == nullptr) return std::nullopt;
  return holder->GetUITransform(index);
}

std::optional<RenderTransform> RenderTextureCamera::GetUITransform(int32_t ref_id, int index, int32_t skin_id) {
  if (ref_id == kRandomOpponent && index == kEmotionOpponentIndex) return emotion_random_opponent;
  if (ref_id == kQuestBannerSoldier && index == kQuestBannerIndex) return quest_banner_soldier;
  // Asking for a placement can create the hero's holder, and a failed creation switches the camera
  // off.
  UIRenderTexture_Hero_Item* holder = HolderOrNew(ref_id);
  if (holder == nullptr) return std::nullopt;
  return holder->GetUITransform(skin_id, index);
}

void RenderTextureCamera::HideAllObj() {
  for (auto& [id, holder] : _dic_render_item) {
    if (holder) holder->gameObject()->SetActive(false);
  }
}

void RenderTextureCamera::HideObj(int32_t ref_id) {
  for (auto& [id, holder] : _dic_render_item) {
    if (holder) holder->gameObject()->SetActive(id == ref_id);
  }
}

void RenderTextureCamera::ResetChild() {
  for (auto& [id, holder] : _dic_render_item) {
    if (holder) holder->CheckCurrentSkin();
  }
}

void RenderTextureCamera::ResetPivot() {
  // Without a current hero nothing is moved or hidden. Otherwise all holders return to placement 0
  // and the current hero's alone is active.
  if (_cur_ref_id == kNone) return;
  for (auto& [id, holder] : _dic_render_item) {
    if (!holder) continue;
    holder->ChangePivot(0);
    holder->gameObject()->SetActive(id == _cur_ref_id);
  }
}
