#include "app/assembly/battle/MatchRoomsLink.h"

#include <fstream>

#include "engine/scene/Routine.h"
#include "engine/scene/GameObject.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Confirm.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Waiting.h"
#include "ui/screens/match/team/UISelectTeamMatch.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/match/team/UIWaitingRoom.h"
#include "ui/screens/social/UISocial.h"
#include "match/online/TeamMatchStarter.h"
#include "match/online/TeamRoomScreens.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/result/UIMatchOver_WaitingRoom.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/RoomMapChoice.h"
#include "ui/screens/match/rooms/UIPrivateMatch.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Create.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Join.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Waiting.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"

namespace {

MatchRoomsLink::Shared& Recorded() {
  static MatchRoomsLink::Shared shared;
  return shared;
}

template <class T>
void LinkScreen(const std::string& name) {
  LobbyHooks::SetAction(name + ".Hide", [] {
    if (T* screen = T::instance(); screen != nullptr && screen->gameObject()->activeSelf()) screen->Hide();
  });
  LobbyHooks::SetScreen(
      name, [] { return T::instance() != nullptr && T::instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {},
      [] {
        if (T* screen = T::instance(); screen != nullptr && screen->gameObject()->activeSelf()) screen->HideNLockAni();
      });
}

// The stand-in capture: the picture's file appears on the next frame, as a
// real capture's does once the frame is drawn.
engine::Routine WriteNextFrame(std::string file) {
  co_await engine::NextFrame();
  std::ofstream(file, std::ios::binary) << "capture";
}

void CaptureLater(const std::string& file) {
  if (UIPrivateMatch_Create* host = UIPrivateMatch_Create::instance()) host->StartCoroutine(WriteNextFrame(file));
}

// The team room client's screens: the waiting room and its warnings.
class WaitingRoomScreens : public TeamRoomScreens {
 public:
  void PrepareWaitingRoom(const std::string& addr, int32_t port, int32_t type, int64_t room) override {
    if (UIWaitingRoom* r = UIWaitingRoom::instance()) r->PrepareEnterRoom(addr, port, type, room);
  }
  // The guild page shows a live room when the social page opens; until it
  // does, the room shows itself once entered.
  void SetMembersInfo_EnterRoomAck(const std::vector<TeamRoomMember>& members) override {
    UIWaitingRoom* r = UIWaitingRoom::instance();
    if (r == nullptr) return;
    r->SetMembersInfo_EnterRoomAck(members);
    if (const auto& check = RoomHooks::Get().guild_page_check_room) check();
  }
  void SetMemberInfo_EnterRoomInfo(const TeamRoomMember& member) override {
    if (UIWaitingRoom* r = UIWaitingRoom::instance()) r->SetMemberInfo_EnterRoomInfo(member);
  }
  void ChangeHeroAck(int32_t hero, int32_t edge, int32_t skin) override {
    if (UIWaitingRoom* r = UIWaitingRoom::instance()) r->ChangeHeroAck(hero, edge, skin);
  }
  void ChangeHeroInfo(int32_t member, int32_t hero, int32_t edge, int32_t skin) override {
    if (UIWaitingRoom* r = UIWaitingRoom::instance()) r->ChangeHeroInfo(member, hero, edge, skin);
  }
  void ChangeStatusAck(int32_t status) override {
    if (UIWaitingRoom* r = UIWaitingRoom::instance()) r->ChangeStatusAck(status);
  }
  void ChangeStatusInfo(int32_t member, int32_t status) override {
    if (UIWaitingRoom* r = UIWaitingRoom::instance()) r->ChangeStatusInfo(member, status);
  }
  void LeaveWaitingRoomAck() override {
    if (UIWaitingRoom* r = UIWaitingRoom::instance()) r->LeaveWaitingRoomAck();
  }
  void LeaveWaitingRoomInfo(int32_t member, int32_t slot, int32_t host) override {
    if (UIWaitingRoom* r = UIWaitingRoom::instance()) r->LeaveWaitingRoomInfo(member, slot, host);
  }
  void ShowWarning(std::string_view text) override {
    if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString(text));
  }
  // The server closed the room: its popup, whose confirm closes the room
  // screen and drops the link (the starter's part). The kind's button
  // reads "Reconnect", which its confirm does not do: it reads OK here.
  void ShowForceLeavePopup(std::string_view text, std::function<void()> confirm) override {
    UIPopupRoot* popups = UIPopupRoot::instance();
    if (popups == nullptr) return;
    const std::string desc = text.empty() ? std::string() : StringManager::FindUIString(text);
    UIPopup* popup = popups->SpawnPopup(UIPopupRoot::BuiltInType::Battle_Disconnected,
                                        StringManager::FindUIString("POPUP_COMMON_TITLE"), desc,
                                        [confirm = std::move(confirm)](UIPopup&) {
                                          if (confirm) confirm();
                                        },
                                        nullptr);
    if (popup == nullptr) return;
    for (UIPopup_Button* button : popup->button_list) {
      if (button->button_text != nullptr) button->button_text->set_text(StringManager::FindUIString("POPUP_COMMON_BUTTON_OK"));
    }
  }
  // The lobby's social tab asks the guild chat at once.
  void PollGuildChat() override {
    if (UIMenu_Button_Social* tab = UIMenu_Button_Social::instance()) tab->RefreshChatUpdateTime(0.0f);
  }
  // A member left while the search screen shows the team: its rows follow
  // the room's slots, or the rematch room's members.
  void RefreshTeamSlots(bool rematch) override {
    UISearchOpponent* search = UISearchOpponent::instance();
    if (search == nullptr) return;
    if (!rematch) return search->PrePareTeamMemberSlot();
    if (const auto& members = SearchHooks::Get().rematch_members) search->PrepareRematchMemberSlot(members());
  }
  // The match is starting: the hero chooser closes without a choice.
  void HideHeroSelection() override { LobbyHooks::Close("UISelectHero"); }
  // A 3v3 rematch: the result's team rows follow the rematch room, and the
  // search screen listens to the rematch's handshake.
  // The search screen follows the team's start, from a room or a rematch.
  MatchStarterListener* search_listener() override { return UISearchOpponent::instance(); }
  bool search_screen_shown() const override {
    const UISearchOpponent* search = UISearchOpponent::instance();
    return search != nullptr && search->gameObject()->activeSelf();
  }
  // The room's start: the lobby's menus back from their grey look, and the
  // search screen over the room's members until the match is named.
  void StartTeamSearch(bool rematch) override {
    UISearchOpponent* search = UISearchOpponent::instance();
    if (search == nullptr) return;
    if (rematch) return search->StartOpenAnimationTeamRematch(TeamMatchStarter::kTeamMatchType, 0, nullptr);
    if (UISocial* social = UISocial::instance()) social->SetBtnState(false);
    search->PrePareTeamMemberSlot();
    search->SetmatchType(TeamMatchStarter::kTeamMatchType);
    search->StartOpenAnimation(TeamMatchStarter::kTeamMatchType, 0, nullptr);
  }
  void EnterRematchRoomAck(const std::vector<TeamRoomMember>& members) override {
    if (UIMatchOver_WaitingRoom* panel = ResultTeamPanel()) panel->EnterRematchRoomAck(members);
  }
  void EnterRematchRoomInfo(const TeamRoomMember& member) override {
    if (UIMatchOver_WaitingRoom* panel = ResultTeamPanel()) panel->EnterRematchRoomInfo(member);
  }
  void LeaveRematchRoomInfo(int32_t member) override {
    if (UIMatchOver_WaitingRoom* panel = ResultTeamPanel()) panel->LeaveRematchRoomInfo(member);
  }

 private:
  static UIMatchOver_WaitingRoom* ResultTeamPanel() {
    UIMatchOver* result = UIMatchOver::instance();
    return result != nullptr ? result->waiting_room : nullptr;
  }
};

UISocial_GuildPage* GuildPageShown() {
  UISocial_GuildPage* page = UISocial_GuildPage::instance();
  return page != nullptr && page->gameObject()->activeInHierarchy() ? page : nullptr;
}

// The room's place in the guild page: under the chat, in the space the
// page makes while the room lives (the strip hangs below this place by the
// screen's aspect). It moves and hides with the page from then on.
constexpr float kRoomPlaceAboveBottom = 262.0f;

void PlaceInGuildPage(UIWaitingRoom& room, UISocial_GuildPage& page) {
  engine::GameObject* o = room.gameObject();
  if (o->parent() != page.gameObject()) o->SetParent(page.gameObject(), false);
  o->SetAsLastSibling();
  auto* rect = o->GetComponent<engine::RectTransform>();
  const auto* area = page.gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr || area == nullptr) return;
  rect->SetAnchoredPosition({0.0f, -area->size().y / 2 + kRoomPlaceAboveBottom});
}

