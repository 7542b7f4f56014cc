/*
 * Ties an effect's material to its time enabled and passes a camera's images to the effects on its
 * object. The capability flag is shared by all effects and read when one starts.
 */
#include "engine/rendering/ScreenEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"

namespace engine {
namespace {

bool& Supported() {
  static bool supported = true;
  return supported;
}

}  // namespace

// Defined here because destroying the material needs its full type, which the header only
// declares.
ScreenEffect::~ScreenEffect() = default;

bool ScreenEffect::supported() { return Supported(); }
void ScreenEffect::set_supported(bool supported) { Supported() = supported; }

void ScreenEffect::Start() {
  if (!supported() || shader == nullptr) set_enabled(false);
}

void ScreenEffect::OnDisable() { material_.reset(); }

Material* ScreenEffect::material() {
  if (material_ == nullptr && shader != nullptr) material_ = std::make_unique<Material>(shader->name());
  return material_.get();
}

void ScreenEffect::RenderCamera(const Camera& camera, const std::shared_ptr<RenderTexture>& source,
                                const std::shared_ptr<RenderTexture>& destination) {
  for (ScreenEffect* effect : camera.gameObject()->GetComponents<ScreenEffect>()) {
    // Checked just before each call, so an effect switched off by an earlier one is passed over.
    if (effect->isActiveAndEnabled()) effect->OnRenderImage(source, destination);
  }
}

}  // namespace engine
