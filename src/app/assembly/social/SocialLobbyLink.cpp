/*
 * Fills the function slots through which the lobby and the social screens call each other. Install
 * prepares the stored-match log reading and then runs the Link helpers, which put small lambdas
 * into LobbyHooks under names, into SocialHooks and RoomHooks as fields, and into static slots of
 * FirebaseControl and the mail button. No screen is opened while linking: a lambda that needs a
 * screen looks it up through instance() when it is called, and does nothing or gives a neutral
 * answer if there is none. Uninstall empties slots outside the LobbyHooks registry.
 */
#include "app/assembly/social/SocialLobbyLink.h"

#include "engine/scene/GameObject.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "foundation/util/Util.h"
#include "ui/screens/lobby/UIMenu.h"
#include "app/platform/FirebaseControl.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "social/mail/UserMail.h"
#include "ui/screens/lobby/badges/CastleBadges.h"
#include "ui/screens/social/mail/UIMail.h"
#include "ui/screens/social/mail/UIMail_Box.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Waiting.h"
#include "ui/screens/match/team/UIWaitingRoom.h"
#include "ui/screens/match/team/UIWaitingRoom_Slot.h"
#include "ui/screens/social/support/UIGuild_Support.h"
#include "ui/screens/social/support/UIGuild_SupportResponse.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/match/intro/UIMatchMapInfo.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/social/match/UISocial_ChatItem_WaitingRoom.h"
#include "match/log/MatchLogRecorder.h"
#include "replay/UserMatchLogManager.h"
#include "userdata/battlelog/UserMatchLogReplay.h"

