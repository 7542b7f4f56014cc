/*
 * Shows one opponent at a time through a single reused holder, unlike the player's camera with its
 * map of them. ShowObject makes the holder if needed, reloads it when the hero or skin differs
 * from the last one, then activates camera and holder and applies the placement. The camera's
 * object stays inactive from Awake until a ShowObject succeeds.
 */
#include "ui/framework/preview/RenderTextureCamera_Opponent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "ui/framework/preview/RenderTextureCamera.h"
#include "ui/framework/preview/UIRenderTexture_Hero_Item.h"

RenderTextureCamera_Opponent* RenderTextureCamera_Opponent::instance = nullptr;

void RenderTextureCamera_Opponent::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void RenderTextureCamera_Opponent::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool RenderTextureCamera_Opponent::PrepareSkinItem() {
  if (_skin_item) return true;
  // The template belongs to the player's camera, which must have woken before the first call. Once
  // the holder exists, that camera is no longer consulted.
  const RenderTextureCamera* player = RenderTextureCamera::instance;
  if (player == nullptr || player->item_source == nullptr) return false;
  _skin_item = GameObjectCache::Make(*player->item_source, &transform(), RenderTextureCamera::kHolderCacheType);
  return static_cast<bool>(_skin_item);
}

bool RenderTextureCamera_Opponent::ShowObject(int32_t ref_id, int32_t skin_id, int ui_index) {
  if (ref_id == RenderTextureCamera::kNone) return false;
  if (!PrepareSkinItem()) return false;
  if (ref_id != _current_ref_id || skin_id != _current_skin_id) {
    if (!_skin_item->ResetItem(ref_id, skin_id)) return false;
  }
  // The ids are stored after the reload has succeeded, so they are not set to a hero whose reload
  // failed.
  _current_ref_id = ref_id;
  _current_skin_id = skin_id;
  gameObject()->SetActive(true);
  _skin_item->gameObject()->SetActive(true);
  _skin_item->ChangePivot(ui_index);
  return true;
}

// Hides the model but leaves the camera's object active; Hide switches off both.
void RenderTextureCamera_Opponent::HideObj() {
  if (_skin_item) _skin_item->gameObject()->SetActive(false);
}

void RenderTextureCamera_Opponent::Hide() {
  HideObj();
  gameObject()->SetActive(false);
}

std::shared_ptr<engine::RenderTexture> RenderTextureCamera_Opponent::SnapScreen() const {
  const auto* camera = GetComponent<engine::Camera>();
  if (camera == nullptr || !camera->targetTexture()) return nullptr;
  const std::shared_ptr<engine::RenderTexture>& target = camera->targetTexture();
  // The copy gets its own texture because later renders go on overwriting the camera's target.
  std::shared_ptr<engine::RenderTexture> copy = engine::RenderTextures::GetTemporary(target->width(), target->height(), 0);
  engine::RenderTextures::BlitPass(target, copy, nullptr, -1);
  return copy;
}
