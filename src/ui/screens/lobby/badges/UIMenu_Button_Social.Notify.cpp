/*
 * Shows the player's pending guild messages as toasts, one after another, and carries out what
 * they mean for the guild data. Check_N_Show_User_Notify collects them and hands them to the
 * PresentNotify coroutine, which waits for covering screens to go and then calls ShowUserNotify
 * for each. The _login flag spans the whole run: while it is set, join and banish messages are
 * only announced, and it is cleared after the last toast. A join outside login also starts
 * GuildUpdate, which waits for fresh guild data before it touches the social screen.
 */
#include <array>

#include "engine/Engine.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/messages/UserNotifyManager.h"
#include "social/messages/UserNotifyMessage.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"

namespace {

constexpr int kInfo = 0;
constexpr int kWarning = 1;

// The screens a toast waits for: the season ends, the rank-up, the card-pack
// opening, the login notice.
bool Covered() {
  static constexpr std::array<std::string_view, 5> kScreens = {"UISeasonEnd", "UIChallengeSeasonEnd", "UIRankUp",
                                                               "UICardPackOpen", "UILoginNotice"};
  for (std::string_view screen : kScreens) {
    if (LobbyHooks::Shown(screen)) return true;
  }
  // The two season-end screens hold toasts back through this answer too, even when neither is
  // reported as shown.
  return LobbyHooks::Ask("UISeasonEnd.is_product") != 0 || LobbyHooks::Ask("UIChallengeSeasonEnd.is_product") != 0;
}

void Toast(int type, const std::string& text) {
  UIInform* inform = UIInform::instance();
  if (inform == nullptr) return;
  if (type == kInfo) {
    inform->Single(type, text, inform->info_color_title_2);
  } else {
    inform->Single(type, text);
  }
}

std::string CardName(int32_t card_ref_id) {
  // An id with no card data yields an empty name instead of a lookup in the string table.
  return RefDataManager::GetRefData<RefActor>(card_ref_id) != nullptr ? StringManager::GetName(card_ref_id)
                                                                       : std::string();
}

bool OnSocialPage() {
  const UIMenuPage* page = UIMenuPage::instance();
  return page != nullptr && page->GetCurPage() == UIMenuPage::kSocial;
}

float Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

}  // namespace

void UIMenu_Button_Social::Check_N_Show_User_Notify() {
  auto messages = UserNotifyManager::instance().CheckUserNotify();
  if (messages.empty()) {
    // With nothing to present, the login phase ends here; otherwise PresentNotify ends it.
    _login = false;
    return;
  }
  // The list is moved into a by-value parameter, so the coroutine owns the messages across its
  // waits, after this method has returned.
  StartCoroutine(PresentNotify(std::move(messages)));
}

engine::Routine UIMenu_Button_Social::PresentNotify(std::vector<std::shared_ptr<UserNotifyMessage>> messages) {
  // The covering screens are polled every 0.1 seconds before the first toast only; one that opens
  // between two toasts does not pause the rest.
  if (_login) co_await engine::WaitForSeconds(1.0f);
  while (Covered()) co_await engine::WaitForSeconds(0.1f);
  bool donated = false;
  for (const auto& message : messages) {
    ShowUserNotify(*message);
    donated = donated || message->type == 3;
    co_await engine::WaitForSeconds(1.0f);
  }
  // Done once after the loop, so three donation messages lead to one support update, made due at
  // the current time.
  if (donated) {
    if (UIMain* lobby = UIMain::instance()) lobby->set_next_update_private_support(Now());
  }
  // Cleared only now because ShowUserNotify reads the flag for each message.
  _login = false;
}

void UIMenu_Button_Social::ShowUserNotify(const UserNotifyMessage& message) {
  // The type code alone decides the cast: 1, 2 and 4 are read as join messages and 3 as a
  // response. The casts are unchecked, so a new code must be paired with the class its messages
  // really have.
  switch (message.type) {
    case 1: {
      const auto& join = static_cast<const UserNotifyMessageJoin&>(message);
      Toast(kInfo, StringManager::FormatUIString("GUILD_ALARM_JOIN", {join.guild_name}));
      if (_login || !GuildDataManager_Client::has_instance()) return;
      // The guild info is marked as outdated before the refresh is asked for, and GuildUpdate then
      // waits for that call to finish.
      GuildDataManager_Client::instance().SetNeedUpdateGuildInfo(std::nullopt, true);
      GuildDataManager_Client::instance().RefreshMyGuildData(true);
      StartCoroutine(GuildUpdate());
      return;
    }
    case 2:
      Toast(kWarning, StringManager::FormatUIString(
                          "GUILD_ALARM_REFUSE", {static_cast<const UserNotifyMessageJoin&>(message).guild_name}));
      return;
    case 3: {
      const auto& response = static_cast<const UserNotifyMessageResponse&>(message);
      Toast(kInfo, StringManager::FormatUIString("GUILD_ALARM_DONATED",
                                                 {CardName(response.card_ref_id), std::to_string(response.response_count),
                                                  response.response_user_name}));
      return;
    }
    case 4: {
      Toast(kWarning, StringManager::FormatUIString(
                          "GUILD_ALARM_BANISH", {static_cast<const UserNotifyMessageJoin&>(message).guild_name}));
      if (_login) return;
      // Both guild managers drop the membership before UpdateLastChatValue runs. That call ends in
      // RefreshChatUpdateTime, which stops the chat poll and hides the badge once IsGuildMember is
      // false and no poll is in flight.
      if (GuildDataManager_Client::has_instance()) GuildDataManager_Client::instance().Quit_Guild();
      SocialData::guild_data_manager().LeaveGuild();
      UpdateLastChatValue();
      if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(UIMenuPage::kSocial);
      // Checked after the tab press, so the screen is shown only if the menu really ended on the
      // social page.
      if (OnSocialPage()) LobbyHooks::Show("UISocial");
      return;
    }
    default:
      return;
  }
}

engine::Routine UIMenu_Button_Social::GuildUpdate() {
  co_await engine::WaitForSeconds(1.0f);
  engine::WaitUntil idle([] {
    // A missing guild manager counts as idle, so the wait cannot hang on it.
    return !GuildDataManager_Client::has_instance() || !GuildDataManager_Client::instance().call_my_guild_info();
  });
  co_await idle;
  if (OnSocialPage()) {
    LobbyHooks::Run("UISocial.Setup");
    LobbyHooks::Run("UISocial.OnTab.Guild");
  }
  // A delay of zero makes the chat poll due right away for the new guild, whichever page is open.
  RefreshChatUpdateTime(0.0f);
}
