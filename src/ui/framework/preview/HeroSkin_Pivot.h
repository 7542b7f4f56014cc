#pragma once
// The holder of a hero's skin model inside a screen. Until the models
// themselves are drawn, the model is the skin's portrait sprite filling the
// holder's rectangle (a box coloured by the portrait's name), so each hero
// and skin keeps a look of its own.
//
// The model can be cut by a mask: an image mask (cut to that image) or a
// rectangle mask (cut to that rectangle); without either it shows whole.
// `SetupMask` applies what the two fields hold; the holder places a
// clipping window over the mask's rectangle and keeps the model where it
// stood. Main thread only.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class HeroSkin_Pivot : public engine::Component {
 public:
  // The model the screens ask for by UI type 0 (a portrait in a page).
  static constexpr int kUITypeBasic = 0;

  engine::Image* img_mask = nullptr;
  engine::RectTransform* rt_mask = nullptr;

  // Loads the skin's model; false (the model emptied) when the hero has no
  // such skin or the skin names no portrait.
  bool Setup(int32_t ref_id, int32_t skin_id, int ui_type);
  // Empties the holder.
  void RemoveSkinItem();
  void SetupMask();
  void RefreshMask() { SetupMask(); }
  // After the frame's updates: a mask that moved against the holder (a
  // scrolled list) is applied again; a still one costs nothing.
  void LateUpdate() override;
  // How often the mask was applied again because it moved.
  int mask_refreshes() const { return mask_refreshes_; }
  // Fires a trigger on the model's animation; the picture that stands for
  // the model has none, so it is only kept (the last one asked for).
  void PlaySkinAni(const std::string& trigger) { last_skin_ani_ = trigger; }
  const std::string& last_skin_ani() const { return last_skin_ani_; }

  int32_t ref_id() const { return ref_id_; }
  int32_t skin_id() const { return skin_id_; }
  int ui_type() const { return ui_type_; }
  // The model's picture, or nullptr before the first setup.
  engine::Image* model() const { return model_; }
  // The clipping window's rectangle: the mask's, or nullptr while uncut.
  const engine::RectTransform* mask_window() const;

 private:
  void Build();
  engine::RectTransform* MaskTarget() const;
  void PlaceWindow(const engine::RectTransform* target);

  int32_t ref_id_ = 0;
  int32_t skin_id_ = 0;
  int ui_type_ = kUITypeBasic;
  engine::GameObject* window_ = nullptr;
  engine::Image* model_ = nullptr;
  std::string last_skin_ani_;
  // Where the mask's rectangle stood in the holder when last applied.
  Vector3f prev_mask_position_{};
  int mask_refreshes_ = 0;
};
