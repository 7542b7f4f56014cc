#pragma once
// A speech-bubble tooltip with a title and a text. The new text goes first
// into a hidden copy that sizes the bubble, and into the text the player
// reads at the end of the frame, once the layout has taken it. The bubble
// is kept inside the lobby screen horizontally, left edge first.

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UITooltipText : public engine::Component {
 public:
  engine::Text* txt_inside_text = nullptr;
  engine::Text* txt_view_text = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Image* img_base = nullptr;  // may be absent

  void Setup(const std::string& title, const std::string& tooltip_text);
  void OnEnable() override;
  void Update() override;
  void AlignBoard();

  bool initialised() const { return _init; }

 private:
  // Copies the inside text into the view text at the end of the frame.
  static engine::Routine Refresh(engine::Ref<UITooltipText> tip);
  void StartRefreshOn(engine::Component& host);

  bool _init = false;
  std::array<Vector3f, 4> _screen_corner{};
  std::array<Vector3f, 4> _base_corner{};
};
