/*
 * Hands the current fog build's vertex and index lists to the interface mesh.
 */
#include "ui/battle/fog/FogRenderer.h"

#include "engine/rendering/Texture2D.h"
#include "match/session/MatchManager.h"

const engine::Texture* FogRenderer::mainTexture() const { return engine::Texture2D::white(); }

void FogRenderer::OnPopulateMesh(engine::VertexHelper& vh) {
  if (_verts == nullptr) {
    // Before the first setData the graphic draws the base class's mesh.
    MaskableGraphic::OnPopulateMesh(vh);
    return;
  }
  // Cleared before the checks, so an early return leaves nothing drawn.
  vh.Clear();
  const MatchManager* match = MatchManager::instance();
  if (match != nullptr && !match->render_fog()) return;
  if (_verts->empty() || _indices == nullptr) return;
  vh.AddUIVertexStream(*_verts, *_indices);
}
