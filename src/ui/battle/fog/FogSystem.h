#pragma once
// The fog-of-war view of the battlefield: the local player's fog as a mask
// texture (one texel per view cell, alpha 255 seen, 0 fogged, soft at the
// border) that fog-aware materials sample, and a half-transparent overlay
// mesh drawn by `FogRenderer`. Both come from the build job, run on worker 1
// whenever the match fog has a new revision and no build is running; the
// completion uploads the texels and hands the graphic the buffer just filled
// while the next build fills the other.
//
// The view only reads the match and writes render state: nothing it
// computes reaches the simulation.
//
// The battlefield calls `Init` when it is reset, which happens before the
// match has set up its territory grid and fog; the view grid, the job and
// the texture are therefore taken at the first fog notice after `Init` (the
// one that ends the match start), when the grid is the match's own.

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "engine/rendering/RenderIds.h"
#include "engine/scene/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/graphics/UIVertex.h"
#include "ui/battle/fog/FogRendererData.h"
#include "foundation/maths/FloatVector.h"

class FogRenderer;
class MatchFog;

namespace engine {
class RectTransform;
}

// The material list loaded from the shared assets.
struct FogTargetMaterials {
  std::vector<std::shared_ptr<engine::Material>> materials;
};

// The margins of the view grid around the match grid, in cells.
struct FogBorder {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
};

class FogSystem : public engine::Component {
 public:
  // The shader properties of the mask and of its screen transform (the ids
  // the shared constants hold once set up).
  static constexpr int32_t kFogMaskId = engine::RenderIds::PropertyToID("_FogMask");
  static constexpr int32_t kFogTransId = engine::RenderIds::PropertyToID("_FogTrans");

  FogSystem();
  ~FogSystem() override;

  static FogSystem* instance() { return _instance; }
  static bool is_available() { return _is_available; }

  void Awake() override;
  void OnDestroy() override;

  virtual void Init();
  virtual void Clear();
  // After every rebuild of the match fog (and once at match start).
  void OnMatchFogUpdated();
  void UpdateFogTextureTrans();
  // Puts an effect's particle, sprite and trail renderers under the fog.
  virtual void applyFogForEffect(engine::Transform& effect) { applyFog(effect); }

  FogRendererData& fog_renderer_data() { return *_fog_renderer_data; }
  const engine::Texture2D* fog_texture() const { return _fog_texture.get(); }
  bool fog_updating() const { return _fog_updating; }
  int offset_x() const { return _offset_x; }
  int offset_y() const { return _offset_y; }
  Vector4f fog_texture_trans() const { return _fog_texture_trans; }
  // The copy made for a material, or none.
  std::shared_ptr<engine::Material> CachedCopyOf(const engine::Material* source) const;

  // The margins for a field rectangle inside a screen rectangle, cells of
  // gx × gy (step of the set-up, public for tests).
  static FogBorder calcBorder(const engine::RectTransform& field, const engine::RectTransform* screen, float gx,
                              float gy, bool large_map);

  // Set in the scene.
  FogRenderer* fog_renderer = nullptr;
  std::shared_ptr<engine::Material> actor_material;
  std::vector<std::shared_ptr<engine::Material>> fog_target_materials;
  std::shared_ptr<engine::Material> back_material;
  engine::Color fog_color{};
  engine::Color fog_color_thick{};

 protected:
  // The shared-asset source of the material list; none until the asset
  // bundles provide it.
  virtual const FogTargetMaterials* LoadFogTargetMaterials() { return nullptr; }

 private:
  bool SetupGrid();
  void InitFogTexture();
  void TryToUpdateFog();
  void OnCompleteFogRendererData(bool result);
  void applyFog(engine::Transform& root);
  std::shared_ptr<engine::Material> prepareFogMaterial(const std::shared_ptr<engine::Material>& m);
  bool setupFogShader(engine::Material& m) const;
  void applyFogTextureNTrans(engine::Material& m) const;
  // Every material set in the scene or loaded that takes the mask.
  template <typename F>
  void ForEachTargetMaterial(F&& f);
  void SetMask(const engine::Texture* mask, bool with_back);

  static inline FogSystem* _instance = nullptr;
  static inline bool _is_available = false;

  std::shared_ptr<engine::Texture2D> _fog_texture;
  bool _fog_updating = false;
  const FogTargetMaterials* _asset_bundle_fog_target_materials = nullptr;
  const MatchFog* _match_fog = nullptr;
  std::unique_ptr<FogRendererData> _fog_renderer_data;
  std::array<std::vector<engine::UIVertex>, 2> _mesh_verts;
  std::array<std::vector<int>, 2> _mesh_indices;
  int _cur_buffer_index = 0;
  int _offset_x = 0;
  int _offset_y = 0;
  int _fog_revision = -1;
  bool _grid_pending = false;
  Vector4f _fog_texture_trans{};
  const engine::Shader* _fog_shader_particle_blend = nullptr;
  const engine::Shader* _fog_shader_particle_addictive = nullptr;
  const engine::Shader* _fog_shader_sprite_blend = nullptr;
  const engine::Shader* _fog_shader_sprite_additive = nullptr;
  const engine::Shader* _fog_shader_particle_multipy = nullptr;
  std::map<const engine::Material*, std::shared_ptr<engine::Material>> _fog_material_cache;
  std::set<int> _fog_material_id_map;
  std::vector<std::shared_ptr<engine::Material>> _fog_material_sources;
};