namespace {

// Looks at the page's own switch only, so a page that is on under a parent that is off still
// counts as active. Null gives false, which lets callers pass instance() straight in.
bool PageActive(UISingletonBase* screen) { return screen != nullptr && screen->gameObject()->activeSelf(); }

// The functions given to SetScreen follow a fixed order: the state as 1 or 0, opening, closing,
// and here a fourth one for re-opening. Both opening and re-opening end in Show.
void LinkSocialTab() {
  LobbyHooks::SetScreen(
      "UISocial", [] { return PageActive(UISocial::instance()) ? 1 : 0; },
      [] {
        if (UISocial* social = UISocial::instance()) social->Show();
      },
      [] {
        // A close request for a page that is already off stops here, so HideNLockAni runs on an
        // active page only.
        if (UISocial* social = UISocial::instance(); PageActive(social)) social->HideNLockAni();
      },
      [] {
        if (UISocial* social = UISocial::instance()) social->Show();
      });
  // A pushed friendship invitation asks the social tab for the proposal.
  FirebaseControl::update_friendship_match = [] {
    if (UIMenu_Button_Social* tab = UIMenu_Button_Social::instance()) tab->UpdateFriendshipMatch();
  };
  LobbyHooks::SetAction("UISocial.check_n_Show_FriendshipMatchConfirm", [] {
    if (UISocial* social = UISocial::instance()) social->check_n_Show_FriendshipMatchConfirm();
  });
  LobbyHooks::SetAction("UISocial.CheckAccountShow.Off", [] {
    if (UISocial* social = UISocial::instance()) social->CheckAccountShow(false);
  });
  LobbyHooks::SetQuery("UISocial_GuildPage.Active", [] { return PageActive(UISocial_GuildPage::instance()) ? 1 : 0; });
  LobbyHooks::SetAction("UISocial_GuildPage.SetLastChatLocalTime", [] {
    if (UISocial_GuildPage* page = UISocial_GuildPage::instance()) page->SetLastChatLocalTime();
  });
}

// The way back from the social page to the lobby. The menu is called directly, while the account
// bar and the castle's backdrop are reached by name through LobbyHooks.
void LinkLobbyMenu() {
  SocialHooks& hooks = SocialHooks::Get();
  hooks.lobby_page = [] {
    UIMenu* menu = UIMenu::instance();
    // Without a menu the answer is -1, so a caller has to treat that value as no page before using
    // it as a tab.
    return menu != nullptr ? menu->CurrentSelectedMenu() : -1;
  };
  hooks.menu_select = [](int tab) {
    if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(tab);
  };
  hooks.account_show = [](bool show) {
    // One flag on the social side becomes two separate calls in the lobby's registry.
    if (show) {
      LobbyHooks::Show("UIAccount");
    } else {
      LobbyHooks::Close("UIAccount");
    }
  };
  hooks.castle_blur = [](bool blur) { LobbyHooks::Run(blur ? "Castle.ShowBlurredBG" : "Castle.HideBlurredBG"); };
  // The emoticon choice opens the wardrobe on a tab and comes back when it closes.
  hooks.open_wardrobe = [](int tab, std::function<void()> on_close) {
    // If there is no wardrobe, on_close is dropped without being called, so a caller can't count
    // on it to restore its own state.
    UIWardrobe* wardrobe = UIWardrobe::instance();
    if (wardrobe == nullptr) return;
    // The callback is handed over before Show, so it is already in place once the wardrobe is
    // open.
    wardrobe->set_close_call_back(std::move(on_close));
    wardrobe->Show(tab);
  };
}

// The lobby's social tab polls the guild chat; the chat page reads where
// that poll stands and tells it of its own sends.
void LinkChatPoll() {
  // Stricter than the "UISocial_GuildPage.Active" query: the parents must be on as well, so this
  // one tells whether the page is really on screen.
  LobbyHooks::SetQuery("UISocial_GuildPage.ActiveInHierarchy", [] {
    UISocial_GuildPage* page = UISocial_GuildPage::instance();
    return page != nullptr && page->gameObject()->activeInHierarchy() ? 1 : 0;
  });
  LobbyHooks::SetAction("UISocial_GuildPage.RefreshMessage", [] {
    if (UISocial_GuildPage* page = UISocial_GuildPage::instance()) page->OnChatPolled();
  });
  SocialHooks& hooks = SocialHooks::Get();
  hooks.chat_poll_in = [](float seconds) {
    if (UIMenu_Button_Social* tab = UIMenu_Button_Social::instance()) tab->RefreshChatUpdateTime(seconds);
  };
  // Slot id and time are reset together. Afterwards chat_last_slot_id and chat_last_event_ms both
  // answer 0, the same as when there is no tab.
  hooks.chat_forget_last = [] {
    if (UIMenu_Button_Social* tab = UIMenu_Button_Social::instance()) {
      tab->_last_chat_slot_id = 0;
      tab->_last_event_time = Util::DateTime::min();
    }
  };
  hooks.chat_last_slot_id = [] {
    UIMenu_Button_Social* tab = UIMenu_Button_Social::instance();
    return tab != nullptr ? tab->_last_chat_slot_id : 0;
  };
  // "Nothing seen yet" is the tab's minimum time, which no timestamp holds:
  // the chat page is given the origin, as when no tab is there.
  hooks.chat_last_event_ms = [] {
    UIMenu_Button_Social* tab = UIMenu_Button_Social::instance();
    // The minimum time is caught before the conversion. For example, right after chat_forget_last
    // the stored time is min() and the answer is 0, while a real event time goes through
    // UnixTimestampFromDateTime.
    if (tab == nullptr || tab->_last_event_time == Util::DateTime::min()) return int64_t{0};
    return Util::UnixTimestampFromDateTime(tab->_last_event_time);
  };
  hooks.chat_update_last_value = [] {
    if (UIMenu_Button_Social* tab = UIMenu_Button_Social::instance()) tab->UpdateLastChatValue();
  };
  hooks.chat_update_succeeded = [] {
    if (UIMenu_Button_Social* tab = UIMenu_Button_Social::instance()) tab->UpdateChatSucceeded();
  };
  hooks.chat_check_noti = [] {
    if (UIMenu_Button_Social* tab = UIMenu_Button_Social::instance()) tab->CheckChatNoti();
  };
}

// The mail screen refreshes the lobby's mail button, which reads the mails
// the player looked at.
void LinkMail() {
  // The side menu's Mail opens the mail box; the lobby's page switch closes it.
  LobbyHooks::SetScreen(
      "UIMail", [] { return PageActive(UIMail::instance()) ? 1 : 0; },
      [] {
        if (UIMail* mail = UIMail::instance()) mail->Show();
      },
      [] {
        // Closing takes the screen's own close handler instead of a plain hide, and only while the
        // mail page is on.
        if (UIMail* mail = UIMail::instance(); PageActive(mail)) mail->OnBtnClose();
      });
  SocialHooks::Get().mail_button_update = [] {
    if (UIMenu_Button_Mail* button = UIMenu_Button_Mail::instance()) button->UpdateState();
  };
  // This slot is a static of the mail button's class, not a SocialHooks field. It returns a new
  // list of shared pointers, so the caller can keep and walk it even if the box's own map changes.
  // Without a mail box the list is empty.
  UIMenu_Button_Mail::viewed_key_mails = [] {
    std::vector<std::shared_ptr<UserMail>> mails;
    if (UIMail_Box* box = UIMail_Box::instance()) {
      for (const auto& [slot, mail] : box->_dic_check_mail) mails.push_back(mail);
    }
    return mails;
  };
}

// The help page takes the card-pack tooltip off the touch listeners.
void LinkCardPackInfo() {
  // Only the touch_down registration is removed; the tooltip itself is not closed here.
  SocialHooks::Get().card_pack_info_untouch = [] {
    if (UICardPackInfo* info = UICardPackInfo::instance()) {
      UITouchManager::instance().RemoveObject(UITouchManager::touch_down, info->gameObject());
    }
  };
}

// The card-support screens: the lobby asks whether they show, redraws them
// after its chat poll and its support refresh; a refused donation makes the
// lobby fetch the support data at its next check.
void LinkSupport() {
  // Unlike the social and mail pages, the two support screens get Hide without a check for being
  // active, so Hide must cope with a screen that is already off.
  LobbyHooks::SetScreen(
      "UIGuild_Support", [] { return PageActive(UIGuild_Support::instance()) ? 1 : 0; },
      [] {
        if (UIGuild_Support* s = UIGuild_Support::instance()) s->Show();
      },
      [] {
        if (UIGuild_Support* s = UIGuild_Support::instance()) s->Hide();
      });
  LobbyHooks::SetScreen(
      "UIGuild_SupportResponse", [] { return PageActive(UIGuild_SupportResponse::instance()) ? 1 : 0; },
      [] {
        if (UIGuild_SupportResponse* s = UIGuild_SupportResponse::instance()) s->Show();
      },
      [] {
        if (UIGuild_SupportResponse* s = UIGuild_SupportResponse::instance()) s->Hide();
      });
  LobbyHooks::SetAction("UIGuild_SupportResponse.RefreshMessage", [] {
    UIGuild_SupportResponse* s = UIGuild_SupportResponse::instance();
    // A hidden screen is skipped as a whole. Otherwise its last support chat time would move on
    // for messages that were not drawn.
    if (s == nullptr || !PageActive(s)) return;
    s->RefreshMessage();
    s->RefreshLoop();
    s->SetLastSupportChatTime();
  });
  // Has no check for being active, unlike the message refresh above: requests and description are
  // redrawn on a hidden screen too.
  LobbyHooks::SetAction("UIGuild_SupportResponse.Refresh", [] {
    if (UIGuild_SupportResponse* s = UIGuild_SupportResponse::instance()) {
      s->RefreshRequest();
      s->RefreshDesc();
    }
  });
  SocialHooks& hooks = SocialHooks::Get();
  hooks.support_refresh_now = [] {
    if (UIMain* lobby = UIMain::instance()) lobby->set_next_update_private_support(UIMain::Now());
  };
  hooks.check_user_notify = [] {
    if (UIMain* lobby = UIMain::instance()) lobby->CheckUserNotify();
  };
}

// A guild-ship invitation answered from the chat hands over to the
// friendship waiting screen, which also tells whether the player opened a
// room of their own.
void LinkGuildship() {
  // The readers below need neutral answers, as they may be asked when no waiting screen exists:
  // false for the flags, 0 for the room id, an empty list for the members.
  SocialHooks& hooks = SocialHooks::Get();
  hooks.friendship_room_created = [] {
    UIFriendshipMatch_Waiting* waiting = UIFriendshipMatch_Waiting::instance();
    return waiting != nullptr && waiting->create_room();
  };
  hooks.waiting_room_id = [] {
    UIWaitingRoom* room = UIWaitingRoom::instance();
    return room != nullptr ? room->room_id() : int64_t{0};
  };
  hooks.waiting_room_screen_active = [] { return PageActive(UIWaitingRoom::instance()); };
  // Filled only when still empty, so a reader that was set earlier stays in charge. The other
  // hooks here are overwritten without asking.
  if (!hooks.waiting_room_live) {
    hooks.waiting_room_live = [] {
      UIWaitingRoom* room = UIWaitingRoom::instance();
      return room != nullptr && room->interactable();
    };
  }
  hooks.waiting_room_members = [] {
    std::vector<TeamRoomMember> members;
    UIWaitingRoom* room = UIWaitingRoom::instance();
    const auto* slots = room != nullptr ? room->GetMembersSlot() : nullptr;
    // Covers both a missing waiting room and a room that has no slot list.
    if (slots == nullptr) return members;
    for (const UIWaitingRoom_Slot* slot : *slots) {
      // An empty slot adds a default member instead of being left out, so the position in the
      // result is the position of the slot. With three slots and the second one empty, the result
      // still has three entries and the third player stays at index 2.
      members.push_back(slot != nullptr && slot->_member_info ? *slot->_member_info : TeamRoomMember{});
    }
    return members;
  };
  // Both pointers are moved on to the waiting screen. If that screen is missing, they are released
  // when the call returns and nothing is shown.
  hooks.show_guildship_join_waiting = [](std::shared_ptr<CardItem> hero, std::shared_ptr<GuildMessageGuildshipMatch> message) {
    if (UIFriendshipMatch_Waiting* waiting = UIFriendshipMatch_Waiting::instance()) {
      waiting->ShowJoin_GuildShip(std::move(hero), std::move(message));
    }
  };
}

// The 3v3 room pushes departures and hero changes into the chat cell that
// shows it; the guild-ship confirm reads the collection's early-access
// cards and opens the map tooltip.
void LinkRoomBanner() {
  RoomHooks& room = RoomHooks::Get();
  room.chat_item_change_hero = [](int32_t member_id, int32_t hero, int32_t edge, int32_t skin) {
    // connect_banner is the cell currently tied to the room. With no such cell there is nothing to
    // redraw, and both room hooks do nothing.
    UISocial_ChatItem_WaitingRoom* banner = UISocial_ChatItem_WaitingRoom::connect_banner();
    if (banner == nullptr) return;
    // The room passes plain ids, while the cell takes a member record. Only the four fields set
    // here are filled and the rest keep their defaults, so ChangeHero must not rely on more than
    // these.
    TeamRoomMember member;
    member.member_id = member_id;
    member.member_hero_ref_id = hero;
    member.member_hero_edge_id = edge;
    member.member_hero_skin_id = skin;
    banner->ChangeHero(member);
  };
  room.chat_item_leave = [] {
    if (UISocial_ChatItem_WaitingRoom* banner = UISocial_ChatItem_WaitingRoom::connect_banner()) banner->LeaveWaitingRoom();
  };
  SocialHooks& hooks = SocialHooks::Get();
  // Asked anew on each call, so the caller sees the cards as they stand at that moment and not as
  // they were at install.
  hooks.early_access_ids = [] { return UIDeck::actor_early_access(); };
  hooks.map_info_shown = [] {
    UIMatchMapInfo* info = UIMatchMapInfo::instance();
    return info != nullptr && info->gameObject()->activeInHierarchy();
  };
  hooks.map_info_show = [](int32_t map_id, engine::GameObject* at) {
    UIMatchMapInfo* info = UIMatchMapInfo::instance();
    if (info == nullptr) return;
    // Switched off before Show, so the tooltip already has the setting when it opens.
    info->pick_check = false;
    info->Show(map_id, at, false);
  };
  hooks.map_info_close = [] {
    if (UIMatchMapInfo* info = UIMatchMapInfo::instance()) info->OnClose();
  };
}

}  // namespace

