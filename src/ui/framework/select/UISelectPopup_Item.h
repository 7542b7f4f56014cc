#pragma once
// One recycled cell of the country list: the row's display name, its frame
// and a check mark on the current choice.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class RefCountryName;

class UISelectPopup_Item : public engine::Component {
 public:
  static constexpr float kSelectDelay = 0.3f;

  engine::Text* txt_item = nullptr;
  engine::Image* icon_base = nullptr;
  engine::Transform* tr_check = nullptr;
  engine::Animator* select_ani = nullptr;
  engine::Button* btn_select = nullptr;

  void Awake() override;
  // The list asks the cell to show a row (by message).
  void ScrollCellIndex(int idx);
  void Setup(const RefCountryName* row);
  void SetSelect(bool select);
  void ChangebtnBase();
  void ActiveAnimation();
  void OnAnimationProcess(int index);

  const RefCountryName* ref_cc() const { return _ref_cc; }
  bool checked() const;

  static void RegisterMessages();

 private:
  const RefCountryName* _ref_cc = nullptr;
};
