/*
 * Drives the paged account-link popup. On the old device it requests a code and counts it down in
 * Update; on the new one it looks a code up, shows both accounts and links them after a yes.
 * showPage switches the visible page, while nextPage and prevPage also keep _page_stack, whose
 * last entry is the page on screen. Replies are sorted by ResultOf before their contents are read.
 * OnCodeFound must have stored _link_code before the yes button sends it, and a successful link
 * ends in AfterLink.
 */
#include "ui/screens/options/UILinkDevice.h"

#include <chrono>
#include <exception>

#include "app/config/AppConfig.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "match/online/PacketFields.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/options/OptionHooks.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

using Code = NetConst::ErrorCode;

void Touch() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

void Loading(bool shown) {
  if (const auto& overlay = OptionHooks::Get().network_loading) overlay(shown);
}

int32_t ResultOf(const std::shared_ptr<MsgPackMessage>& reply) {
  // A missing reply becomes a failure code here, so the handlers may read the reply once they have
  // seen Result_OK.
  return reply != nullptr ? HttpClient::ResultCode(*reply) : Code::HTTP_CALL_FAIL_EXCEPTION_ETC;
}

std::string LinkTitle() { return StringManager::FindUIString("UI_OPTION_POPUP_LINKDEVICE_TITLE"); }

// A castle level of 12 gives "Lv.12" in coloured italics, followed by a space and the name.
std::string AccountLine(int32_t castle_level, const std::string& name) {
  return "<color=#F6DB78FF><I>Lv." + std::to_string(castle_level) + "</I></color> " + name;
}

}  // namespace

void UILinkDevice::InitSingleton() {
  UISingleton<UILinkDevice>::InitSingleton();
  Hide();
}

void UILinkDevice::Show() {
  if (background != nullptr) background->SnapScreen();
  // reset empties the stack first, so step_0 becomes its only entry and the previous button stays
  // hidden.
  reset();
  nextPage(step_0);
  UISingleton<UILinkDevice>::Show();
}

void UILinkDevice::reset() {
  _page_stack.clear();
  SetActive(btn_prev, false);
  if (txt_btn_old_device_same != nullptr) {
    txt_btn_old_device_same->set_text(StringManager::FindUIString("UI_OPTION_POPUP_OLDDEVICE_BTN_SAME_DEVICE_AOS"));
  }
  if (txt_old_device_same_title != nullptr) {
    txt_old_device_same_title->set_text(StringManager::FindUIString("UI_OPTION_POPUP_OLDDEVICE_SAME_DEVICE_TITLE_AOS"));
  }
  if (txt_old_device_same_desc != nullptr) {
    txt_old_device_same_desc->set_text(StringManager::FindUIString("UI_OPTION_POPUP_OLDDEVICE_SAME_DEVICE_DESC_AOS"));
  }
  _next_update_link_code_expire_time = 0;
  if (input_import_code != nullptr) {
    input_import_code->set_onValidateInput(codeValidate);
    input_import_code->set_text("");
  }
}

// The range 0xD800 to 0xDFFF holds the UTF-16 surrogates, so both halves of a character outside
// the basic plane turn into 0. Lower case moves by the distance between the two alphabets: 'c' is
// 2 past 'a' and becomes 'C'. Digits and other characters pass unchanged.
char16_t UILinkDevice::codeValidate(const std::string&, int, char16_t ch) {
  if (ch >= 0xD800 && ch <= 0xDFFF) return 0;
  if (ch >= u'a' && ch <= u'z') return static_cast<char16_t>(ch - u'a' + u'A');
  return ch;
}

void UILinkDevice::showPage(Page page) {
  for (int i = 0; i < page_count; ++i) SetActive(pages[static_cast<size_t>(i)], i == page);
  _cur_page = page;
}

void UILinkDevice::nextPage(Page page) {
  showPage(page);
  _page_stack.push_back(page);
  // One entry means the first page, with nowhere to go back to. Going from step_0 to
  // step_1_old_device grows the stack to 2 and the button appears; prevPage takes it back to 1 and
  // hides it.
  SetActive(btn_prev, _page_stack.size() > 1);
}

void UILinkDevice::prevPage() {
  if (_page_stack.size() <= 1) return;
  _page_stack.pop_back();
  showPage(_page_stack.back());
  SetActive(btn_prev, _page_stack.size() > 1);
}

void UILinkDevice::OnBtnClose() {
  Touch();
  Hide();
}

void UILinkDevice::OnBtnBackButton() {
  if (_page_stack.size() > 1) {
    prevPage();
  } else {
    Hide();
  }
}

void UILinkDevice::onBtn_Step0_OldDevice() {
  Touch();
  nextPage(step_1_old_device);
}

void UILinkDevice::onBtn_Step0_NewDevice() {
  Touch();
  nextPage(step_1_new_device);
  if (input_import_code != nullptr) {
    input_import_code->set_text("");
    input_import_code->ActivateInputField();
  }
}

