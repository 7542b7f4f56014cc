// The holder's cut: which mask it follows, the clip rectangle or mask
// texture it hands to the model's renderers, and the tracking of a mask
// that moves.

#include <array>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/preview/UIHero_Skin_Item.h"

// The image's shape wins over the rectangle: it is the finer cut.
void HeroSkin_Pivot::SetupMask() {
  if (img_mask != nullptr) {
    _mask_type = MASKTYPE::Texture;
    _current_mask = img_mask->gameObject()->GetComponent<engine::RectTransform>();
  } else if (rt_mask != nullptr) {
    _mask_type = MASKTYPE::RectMask2D;
    _current_mask = rt_mask;
  } else {
    _mask_type = MASKTYPE::None;
    _current_mask = nullptr;
  }
  // Noting the start position keeps LateUpdate from repeating the refresh until the mask has
  // moved.
  if (_current_mask != nullptr) _prev_position = _current_mask->transform().position();
  RefreshMask();
}

// Rebuilds the cut for the current _mask_type. It starts from the whole screen, and only a
// rectangle mask narrows that. Each case drops the old mask texture first, so none is left over
// from an earlier mask.
void HeroSkin_Pivot::RefreshMask() {
  const engine::Screen& screen = engine().screen();
  _clip_rect = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  switch (_mask_type) {
    case MASKTYPE::None:
      DestroyMaskTexture();
      break;
    case MASKTYPE::RectMask2D: {
      DestroyMaskTexture();
      if (_current_mask == nullptr) break;
      const std::array<Vector3f, 4> corners = _current_mask->GetWorldCorners();
      // The mask's screen points: its canvas's camera (none on an overlay).
      const engine::Camera* camera = engine::Canvas::CameraFor(*_current_mask->gameObject(), engine::Camera::main());
      const auto shown = [camera](Vector3f world) { return camera != nullptr ? camera->WorldToScreenPoint(world) : world; };
      const Vector3f low = shown(corners[0]), high = shown(corners[2]);
      // The rectangle holds two corner points, not a size: corners at (100, 50) and (300, 250)
      // give {100, 50, 300, 250}.
      _clip_rect = {low.x, low.y, high.x, high.y};
      break;
    }
    case MASKTYPE::Texture:
      DestroyMaskTexture();
      // Without the root no texture is made; the clip stays at the whole screen and
      // UpdateMaterials uses plain white.
      if (HeroSkin_Root* root = HeroSkin_Root::instance(); root != nullptr && img_mask != nullptr) {
        _mask_texture = root->MakeMaskTexture(*img_mask);
      }
      break;
  }
  UpdateMaterials();
}

// Every renderer of the model gets the cut through the shared block,
// keeping what else its own block held.
void HeroSkin_Pivot::UpdateMaterials() {
  UIHero_Skin_Item* item = _current_skin_item.get();
  // The renderers are gathered once per model. ResetModel empties both lists, which is what makes
  // the next model's renderers get collected.
  if (item != nullptr && _list_s_mesh_renderer.empty() && _list_mesh_renderer.empty()) {
    item->gameObject()->GetComponentsInChildren(_list_s_mesh_renderer, true);
    item->gameObject()->GetComponentsInChildren(_list_mesh_renderer, true);
  }
  engine::MaterialPropertyBlock& block = block_cache();
  // A texture is set even when there is no mask, so a renderer's block does not keep pointing at
  // one already released.
  const engine::Texture* mask = _mask_texture != nullptr ? _mask_texture.get() : engine::Texture2D::white();
  const auto apply = [&](engine::Renderer& renderer) {
    // The block is shared, so it is cleared before each renderer; otherwise values of the previous
    // one could be carried over.
    block.Clear();
    renderer.GetPropertyBlock(block);
    block.SetVector(ClipRectId(), _clip_rect);
    block.SetTexture(MaskTexId(), mask);
    renderer.SetPropertyBlock(block);
  };
  for (engine::SkinnedMeshRenderer* renderer : _list_s_mesh_renderer) apply(*renderer);
  for (engine::MeshRenderer* renderer : _list_mesh_renderer) apply(*renderer);
}

// Follows the mask by its position alone. A mask that changes only its size needs a call to
// RefreshMask.
void HeroSkin_Pivot::LateUpdate() {
  if (_mask_type == MASKTYPE::None || _current_mask == nullptr) return;
  const Vector3f at = _current_mask->transform().position();
  if (at == _prev_position) return;
  _prev_position = at;
  ++mask_refreshes_;
  RefreshMask();
}

void HeroSkin_Pivot::DestroyMaskTexture() {
  if (_mask_texture == nullptr) return;
  // A texture that is the active render target is not released here; the holder only lets go of
  // its reference.
  if (engine::RenderTextures::active() != _mask_texture.get()) {
    if (_mask_texture->temporary()) {
      engine::RenderTextures::ReleaseTemporary(_mask_texture);
    } else {
      engine::RenderTextures::Release(_mask_texture);
    }
  }
  _mask_texture = nullptr;
}

// Parks the holder under the root and takes the cut off, but keeps the model. UpdateMaterials has
// to come last: it copies the reset rectangle and the dropped mask to the renderers, which would
// otherwise keep the old ones.
void HeroSkin_Pivot::Hide() {
  if (HeroSkin_Root* root = HeroSkin_Root::instance()) transform().SetParent(&root->transform());
  transform().SetRotationZ(0.0f);
  _rotation = {};
  gameObject()->SetActive(false);
  DestroyMaskTexture();
  const engine::Screen& screen = engine().screen();
  _clip_rect = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  UpdateMaterials();
}
