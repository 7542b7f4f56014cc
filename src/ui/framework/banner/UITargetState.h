#pragma once
// The floating state label of the battle screen: a title and a description
// at a position, coloured by a state index, that glides to where it was
// last sent and hides itself after its show time (a second longer with no
// title). The popup factory keeps one per description and shows it again.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Text;
}

class UITargetState : public engine::Component {
 public:
  // Set in the scene.
  engine::Text* txt_title = nullptr;
  engine::Text* txt_desc = nullptr;
  std::vector<engine::Color> color_state;
  float show_time = 1.5f;

  void Show(const std::string& title, const std::string& text, uint8_t state, Vector2f position, bool move_to_now);
  void Hide();
  void Update() override;

  const std::string& title() const { return title_; }
  const std::string& text() const { return text_; }
  uint8_t state() const { return state_; }
  int show_count() const { return show_count_; }
  // Game time at which the label hides; 0 when none is due.
  float destroy_time() const { return _destroy_time; }
  Vector2f position() const { return _cur_pos; }

 private:
  void Place(Vector2f position);
  // The state's colour, when the state has one.
  bool StateColour(engine::Color& out) const;

  std::string title_;
  std::string text_;
  uint8_t state_ = 0;
  int show_count_ = 0;
  float _destroy_time = 0.0f;
  Vector2f _cur_pos{};
  Vector2f _target_pos{};
};