void UILinkDevice::onBtn_Step1_OldDdevice_Same() {
  Touch();
  nextPage(step_2_old_device_same);
}

// The expired code's page: no way back to the code.
void UILinkDevice::ShowExpired() {
  nextPage(step_3_old_device_export_code_timeout);
  // nextPage has just shown the button because the stack holds more than one page, so it must be
  // hidden after that call, not before.
  SetActive(btn_prev, false);
}

void UILinkDevice::CloseOnOk(const std::string& title, const std::string& text) {
  if (UIPopupRoot* popups = UIPopupRoot::instance()) {
    // Both callbacks hide this popup, so it closes whichever way the message is dismissed.
    popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, title, text, [this](UIPopup&) { Hide(); },
                       [this](UIPopup&) { Hide(); });
  }
}

void UILinkDevice::ServerError(int32_t code) {
  engine::LogWarning("device link refused : {0}", code);
  CloseOnOk(StringManager::FindUIString("ERROR_SERVER_TITLE"),
            StringManager::FormatUIString("ERROR_SERVER_COMMON_DESC", {std::to_string(code)}));
}

void UILinkDevice::onBtn_Step1_OldDevice_ExportCode() {
  Touch();
  Loading(true);
  HttpClient::instance().LinkDevice_GenerateCode([this](const std::shared_ptr<MsgPackMessage>& reply) {
    // The overlay goes down before the reply is looked at, so failures release it as well.
    Loading(false);
    OnCodeIssued(reply);
  });
}

void UILinkDevice::OnCodeIssued(const std::shared_ptr<MsgPackMessage>& reply) {
  const int32_t code = ResultOf(reply);
  if (code == Code::REACH_TO_LIMIT) {
    CloseOnOk(LinkTitle(), StringManager::FindUIString("UI_POPUP_LINKDEVICE_ERROR_REACH_TO_LIMIT"));
    return;
  }
  if (code != NetConst::Result_OK) {
    ServerError(code);
    return;
  }
  PacketFields f(*reply);
  const std::string link_code = f.Text("link_code");
  const int64_t remain_ms = f.Long("link_code_expire_remain_tick");
  if (!f.ok()) {
    // A code without its validity (or the reverse) cannot be shown.
    engine::LogError("device link code reply without {0}", f.bad_key());
    ServerError(Code::HTTP_CALL_FAIL_EXCEPTION_ETC);
    return;
  }
  // The server sends the time left, not a moment, so the end is fixed on this device's clock and
  // the countdown does not need the two clocks to agree.
  _link_code_expire_time = Util::FutureFromNow(remain_ms);
  _next_update_link_code_expire_time = engine().time().time() + 1.0f;
  if (txt_export_code != nullptr) txt_export_code->set_text(link_code);
  updateLinkCodeExpireRemainTick();
  nextPage(step_2_old_device_export_code);
}

bool UILinkDevice::updateLinkCodeExpireRemainTick() {
  // The cast cuts to whole seconds: 1.9 seconds left reads as 1 and still counts as valid, while
  // 0.9 reads as 0 and makes the result false.
  const auto remain = std::chrono::duration_cast<std::chrono::seconds>(_link_code_expire_time - Util::UtcNow()).count();
  if (txt_export_code_expire_time != nullptr) {
    txt_export_code_expire_time->set_text(StringManager::FormatUIString(
        "TIME_STRING_REMAIN", {StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(remain))}));
  }
  return remain >= 1;
}

void UILinkDevice::Update() {
  // Work is done about once a second and on the code page alone: a run at time 20.0 sets the next
  // to 21.0, and calls before that return here. ShowExpired changes _cur_page, so the countdown
  // stops itself.
  if (_cur_page != step_2_old_device_export_code || engine().time().time() < _next_update_link_code_expire_time) return;
  _next_update_link_code_expire_time = engine().time().time() + 1.0f;
  if (!updateLinkCodeExpireRemainTick()) ShowExpired();
}

void UILinkDevice::onBtn_Step1_NewDevice_Import() {
  Touch();
  const std::string code = input_import_code != nullptr ? input_import_code->text() : std::string();
  if (code.empty()) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) {
      popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, LinkTitle(),
                         StringManager::FindUIString("UI_POPUP_NEWDEVICE_INPUT_ERROR_EMPTY"), {}, {});
    }
    return;
  }
  Loading(true);
  // The code is captured by value, so the one later confirmed is the one that was looked up, even
  // if the field has changed since.
  HttpClient::instance().LinkDevice_FindCode(code, [this, code](const std::shared_ptr<MsgPackMessage>& reply) {
    Loading(false);
    OnCodeFound(reply, code);
  });
}