namespace SocialLobbyLink {

// The log manager is created only if none exists yet. The Link helpers write to different names
// and fields, so their order among themselves doesn't matter.
void Install() {
  // The chat's shared replays and the battle-log rows fetch stored matches
  // and read their logs.
  if (UserMatchLogManager::instance() == nullptr) UserMatchLogManager::Install();
  UserMatchLogReplay::SetLogReader(&MatchLogRecorder::ReadLog);
  LinkSocialTab();
  LinkLobbyMenu();
  LinkChatPoll();
  LinkMail();
  LinkSupport();
  LinkGuildship();
  LinkRoomBanner();
  LinkCardPackInfo();
}

// The fields are emptied one by one because SocialHooks is shared: SocialActionsLink fills others,
// such as open_my_profile and start_replay, and resetting the whole struct would take those away
// too. A hook added to a helper above needs its own line here.
void Uninstall() {
  FirebaseControl::update_friendship_match = nullptr;
  SocialHooks& hooks = SocialHooks::Get();
  hooks.lobby_page = nullptr;
  hooks.menu_select = nullptr;
  hooks.account_show = nullptr;
  hooks.castle_blur = nullptr;
  hooks.open_wardrobe = nullptr;
  hooks.chat_poll_in = nullptr;
  hooks.chat_forget_last = nullptr;
  hooks.chat_last_slot_id = nullptr;
  hooks.chat_last_event_ms = nullptr;
  hooks.chat_update_last_value = nullptr;
  hooks.chat_update_succeeded = nullptr;
  hooks.chat_check_noti = nullptr;
  hooks.mail_button_update = nullptr;
  // Lives on the button's class, so clearing SocialHooks fields does not reach it.
  UIMenu_Button_Mail::viewed_key_mails = nullptr;
  hooks.support_refresh_now = nullptr;
  hooks.check_user_notify = nullptr;
  hooks.friendship_room_created = nullptr;
  hooks.show_guildship_join_waiting = nullptr;
  hooks.waiting_room_id = nullptr;
  hooks.waiting_room_screen_active = nullptr;
  hooks.waiting_room_members = nullptr;
  hooks.early_access_ids = nullptr;
  hooks.card_pack_info_untouch = nullptr;
  hooks.map_info_shown = nullptr;
  hooks.map_info_show = nullptr;
  hooks.map_info_close = nullptr;
  // Only the two room slots that LinkRoomBanner filled are emptied; other fields of RoomHooks are
  // left as they are.
  RoomHooks::Get().chat_item_change_hero = nullptr;
  RoomHooks::Get().chat_item_leave = nullptr;
}

}  // namespace SocialLobbyLink
