#pragma once
// The fog overlay over the battlefield: an interface graphic whose mesh is
// the vertex and index lists of the last completed fog build. The lists
// belong to the fog view (one of its two buffers); the graphic only reads
// them, and draws nothing while fog drawing is off.

#include <vector>

#include "engine/ui/graphics/MaskableGraphic.h"

class FogRenderer : public engine::MaskableGraphic {
 public:
  FogRenderer() { set_useLegacyMeshGeneration(false); }

  void setData(const std::vector<engine::UIVertex>* verts, const std::vector<int>* indices) {
    _verts = verts;
    _indices = indices;
    SetAllDirty();
  }
  const engine::Texture* mainTexture() const override;
  const std::vector<engine::UIVertex>* verts() const { return _verts; }

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  const std::vector<engine::UIVertex>* _verts = nullptr;
  const std::vector<int>* _indices = nullptr;
};
