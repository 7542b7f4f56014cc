/*
 * Puts the fog of war on screen: sizes a view grid around the match field, starts the background
 * builds and shows each good result as a mesh and a mask texture. Init only prepares and leaves
 * the grid pending; the first OnMatchFogUpdated that finds the match fog set up creates grid and
 * texture. After that a changed revision starts a build unless one is running, and the completion
 * callback hands over mesh and texels. Target materials and cached effect copies share one mask
 * and one transform, pushed to them again when the grid is set up.
 */
#include "ui/battle/fog/FogSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "field/Field.h"
#include "field/FieldBackground.h"
#include "ui/battle/fog/FogRenderer.h"
#include "match/territory/DominationData.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"

namespace {

// Margins of a large map left and right, whatever the screen.
constexpr int kLargeMapSideBorder = 5;
constexpr int kBorderPadding = 2;

// Without a field background to ask, the match's field index decides: indices from
// kFirstLargeMapId upwards count as large.
bool IsLargeMapNow(const MatchManager& match) {
  const Field* field = Field::instance();
  if (field != nullptr && field->field_background != nullptr) return field->field_background->IsLargeMap();
  return match.field_index() >= FieldBackground::kFirstLargeMapId;
}

}  // namespace

FogSystem::FogSystem() : _fog_renderer_data(std::make_unique<FogRendererData>()) {}

FogSystem::~FogSystem() {
  // A build still posted owns the job until its completion.
  if (_fog_renderer_data->AbandonToPendingBuild()) (void)_fog_renderer_data.release();
  // Cleared only while it still points here, so a newer system that has already taken over stays
  // registered.
  if (_instance == this) _instance = nullptr;
}

void FogSystem::Awake() { _instance = this; }

void FogSystem::OnDestroy() {
  // Copies made here may outlive the view in effects' renderers.
  for (auto& [source, copy] : _fog_material_cache) copy->SetTexture(kFogMaskId, nullptr);
  // Released after the loop above, because the copies were given the texture's raw pointer and do
  // not keep it alive.
  _fog_texture.reset();
  if (_instance == this) _instance = nullptr;
}

void FogSystem::Init() {
  _instance = this;
  // The battlefield reset runs just before the match sets up its territory
  // grid and fog anew, whose arrays a build in flight still reads.
  _fog_renderer_data->WaitForBuild();
  if (_asset_bundle_fog_target_materials == nullptr) _asset_bundle_fog_target_materials = LoadFogTargetMaterials();
  const MatchManager* match = MatchManager::instance();
  _match_fog = match != nullptr ? &match->match_fog() : nullptr;
  // The grid is the match's only once its start has set it up.
  _grid_pending = true;
  // Forgets the last drawn revision, so a new match that happens to reach the same number still
  // gets its first build.
  _fog_revision = -1;
  // Each shader is looked up until found, then kept. While one is null, setupFogShader passes over
  // it and the material keeps its own shader.
  if (_fog_shader_particle_blend == nullptr) _fog_shader_particle_blend = engine::Shader::Find("RTS/ParticleWithFog");
  if (_fog_shader_particle_addictive == nullptr) {
    _fog_shader_particle_addictive = engine::Shader::Find("RTS/ParticleAddictiveWithFog");
  }
  if (_fog_shader_sprite_blend == nullptr) _fog_shader_sprite_blend = engine::Shader::Find("RTS/SpriteWithFog");
  if (_fog_shader_sprite_additive == nullptr) {
    _fog_shader_sprite_additive = engine::Shader::Find("RTS/SpriteAddictiveWithFog");
  }
  if (_fog_shader_particle_multipy == nullptr) {
    _fog_shader_particle_multipy = engine::Shader::Find("RTS/ParticleMultiplyWithFog");
  }
  gameObject()->SetActive(true);
  _is_available = true;
}

