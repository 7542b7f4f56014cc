#pragma once
// One tab of the bottom menu: its frame, icon and name, selected (the lit
// frame, the name shown) or not (the plain frame, the name hidden), with
// the tab's own animator told which.

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

class UIMenu_Button : public engine::Component {
 public:
  // Frames of the icon data: the plain and the lit tab.
  static constexpr int kFrameDeselected = 12;
  static constexpr int kFrameSelected = 13;

  engine::Image* frame = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Animator* _animator = nullptr;

  virtual void Init(bool selected);
  void OnSelected();
  void OnDeselected();
  bool selected() const { return selected_; }

 private:
  void SetFrame(int index);
  bool selected_ = false;
};
