#pragma once
// Turns a text wider than its window into a marquee: after a pause it
// scrolls left by its width plus a gap, pauses again and loops. A second
// copy of the text follows the first one gap behind, and the two swap the
// lead each cycle, so the loop shows no empty stretch. Screens that change
// the text call `CheckText` (a change of the text's width is also noticed
// on the next frame). Times are game time. Its texts do not wrap: a marquee
// is one line.
//
// It sits on the object of `target_text`: its own rectangle is the text's.

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class FlowText : public engine::Component {
 public:
  engine::RectTransform* tr_mask = nullptr;
  engine::Text* target_text = nullptr;
  engine::Text* second_text = nullptr;
  float speed = 1.0f;
  float delayTime = 0.0f;
  float text_interval = 35.0f;

  // Restarts the marquee for the current text, from its initial position.
  void CheckText();
  void Update() override;

  bool scrolling() const { return _nextResetTime != 0.0f; }

 private:
  engine::RectTransform* OwnRect() const;
  engine::RectTransform* SecondRect() const;
  float TextWidth() const;
  float Now() const;
  // The time the pause that starts now ends; never 0, which means "still".
  float PauseEnd() const;
  void Scroll(float distance);
  void StartNextCycle();

  float _move_distance = 0;
  float _nextResetTime = 0;
  Vector2f _nextPos{};
  Vector2f _nextPos_second{};
  Vector2f _initPos{};
  bool init_pos_taken_ = false;
  engine::RectTransform* _current_text = nullptr;
  float _target_text_size_x = 0;
};
