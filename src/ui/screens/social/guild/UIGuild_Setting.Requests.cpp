/*
 * Sends the guild settings screen's requests and handles their replies: the name check, the
 * founding of a guild and the saving of changed settings. Founding needs a passed name check
 * first; the name is compared again, the price is checked and a popup asks for consent before the
 * request goes out. Saving skips those steps and sends the same fields through the shared
 * SendSettings. The name check leaves its result in two places, the _double_check flag and the
 * store's checked_name, and both must agree with the input field.
 */
#include "ui/screens/social/guild/UIGuild_Setting.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConst.h"
#include "refdata/strings/RefBlackListManager.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIGuild_Info.h"

namespace {

// The Ref is resolved after the wait, as the button may no longer exist by then.
engine::Routine EnableLater(engine::Ref<engine::Button> button, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (engine::Button* b = button.get()) b->set_interactable(true);
}

// Empty when there is no store or user record, so it then differs from any name that has been
// typed in.
std::string CheckedName() {
  GuildDataManager* mine = GuildScreenKit::MyStore();
  return mine != nullptr && mine->User_Guild() != nullptr ? mine->User_Guild()->checked_name : std::string();
}

}  // namespace

// The comparisons and the name request use this trimmed form, so spaces around a name do not make
// it count as changed.
std::string UIGuild_Setting::TrimmedName() const {
  return GuildScreenKit::Trim(arr_input_field[0] != nullptr ? arr_input_field[0]->text() : std::string());
}

// The index decides how banned words are treated. Index 0, the name, is refused with a warning;
// the other texts are rewritten in their input field and accepted. An index outside the
// description array, or one with a null entry, returns false.
bool UIGuild_Setting::CheckString(const std::string& str_check, int index) {
  if (index < 0 || index >= static_cast<int>(arr_input_field_desc.size()) ||
      arr_input_field_desc[static_cast<size_t>(index)] == nullptr) {
    return false;
  }
  if (index == 0) {
    if (!RefBlackListManager::containsBlacklist(str_check)) return true;
    GuildScreenKit::Warn("GUILD_ALARM_NAME_BAN");
    return false;
  }
  engine::InputField* field = arr_input_field[static_cast<size_t>(index)];
  // The result goes back into the field because SendSettings reads the fields again, so the
  // changed text is what gets sent.
  if (!str_check.empty() && field != nullptr) field->set_text(RefBlackListManager::containsBlacklist_change(str_check));
  return true;
}

// Tests run in the order too short, banned, too long, and the first failure gives the warning.
// Both bounds are inclusive: with 2 and 8 configured, lengths 2 and 8 pass while 1 and 9 do not.
bool UIGuild_Setting::CheckName(const std::string& name) {
  // Counts UTF-16 units, so a character outside the basic plane, such as many emoji, counts as
  // two.
  const size_t length = GuildScreenKit::Utf16Length(name);
  // The clamp to 0 comes before the cast, because a negative setting would turn into a huge size_t
  // and make every name too short.
  if (length < static_cast<size_t>(std::max(0, GuildScreenKit::ConfigInt("common_min_name_string")))) {
    GuildScreenKit::Warn("GUILD_ALARM_NAME_SHORT");
    return false;
  }
  if (!CheckString(name, 0)) {
    // A banned name is cleared from the field; one that is too short or too long stays for the
    // player to edit.
    if (arr_input_field[0] != nullptr) arr_input_field[0]->set_text({});
    return false;
  }
  if (length > static_cast<size_t>(std::max(0, GuildScreenKit::ConfigInt("common_max_name_string")))) {
    GuildScreenKit::Warn("ERROR_CHECK_LENGTH");
    return false;
  }
  return true;
}

void UIGuild_Setting::OnBtnDoubleCheck() {
  const std::string name = TrimmedName();
  // A name that has already passed and is unchanged is confirmed at once, without another request.
  if (_double_check && CheckedName() == name) {
    GuildScreenKit::InfoText(StringManager::FindUIString("GUILD_ALARM_NAME_OK"));
    return;
  }
  if (!CheckName(name)) return;
  // Disabled after the local checks, so a name refused by them leaves the button usable. From here
  // on OnCheckNameReply is what brings it back.
  if (btn_double_check != nullptr) btn_double_check->set_interactable(false);
  GuildScreenKit::Client()->Guild_Create_CheckName(name, [screen = engine::Ref<UIGuild_Setting>(this)](auto reply) {
    if (UIGuild_Setting* s = screen.get()) s->OnCheckNameReply(reply);
  });
}

void UIGuild_Setting::OnCheckNameReply(const std::shared_ptr<MsgPackMessage>& reply) {
  // On the root: the button comes back even when the screen was hidden.
  engine::MainControl::instance().StartCoroutine(
      EnableLater(engine::Ref<engine::Button>(btn_double_check), _double_check_delay));
  if (!GuildScreenKit::Succeeded(reply)) {
    GuildScreenKit::Warn("GUILD_ALARM_NAME_USED");
    return;
  }
  if (!GuildScreenKit::ApplySync(reply)) return;
  GuildScreenKit::InfoText(StringManager::FindUIString("GUILD_ALARM_NAME_OK"));
  // Set only when both the reply and the sync succeed. The flag does not say which name passed, so
  // its users also compare CheckedName with the field.
  _double_check = true;
}

