/*
 * Connects the social screens to the select popup, to the shared social hooks and to the login
 * sequence. Install fills the callback tables and Uninstall empties the same entries. The
 * callbacks look up their screen when they are called, not when they are installed, so a screen
 * may be created later, and a call without its screen does nothing or reports it as closed.
 * RegisterLogin makes each login pass through InitUserData.
 */
#include "ui/screens/social/SocialInstall.h"

#include "ui/framework/select/UISelectPopup.h"
#include "ui/screens/social/UISocial.h"
#include "refdata/RefDataManager.h"
#include "refdata/skins/RefEmoticon.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/chat/UISelectEmoticon.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/social/guild/UIFindGuild.h"
#include "ui/screens/social/guild/UIFindGuild_Option.h"
#include "ui/screens/social/guild/UIGuild_FlagChange.h"
#include "ui/screens/social/guild/UIGuild_Info.h"
#include "ui/screens/social/guild/UIGuild_Setting.h"
#include "ui/screens/social/mail/UIMail_Box.h"
#include "ui/screens/social/friends/UISocial_Friend.h"
#include "ui/screens/social/mail/UIMailDetail.h"
#include "ui/screens/social/support/UIGuild_Support.h"
#include "ui/screens/social/support/UIGuild_SupportResponse.h"
#include "userdata/UserDataManager.h"

namespace SocialInstall {

// The two country callbacks are overwritten on every call, while a social hook is set only when it
// is still empty, so an implementation put there earlier is kept.
void Install() {
  UISelectPopup::Hooks& hooks = UISelectPopup::hooks();
  hooks.guild_search_set_cc = [](const RefCountryName* row) {
    if (UIFindGuild_Option* popup = UIFindGuild_Option::instance()) popup->SetCC(row);
  };
  hooks.guild_settings_set_cc = [](const RefCountryName* row) {
    if (UIGuild_Setting* setting = UIGuild_Setting::instance()) setting->SetCC(row);
  };
  SocialHooks& social = SocialHooks::Get();
  if (!social.open_emoticon_select) {
    social.open_emoticon_select = [] {
      if (UISelectEmoticon* screen = UISelectEmoticon::instance()) screen->Show();
    };
  }
  if (!social.open_support_response) {
    social.open_support_response = [] {
      if (UIGuild_SupportResponse* screen = UIGuild_SupportResponse::instance()) screen->Show();
    };
  }
  if (!social.open_mail_detail) {
    social.open_mail_detail = [](const std::shared_ptr<UserMail>& mail) {
      if (UIMailDetail* detail = UIMailDetail::instance()) detail->Show(mail);
    };
  }
  if (!social.support_open) {
    social.support_open = [] {
      const UIGuild_SupportResponse* answers = UIGuild_SupportResponse::instance();
      const UIGuild_Support* request = UIGuild_Support::instance();
      // Either screen being active is enough, and one that does not exist counts as closed. The
      // null tests must come first, as the object is reached through the pointer.
      return (answers != nullptr && answers->gameObject()->activeSelf()) ||
             (request != nullptr && request->gameObject()->activeSelf());
    };
  }
  // Until the emoticon pictures load from their bundle, an emoticon with a
  // reference row shows under its asset's name.
  if (!social.emoticon_sprite) {
    social.emoticon_sprite = [](int32_t id) {
      // The table is checked before the row is asked for. A missing table, a missing row or an
      // empty param1 all end in the empty string, which callers show as the empty look.
      const RefEmoticon* row =
          RefDataManager::FindRefDataDic<RefEmoticon>() != nullptr ? RefDataManager::GetRefData<RefEmoticon>(id) : nullptr;
      return row != nullptr && !row->param1.empty() ? row->param1 : std::string();
    };
  }
}

// Install fills only empty social hooks, so clearing them here is what lets a later Install set
// them again. A hook added to Install needs its line here too.
void Uninstall() {
  UISelectPopup::Hooks& hooks = UISelectPopup::hooks();
  hooks.guild_search_set_cc = nullptr;
  hooks.guild_settings_set_cc = nullptr;
  SocialHooks::Get().open_emoticon_select = nullptr;
  SocialHooks::Get().emoticon_sprite = nullptr;
  SocialHooks::Get().open_support_response = nullptr;
  SocialHooks::Get().support_open = nullptr;
  SocialHooks::Get().open_mail_detail = nullptr;
}

// Returns false when the social screen does not exist, so the caller can tell that nothing was
// opened.
bool OpenSocialPage() {
  UISocial* social = UISocial::instance();
  if (social == nullptr) return false;
  social->Show();
  return true;
}

void InitUserData() {
  // The explicit element type converts the different screen pointers to their common base, which a
  // plain braced list could not deduce. Screens are called in the listed order, and those not
  // created yet are skipped.
  for (UISingletonBase* screen : std::initializer_list<UISingletonBase*>{
           UISocial::instance(), UIFindGuild::instance(), UIFindGuild_Option::instance(), UIGuild_Info::instance(),
           UIGuild_Setting::instance(), UIGuild_FlagChange::instance(), UISocial_GuildPage::instance(),
           UISelectEmoticon::instance(), UIMail_Box::instance(), UISocial_Friend::instance(),
           UIGuild_Support::instance(), UIGuild_SupportResponse::instance()}) {
    if (screen != nullptr) screen->InitUserData();
  }
}

// Only registers the step; the screens are initialised when the login sequence reaches
// InitServices. The reply itself is ignored here.
void RegisterLogin() {
  // After the reply's sync: the screens read the player's guild and country.
  UserDataManager::instance().RegisterLoginStep(UserDataManager::LoginStep::InitServices,
                                                [](const MsgPackMessage&) { InitUserData(); });
}

}  // namespace SocialInstall
