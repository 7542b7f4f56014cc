/*
 * Collects an e-mail address typed twice, checks it and registers it on the game server under the
 * mail type given to Show. Confirming runs CheckInput, stores the accepted address in _str_input
 * and sends that copy. On success the reply's sync data is applied before the option screen
 * refreshes its e-mail block, and the popup hides; on failure it stays open. _check_email and
 * _str_input together remember the last address that passed.
 */
#include "ui/screens/options/UIInputEmail.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/widgets/input/InputFieldValidator.h"
#include "ui/screens/options/UIOption.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AdEmailData.h"
#include "userdata/managers/progress/EventTriggerManager_Client.h"
#include "userdata/sync/SyncData.h"

namespace {

void Warn(const char* key) {
  if (UIInform* inform = UIInform::instance()) inform->Single(1, StringManager::FindUIString(key));
}

void SetText(engine::Text* text, const char* key) {
  if (text != nullptr) text->set_text(StringManager::FindUIString(key));
}

std::string TextOf(const engine::InputField* field) { return field != nullptr ? field->text() : std::string(); }

bool Alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Whether the text holds a match of `check_email_pattern` anywhere (the
// server judges the rest): a letter or digit before an "@", 2 to 10 of them
// between it and a ".", and 2 more after.
bool HoldsAnAddress(const std::string& text) {
  // Each "@" is tried in turn, so one that fails the test does not hide a good one later in the
  // text.
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
    // An "@" at index 0 has no character before it; testing that first keeps at - 1 from wrapping
    // around.
    if (at == 0 || !Alnum(text[at - 1])) continue;
    size_t end = at + 1;
    while (end < text.size() && Alnum(text[end])) ++end;
    // With the "@" at index 1 and the scan stopped at index 4, middle is 4 - 1 - 1 = 2, the
    // shortest run accepted. A run of 11 is refused, and so is one ended by anything but a dot.
    const size_t middle = end - at - 1;
    if (middle < 2 || middle > 10 || end >= text.size() || text[end] != '.') continue;
    // With the dot at index 4 the text must be at least 7 characters long, so that indexes 5 and 6
    // exist.
    if (end + 2 < text.size() && Alnum(text[end + 1]) && Alnum(text[end + 2])) return true;
  }
  return false;
}

std::string RegisteredAddress(int32_t mail_type) {
  const std::shared_ptr<UserEmail> row = EventTriggerManager_Client::GetUserEmail(mail_type);
  return row != nullptr ? row->email_address : std::string();
}

}  // namespace

void UIInputEmail::InitSingleton() {
  UISingleton<UIInputEmail>::InitSingleton();
  if (if_email != nullptr) if_email->set_onValidateInput(&InputFieldValidator::normalValidate);
  gameObject()->SetActive(false);
}

void UIInputEmail::Texts() {
  SetText(txt_title, "COLLECT_EMAIL_REGISTER_TITLE");
  SetText(txt_desc_top, "COLLECT_EMAIL_REGISTER_DESC");
  SetText(txt_desc_bottom, "COLLECT_EMAIL_REGISTER_ALERT");
}

void UIInputEmail::SetupEnrollment() { Texts(); }
void UIInputEmail::SetupModified() { Texts(); }

void UIInputEmail::Show(int show_type, int32_t mail_type) {
  _current_mail_type = mail_type;
  if (show_type == popup_type_modified) {
    SetupModified();
  } else if (show_type == popup_type_enrollment) {
    SetupEnrollment();
  } else {
    engine::LogError("UIPopupEmail_Enrollment type error");
    return;
  }
  // Clearing the mark makes the first confirm after opening run the full checks.
  _check_email = false;
  const std::string start = RegisteredAddress(mail_type);
  if (if_email != nullptr) if_email->set_text(start);
  if (if_email_check != nullptr) if_email_check->set_text(start);
  _str_input = start;
  if (background != nullptr) background->SnapScreen();
  if (if_email != nullptr) if_email->ActivateInputField();
  UISingleton<UIInputEmail>::Show();
}

// The checks in their order; the first that fails shows its message.
bool UIInputEmail::CheckInput() const {
  const std::string address = TextOf(if_email);
  // An address that already passed goes through at once, so pressing confirm again after a server
  // failure sends it without repeating the checks. Changing the address brings them back.
  if (_check_email && _str_input == address) return true;
  const std::string repeat = TextOf(if_email_check);
  if (address.empty()) {
    Warn("COLLECT_EMAIL_REGISTER_CONFIRM_ERROR1");
  } else if (!HoldsAnAddress(address)) {
    Warn("COLLECT_EMAIL_REGISTER_CONFIRM_ERROR5");
  } else if (repeat.empty()) {
    Warn("COLLECT_EMAIL_REGISTER_CONFIRM_ERROR2");
  } else if (address == RegisteredAddress(_current_mail_type)) {
    // An address equal to the registered one leaves nothing to change, and this is tested before
    // the repeat is compared.
    Warn("COLLECT_EMAIL_REGISTER_CONFIRM_ERROR4");
  } else if (repeat != address) {
    Warn("COLLECT_EMAIL_REGISTER_CONFIRM_ERROR3");
  } else if (!HoldsAnAddress(repeat)) {
    Warn("COLLECT_EMAIL_REGISTER_CONFIRM_ERROR5");
  } else {
    return true;
  }
  return false;
}

void UIInputEmail::OnBtnConfirm() {
  if (!CheckInput()) return;
  _check_email = true;
  _str_input = TextOf(if_email);
  EnrollmentEmail();
}

void UIInputEmail::EnrollmentEmail() {
  // The reply may come after another popup has become the singleton, so the pointer is compared
  // before a member is touched.
  HttpClient::instance().RegistEmail(_current_mail_type, _str_input, [this](std::shared_ptr<MsgPackMessage> reply) {
    if (UIInputEmail::instance() == this) OnReply(reply);
  });
}

// A refused address and a failed server read differently: the server's
// failure names its code instead of calling the address invalid.
void UIInputEmail::OnReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || !reply->succeeded()) {
    const int32_t code = reply != nullptr ? reply->error_code() : 0;
    engine::LogError("code: {0}", code);
    UIInform* inform = UIInform::instance();
    if (inform == nullptr) return;
    if (code == NetConst::ErrorCode::INVALID_PARAM) {
      inform->Single(1, StringManager::FindUIString("COLLECT_EMAIL_REGISTER_CONFIRM_ERROR5"));
    } else {
      inform->Single(1, StringManager::FormatUIString("ERROR_SERVER_COMMON_DESC", {std::to_string(code)}));
    }
    return;
  }
  if (const MsgPackValue* sync = reply->get(NetConst::Message_SyncData); sync != nullptr && UserDataManager::is_instance_created()) {
    try {
      UserDataManager::instance().SyncData(sync->AsRecord<::SyncData>().get());
    } catch (const std::exception& e) {
      // The server has already accepted the address, so unreadable sync data is logged and the
      // popup still closes.
      engine::LogError("e-mail sync_data unreadable : {0}", e.what());
    }
  }
  if (UIOption* option = UIOption::instance()) option->RefreshEmailEnrollmentRoot();
  Hide();
}