void UIGuild_Setting::OnBtnMakeGuild() {
  GuildScreenKit::Sound(Const::UISound_Default_Pay_02);
  const std::string name = TrimmedName();
  // Catches a name edited after its check: if "Lions" passed and the field now reads "Lions2", the
  // flag is dropped and the player has to check again.
  if (!_double_check || CheckedName() != name) {
    _double_check = false;
    GuildScreenKit::Warn("GUILD_ALARM_NAME_NOTCHECK");
    return;
  }
  if (!CheckName(name)) return;
  // Starts at 1 because field 0 is the name, which CheckName has just covered.
  for (size_t i = 1; i < arr_input_field.size(); ++i) {
    const std::string text = arr_input_field[i] != nullptr ? arr_input_field[i]->text() : std::string();
    if (!CheckString(text, static_cast<int>(i))) return;
  }
  auto pay = [screen = engine::Ref<UIGuild_Setting>(this)] {
    if (UIGuild_Setting* s = screen.get()) s->SpawnMakeGuildPopup();
  };
  const auto& check = SocialHooks::Get().check_purchase;
  // Without a hook, or when the hook returns true, the popup opens now. When it returns false
  // nothing more happens here, and the popup is left to the callback passed along.
  if (!check || check(_make_payment_type, _make_payment_amount, pay)) SpawnMakeGuildPopup();
}

void UIGuild_Setting::SpawnMakeGuildPopup() {
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return;
  popups->SpawnPopup(
      UIPopupRoot::BuiltInType::MakeGuild, StringManager::FindUIString("GUILD_CREATE_TITLE"),
      GuildScreenKit::Format("GUILD_CREATE_CHECK", {CheckedName()}),
      [screen = engine::Ref<UIGuild_Setting>(this)](UIPopup& popup) {
        if (UIGuild_Setting* s = screen.get()) s->CallMakeGuild(&popup);
      },
      nullptr);
}

// Both requests take the same values in the same order, and found picks the request and its reply
// handler. The name is not among the values. Without a chosen country, cc_any is sent.
void UIGuild_Setting::SendSettings(bool found) {
  auto text = [this](size_t i) { return arr_input_field[i] != nullptr ? arr_input_field[i]->text() : std::string(); };
  const std::string cc = _ref_cc != nullptr ? _ref_cc->code : std::string(GameConst::Guild::CC::cc_any);
  auto screen = engine::Ref<UIGuild_Setting>(this);
  HttpClient* client = GuildScreenKit::Client();
  if (found) {
    client->Guild_Create_Establish(_current_symbol_id, _current_back_id, text(1), text(2), _guild_type_index,
                                   _league_point, cc, [screen](auto reply) {
                                     if (UIGuild_Setting* s = screen.get()) s->OnFoundReply(reply);
                                   });
  } else {
    client->Guild_Set_Desc_N_Setting(_current_symbol_id, _current_back_id, text(1), text(2), _guild_type_index,
                                     _league_point, cc, [screen](auto reply) {
                                       if (UIGuild_Setting* s = screen.get()) s->OnSaveReply(reply);
                                     });
  }
}

void UIGuild_Setting::CallMakeGuild(UIPopup*) { SendSettings(true); }

void UIGuild_Setting::OnFoundReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (!GuildScreenKit::Succeeded(reply)) {
    GuildScreenKit::LogFailure("Guild_Create_Establish ack.failed", reply);
    return;
  }
  GuildScreenKit::ApplySync(reply);
  // Read after the sync, so that the message can name the new guild.
  GuildDataManager* mine = GuildScreenKit::MyStore();
  const std::string name = mine != nullptr && mine->join_guild() != nullptr ? mine->join_guild()->name
                                                                            : std::string("join_guild == null");
  GuildScreenKit::InfoText(GuildScreenKit::Format("GUILD_ALARM_CREATE_SUCCESS", {name}));
  namespace Index = GameConst::Guild::InfoBase::Index;
  static constexpr std::array<int32_t, 6> kParts = {Index::Guild,        Index::Guild_Desc,           Index::Guild_Setting,
                                                    Index::Guild_Member, Index::Guild_Member_Request, Index::Guild_Blacklist};
  GuildDataManager_Client& client = GuildDataManager_Client::instance();
  // The six parts are marked as out of date before the refresh call that follows, so that it finds
  // the marks already set.
  client.SetNeedUpdateGuildInfo(std::span<const int32_t>(kParts), true);
  client.RefreshMyGuildData(false);
  if (UISocial* social = UISocial::instance()) social->Show();
  OnBtnClose();
}

// The name is not checked here, because saving does not send it.
void UIGuild_Setting::OnBtnConfirm() {
  for (size_t i = 1; i < arr_input_field.size(); ++i) {
    const std::string text = arr_input_field[i] != nullptr ? arr_input_field[i]->text() : std::string();
    if (!CheckString(text, static_cast<int>(i))) return;
  }
  CallGuildSetting(nullptr);
}

// The popup argument is not used, which is why OnBtnConfirm can pass null.
void UIGuild_Setting::CallGuildSetting(UIPopup*) { SendSettings(false); }

void UIGuild_Setting::OnSaveReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (!GuildScreenKit::Succeeded(reply)) {
    GuildScreenKit::LogFailure("Guild_Set_Desc_N_Setting ack.failed", reply);
    return;
  }
  GuildScreenKit::ApplySync(reply);
  GuildDataManager_Client::instance().UpdateMyGuildInfo();
  // The hook takes precedence over the guild page's own refresh, so only one of them runs.
  if (const auto& refresh = SocialHooks::Get().guild_page_refresh) {
    refresh();
  } else if (UISocial_GuildPage* page = UISocial_GuildPage::instance()) {
    page->RefreshMyGuild();
  }
  if (UIGuild_Info* info = UIGuild_Info::instance()) {
    // Closing is handed over as the completion action, so the settings close once the info screen
    // has loaded the guild; after a failed load they stay open.
    info->Show(GuildScreenKit::MyGuildId(), [screen = engine::Ref<UIGuild_Setting>(this)] {
      if (UIGuild_Setting* s = screen.get()) s->OnBtnClose();
    });
  }
}
