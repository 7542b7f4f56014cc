#pragma once
// The card icon that follows the finger while a card is dragged over the
// card hand (over the field the placement preview shows instead).

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

class MatchCard;

namespace engine {
class Image;
}

class UICardDrag : public engine::Component {
 public:
  // Set in the scene.
  engine::Image* icon = nullptr;
  engine::Image* frame = nullptr;

  void Setup(MatchCard& card);
  void ShowFrame(bool show);
  // Places the icon at the screen point, in its parent rectangle's space.
  void UpdatePosition(Vector2f sc_pos);
  MatchCard* card() const { return _card; }

 private:
  MatchCard* _card = nullptr;
};