void UILinkDevice::OnCodeFound(const std::shared_ptr<MsgPackMessage>& reply, const std::string& code) {
  const int32_t result = ResultOf(reply);
  // A wrong code leaves this popup open for another try, unlike the limit, which closes it.
  if (result == Code::INVALID_PARAM) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) {
      popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, LinkTitle(),
                         StringManager::FindUIString("UI_POPUP_NEWDEVICE_INPUT_ERROR_INCORRECT"), {}, {});
    }
    return;
  }
  if (result == Code::REACH_TO_LIMIT) {
    CloseOnOk(LinkTitle(), StringManager::FindUIString("UI_POPUP_LINKDEVICE_ERROR_REACH_TO_LIMIT"));
    return;
  }
  if (result == Code::INVALID_CONDITION) {
    if (input_import_code != nullptr) input_import_code->set_text("");
    ShowExpired();
    return;
  }
  if (result != NetConst::Result_OK) {
    ServerError(result);
    return;
  }
  // Stays null when the data is missing or unreadable, so both cases end in the same server error
  // below.
  std::shared_ptr<UserGameData> found;
  if (const MsgPackValue* value = reply->get("export_user_data")) {
    try {
      found = value->AsRecord<UserGameData>();
    } catch (const std::exception& e) {
      engine::LogError("export_user_data unreadable : {0}", e.what());
    }
  }
  if (found == nullptr) {
    ServerError(Code::HTTP_CALL_FAIL_EXCEPTION_ETC);
    return;
  }
  // Without a login time in the reply the present moment is used, which AfterLink then compares
  // with the transfer date.
  _export_user_latest_login_time = reply->contains("export_user_latest_login_time")
                                       ? Util::DateTimeFromUnixTimestamp(reply->getLong("export_user_latest_login_time"))
                                       : Util::UtcNow();
  const auto& mine = UserDataManager::instance().game_data();
  if (txt_confirm_current != nullptr && mine != nullptr) {
    txt_confirm_current->set_text(AccountLine(mine->castle_level, mine->name));
  }
  if (txt_confirm_new != nullptr) txt_confirm_new->set_text(AccountLine(found->castle_level, found->name));
  // Stored once the account has been read and shown, since the yes button sends this value.
  _link_code = code;
  nextPage(step_2_new_device_confirm);
}

void UILinkDevice::onBtn_Step2_NewDevice_Import_Yes() {
  Touch();
  Loading(true);
  HttpClient::instance().LinkDevice_Link(_link_code, [this](const std::shared_ptr<MsgPackMessage>& reply) {
    Loading(false);
    OnLinked(reply);
  });
}

void UILinkDevice::OnLinked(const std::shared_ptr<MsgPackMessage>& reply) {
  const int32_t result = ResultOf(reply);
  // At this stage a refused code closes the popup once its message is dismissed, whereas
  // OnCodeFound lets the player type again.
  if (result == Code::INVALID_PARAM) {
    CloseOnOk(LinkTitle(), StringManager::FindUIString("UI_POPUP_NEWDEVICE_INPUT_ERROR_INCORRECT"));
  } else if (result == Code::INVALID_CONDITION) {
    if (input_import_code != nullptr) input_import_code->set_text("");
    ShowExpired();
  } else if (result == Code::REACH_TO_LIMIT) {
    CloseOnOk(LinkTitle(), StringManager::FindUIString("UI_POPUP_LINKDEVICE_ERROR_REACH_TO_LIMIT"));
  } else if (result != NetConst::Result_OK) {
    ServerError(result);
  } else if (UIPopupRoot* popups = UIPopupRoot::instance()) {
    // Closed either way, the back key too: the start-up follows.
    popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, LinkTitle(),
                       StringManager::FindUIString("UI_POPUP_LINKDEVICE_SUCCESS"), [this](UIPopup&) { AfterLink(); },
                       [this](UIPopup&) { AfterLink(); });
  } else {
    // With no popup root there is no OK to wait for, so the follow-up runs at once.
    AfterLink();
  }
}

void UILinkDevice::AfterLink() {
  Hide();
  engine::Log("linked account's last login {0}, app transfer {1}", Util::UnixTimestampFromDateTime(_export_user_latest_login_time),
              Util::UnixTimestampFromDateTime(AppConfig::app_transfer_date()));
  // Both conditions must hold, and a last login exactly at the transfer date does not count as
  // earlier. The two policy flags and the two alarm settings are then cleared before the start-up
  // hook runs.
  if (AppConfig::app_transfer_status() == 2 && _export_user_latest_login_time < AppConfig::app_transfer_date()) {
    LocalPref::setBool(Const::PrefID_NewPrivacyPolicy_ZELT, false);
    LocalPref::setBool(Const::PrefID_NewMobilePolicy_ZELT, false);
    LocalPref::setInt(Const::PrefID_Alarm, 0);
    LocalPref::setInt(Const::PrefID_Receive_Push_Night, 0);
  }
  // The account reset comes first, so the move to the start-up is asked for after the old account
  // has been dealt with.
  OptionHooks::Run(OptionHooks::Get().reset_client_account);
  OptionHooks::Run(OptionHooks::Get().move_to_startup);
}