WaitingRoomScreens& RoomScreens() {
  static WaitingRoomScreens screens;
  return screens;
}

void LinkWaitingRoom() {
  RoomHooks& hooks = RoomHooks::Get();
  hooks.lobby_page = [] {
    UIMenu* menu = UIMenu::instance();
    return menu != nullptr ? menu->CurrentSelectedMenu() : -1;
  };
  hooks.menu_select = [](int tab) {
    if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(tab);
  };
  hooks.social_tab = [](int tab) {
    if (UISocial* social = UISocial::instance()) social->OnTab(tab);
  };
  hooks.guild_page_shown = [] { return GuildPageShown() != nullptr; };
  // The guild page makes room for a live room and shows it there; a room
  // that is no longer live is put away.
  hooks.guild_page_check_room = [] {
    UIWaitingRoom* room = UIWaitingRoom::instance();
    if (room == nullptr) return;
    if (!room->interactable()) room->gameObject()->SetActive(false);
    if (UISocial_GuildPage* page = GuildPageShown()) page->CheckWaitingRoom();
  };
  // After the room closed: the guild page takes its buttons back and the
  // social page plays its appearance again.
  hooks.guild_page_leave_room = [] {
    if (UIWaitingRoom* room = UIWaitingRoom::instance()) room->gameObject()->SetActive(false);
    if (UISocial_GuildPage* page = GuildPageShown()) page->LeaveWaitingRoom();
  };
  SocialHooks& social = SocialHooks::Get();
  social.waiting_room_live = [] { return UIWaitingRoom::instance() != nullptr && UIWaitingRoom::instance()->interactable(); };
  social.show_waiting_room = [] {
    UIWaitingRoom* room = UIWaitingRoom::instance();
    if (room == nullptr) return;
    if (UISocial_GuildPage* page = UISocial_GuildPage::instance()) PlaceInGuildPage(*room, *page);
    room->Show();
  };
  hooks.chat_last_slot_id = [] {
    const auto& ask = SocialHooks::Get().chat_last_slot_id;
    return ask ? ask() : 0;
  };
  hooks.chat_last_event_ms = [] {
    const auto& ask = SocialHooks::Get().chat_last_event_ms;
    return ask ? ask() : int64_t{0};
  };
  hooks.chat_update = [] {
    const SocialHooks& social = SocialHooks::Get();
    if (social.chat_update_succeeded) social.chat_update_succeeded();
    if (social.chat_update_last_value) social.chat_update_last_value();
  };
  hooks.chat_poll_in = [](float seconds) {
    if (const auto& poll = SocialHooks::Get().chat_poll_in) poll(seconds);
  };
  hooks.shop_package_check = [] { LobbyHooks::Run("UIMenu_Button_Shop.OnBtnNewPackageProduct"); };
  hooks.social_buttons_grey = [](bool grey) {
    if (UISocial* social = UISocial::instance()) social->SetBtnState(grey);
  };
  hooks.social_button_update = [] {
    if (UIMenu_Button_Social* social = UIMenu_Button_Social::instance()) social->UpdateState();
  };
  hooks.select_hero_show = [] { LobbyHooks::Show("UISelectHero"); };
  hooks.social_shown = [] { return UISocial::instance() != nullptr && UISocial::instance()->gameObject()->activeSelf(); };
  TeamRoomScreens::Install(&RoomScreens());
}

