#pragma once
// A second preview camera that shows one opponent hero in a given skin. Its
// holder is copied from the player camera's template on first use; asked
// again for the hero and skin it shows, it keeps the loaded model.

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class UIRenderTexture_Hero_Item;
namespace engine {
class RenderTexture;
}

class RenderTextureCamera_Opponent : public engine::Component {
 public:
  static RenderTextureCamera_Opponent* instance;

  void Awake() override;
  void OnDestroy() override;

  bool ShowObject(int32_t ref_id, int32_t skin_id, int ui_index);
  void Hide();
  void HideObj();
  bool PrepareSkinItem();
  // A copy of what the camera rendered, in a temporary texture the caller
  // hands back; none without a target texture.
  std::shared_ptr<engine::RenderTexture> SnapScreen() const;

  UIRenderTexture_Hero_Item* skin_item() const { return _skin_item.get(); }
  int32_t current_ref_id() const { return _current_ref_id; }
  int32_t current_skin_id() const { return _current_skin_id; }

 private:
  engine::Ref<UIRenderTexture_Hero_Item> _skin_item;
  int32_t _current_ref_id = 0;
  int32_t _current_skin_id = 0;
};
