#pragma once
// An interface graphic that builds its own mesh. Marking its vertices dirty
// asks for a rebuild; the rebuild runs the mesh callback (`OnPopulateMesh`)
// into the graphic's mesh, as the canvas does before drawing. Headless,
// nothing is drawn: the late update rebuilds a dirty graphic and the mesh is
// kept for the code and tests that read it.

#include "engine/rendering/Texture.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace engine {

class RectTransform;

class MaskableGraphic : public Graphic {
 public:
  // The texture the mesh is drawn with; none by default.
  virtual const Texture* mainTexture() const { return nullptr; }

  void SetVerticesDirty() { vertices_dirty_ = true; }
  void SetAllDirty() { SetVerticesDirty(); }
  bool verticesDirty() const { return vertices_dirty_; }

  // Runs the mesh callback now and clears the dirty mark.
  const VertexHelper& Rebuild();
  const VertexHelper& mesh() const { return mesh_; }
  int rebuild_count() const { return rebuild_count_; }

  bool useLegacyMeshGeneration() const { return use_legacy_mesh_generation_; }

  void LateUpdate() override {
    if (vertices_dirty_) Rebuild();
  }

 protected:
  // The default mesh: the rectangle of the graphic (its RectTransform's, or
  // an empty one without) as two triangles in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  void set_useLegacyMeshGeneration(bool v) { use_legacy_mesh_generation_ = v; }

 private:
  VertexHelper mesh_;
  bool vertices_dirty_ = true;
  bool use_legacy_mesh_generation_ = true;
  int rebuild_count_ = 0;
};

}  // namespace engine