void LinkRooms() {
  RoomHooks& hooks = RoomHooks::Get();
  hooks.account_show = [](bool show) {
    if (show) {
      LobbyHooks::Show("UIAccount");
    } else {
      LobbyHooks::Close("UIAccount");
    }
  };
  hooks.menu_show = [](bool show) {
    if (UIMenu* menu = UIMenu::instance()) menu->gameObject()->SetActive(show);
  };
  hooks.castle_hide = [] { LobbyHooks::Run("Castle.Hide"); };
  hooks.start_friendly_opening = [] { LobbyHooks::Run("UISearchOpponent.StartOpenAnimation_Friendship"); };
  hooks.search_shown = [] { return LobbyHooks::Shown("UISearchOpponent"); };
  hooks.start_search = [](int32_t) { LobbyHooks::Run("UISearchOpponent.StartOpenAnimation.Team"); };
  hooks.battle_skin_later = [](float delay) {
    if (UIMainBattle* page = UIMainBattle::instance()) page->DelayActiveSkin(delay, true);
  };
  hooks.profile_menu_hide = [] { LobbyHooks::Close("UIProfileMenu"); };
  hooks.capture_screen = CaptureLater;
  hooks.share = [](const std::string& body, const std::string& file, const std::string& subject,
                   const std::string& mime) {
    MatchRoomsLink::Shared& shared = Recorded();
    shared = {body, file, subject, mime, shared.count + 1};
  };
}

}  // namespace

