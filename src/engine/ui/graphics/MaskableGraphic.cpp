#include "engine/ui/graphics/MaskableGraphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const VertexHelper& MaskableGraphic::Rebuild() {
  // Cleared before the callback, so a callback that marks the vertices dirty again gets another
  // rebuild at the next late update.
  vertices_dirty_ = false;
  ++rebuild_count_;
  OnPopulateMesh(mesh_);
  return mesh_;
}

void MaskableGraphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const RectTransform* rt = GetComponent<RectTransform>();
  const Rect r = rt != nullptr ? rt->rect() : Rect{};
  const Color32 c = Color32::FromColor(color());
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  vh.AddVert({{x0, y0, 0}, c, {0, 0}});
  vh.AddVert({{x0, y1, 0}, c, {0, 1}});
  vh.AddVert({{x1, y1, 0}, c, {1, 1}});
  vh.AddVert({{x1, y0, 0}, c, {1, 0}});
  // The corners run clockwise from the lower left, and both triangles keep that winding along
  // their shared diagonal.
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
