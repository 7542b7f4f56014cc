#pragma once
// Render textures held headless: a size, a depth buffer and whether the
// texture still exists. Temporary ones come from a shared pool and must be
// handed back; copies between them (`Blit`, through a material pass with
// its parameter vector) and camera renders are recorded, for tests and
// tools to read back. No pixels exist. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/Texture.h"
#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class Camera;
class GameObject;
class Material;

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depth, bool temporary)
      : Texture("RenderTexture"), width_(width), height_(height), depth_(depth), temporary_(temporary) {}
  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depth_; }
  bool temporary() const { return temporary_; }
  // False once released (a kept one) or handed back (a temporary one).
  bool alive() const { return alive_; }
  // Holds a picture of the screen: a camera was rendered into it, or it was
  // copied from one that holds one (a blurred snapshot). Drawing shows it
  // as the frame under it, blurred.
  bool showsScreen() const { return shows_screen_; }
  // The interface branch drawn into the picture besides the camera's view
  // (a diorama laid out on the interface), or null; drawing shows it under
  // the blur as it stands now.
  const GameObject* shownInterface() const { return shown_interface_.get(); }

 private:
  friend class RenderTextures;
  int width_;
  int height_;
  int depth_;
  bool temporary_;
  bool alive_ = true;
  bool shows_screen_ = false;
  Ref<const GameObject> shown_interface_;
};

class RenderTextures {
 public:
  struct Blit {
    const RenderTexture* source = nullptr;
    const RenderTexture* target = nullptr;
    int pass = -1;  // -1: a plain copy
    Vector4f parameter{};
  };

  static std::shared_ptr<RenderTexture> Create(int width, int height, int depth);
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  // Releases a kept texture (it no longer exists).
  static void Release(const std::shared_ptr<RenderTexture>& texture);
  static void BlitPass(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& target,
                       const Material* material, int pass, Vector4f parameter = {});
  // Renders the camera into target, then restores its own target.
  static void RenderCamera(const Camera* camera, const std::shared_ptr<RenderTexture>& target);
  // Renders the interface branch under `root` into target too (it then
  // holds a picture of the screen with that branch in it).
  static void RenderInterface(const GameObject& root, const std::shared_ptr<RenderTexture>& target);

  // The texture being drawn into right now (none outside a render).
  static const RenderTexture* active() { return state().active; }
  static void SetActive(const RenderTexture* texture) { state().active = texture; }
  static int liveTemporaries() { return state().live_temporaries; }
  static const std::vector<Blit>& blits() { return state().blits; }
  static int cameraRenders() { return state().camera_renders; }
  static void ClearRecord();

 private:
  struct State {
    const RenderTexture* active = nullptr;
    int live_temporaries = 0;
    int camera_renders = 0;
    std::vector<Blit> blits;
  };
  static State& state();
};

}  // namespace engine