namespace MatchRoomsLink {

void Install() {
  SocialHooks::Get().open_private_match = [] {
    if (UIPrivateMatch* choice = UIPrivateMatch::instance()) choice->Show();
  };
  LinkScreen<UIPrivateMatch>("UIPrivateMatch");
  LinkScreen<UIPrivateMatch_Create>("UIPrivateMatch_Create");
  LinkScreen<UIPrivateMatch_Join>("UIPrivateMatch_Join");
  LinkScreen<UIPrivateMatch_Waiting>("UIPrivateMatch_Waiting");
  LinkScreen<UIFriendshipMatch_Request>("UIFriendshipMatch_Request");
  LinkScreen<UIFriendshipMatch_Waiting>("UIFriendshipMatch_Waiting");
  LinkScreen<UIFriendshipMatch_Confirm>("UIFriendshipMatch_Confirm");
  SocialHooks::Get().show_friendship_confirm = [] {
    if (UIFriendshipMatch_Confirm* confirm = UIFriendshipMatch_Confirm::instance()) confirm->Show();
  };
  LobbyHooks::SetScreen(
      "UISelectTeamMatch",
      [] { return UISelectTeamMatch::instance() != nullptr && UISelectTeamMatch::instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {
        if (UISelectTeamMatch* choice = UISelectTeamMatch::instance()) choice->Show();
      },
      [] {
        if (UISelectTeamMatch* choice = UISelectTeamMatch::instance()) choice->Hide();
      });
  // The lobby's schedule reply sets the choice up again while it shows.
  LobbyHooks::SetAction("UITeamMatchChoice.Setup", [] {
    UISelectTeamMatch* choice = UISelectTeamMatch::instance();
    if (choice != nullptr && choice->gameObject()->activeSelf()) choice->Setup();
  });
  LinkRooms();
  LinkWaitingRoom();
}

void Uninstall() {
  SocialHooks::Get().open_private_match = {};
  SocialHooks::Get().show_friendship_confirm = {};
  SocialHooks::Get().waiting_room_live = {};
  SocialHooks::Get().show_waiting_room = {};
  RoomHooks::Get() = {};
  TeamRoomScreens::Install(nullptr);
  RoomMapChoice::ClearSelectMapList();
  Recorded() = {};
}

const Shared& last_shared() { return Recorded(); }

}  // namespace MatchRoomsLink
