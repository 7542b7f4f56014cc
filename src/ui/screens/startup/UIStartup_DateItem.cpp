/*
 * Binds the entry's text and button to its own object on waking, then turns each click into a call
 * with the value last given to Setup.
 */
#include "ui/screens/startup/UIStartup_DateItem.h"

#include <string>

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PartLink.h"

void UIStartup_DateItem::Awake() {
  txt_value = PartLink::Own(txt_value, *gameObject());
  button = PartLink::Own(button, *gameObject());
  if (button == nullptr) return;
  // Cleared first, so one click calls the callback once.
  button->RemoveAllListeners();
  button->AddListener([this] { OnBtnClick(); });
}

void UIStartup_DateItem::Setup(int value, std::function<void(int)> callback) {
  _value = value;
  _callback = std::move(callback);
  if (txt_value != nullptr) txt_value->set_text(std::to_string(value));
}

void UIStartup_DateItem::OnBtnClick() {
  if (_callback) _callback(_value);
}
