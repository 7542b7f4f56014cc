#pragma once
// A full-screen effect on a camera's object: while enabled it is handed each
// rendered image of the camera with the image to draw into. The headless
// build renders nothing; `RenderCamera` hands over images so that the passes
// an effect draws are recorded (`RenderTextures::blits`).
//
// When it starts, an effect switches itself off when the device supports no
// screen effects or its shader is missing. Its material is made from the
// shader on first use and dropped when the effect is switched off.

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Material;
class RenderTexture;
class Shader;

class ScreenEffect : public Component {
 public:
  const Shader* shader = nullptr;

  ~ScreenEffect() override;
  void Start() override;
  void OnDisable() override;

  // Null without a shader.
  Material* material();
  // The material as it stands, none made (drawing reads the filter's inputs).
  const Material* currentMaterial() const { return material_.get(); }

  virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                             const std::shared_ptr<RenderTexture>& destination) = 0;

  // Hands the image to every enabled effect on the camera's object in turn.
  static void RenderCamera(const Camera& camera, const std::shared_ptr<RenderTexture>& source,
                           const std::shared_ptr<RenderTexture>& destination);

  // Device capability, true unless a test or a platform says otherwise.
  static bool supported();
  static void set_supported(bool supported);

 private:
  std::unique_ptr<Material> material_;
};

// The platform's camera motion blur: only switched on and off here.
class MotionBlur : public Component {};

}  // namespace engine
