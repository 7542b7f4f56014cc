/*
 * Takes a new player name from the typed text to the server's answer. Show picks one of three
 * phases, and that phase decides whether OnChangeNormal compares the player's rubies with the
 * price. A name that passes the checks is sent with the controls locked, and OnRenameReply ends
 * the wait: a failure gives the controls back, a success applies the reply's data and closes the
 * popup once its message is confirmed. Success leaves the controls locked, so Show has to unlock
 * them at the next opening.
 */
#include "ui/screens/options/UIRename.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/util/Utf16.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/constants/GameConstGuild.h"
#include "refdata/strings/RefBlackListManager.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/signin/SocialControl.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/input/GuildMessageCheck.h"
#include "ui/framework/widgets/input/InputFieldValidator.h"
#include "ui/screens/options/OptionHooks.h"
#include "ui/screens/options/UIOption.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/sync/SyncData.h"

namespace {

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

void Warn(const char* key) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString(key));
}

const UserGameData* GameData() {
  return UserDataManager::is_instance_created() ? UserDataManager::instance().game_data().get() : nullptr;
}

// Feeds the user data carried by the reply into the local copy. An unreadable record is logged and
// swallowed, so the rest of the success handling still runs: the server has already accepted the
// rename.
void ApplySync(const MsgPackMessage& reply) {
  const MsgPackValue* data = reply.get(NetConst::Message_SyncData);
  if (data == nullptr || !UserDataManager::is_instance_created()) return;
  try {
    UserDataManager::instance().SyncData(data->AsRecord<::SyncData>().get());
  } catch (const std::exception& e) {
    engine::LogError("rename sync_data unreadable : {0}", e.what());
  }
}

}  // namespace

int64_t UIRename::RenameCost() {
  return static_cast<int64_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::rename_cost));
}

void UIRename::InitSingleton() {
  UISingleton<UIRename>::InitSingleton();
  gameObject()->SetActive(false);
  if (input_field != nullptr) input_field->set_onValidateInput(InputFieldValidator::normalValidate);
}

void UIRename::set_CurShowPhase(int phase) {
  _showPhase = phase;
  for (int i = 0; i < phase_count; ++i) SetActive(phase_contents[static_cast<size_t>(i)], i == phase);
}

void UIRename::Show(const std::string& init_name, bool bTutorial, std::function<void()> on_hide) {
  if (input_field != nullptr) input_field->set_text(init_name);
  if (background != nullptr) background->SnapScreen();
  UISingleton<UIRename>::Show();
  if (input_field != nullptr) input_field->ActivateInputField();
  SetControls(true);
  const UserGameData* data = GameData();
  const int32_t free_left = data != nullptr ? data->rename_count : 0;
  // The tutorial wins over the count, and missing user data counts as no free rename. With 1
  // rename left the phase is free; with 0 left it is paid, unless bTutorial is set.
  const bool paid = !bTutorial && free_left < 1;
  set_CurShowPhase(paid ? phase_common : (bTutorial ? phase_tutorial : phase_free));
  SetActive(btn_change != nullptr ? btn_change->gameObject() : nullptr, !paid);
  SetActive(btn_change_with_cash != nullptr ? btn_change_with_cash->gameObject() : nullptr, paid);
  if (paid && txt_change_cost != nullptr) txt_change_cost->set_text(std::to_string(RenameCost()));
  hide_callback = std::move(on_hide);
}

bool UIRename::Check_n_Inform(const std::string& new_name) {
  // Length counts UTF-16 units, not the string's bytes: one emoji outside the basic plane is two
  // units and reaches the minimum alone, while a single Hangul syllable is one unit and fails.
  const size_t units = Utf16::ToUtf16(new_name).size();
  // Tested before the length, since an empty name has 0 units and would otherwise get the length
  // warning.
  if (new_name.empty()) {
    Warn("ERROR_INPUT_NAME_EMPTY");
    return false;
  }
  if (units < static_cast<size_t>(kMinLength) || units > static_cast<size_t>(kMaxLength)) {
    Warn("ERROR_CHECK_LENGTH");
    return false;
  }
  if (RefBlackListManager::containsBlacklist(new_name)) {
    Warn("ERROR_INPUT_NAME_SLANG");
    return false;
  }
  return true;
}

