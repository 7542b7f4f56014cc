/*
 * Tracks render textures as plain state: which are alive, which show the screen, and what was
 * copied or rendered. Rendering a camera or interface branch marks its target, and copies pass
 * those marks on. The counters and the record sit in one shared state.
 */
#include "engine/rendering/RenderTexture.h"

#include "engine/scene/GameObject.h"

namespace engine {

RenderTextures::State& RenderTextures::state() {
  static State s;
  return s;
}

std::shared_ptr<RenderTexture> RenderTextures::Create(int width, int height, int depth) {
  return std::make_shared<RenderTexture>(width, height, depth, false);
}

std::shared_ptr<RenderTexture> RenderTextures::GetTemporary(int width, int height, int depth) {
  ++state().live_temporaries;
  return std::make_shared<RenderTexture>(width, height, depth, true);
}

void RenderTextures::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  // A second hand-back stops here, so the live count drops once per temporary.
  if (texture == nullptr || !texture->temporary_ || !texture->alive_) return;
  texture->alive_ = false;
  --state().live_temporaries;
}

void RenderTextures::Release(const std::shared_ptr<RenderTexture>& texture) {
  if (texture != nullptr) texture->alive_ = false;
}

void RenderTextures::BlitPass(const std::shared_ptr<RenderTexture>& source,
                              const std::shared_ptr<RenderTexture>& target, const Material* material, int pass,
                              Vector4f parameter) {
  (void)material;
  // Copying a texture onto itself keeps its marks; copying from null clears both on the target.
  if (target != nullptr && target != source) {
    target->shows_screen_ = source != nullptr && source->shows_screen_;
    target->shown_interface_ = source != nullptr ? source->shown_interface_ : Ref<const GameObject>();
  }
  // Without a material the pass number is ignored and -1 is recorded.
  state().blits.push_back({source.get(), target.get(), material != nullptr ? pass : -1, parameter});
}

void RenderTextures::RenderCamera(const Camera* camera, const std::shared_ptr<RenderTexture>& target) {
  // Without a camera the screen is all interface, and a snapshot of it is
  // still a picture of the screen.
  if (target != nullptr) target->shows_screen_ = true;
  if (camera == nullptr) return;
  const RenderTexture* previous = state().active;
  state().active = target.get();
  ++state().camera_renders;
  state().active = previous;
}

void RenderTextures::RenderInterface(const GameObject& root, const std::shared_ptr<RenderTexture>& target) {
  if (target == nullptr) return;
  target->shows_screen_ = true;
  // Kept as a reference to the branch, so a later render into the same target replaces it.
  target->shown_interface_ = &root;
}

// Resets the blits and the camera count only; live temporaries and the active texture carry on.
void RenderTextures::ClearRecord() {
  state().blits.clear();
  state().camera_renders = 0;
}

}  // namespace engine
