#pragma once
// The highlight on the selected entry of a hero list. Set up on an entry it
// moves there at once, then follows it each frame (an entry of a scrolling
// list moves); when the entry goes away it stays where it last was.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}  // namespace engine

class UISelectedHeroEffect : public engine::Component {
 public:
  void Setup(engine::Transform& item);
  void Update() override;
  // The entry followed, or nullptr (none set, or gone).
  engine::Transform* target() const { return _target.get(); }

 private:
  engine::Ref<engine::Transform> _target;
};