// Counts the cells needed on each side for the view to reach from the field's edge to the
// screen's. The screen corners are first brought into the field's local space, so the distances
// share a unit with gx and gy. With the field's left edge at -300, the screen's at -360 and gx 25,
// 60 / 25 = 2.4 rounds up to 3, and the padding makes 5. Without a screen both rectangles coincide
// and only the padding remains.
FogBorder FogSystem::calcBorder(const engine::RectTransform& field, const engine::RectTransform* screen, float gx,
                                float gy, bool large_map) {
  const auto f = field.GetLocalCorners();
  std::array<Vector3f, 4> s = f;
  if (screen != nullptr) {
    const auto world = screen->GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) s[i] = field.transform().InverseTransformPoint(world[i]);
  }
  auto cells = [](float d, float g) { return g > 0.0f ? static_cast<int>(std::ceil(d / g)) : 0; };
  FogBorder b;
  b.left = cells(f[0].x - s[0].x, gx);
  b.right = cells(s[2].x - f[2].x, gx);
  b.bottom = cells(f[0].y - s[0].y, gy);
  b.top = cells(s[2].y - f[2].y, gy);
  // Replaces the measured sides before the padding is added, so a large map gets 5 + 2 = 7 columns
  // left and right.
  if (large_map) b.left = b.right = kLargeMapSideBorder;
  b.left += kBorderPadding;
  b.bottom += kBorderPadding;
  b.right += kBorderPadding;
  b.top += kBorderPadding;
  engine::Log("border {0},{1},{2},{3}", b.left, b.bottom, b.right, b.top);
  return b;
}

// Returns false while the match fog is not ready; _grid_pending then stays set and the next fog
// update tries again.
bool FogSystem::SetupGrid() {
  const MatchManager* match = MatchManager::instance();
  const Field* field = Field::instance();
  if (match == nullptr || _match_fog == nullptr || !_match_fog->is_init()) return false;
  const DominationData& d = match->domination();
  const float gx = static_cast<float>(d.size().x), gy = static_cast<float>(d.size().y);
  engine::RectTransform* field_rt = field != nullptr ? Field::rt() : nullptr;
  FogBorder border{kBorderPadding, kBorderPadding, kBorderPadding, kBorderPadding};
  if (field_rt != nullptr) {
    border = calcBorder(*field_rt, field_rt->parentRect(), gx, gy, IsLargeMapNow(*match));
    engine::RectTransform* own = GetComponent<engine::RectTransform>();
    if (own == nullptr) own = gameObject()->AddComponent<engine::RectTransform>();
    const Vector2f at = field_rt->anchoredPosition();
    // Keeps the view a whole number of cells from the field vertically, so the cell rows stay
    // aligned: with at.y 70 and gy 25 this gives 20 - 25 = -5, three cells below 70.
    own->SetAnchoredPosition({at.x, gy > 0.0f ? std::fmod(at.y, gy) - gy : at.y});
    own->SetSize(field_rt->size() + Vector2f{gx * static_cast<float>(border.left + border.right),
                                             gy * static_cast<float>(border.bottom + border.top)});
  }
  // The job first: it waits for a build still running into the buffers.
  _fog_renderer_data->Init(border.left, border.bottom, d.count_x() + border.left + border.right,
                           d.count_y() + border.bottom + border.top, *_match_fog,
                           [this](bool result) { OnCompleteFogRendererData(result); });
  _offset_x = border.left;
  _offset_y = border.bottom;
  for (auto& list : _mesh_verts) list.clear();
  for (auto& list : _mesh_indices) list.clear();
  _cur_buffer_index = 0;
  // Needs the job's new texture size and this object's new rectangle, so it follows both.
  InitFogTexture();
  _grid_pending = false;
  return true;
}

void FogSystem::InitFogTexture() {
  const FogRendererData& job = *_fog_renderer_data;
  engine::Log("init fog texture : {0} x {1}", job.texture_size_x(), job.texture_size_y());
  _fog_texture = std::make_shared<engine::Texture2D>(job.texture_size_x(), job.texture_size_y(), false);
  _fog_texture->set_wrapMode(engine::Texture2D::WrapMode::Clamp);
  // The grid comes after Init: a Clear in between keeps its white masks.
  if (_is_available) SetMask(_fog_texture.get(), false);
  UpdateFogTextureTrans();
}

