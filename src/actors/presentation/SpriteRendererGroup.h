#pragma once
// The colour group of sprite renderers: the object's own renderer's colour
// passes on to every sprite renderer below it, only when it changed.
// OnWillRenderObject runs before the object is drawn (see GraphicGroup.h).

#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "engine/rendering/WillRenderObject.h"

namespace engine {
class SpriteRenderer;
}

namespace Graphic {

class SpriteRendererGroup : public engine::Component, public engine::WillRenderObject {
 public:
  void Awake() override;
  void OnWillRenderObject() override;

 private:
  engine::Color _last_color{1.0f, 1.0f, 1.0f, 1.0f};
  engine::SpriteRenderer* _sr = nullptr;
  std::vector<engine::SpriteRenderer*> _sr_list;
};

}  // namespace Graphic
