/*
 * Pointer events are passed straight on to the two listeners, with no check of the button's state,
 * and enter and exit maintain the hover flag.
 */
#include "ui/framework/widgets/buttons/UICommandButton.h"

void UICommandButton::OnPointerDown(engine::PointerEventData& data) {
  (void)data;
  OnDown.Invoke();
}

void UICommandButton::OnPointerUp(engine::PointerEventData& data) {
  (void)data;
  OnUp.Invoke();
}

void UICommandButton::OnPointerEnter(engine::PointerEventData& data) {
  (void)data;
  pointer_inside = true;
}

void UICommandButton::OnPointerExit(engine::PointerEventData& data) {
  (void)data;
  pointer_inside = false;
}
