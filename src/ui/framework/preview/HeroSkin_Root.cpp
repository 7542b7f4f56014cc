/*
 * Draws an interface image alone into a screen-sized texture that can serve as a mask. The root's
 * own image is dressed as the given mask, the canvas is switched on for one camera render, and
 * then it is switched off again so the image does not stay on screen. Both images need a rectangle
 * transform, or there is no texture.
 */
#include "ui/framework/preview/HeroSkin_Root.h"

#include <array>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MaskPicture.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

void HeroSkin_Root::InitSingleton() {
  UISingleton<HeroSkin_Root>::InitSingleton();
  if (root_canvas != nullptr) root_canvas->SetActive(false);
}

std::shared_ptr<engine::RenderTexture> HeroSkin_Root::MakeMaskTexture(const engine::Image& mask) {
  // Without a main camera the screen is all interface: the render is of it.
  engine::Camera* camera = engine::Camera::main();
  if (root_canvas == nullptr || img_mask == nullptr) return nullptr;
  auto* shape = img_mask->gameObject()->GetComponent<engine::RectTransform>();
  const auto* source = mask.gameObject()->GetComponent<engine::RectTransform>();
  if (shape == nullptr || source == nullptr) return nullptr;
  // An inactive root would keep its canvas hidden even when the canvas itself is active. The root
  // stays active afterwards; the canvas alone is switched off.
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  root_canvas->SetActive(true);
  img_mask->set_sprite(mask.sprite());
  shape->SetSize(source->size());
  shape->transform().SetPosition(source->transform().position());
  // The scale comes after the size, because getMaskScale measures world corners that depend on the
  // size just set.
  shape->transform().SetLocalScale(getMaskScale(*shape, *source));
  const engine::Screen& screen = engine().screen();
  auto texture = engine::RenderTextures::GetTemporary(screen.width, screen.height, 0);
  engine::RenderTextures::RenderCamera(camera, texture);
  // What the render holds: the mask's picture where it stands on the screen.
  const std::array<Vector3f, 4> corners = shape->GetWorldCorners();
  const engine::Camera* view = engine::Canvas::CameraFor(*img_mask->gameObject(), camera);
  // Without a view camera the world corners are already taken as screen positions.
  const auto shown = [view](Vector3f world) { return view != nullptr ? view->WorldToScreenPoint(world) : world; };
  const Vector3f low = shown(corners[0]), high = shown(corners[2]);
  engine::MaskPictures::Record(texture, {mask.sprite(), {low.x, low.y}, {high.x, high.y}});
  root_canvas->SetActive(false);
  return texture;
}

Vector3f HeroSkin_Root::getMaskScale(engine::RectTransform& rt_ori, const engine::RectTransform& rt_set) {
  const Vector3f set_scale = rt_set.transform().localScale();
  rt_ori.transform().SetLocalScale(set_scale);
  ori_corners = rt_ori.GetWorldCorners();
  set_corners = rt_set.GetWorldCorners();
  const std::array<Vector3f, 4>& ori = ori_corners;
  const std::array<Vector3f, 4>& set = set_corners;
  const float ori_w = ori[3].x - ori[0].x, ori_h = ori[1].y - ori[0].y;
  const float set_w = set[3].x - set[0].x, set_h = set[1].y - set[0].y;
  // The ratio makes up for differing parent scales. With equal sizes of 100, a local scale of 2
  // and a target whose parent is scaled 0.5, the widths are 200 and 100, so x is 0.5 and the
  // returned scale 0.5 * 2 = 1. A zero width or height keeps the local scale instead of dividing
  // by zero.
  const float x = ori_w != 0.0f ? set_w / ori_w : 1.0f;
  const float y = ori_h != 0.0f ? set_h / ori_h : 1.0f;
  return {x * set_scale.x, y * set_scale.y, set_scale.z};
}
