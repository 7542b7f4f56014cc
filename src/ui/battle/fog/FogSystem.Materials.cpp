// Fog-aware copies of effect materials: each source material is copied once,
// the copy given the fog-aware form of its shader and the mask and its
// transform, and shared by every later effect.

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/TrailRenderer.h"
#include "ui/battle/fog/FogSystem.h"

void FogSystem::applyFog(engine::Transform& root) {
  engine::GameObject* object = root.gameObject();
  if (object == nullptr) return;
  for (engine::ParticleSystemRenderer* r : object->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
    if (r->material() != nullptr) r->set_material(prepareFogMaterial(r->material()));
    if (r->trailMaterial() != nullptr) r->set_trailMaterial(prepareFogMaterial(r->trailMaterial()));
  }
  for (engine::SpriteRenderer* r : object->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (r->material() != nullptr) r->set_material(prepareFogMaterial(r->material()));
  }
  for (engine::TrailRenderer* r : object->GetComponentsInChildren<engine::TrailRenderer>(true)) {
    if (r->material() != nullptr) r->set_material(prepareFogMaterial(r->material()));
  }
}

std::shared_ptr<engine::Material> FogSystem::prepareFogMaterial(const std::shared_ptr<engine::Material>& m) {
  // A copy made here is never copied again.
  if (_fog_material_id_map.count(m->GetInstanceID()) != 0) {
    applyFogTextureNTrans(*m);
    return m;
  }
  if (auto it = _fog_material_cache.find(m.get()); it != _fog_material_cache.end()) return it->second;
  auto copy = std::make_shared<engine::Material>(*m);
  // A material of no known stock shader keeps its shader but still gets
  // the mask and the transform.
  setupFogShader(*copy);
  applyFogTextureNTrans(*copy);
  // The cache keeps the source alive, so its address names it for as long
  // as the entry lives.
  _fog_material_cache.emplace(m.get(), copy);
  _fog_material_sources.push_back(m);
  _fog_material_id_map.insert(copy->GetInstanceID());
  return copy;
}

bool FogSystem::setupFogShader(engine::Material& m) const {
  const engine::Shader* shader = m.shader();
  const engine::Shader* fog_shaders[] = {_fog_shader_particle_addictive, _fog_shader_particle_blend,
                                         _fog_shader_sprite_blend, _fog_shader_sprite_additive,
                                         _fog_shader_particle_multipy};
  for (const engine::Shader* s : fog_shaders) {
    if (s != nullptr && s == shader) return true;
  }
  // In this order: the first stock name the shader's name contains wins.
  static constexpr std::string_view kStockNames[] = {"Particles/Additive", "Particles/Alpha Blended",
                                                     "Sprites/Default", "RTS/SpriteAddictive", "Particles/Multiply"};
  const std::string& name = m.shader_name();
  for (size_t i = 0; i < std::size(kStockNames); ++i) {
    if (name.find(kStockNames[i]) != std::string::npos && fog_shaders[i] != nullptr) {
      m.set_shader(fog_shaders[i]);
      return true;
    }
  }
  return false;
}

void FogSystem::applyFogTextureNTrans(engine::Material& m) const {
  m.SetTexture(kFogMaskId, _fog_texture.get());
  m.SetVector(kFogTransId, _fog_texture_trans);
}

std::shared_ptr<engine::Material> FogSystem::CachedCopyOf(const engine::Material* source) const {
  auto it = _fog_material_cache.find(source);
  return it != _fog_material_cache.end() ? it->second : nullptr;
}
