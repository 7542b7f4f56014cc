/*
 * Takes a coupon code from the input field, sends it to the game server and, once it is accepted,
 * refreshes the mail list before reporting success. Control runs from OnOK through OnCouponReply
 * to QueryMailCallback, and the popup hides on that last step if the mail came. SetControls
 * switches input off while a request is pending, and the reply switches it on again.
 */
#include "ui/screens/options/UIInputCoupon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/InputField.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/strings/StringManager.h"
#include "social/mail/UserMailManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/options/OptionHooks.h"

namespace {

void OkPopup(const std::string& text) {
  if (UIPopupRoot* popups = UIPopupRoot::instance()) {
    popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("POPUP_COUPON_TITLE"), text, {}, {});
  }
}

}  // namespace

void UIInputCoupon::InitSingleton() {
  UISingleton<UIInputCoupon>::InitSingleton();
  Hide();
}

// The messages are matched exactly, case included; anything else, an empty string too, gives
// kUnknownError.
std::string UIInputCoupon::ErrorText(const std::string& error_message) {
  if (error_message == "not exists") return StringManager::FindUIString("POPUP_COUPON_ERROR_1");
  if (error_message == "unavailable period") return StringManager::FindUIString("POPUP_COUPON_ERROR_2");
  if (error_message == "used coupon") return StringManager::FindUIString("POPUP_COUPON_ERROR_3");
  if (error_message == "used same group") return StringManager::FindUIString("POPUP_COUPON_ERROR_4");
  return kUnknownError;
}

void UIInputCoupon::Show(const std::string& init_text) {
  if (background != nullptr) background->SnapScreen();
  if (input_field != nullptr) input_field->set_text(init_text);
  UISingleton<UIInputCoupon>::Show();
  if (input_field != nullptr) input_field->ActivateInputField();
  // OnOK may have hidden the popup with its controls off, so a fresh Show must turn them on again.
  SetControls(true);
}

void UIInputCoupon::OnOK() {
  SetControls(false);
  const std::string code = input_field != nullptr ? input_field->text() : std::string();
  if (code.empty() || code == StringManager::FindUIString("POPUP_COUPON_CONTEXT")) {
    Hide();
    return;
  }
  HttpClient::instance().UseCoupon(code, [this](const std::shared_ptr<MsgPackMessage>& reply) { OnCouponReply(reply); });
}

void UIInputCoupon::OnCouponReply(const std::shared_ptr<MsgPackMessage>& reply) {
  SetControls(true);
  if (!ReplyText::Succeeded(reply)) {
    // A null reply, or one without a message, ends as an empty string and so as the unknown error
    // text.
    const auto message = reply != nullptr ? reply->error_message() : std::nullopt;
    OkPopup(ErrorText(message.value_or(std::string())));
    return;
  }
  // The reward waits in the mailbox.
  UserMailManager::instance().getMails([this](bool result) { QueryMailCallback(result); }, false);
}

void UIInputCoupon::QueryMailCallback(bool result) {
  if (!result) return;
  // Success is announced after the mail query has succeeded, so the mail button hook runs once the
  // new mail is in.
  OkPopup(StringManager::FindUIString("POPUP_COUPON_SUCCESS"));
  OptionHooks::Run(OptionHooks::Get().mail_button_update);
  Hide();
}

void UIInputCoupon::SetControls(bool live) {
  if (canvas_group != nullptr) canvas_group->set_interactable(live);
}
