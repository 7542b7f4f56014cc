/*
 * Renders the camera's view, and an interface branch if one is set, into a temporary texture,
 * blurs it back and forth between temporaries, and copies the result into the texture shown by the
 * object's raw image. Disabling detaches that texture and releases it.
 */
#include "ui/framework/anim/UIBlurredBackground.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/graphics/RawImage.h"

using engine::RenderTextures;

engine::RawImage* UIBlurredBackground::Raw() {
  engine::RawImage* raw = GetComponent<engine::RawImage>();
  if (raw == nullptr) raw = gameObject()->AddComponent<engine::RawImage>();
  return raw;
}

void UIBlurredBackground::SnapScreen() {
  const engine::Screen& screen = engine().screen();
  const int w = screen.width / 2;
  const int h = screen.height / 2;
  auto current = RenderTextures::GetTemporary(w, h, 24);
  RenderTextures::RenderCamera(engine::Camera::main(engine()), current);
  // Drawn after the camera into the same texture, so it lands over the world.
  if (const engine::GameObject* branch = shown_interface.get()) RenderTextures::RenderInterface(*branch, current);
  for (int i = 0; i < 2; ++i) {
    // The first round passes 1 and -1, the second 2 and -2.
    const Vector4f parameter{1.0f + static_cast<float>(i), -1.0f - static_cast<float>(i), 0.0f, 0.0f};
    auto next = RenderTextures::GetTemporary(w, h, 0);
    RenderTextures::BlitPass(current, next, material.get(), kBlurPassA, parameter);
    // Each temporary goes back once its picture has been passed on, so at most two are held at a
    // time.
    RenderTextures::ReleaseTemporary(current);
    current = RenderTextures::GetTemporary(w, h, 0);
    RenderTextures::BlitPass(next, current, material.get(), kBlurPassB, parameter);
    RenderTextures::ReleaseTemporary(next);
  }
  if (screen_texture == nullptr || !screen_texture->alive()) screen_texture = RenderTextures::Create(w, h, 0);
  RenderTextures::BlitPass(current, screen_texture, nullptr, -1);
  RenderTextures::ReleaseTemporary(current);
  engine::RawImage* raw = Raw();
  raw->set_enabled(true);
  raw->set_texture(screen_texture);
  raw->set_color({kDim, kDim, kDim, kDim});
}

void UIBlurredBackground::OnDisable() {
  if (_dont_disable) return;
  // Looked up directly, since Raw would add an image just to clear it.
  if (engine::RawImage* raw = GetComponent<engine::RawImage>()) raw->set_texture(nullptr);
  // The texture being drawn into is kept for the next snapshot.
  if (screen_texture != nullptr && screen_texture.get() != RenderTextures::active()) {
    RenderTextures::Release(screen_texture);
    screen_texture = nullptr;
  }
}

// Full white replaces the 0.6 dim until the next snapshot sets it again.
void UIBlurredBackground::RefreshColor() { Raw()->set_color({1.0f, 1.0f, 1.0f, 1.0f}); }
