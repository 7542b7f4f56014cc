#pragma once
// The holder of a hero's skin model inside a screen. It takes a pooled copy
// of the skin's model from the skin bundles, places it by the model's own
// placement for the screen (or the root's default), puts its renderers on
// the interface's sorting layer, and cuts them: by a rectangle (the clip
// rectangle in screen pixels) or by an image's shape (a screen-sized mask
// texture), both handed to the renderers through one shared property block.
// A mask that moves (a scrolled list) is applied again after that frame;
// a still one costs nothing. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/preview/HeroSkinLooks.h"
#include "ui/framework/preview/HeroSkin_Root.h"
#include "ui/framework/preview/RenderTransform.h"

namespace engine {
class Animator;
class Engine;
class GameObject;
class Image;
class MaterialPropertyBlock;
class MeshRenderer;
class RectTransform;
class RenderTexture;
class SkinnedMeshRenderer;
}  // namespace engine
class RefSkin;
class UIHero_Skin_Item;

class HeroSkin_Pivot : public engine::Component {
 public:
  using MASKTYPE = HeroSkin_Root::MASKTYPE;
  // The model the screens ask for by UI type 0 (a portrait in a page).
  static constexpr int kUITypeBasic = 0;
  // The pool group of the models.
  static constexpr int kCacheType = 1;
  static constexpr Vector3f default_skin_rotate{0, -180, 0};

  engine::RectTransform* rt_mask = nullptr;
  engine::Image* img_mask = nullptr;

  // The skin of that hero; false (nothing changed) without one.
  bool Setup(int32_t ref_id, int32_t skin_id, int ui_type);
  // False (nothing changed) without skin info; false with the holder
  // emptied when the skin's model is not in the bundles.
  bool Setup(const HeroSkinLook* skininfo, int ui_type);
  // The same from a skin row (the developer skin preview), by its model name.
  bool SetupEditor(const RefSkin& ref_skin, int ui_type);
  // The model back to its pool.
  void RemoveSkinItem();
  void SetupLayer(int32_t sorting_layer, int sorting_order);
  void PlaySkinAni(const std::string& trigger);
  std::optional<RenderTransform> GetRenderTransform(int ui_type) const;
  void SetupMask();
  void RefreshMask();
  // Back under the root, hidden, unclipped.
  void Hide();
  // After the frame's updates: a mask that moved is applied again.
  void LateUpdate() override;
  void OnDisable() override { DestroyMaskTexture(); }
  void OnDestroy() override { DestroyMaskTexture(); }

  UIHero_Skin_Item* current_skin_item() const { return _current_skin_item.get(); }
  // The mesh the model's first skinned renderer shows; "" while empty.
  std::string model_mesh() const;
  engine::Animator* play_ani() const { return _play_ani.get(); }
  MASKTYPE mask_type() const { return _mask_type; }
  const Vector4f& clip_rect() const { return _clip_rect; }
  const std::shared_ptr<engine::RenderTexture>& mask_texture() const { return _mask_texture; }
  // The holder's rotation in degrees about x, y and z: the engine's
  // transforms turn only about z, so the turn about y is kept here.
  const Vector3f& rotation() const { return _rotation; }
  // How often the mask was applied again because it moved.
  int mask_refreshes() const { return mask_refreshes_; }
  int32_t ref_id() const { return ref_id_; }
  int32_t skin_id() const { return skin_id_; }
  int ui_type() const { return ui_type_; }

  // Where models not among the loaded templates come from before the skin
  // bundles are asked (the sample interface's built models); none by default.
  using ModelSource = engine::GameObject* (*)(engine::Engine& engine, std::string_view name);
  static void SetModelSource(ModelSource source);

  // Whether a skin's model can be found (the skin bundles' cache, the loaded
  // templates, then the installed source), as a holder would look it up.
  static bool HasModel(engine::Engine& engine, const std::string& model_name);

  static int32_t ClipRectId();
  static int32_t MaskTexId();

 private:
  bool SetupModel(const std::string& model_name, int ui_type);
  const UIHero_Skin_Item* LoadModel(const std::string& model_name) const;
  static const UIHero_Skin_Item* FindModel(engine::Engine& engine, const std::string& model_name);
  void ResetModel();
  void Place(int ui_type);
  void Rotate(Vector3f euler);
  void UpdateMaterials();
  void DestroyMaskTexture();
  static engine::MaterialPropertyBlock& block_cache();

  std::vector<engine::SkinnedMeshRenderer*> _list_s_mesh_renderer;
  std::vector<engine::MeshRenderer*> _list_mesh_renderer;
  engine::Ref<engine::Animator> _play_ani;
  engine::Ref<UIHero_Skin_Item> _current_skin_item;
  engine::RectTransform* _current_mask = nullptr;
  Vector3f _prev_position{};
  std::shared_ptr<engine::RenderTexture> _mask_texture;
  Vector4f _clip_rect{};
  MASKTYPE _mask_type = MASKTYPE::None;
  Vector3f _rotation{};
  int mask_refreshes_ = 0;
  int32_t ref_id_ = 0;
  int32_t skin_id_ = 0;
  int ui_type_ = kUITypeBasic;
};
