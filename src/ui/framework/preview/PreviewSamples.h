#pragma once
// The sample hero previews built by code, for the sample interface root and
// tests: one skin model template per hero (named by its portrait, with its
// eleven placements, its sprite and its "hero_ani" animator), and a preview
// camera rendering into a texture, with its inactive holder template.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class HeroSkin_Root;
class RenderTextureCamera;

namespace PreviewSamples {

// Pixels of the sample preview texture, both sides.
inline constexpr int kTextureSize = 256;

// The sample placements every sample hero's model carries, in UI index order.
struct Placement {
  float x, y, z, scale;
};
const std::vector<Placement>& SamplePlacements();

// A skin model template in the engine's catalogue under `portrait`, showing
// `sprite`; returns the template.
engine::GameObject* RegisterHeroSkinTemplate(engine::Engine& engine, const std::string& portrait,
                                             const std::string& sprite);
// One template per hero of the loaded actor rows (type 3): its basic skin's
// model, "unit_" + its name as the sprite. The count registered.
int RegisterSampleHeroSkins(engine::Engine& engine);

// The sample interface's hero skin models for the skin holders, built on
// first ask: a hero's basic model (its portrait name) or a skin row's
// model, a skinned body showing the portrait with its "hero_ani" animator
// and the sample placements. None for a name no hero or skin has.
engine::GameObject* SampleSkinModel(engine::Engine& engine, std::string_view name);
// Makes the skin holders find those models.
void InstallSampleSkinModels();
// The skin holders' root under the interface root: its hidden mask canvas
// with the image the masks are drawn with. Registered with the screens.
HeroSkin_Root* BuildHeroSkinRoot(engine::GameObject& ui_root);

// The preview camera, a root object until the scene places it.
RenderTextureCamera* BuildPreviewCamera(engine::Engine& engine);

}  // namespace PreviewSamples
