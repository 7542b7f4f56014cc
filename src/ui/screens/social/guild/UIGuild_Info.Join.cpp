/*
 * Takes a player into the guild on show, or out of their own one, from the press of the main
 * button to the closing message. A press runs local checks first, then sends a request whose reply
 * handler applies the sync data, tells the player the outcome and moves the social page on.
 * Request callbacks hold the screen through engine::Ref and do nothing once it is gone. The
 * guild's name is copied before the sync is applied, while the player's guild id is read after it,
 * because the sync may change both.
 */
#include "ui/screens/social/guild/UIGuild_Info.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/log/Log.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/GameConst.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIFindGuild.h"

namespace {

namespace Type = GameConst::Guild::RecruitmentType;

// The button is looked up after the wait, not before, since it may be destroyed while the seconds
// run.
engine::Routine EnableLater(engine::Ref<engine::Button> button, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (engine::Button* b = button.get()) b->set_interactable(true);
}

void Loading(bool shown) {
  if (UINetworkLoading* loading = UINetworkLoading::instance()) shown ? loading->Show() : loading->Hide();
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}

// The social page on the tab that follows a change of membership.
void SocialTab(int tab) {
  // The hooks are optional, so menu_select is tested before its call. Setup runs before OnTab so
  // that the tab is chosen on a page already set up for the new membership.
  const SocialHooks& hooks = SocialHooks::Get();
  if (hooks.menu_select) hooks.menu_select(UISocial::kLobbyPage);
  if (UISocial* social = UISocial::instance()) {
    social->Setup();
    social->OnTab(tab);
  }
}

}  // namespace

// The checks stop at the first failure, so the player reads one warning even when several would
// apply. A null guild returns false without a warning.
bool UIGuild_Info::CheckJoined() {
  if (_view_guild_data == nullptr || _view_guild_data->join_guild() == nullptr) return false;
  const auto guild = _view_guild_data->join_guild();
  const auto setting = _view_guild_data->join_guild_setting();
  // Without a setting record the least is 0. The bound itself passes: with a least of 3000, a
  // player at 2999 is refused and one at 3000 goes on.
  if (GuildScreenKit::MyLeaguePoint() < (setting != nullptr ? setting->join_min_cp : 0)) {
    GuildScreenKit::Warn("GUILD_ALARM_FAIL_CP");
    return false;
  }
  if (guild->member_cur_count == guild->member_max_count) {
    GuildScreenKit::Warn("GUILD_ALARM_FAIL_FULL");
    return false;
  }
  if (_view_guild_data->CheckBlackList(GuildScreenKit::MyUserId())) {
    GuildScreenKit::Warn("GUILD_ALARM_FAIL_BLOCK");
    return false;
  }
  return true;
}

// One button serves three actions, and _my_guild picks the branch. For another guild the press
// joins, provided the player has no guild; for the own guild it asks before leaving or dissolving.
void UIGuild_Info::OnBtnJoined() {
  if (_view_guild_data == nullptr) return;
  if (!_my_guild) {
    if (!GuildScreenKit::IsGuildMember() && CheckJoined()) Call_JoinReq(nullptr);
    return;
  }
  GuildDataManager* mine = GuildScreenKit::MyStore();
  const int32_t members = mine != nullptr && mine->join_guild() != nullptr ? mine->join_guild()->member_cur_count : 0;
  // A master may go only as the last member: with 2 members the press ends in this warning, with 1
  // it reaches the popup. A missing store counts as 0 members and so passes this test.
  if (IsMaster() && members >= 2) {
    GuildScreenKit::Warn("GUILD_ALARM_WITHDRAW_FAIL");
    return;
  }
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return;
  // _is_dissolution was set by RefreshBtn and changes just the wording here; both answers lead to
  // the same Call_Quit.
  const std::string title = StringManager::FindUIString(_is_dissolution ? "GUILD_INFO_DISSOLUTION" : "GUILD_INFO_WITHDRAW");
  const std::string text = StringManager::FindUIString(_is_dissolution ? "GUILD_DISSOLUION_DESC" : "GUILD_WITHDRAW_DESC");
  popups->SpawnPopup(
      UIPopupRoot::BuiltInType::YesNo, title, text,
      [screen = engine::Ref<UIGuild_Info>(this)](UIPopup& popup) {
        if (UIGuild_Info* info = screen.get()) info->Call_Quit(&popup);
      },
      nullptr);
}

void UIGuild_Info::Call_JoinReq(UIPopup*) {
  if (_view_guild_data == nullptr || _view_guild_data->join_guild() == nullptr) return;
  // Blocks a second press while the request is under way. OnJoinReply starts the timer that turns
  // the button on again.
  if (btn_joined != nullptr) btn_joined->set_interactable(false);
  GuildScreenKit::Client()->Guild_Join_Req(_view_guild_data->join_guild()->guild_id,
                                           [screen = engine::Ref<UIGuild_Info>(this)](auto reply) {
                                             if (UIGuild_Info* info = screen.get()) info->OnJoinReply(reply);
                                           });
}