void UIRename::OnChangeNormal() {
  Sound(Const::UISound_Default_Touch01);
  const std::string typed = input_field != nullptr ? input_field->text() : std::string();
  const UserGameData* data = GameData();
  if (data != nullptr && typed == data->name) {
    // The tutorial's naming step counts the unchanged name as chosen.
    const UIOption* option = UIOption::instance();
    const bool options_shown = option != nullptr && option->gameObject()->activeSelf();
    // With the tutorial pending, the unchanged name is still sent, but its reply is ignored and
    // the popup closes without waiting. While the options screen is active, nothing is sent.
    if (OptionHooks::TutorialRemains() && !options_shown) HttpClient::instance().RenameUser(typed, [](const auto&) {});
    Hide();
    return;
  }
  const std::string new_name = GuildMessageCheck::Trim(typed);
  if (!Check_n_Inform(new_name)) return;
  const int64_t cost = RenameCost();
  // Missing user data is treated as too few rubies. Having exactly the price is enough: a balance
  // of 100 passes a price of 100, 99 does not.
  if (_showPhase == phase_common && (data == nullptr || data->Cash() < cost)) {
    Hide();
    Sound(Const::UISound_Deck);
    if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->SpawnNotEnoughRuby({});
    return;
  }
  // Locked until the reply, so a second press cannot send the name twice. The cost travels with
  // the callback, so the amount reported later is the one checked here.
  SetControls(false);
  HttpClient::instance().RenameUser(
      new_name, [this, cost](const std::shared_ptr<MsgPackMessage>& reply) { OnRenameReply(reply, cost); });
}

void UIRename::OnRenameReply(const std::shared_ptr<MsgPackMessage>& reply, int64_t cost) {
  UIPopupRoot* popups = UIPopupRoot::instance();
  const std::string title = StringManager::FindUIString("MENU_BUTTON_RENAME");
  if (!ReplyText::Succeeded(reply)) {
    engine::LogWarning("rename refused : {0}", reply != nullptr ? HttpClient::ResultCode(*reply) : -1);
    if (popups != nullptr) {
      popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, title, StringManager::FindUIString("MENU_BUTTON_RENAME_FAIL"),
                         [this](UIPopup&) {
                           // The controls come back only when the player confirms the message,
                           // with the field focused for another try.
                           SetControls(true);
                           if (input_field != nullptr) input_field->ActivateInputField();
                         },
                         {});
    }
    return;
  }
  // Applied before the options screen and the guild data are refreshed, so that they can draw on
  // the new user data.
  ApplySync(*reply);
  if (_showPhase == phase_common && SocialControl::is_facebook_logged_in()) {
    if (const auto& spent = OptionHooks::Get().facebook_spent_credits) spent(cost, "(ruby) change name");
  }
  if (popups != nullptr) {
    popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, title, StringManager::FindUIString("MENU_BUTTON_RENAME_SUCCESS"),
                       [this](UIPopup&) { Hide(); }, {});
  }
  if (UIOption* option = UIOption::instance()) option->RefreshRenameState();
  if (GuildDataManager_Client::has_instance()) {
    GuildDataManager_Client::instance().RefreshSelect_Update_GuildData(GameConst::Guild::InfoBase::Index::Guild_Member);
  }
}

void UIRename::OnCancel() {
  Sound(Const::UISound_Default_Touch01);
  Hide();
  // Cancelling alone runs this callback; the other ways of closing the popup call just Hide.
  if (hide_callback) hide_callback();
}

void UIRename::Hide() {
  // Reached by every way of closing in the tutorial phase, cancelling included.
  if (_showPhase == phase_tutorial) {
    if (const auto& adjust = OptionHooks::Get().adjust_event) adjust("pz4rjb");
  }
  UISingleton<UIRename>::Hide();
  OptionHooks::Run(OptionHooks::Get().match_over_buttons);
}

void UIRename::SetControls(bool live) {
  if (canvas_group != nullptr) canvas_group->set_interactable(live);
}
