/*
 * Drives one text request from opening to answer. Show stores the callback and the minimum length
 * and prepares the field; OnOK reads the field, checks the text and hands it over. OnOK leaves the
 * popup open but locked, and OnCancel is what hides it.
 */
#include "ui/framework/widgets/input/UIInputChat.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/input/GuildMessageCheck.h"
#include "ui/framework/widgets/input/InputFieldValidator.h"

void UIInputChat::InitSingleton() {
  UISingleton<UIInputChat>::InitSingleton();
  gameObject()->SetActive(false);
  if (input_field != nullptr) input_field->set_onValidateInput(&InputFieldValidator::normalValidate);
}

void UIInputChat::Show(const std::string& title, std::function<void(const std::string&)> call_back, int max_count,
                       const std::string& str_place_holder, bool use_place_holder, int min_count) {
  if (!call_back) return;
  _call_back = std::move(call_back);
  // A cancel callback left from an earlier request must not fire for this one.
  _on_cancel = nullptr;
  _min_count = min_count;
  if (txt_title != nullptr) txt_title->set_text(title);
  if (input_field != nullptr) {
    input_field->set_characterLimit(max_count);
    if (use_place_holder) {
      input_field->set_placeholder(txt_place_holder);
      input_field->set_text({});
    } else {
      input_field->set_placeholder(nullptr);
      input_field->set_text(str_place_holder);
      if (txt_place_holder != nullptr) txt_place_holder->gameObject()->SetActive(false);
    }
  }
  // Undoes the lock that an accepted OnOK put on the popup.
  if (canvas_group != nullptr) canvas_group->set_interactable(true);
  UIBase::Show();
  if (input_field != nullptr) input_field->ActivateInputField();
}

void UIInputChat::OnOK() {
  if (!_call_back) return;
  _str_message = input_field != nullptr ? input_field->text() : std::string();
  // A refused text returns before the lock, so the player can correct it and confirm again. With a
  // minimum of 1, a text of three spaces is refused.
  if (!GuildMessageCheck::CheckMessage(_str_message, _min_count)) return;
  // No second confirm while the caller's request runs.
  if (canvas_group != nullptr) canvas_group->set_interactable(false);
  _call_back(_str_message);
}

void UIInputChat::OnCancel() {
  if (input_field != nullptr) input_field->DeactivateInputField();
  Hide();
  // The callback is moved out and the member cleared before the call, so it runs once, and a
  // handler that opens the popup again can set a new one without losing it here.
  if (std::function<void()> on_cancel = std::move(_on_cancel)) {
    _on_cancel = nullptr;
    on_cancel();
  }
}
