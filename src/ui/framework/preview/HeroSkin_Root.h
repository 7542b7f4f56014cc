#pragma once
// The one root of the hero skin holders: the placement a model without one
// of its own gets, and a hidden canvas on which an image-shaped mask is
// drawn into a screen-sized texture for the models' shader to cut by.

#include <array>
#include <memory>

#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class RenderTexture;
}  // namespace engine

class HeroSkin_Root : public UISingleton<HeroSkin_Root> {
 public:
  enum class MASKTYPE { None = 0, RectMask2D = 1, Texture = 2 };

  engine::GameObject* root_canvas = nullptr;
  engine::Image* img_mask = nullptr;
  static constexpr Vector3f kDefaultPosition{0, 0, -20};
  static constexpr Vector3f kDefaultRotate{0, 180, 0};
  static constexpr Vector3f kDefaultScale{40, 40, 1};
  Vector3f default_position = kDefaultPosition;
  Vector3f default_rotate = kDefaultRotate;
  Vector3f default_scale = kDefaultScale;

  void InitSingleton() override;
  void InitUserData() override {}
  void PrepareBattle() override {}
  void startUpSingleton() override {}

  // The mask image drawn alone at its screen place into a temporary
  // screen-sized texture (one render of the main camera); none without the
  // canvas or a camera.
  std::shared_ptr<engine::RenderTexture> MakeMaskTexture(const engine::Image& mask);
  // The scale that makes rt_ori as large in the world as rt_set, given
  // rt_set's own scale (rt_ori takes rt_set's local scale first).
  Vector3f getMaskScale(engine::RectTransform& rt_ori, const engine::RectTransform& rt_set);

 private:
  std::array<Vector3f, 4> ori_corners{};
  std::array<Vector3f, 4> set_corners{};
};
