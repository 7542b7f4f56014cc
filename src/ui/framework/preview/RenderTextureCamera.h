#pragma once
// The camera that shows the player's heroes as live models inside flat
// screens: it renders into a texture a raw image shows, keeps one holder per
// hero (copied from its inactive template on first use, under the camera)
// and shows one hero at a time in one of the eleven placements. A screen
// that gets false shows its flat sprite instead.

#include <cstdint>
#include <map>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/framework/preview/RenderTransform.h"

class UIRenderTexture_Hero_Item;

class RenderTextureCamera : public engine::Component {
 public:
  static constexpr int32_t kNone = -1;
  static constexpr int32_t kRandomOpponent = 999;
  static constexpr int32_t kQuestBannerSoldier = 10200;
  static constexpr int kEmotionOpponentIndex = 6;
  static constexpr int kQuestBannerIndex = 7;
  static constexpr int kHolderCacheType = 0;

  static RenderTextureCamera* instance;

  UIRenderTexture_Hero_Item* item_source = nullptr;
  RenderTransform emotion_random_opponent{"emotion_opponent", {}, {1, 1, 1}};
  RenderTransform quest_banner_soldier{"quest_banner", {}, {1, 1, 1}};

  void Awake() override;
  void OnDestroy() override;

  bool ShowObject(int32_t ref_id, int index);
  bool ShowUI(int32_t ref_id, int32_t skin_id, int ui_index, bool select_ani);
  void ChangeHeroSkin(int32_t ref_id, int32_t skin_id, int ui_index);
  void EndMatchStart() { ShowObject(kNone, 0); }
  std::optional<RenderTransform> GetUITransform(int32_t ref_id, int index);
  std::optional<RenderTransform> GetUITransform(int32_t ref_id, int index, int32_t skin_id);
  void HideAllObj();
  void HideObj(int32_t ref_id);
  void ResetChild();
  void ResetPivot();
  bool AddItem(int32_t ref_id);

  int32_t cur_ref_id() const { return _cur_ref_id; }
  UIRenderTexture_Hero_Item* Holder(int32_t ref_id) const;

 private:
  // The hero's holder, made when it has none; none when it cannot be made.
  UIRenderTexture_Hero_Item* HolderOrNew(int32_t ref_id);
  void SetCameraActive(bool active);

  std::map<int32_t, engine::Ref<UIRenderTexture_Hero_Item>> _dic_render_item;
  int32_t _cur_ref_id = kNone;
};
