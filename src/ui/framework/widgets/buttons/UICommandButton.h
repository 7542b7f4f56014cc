#pragma once
// A button that reports press and release separately (for controls held
// down, such as a camera move) and knows whether the pointer is over it.

#include <functional>

#include "engine/input/PointerEvents.h"
#include "engine/ui/widgets/Button.h"

class UICommandButton : public engine::Button,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
 public:
  // An event without arguments; `SetListener` leaves only the one handle.
  class CommandButtonEvent {
   public:
    void SetListener(std::function<void()> handle) { handle_ = std::move(handle); }
    void Invoke() const {
      if (handle_) handle_();
    }

   private:
    std::function<void()> handle_;
  };

  CommandButtonEvent OnDown;
  CommandButtonEvent OnUp;

  // The pointer path tells the button's own press state first (Selectable).
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

  bool IsButtonPressed() const { return currentSelectionState() == engine::SelectionState::Pressed; }
  bool IsPointerInside() const { return pointer_inside; }

 private:
  bool pointer_inside = false;
};
