/*
 * Fills one popup button with its label, face, price and click action. Awake first ties the part
 * links to this object's own children; after that one of the setup calls writes the parts and
 * installs the action. Each setup clears the old listeners, so a reused button runs only its
 * newest action. A plain button disarms itself after a click, while the ruby and payment looks
 * stay armed until the next setup or RemoveHandler.
 */
#include "ui/framework/popup/UIPopup_Button.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/popup/PartLink.h"

void UIPopup_Button::Awake() {
  engine::GameObject& self = *gameObject();
  button_text = PartLink::Own(button_text, self);
  button = PartLink::Own(button, self);
  button_image = PartLink::Own(button_image, self);
  txt_ruby = PartLink::Own(txt_ruby, self);
  txt_free = PartLink::Own(txt_free, self);
  icon_payment = PartLink::Own(icon_payment, self);
}

void UIPopup_Button::RemoveHandler() {
  if (button != nullptr) button->RemoveAllListeners();
}

void UIPopup_Button::SetUp(const std::string& label, const std::string& face, std::function<void()> action) {
  if (button_text != nullptr) button_text->set_text(label);
  if (button_image != nullptr) button_image->set_sprite(face);
  // The button itself must be linked by now; only the label and face may be missing.
  button->RemoveAllListeners();
  button->AddListener(std::move(action));
  // One click only: the second listener disarms the button.
  button->AddListener([this] { RemoveHandler(); });
}

void UIPopup_Button::SetUpRuby(const std::string& label, const std::string& face, int32_t ruby_count,
                               std::function<void()> action) {
  if (button_text != nullptr) button_text->set_text(label);
  if (button_image != nullptr) button_image->set_sprite(face);
  // A count of 0 is written as "0" here; the free marker belongs to SetUpPayment alone.
  if (txt_ruby != nullptr) txt_ruby->set_text(GroupDigits(ruby_count));
  button->RemoveAllListeners();
  button->AddListener(std::move(action));
}

void UIPopup_Button::SetUpPayment(const std::string& label, const std::string& face, const std::string& payment_icon,
                                  int32_t amount, std::function<void()> action) {
  if (button_text != nullptr) button_text->set_text(label);
  if (button_image != nullptr) button_image->set_sprite(face);
  // The free marker and the amount exclude each other. Amount 0 shows the marker and hides the
  // number and icon; 12345 shows "12,345", with the icon if one was named.
  if (txt_free != nullptr) txt_free->gameObject()->SetActive(amount == 0);
  if (txt_ruby != nullptr) {
    txt_ruby->gameObject()->SetActive(amount != 0);
    if (amount != 0) txt_ruby->set_text(GroupDigits(amount));
  }
  if (icon_payment != nullptr) {
    const bool shown = amount >= 1 && !payment_icon.empty();
    icon_payment->gameObject()->SetActive(shown);
    if (shown) icon_payment->set_sprite(payment_icon);
  }
  button->RemoveAllListeners();
  button->AddListener(std::move(action));
}

std::string UIPopup_Button::GroupDigits(int64_t value) {
  const bool negative = value < 0;
  // The sign is dropped in unsigned arithmetic, so even the lowest int64_t has a valid magnitude;
  // negating it as a signed value would overflow.
  std::string digits = std::to_string(negative ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three. For 12345 that is at
    // i = 2, with 3 left, giving 12,345; the test on i keeps 123 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}
