#pragma once
// An icon laid together from several sprites: one recipe per icon index,
// each piece a sprite of the shared list at its own place, turn and size.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

struct UIMultipleIcon {
  std::vector<int> arr_sp_index;
  std::vector<Vector3f> position;
  std::vector<Vector3f> rotation;  // Euler angles; the screen plane turns by z
  std::vector<Vector2f> size;
};

class UIMultipleIconItem : public engine::Component {
 public:
  std::vector<std::string> arr_use_sprite;
  engine::Image* item_source = nullptr;
  std::vector<UIMultipleIcon> arr_icon_info;

  // The pieces of recipe `index`, pooled copies of the template under
  // `parent`, appended to `pieces`; none for an index without a recipe.
  void GetItem(int index, engine::Transform& parent, std::vector<engine::Image*>& pieces) const;
};
