/*
 * Gives the profile screen the popups and lobby pages it calls, and lets the lobby and the social
 * screens open the profile, its menu and the notice list. Install fills ProfileHooks in two steps,
 * details first and lobby second, and puts OpenProfile into SocialHooks for the others. Targets
 * are looked up at call time, so a screen that doesn't exist yet makes its hook do nothing or
 * answer false.
 */
#include "app/assembly/social/ProfileLink.h"

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "social/friends/FriendRecords.h"
#include "social/profiles/Profile.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/screens/collection/CollectionInstall.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Waiting.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/UIGuild_Info.h"
#include "ui/screens/social/notice/UINotice.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/social/profile/UIProfileMenu.h"

namespace {

// Null counts as not shown; for the rest the object's own active flag decides, whatever its
// parents' state.
bool Shown(const engine::Component* screen) { return screen != nullptr && screen->gameObject()->activeSelf(); }

// The profile of a player: the own one or another's.
void OpenProfile(int32_t user_id, const std::string& name, int32_t score, bool mine) {
  UIProfile* profile = UIProfile::instance();
  if (profile == nullptr) return;
  profile->Show();
  // For the own profile the id, name and score are ignored, so callers may pass 0 and an empty
  // name, as the lobby's UIProfile entry does. For another player all three are used, and
  // SetOtherInfo takes them in a different order.
  if (mine) {
    profile->SetMyInfo();
  } else {
    profile->SetOtherInfo(name, score, user_id);
  }
}

// A guild mate chosen on a profile stands in the proposal's friend data.
void FriendshipSetup(std::shared_ptr<Profile> profile, const std::string& guild, const std::string& token) {
  UIFriendshipMatch_Request* request = UIFriendshipMatch_Request::instance();
  if (request == nullptr) return;
  // Without a profile or its game data the proposal is cleared with two nulls, so a friend chosen
  // earlier doesn't stay in it.
  if (profile == nullptr || profile->user_game_data == nullptr) {
    request->SetupFriendDate(nullptr, nullptr);
    return;
  }
  auto game = std::make_shared<FriendGameData>();
  game->user_id = profile->user_game_data->user_id;
  game->castle_level = profile->user_game_data->castle_level;
  // A player without league data is entered with 0 points. The game data is known to exist here,
  // but the league is a separate pointer and needs its own test.
  game->point = profile->user_league != nullptr ? profile->user_league->cur_point : 0;
  game->name = profile->user_game_data->name;
  game->guild_name = guild;
  auto shard = std::make_shared<FriendShardData>();
  // Both records carry the same user_id, so the token stays tied to the player described by the
  // game data.
  shard->user_id = game->user_id;
  shard->firebase_token = token;
  request->SetupFriendDate(std::move(game), std::move(shard));
}

void LinkDetails(ProfileHooks& hooks) {
  hooks.castle_info = [](int32_t level) { CollectionInstall::OpenCastleInfo(level); };
  hooks.card_info = [](std::shared_ptr<CardItem> card) {
    if (UICardInfo* info = UICardInfo::instance()) info->Show(std::move(card), UICardInfo::ShowType::Counter);
  };
  hooks.friendship_setup = FriendshipSetup;
  hooks.friendship_request = [](int32_t user_id, const std::string& name, bool guild) {
    if (UIFriendshipMatch_Request* request = UIFriendshipMatch_Request::instance()) request->Show(user_id, name, guild);
  };
  hooks.friendship_waiting_shown = [] { return Shown(UIFriendshipMatch_Waiting::instance()); };
  hooks.guild_info = [](int32_t guild_id, std::function<void()> loaded) {
    // loaded is passed on to the guild popup; if that popup doesn't exist it is dropped and never
    // called, so the caller must not wait for it.
    if (UIGuild_Info* info = UIGuild_Info::instance()) info->Show(guild_id, std::move(loaded));
  };
  hooks.guild_info_stacked = [] {
    UIGuild_Info* info = UIGuild_Info::instance();
    // Asks whether the guild popup is on the return stack, which is a different question from
    // whether it is visible now.
    return info != nullptr && TurnOnManager::CheckThis(&info->transform());
  };
  hooks.guild_info_refill = [] {
    if (UIGuild_Info* info = UIGuild_Info::instance()) info->CheckRefillCell();
  };
  hooks.battle_log_shown = [] { return LobbyHooks::Shown("UIBattleLog"); };
  hooks.battle_log_close = [] { LobbyHooks::Close("UIBattleLog"); };
  // Lobby queries answer with a number; anything but 0 means there is something new.
  hooks.skill_new_noti = [] { return LobbyHooks::Ask("UICastleInfo.CheckSkillNewNoti") != 0; };
  hooks.early_access = [](int32_t hero) { return UIDeck::Actor_Early_Access(hero); };
  hooks.chat_poll_now = [] {
    if (UIMenu_Button_Social* tab = UIMenu_Button_Social::instance()) tab->RefreshChatUpdateTime(0.0f);
  };
}

void LinkLobby(ProfileHooks& hooks) {
  hooks.menu_press_current = [] {
    UIMenu* menu = UIMenu::instance();
    UIMenuPage* pages = UIMenuPage::instance();
    // Presses the tab of the page already open, so both the menu and the page holder are needed.
    if (menu != nullptr && pages != nullptr) menu->OnBtnMenu(pages->GetCurPage());
  };
  // The castle view's backdrop goes, unless a screen that keeps it is up.
  hooks.castle_backdrop_off = [] {
    UIMenuPage* pages = UIMenuPage::instance();
    // Ranking, the deck and UIQuestInfoDetail_2 keep the backdrop: if one of them is up, nothing
    // happens. A new screen that relies on the backdrop has to be added to this list, or closing a
    // profile over it would remove it.
    if (LobbyHooks::Shown("UIRanking") || Shown(UIDeck::instance()) || LobbyHooks::Shown("UIQuestInfoDetail_2")) return;
    // Even with none of them up, the current page has to allow it through GetHideBack.
    if (pages != nullptr && pages->GetHideBack()) LobbyHooks::Run("Castle.HideBlurredBG");
  };
  hooks.social_account_refresh = [] {
    // A hidden social page is left alone.
    if (UISocial* social = UISocial::instance(); Shown(social)) social->CheckAccountShow(false);
  };
  LobbyHooks::SetScreen(
      "UIProfile", [] { return Shown(UIProfile::instance()) ? 1 : 0; }, [] { OpenProfile(0, std::string(), 0, true); },
      [] {
        if (UIProfile* profile = UIProfile::instance(); Shown(profile)) profile->OnClose();
      });
  // The opener is empty because the menu needs a target and a player, which a name can't carry; it
  // is opened through UIProfileMenu::Show. The name is there for the shown test and the close.
  LobbyHooks::SetScreen(
      "UIProfileMenu", [] { return Shown(UIProfileMenu::instance()) ? 1 : 0; }, [] {},
      [] {
        if (UIProfileMenu* menu = UIProfileMenu::instance(); Shown(menu)) menu->OnBtnClose();
      });
  LobbyHooks::SetAction("UIProfile.RefreshSkillNewNoti", [] {
    if (UIProfile* profile = UIProfile::instance()) profile->RefreshSkillNewNoti();
  });
  // The side menu's notice list.
  LobbyHooks::SetScreen(
      "UINotice", [] { return Shown(UINotice::instance()) ? 1 : 0; },
      [] {
        if (UINotice* notice = UINotice::instance()) notice->Show();
      },
      [] {
        if (UINotice* notice = UINotice::instance(); Shown(notice)) notice->HideNLockAni();
      });
  // The social screens reach the notice badge through this slot, which passes the request on to
  // the lobby action by name.
  SocialHooks::Get().notice_badge_update = [] { LobbyHooks::Run("UIMenu_Button_Notice.UpdateState"); };
  // The lobby pages the account bar's profile puts on the screen stack.
  LobbyHooks::SetAction("UISocial.PushTurnOn", [] {
    if (UISocial* social = UISocial::instance()) social->PushTurnOn();
  });
  LobbyHooks::SetAction("UIMainBattle.PushTurnOn", [] {
    if (UIMainBattle* page = UIMainBattle::instance()) page->PushTurnOn();
  });
}

}  // namespace

namespace ProfileLink {

// Slots are assigned one at a time and the table isn't reset first, so what other links have
// already put into ProfileHooks survives.
void Install() {
  ProfileHooks& hooks = ProfileHooks::Get();
  LinkDetails(hooks);
  LinkLobby(hooks);
  SocialHooks::Get().open_profile = OpenProfile;
}

void Uninstall() {
  // This empties the whole profile table, including slots filled elsewhere, such as battle_log
  // from HistoryLink and honor_shop from AchievementLink. Those links must be installed again
  // before a profile can use them. In SocialHooks just the two slots set here are cleared.
  ProfileHooks::Get() = {};
  SocialHooks::Get().open_profile = nullptr;
  SocialHooks::Get().notice_badge_update = nullptr;
}

}  // namespace ProfileLink