void UIGuild_Info::OnJoinReply(const std::shared_ptr<MsgPackMessage>& reply) {
  // Started ahead of the early returns below, so that the button comes back after success, refusal
  // or lost guild data alike. It runs on MainControl, as this method may go on to close the
  // screen.
  engine::MainControl::instance().StartCoroutine(EnableLater(engine::Ref<engine::Button>(btn_joined), 2.0f));
  if (_view_guild_data == nullptr || _view_guild_data->join_guild() == nullptr) return;
  const auto guild = _view_guild_data->join_guild();
  const int32_t guild_id = guild->guild_id;
  if (!GuildScreenKit::Succeeded(reply)) {
    OnJoinRefused(guild_id);
    return;
  }
  // Type and name are copied before ApplySync and OnBtnClose, so OnJoined judges the reply by what
  // the player saw when pressing.
  const int32_t type = shown_type();
  const std::string name = guild->name;
  GuildScreenKit::ApplySync(reply);
  OnBtnClose();
  OnJoined(type, name, guild_id);
}

// A refusal can mean that the data on show is out of date, so the guild is fetched again. If it
// has closed meanwhile, the screen closes and the guild leaves the search list; otherwise the
// screen is filled anew.
void UIGuild_Info::OnJoinRefused(int32_t guild_id) {
  Loading(true);
  GuildDataManager_Client::instance().RefreshGuildInfo(
      guild_id, [screen = engine::Ref<UIGuild_Info>(this), guild_id](std::shared_ptr<GuildDataManager> data) {
        UIGuild_Info* info = screen.get();
        if (info == nullptr) return;
        if (data == nullptr) {
          Loading(false);
          return;
        }
        const auto setting = data->join_guild_setting();
        if (setting != nullptr && setting->recruitment_type == Type::Closed) {
          Loading(false);
          info->OnBtnClose();
          if (UIFindGuild* search = UIFindGuild::instance()) search->RemoveGuildRanker(guild_id);
          return;
        }
        // No Loading(false) is needed on this path, because Setup begins with it.
        info->Setup(data);
      });
}

// Tells a finished join from a pending request by comparing the synced guild id with the requested
// one. For guild 7: id 7 means joined; id 0 means requested for a free or examined type; another
// id means joined for a free type and requested for an examined one. A closed type with a
// different id sets neither flag and ends silently.
void UIGuild_Info::OnJoined(int32_t type, const std::string& name, int32_t guild_id) {
  const int32_t now_in = GuildScreenKit::MyGuildId();
  bool joined = false;
  bool requested = false;
  if (now_in == guild_id) {
    joined = true;
  } else if (now_in != 0) {
    joined = type == Type::Free_Opened;
    requested = type == Type::After_Examination;
  } else {
    requested = type == Type::Free_Opened || type == Type::After_Examination;
  }
  if (requested) {
    GuildScreenKit::WarnText(GuildScreenKit::Format("GUILD_ALARM_REQUEST_2", {name}));
    // An examined guild keeps its data while the request waits; a free one is dropped.
    if (type != Type::After_Examination) GuildDataManager_Client::instance().RemoveGuildData(guild_id);
    return;
  }
  if (!joined) return;
  // An examined type gets this far only when the synced id equals guild_id, so the message names
  // the guild the player is really in.
  if (type == Type::After_Examination) GuildScreenKit::InfoText(GuildScreenKit::Format("GUILD_ALARM_JOIN", {name}));
  GuildDataManager_Client::instance().UpdateMyGuildInfo();
  SocialTab(0);
  if (const auto& poll = SocialHooks::Get().chat_poll_in) poll(1.0f);
}

void UIGuild_Info::Call_Quit(UIPopup*) {
  GuildScreenKit::Client()->Guild_Leave_Quit([screen = engine::Ref<UIGuild_Info>(this)](auto reply) {
    if (UIGuild_Info* info = screen.get()) info->OnQuitReply(reply);
  });
}

// On failure the screen stays as it was and the error is just logged.
void UIGuild_Info::OnQuitReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (!GuildScreenKit::Succeeded(reply)) {
    engine::LogError("Quit failed : {0}", ReplyText::ErrorCode(reply));
    return;
  }
  GuildDataManager* mine = GuildScreenKit::MyStore();
  // Read before the sync, Quit_Guild and LeaveGuild, after which the store may no longer hold the
  // guild that the message has to name.
  const std::string name = mine != nullptr && mine->join_guild() != nullptr ? mine->join_guild()->name : std::string();
  GuildScreenKit::ApplySync(reply);
  GuildDataManager_Client::instance().Quit_Guild();
  if (mine != nullptr) mine->LeaveGuild();
  const SocialHooks& hooks = SocialHooks::Get();
  if (hooks.chat_forget_last) hooks.chat_forget_last();
  if (hooks.menu_select) hooks.menu_select(UISocial::kLobbyPage);
  GuildScreenKit::WarnText(
      GuildScreenKit::Format(_is_dissolution ? "GUILD_ALARM_DISSOLUTION_SUCCESS" : "GUILD_ALARM_WITHDRAW", {name}));
  if (UISocial* social = UISocial::instance()) {
    social->Setup();
    social->OnTab(3);
  }
  OnBtnClose();
}