// Computes offset (x, y) and scale (z, w) that take a screen coordinate running from -1 to 1 to
// mask coordinates, 0 at the view's lower left corner and u, v at its far edges. For a 1000 pixel
// screen, a view from pixel 250 to 750 and u = 1, scale is 1 and offset 0.5: pixel 250 is -0.5 and
// maps to 0, pixel 750 is 0.5 and maps to 1. If the camera cannot map or the view has no extent,
// the previous transform is sent again.
void FogSystem::UpdateFogTextureTrans() {
  const float u = _fog_renderer_data->texture_uv_width(), v = _fog_renderer_data->texture_uv_height();
  const engine::Camera* camera = engine::Camera::main();
  const engine::RectTransform* own = GetComponent<engine::RectTransform>();
  if (camera != nullptr && camera->CanMapScreen() && own != nullptr) {
    const auto corners = own->GetWorldCorners();
    const Vector3f c0 = camera->WorldToScreenPoint(corners[0]);
    const Vector3f c1 = camera->WorldToScreenPoint(corners[1]);
    const Vector3f c3 = camera->WorldToScreenPoint(corners[3]);
    const float w = c3.x - c0.x, h = c1.y - c0.y;
    if (w != 0.0f && h != 0.0f) {
      const float sw = static_cast<float>(camera->pixelWidth()), sh = static_cast<float>(camera->pixelHeight());
      const float sx = u * (sw / w) * 0.5f, sy = v * (sh / h) * 0.5f;
      _fog_texture_trans = {sx - (c0.x / w) * u, sy - (c0.y / h) * v, sx, sy};
    }
  }
  ForEachTargetMaterial([this](engine::Material& m) { m.SetVector(kFogTransId, _fog_texture_trans); });
  if (back_material != nullptr) back_material->SetVector(kFogTransId, _fog_texture_trans);
  // Effects share these copies, so updating them here also brings a newly created mask to effects
  // already on screen.
  for (auto& [source, copy] : _fog_material_cache) applyFogTextureNTrans(*copy);
}

void FogSystem::OnMatchFogUpdated() {
  if (_match_fog == nullptr) return;
  if (_grid_pending && !SetupGrid()) return;
  if (_match_fog->revision == _fog_revision) return;
  _fog_revision = _match_fog->revision;
  TryToUpdateFog();
}

void FogSystem::TryToUpdateFog() {
  // A revision that comes during a build is skipped; the next rebuild of the
  // match fog brings a newer one.
  if (_fog_updating) return;
  // Set before Start, which runs the build at once when there is no job service; set afterwards,
  // it could overwrite the completion's reset and block later builds.
  _fog_updating = true;
  _cur_buffer_index = 1 - _cur_buffer_index;
  const size_t b = static_cast<size_t>(_cur_buffer_index);
  _fog_renderer_data->setBuffer(&_mesh_verts[b], &_mesh_indices[b]);
  _fog_renderer_data->Start();
}

void FogSystem::OnCompleteFogRendererData(bool result) {
  // Reset on failure too, or no further build would start.
  _fog_updating = false;
  // A failed build keeps the mesh and texels shown before.
  if (!result) return;
  if (fog_renderer != nullptr) {
    fog_renderer->SetVerticesDirty();
    fog_renderer->setData(_fog_renderer_data->mesh_verts(), _fog_renderer_data->mesh_indices());
  }
  if (_fog_texture != nullptr) {
    _fog_texture->SetPixels32(_fog_renderer_data->pixels());
    _fog_texture->Apply();
  }
}

void FogSystem::Clear() {
  _is_available = false;
  gameObject()->SetActive(false);
  SetMask(engine::Texture2D::white(), true);
}

// A material present in more than one list is visited repeatedly, so f must tolerate that. The
// back material and the cached copies are not included.
template <typename F>
void FogSystem::ForEachTargetMaterial(F&& f) {
  if (actor_material != nullptr) f(*actor_material);
  for (const auto& m : fog_target_materials) {
    if (m != nullptr) f(*m);
  }
  if (_asset_bundle_fog_target_materials != nullptr) {
    for (const auto& m : _asset_bundle_fog_target_materials->materials) {
      if (m != nullptr) f(*m);
    }
  }
}

void FogSystem::SetMask(const engine::Texture* mask, bool with_back) {
  ForEachTargetMaterial([mask](engine::Material& m) { m.SetTexture(kFogMaskId, mask); });
  if (with_back && back_material != nullptr) back_material->SetTexture(kFogMaskId, mask);
}
