#pragma once
// One icon copied from a start element flying to an end element with three
// tweens (position, scale, size), raising its end event on arrival and
// destroying itself 0.1 s later. Spawned by UIMoveIconRoot; not pooled.

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Easing.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class MoveIcon : public engine::Component {
 public:
  struct EventList {
    std::vector<std::function<void()>> listeners;
    void Invoke() const {
      for (const auto& l : listeners) l();
    }
  };

  engine::Transform* start_ui = nullptr;
  engine::Transform* end_ui = nullptr;
  engine::Image* img_icon = nullptr;
  float duration = 0.3f;
  float startDelay = 0.0f;
  float over_shoot = 0.0f;
  engine::EaseType move_tween_type = engine::EaseType::easeOutBack;
  engine::EaseType size_tween_type = engine::EaseType::easeInBack;
  engine::AnimationCurve animation_curve_for_move;
  engine::AnimationCurve animation_curve_for_size;
  std::optional<EventList> end_event;

  void Setup(engine::Transform* tr_start, engine::Transform* tr_end, std::function<void()> move_complete);
  void StartMove(bool start_ui_hide, bool end_ui_show_complete);

 private:
  struct Look {
    Vector3f scale;
    Vector2f size;
  };
  // The element's scale and size as seen under the icon's parent.
  Look LookUnderIconParent(engine::Transform& element) const;
  void OnMoveEnd(bool end_ui_show_complete);
  engine::Routine Land();
};
