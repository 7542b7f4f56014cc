/*
 * Runs the 3v3 waiting room from entry to leaving or match start. PrepareEnterRoom builds the
 * cards and stores the room, then SetMembersInfo_EnterRoomAck fills them and sets _interactable,
 * which later single-member messages need. Presses send requests through TeamMatchStarter; the Ack
 * methods apply the answers to the own card, and the Info methods find a card by member id.
 * CloseRoom clears _interactable so that the next entry is accepted.
 */
#include "ui/screens/match/team/UIWaitingRoom.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/online/TeamMatchStarter.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/RoomKit.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/match/team/UIWaitingRoom_Slot.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

constexpr int kSocialPage = 2;
constexpr float kSlotGap = 20.0f;

// Gives 0 without account data, which is also the member id a cleared card reports.
int32_t MyUserId() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->user_id : 0;
}

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

}  // namespace

void UIWaitingRoom::InitSingleton() {
  UISingleton<UIWaitingRoom>::InitSingleton();
  if (tr_root != nullptr) {
    const engine::Screen& screen = engine().screen();
    // Both sides are cast so that the division keeps its fraction. A 1080 by 2400 screen gives
    // 0.45 and takes kTallRootY; 1080 by 1920 gives 0.5625, just over the limit, and takes kRootY.
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    Vector2f at = tr_root->anchoredPosition();
    at.y = aspect < 0.56f ? kTallRootY : kRootY;
    tr_root->SetAnchoredPosition(at);
  }
  gameObject()->SetActive(false);
}

// Builds the cards once: a filled list returns at once, so entering another room reuses them. The
// template itself becomes card 0 and the copies follow it.
void UIWaitingRoom::MakeSlots() {
  if (!_members_slot.empty() || slot_source == nullptr) return;
  _members_slot.push_back(slot_source);
  engine::Transform* parent = slot_source->gameObject()->transform().parent();
  auto* source_rect = slot_source->gameObject()->GetComponent<engine::RectTransform>();
  for (int i = 1; i < member_count; ++i) {
    UIWaitingRoom_Slot* copy = GameObjectCache::Make(*slot_source, parent, 1);
    // A failed copy is skipped, so the list can be shorter than member_count. Code that indexes it
    // must go by its size.
    if (copy == nullptr) continue;
    // Side by side to the right of the template, as a row layout would.
    auto* rect = copy->gameObject()->GetComponent<engine::RectTransform>();
    if (rect != nullptr && source_rect != nullptr) {
      // With a template 200 wide the step is 220, so the copies stand 220 and 440 to the right of
      // it.
      const float step = source_rect->size().x + kSlotGap;
      rect->SetAnchoredPosition(source_rect->anchoredPosition() + Vector2f{step * static_cast<float>(i), 0.0f});
    }
    _members_slot.push_back(copy);
  }
  // A card shows once a member is in it.
  for (UIWaitingRoom_Slot* slot : _members_slot) slot->ClearUserInfo();
}

// Must run before the member list arrives: SetMembersInfo_EnterRoomAck needs the cards made here
// and compares each member's room with the _room_id stored here.
void UIWaitingRoom::PrepareEnterRoom(const std::string& server_addr, int32_t server_port, int32_t match_type,
                                     int64_t room_id) {
  MakeSlots();
  _room_id = room_id;
  _server_addr = server_addr;
  _server_port = server_port;
  _match_type = match_type;
  if (const auto& awake = RoomHooks::Get().keep_screen_on) awake(true);
}

void UIWaitingRoom::SetMembersInfo_EnterRoomAck(const std::vector<TeamRoomMember>& members_info) {
  // A second member list for a room already entered is ignored; CloseRoom opens the way for the
  // next one.
  if (_interactable) return;
  _change_hero = false;
  _interactable = true;
  _my_member_slot = nullptr;
  // Cards are filled by position in the list, up to the shorter of the two sizes. An entry of
  // another room leaves the card at its position untouched.
  for (size_t i = 0; i < _members_slot.size() && i < members_info.size(); ++i) {
    if (members_info[i].room_id != _room_id) continue;
    Enter(*_members_slot[i], members_info[i]);
    if (members_info[i].member_id == MyUserId()) _my_member_slot = _members_slot[i];
  }
  if (_my_member_slot == nullptr) {
    engine::LogError("don't have my infomation!");
    return;
  }
  // CheckHost sets the button's look for a host and SetButtonStatus below sets it for a guest.
  // Each returns early in the other's case, so both are called.
  CheckHost();
  SetFunctionToButton();
  BringIntoView();
  _status_id = 0;
  RoomKit::Live(btn_battle, true);
  if (const auto& grey = RoomHooks::Get().social_buttons_grey) grey(true);
  SetButtonStatus(_status_id);
}

// SetMember only stores the record; RefreshState derives the flags from it. is_empty() therefore
// has a current answer only after both.
void UIWaitingRoom::Enter(UIWaitingRoom_Slot& slot, const TeamRoomMember& member) {
  slot.SetMember(member);
  slot.RefreshState();
  if (!slot.is_empty()) StartCoroutine(PlayEntry(&slot));
}

// Waits frame by frame until the social screen is reported shown, so the entry animation isn't
// spent out of sight. Without the hook it plays at once. A guest who is not ready enters with
// "cancel", the host and ready members with "idle".
engine::Routine UIWaitingRoom::PlayEntry(UIWaitingRoom_Slot* slot) {
  const auto& social_shown = RoomHooks::Get().social_shown;
  while (social_shown && !social_shown()) co_await engine::NextFrame();
  slot->ResetTrigger();
  slot->SetTrigger(slot->is_ready() || slot->is_host() ? "idle" : "cancel");
  if (slot->hero_edge != nullptr) slot->hero_edge->OnEdgeAnimation();
}

// Without the page hook the page counts as -1, so the menu is asked for the social page. If that
// page is already open, the guild page checks its room when it is shown; otherwise social tab 0 is
// chosen.
void UIWaitingRoom::BringIntoView() {
  const RoomHooks& hooks = RoomHooks::Get();
  const int page = hooks.lobby_page ? hooks.lobby_page() : -1;
  if (page != kSocialPage) {
    if (hooks.menu_select) hooks.menu_select(kSocialPage);
  } else if (hooks.guild_page_shown && hooks.guild_page_shown() && hooks.guild_page_check_room) {
    hooks.guild_page_check_room();
  } else if (hooks.social_tab) {
    hooks.social_tab(0);
  }
}

// A member message naming a card outside the three is no member of this room.
void UIWaitingRoom::SetMemberInfo_EnterRoomInfo(const TeamRoomMember& member_info) {
  if (!_interactable) return;
  if (member_info.member_slot_id < 0 || member_info.member_slot_id >= static_cast<int>(_members_slot.size())) {
    engine::LogError("waiting room member in slot {0} : ignored", member_info.member_slot_id);
    return;
  }
  Enter(*_members_slot[static_cast<size_t>(member_info.member_slot_id)], member_info);
}

// Does nothing unless the own card is the host's. It runs on entry and again after a member
// leaves, since the host role may have passed to this player.
void UIWaitingRoom::CheckHost() {
  if (_my_member_slot == nullptr || !_my_member_slot->is_host()) return;
  SetButtonLook("BATTLE_TEXT_START", 1, true);
  _status_id = 0;
  // Takes back a ready status the player may have held as a guest before becoming host.
  _my_member_slot->ChangeStatus(0);
}

// The sprite number indexes sprite_button_colors without a range check, so it must be 0 or 1.
void UIWaitingRoom::SetButtonLook(const char* text_key, int sprite, bool outline) {
  if (txt_btn_status != nullptr) txt_btn_status->set_text(StringManager::FindUIString(text_key));
  if (btn_battle != nullptr) {
    if (auto* image = btn_battle->gameObject()->GetComponent<engine::Image>()) {
      image->set_sprite(sprite_button_colors[static_cast<size_t>(sprite)]);
    }
  }
  if (tr_effect_outline != nullptr) tr_effect_outline->SetActive(outline);
}

void UIWaitingRoom::SetFunctionToButton() {
  if (btn_battle == nullptr || _my_member_slot == nullptr) return;
  // The role can change while the room is open. Without the removal, a guest who became host would
  // toggle the ready mark and start the match with one press.
  btn_battle->RemoveAllListeners();
  if (_my_member_slot->is_host()) {
    btn_battle->AddListener([this] { OnBtnStartBattle(); });
  } else {
    btn_battle->AddListener([this] { OnBtnChangeStatus(); });
  }
}

// The look offers the next action rather than the present state: status 1 shows the cancel look,
// other values the ready look.
void UIWaitingRoom::SetButtonStatus(int32_t status) {
  if (_my_member_slot == nullptr || _my_member_slot->is_host()) return;
  if (status == 1) {
    SetButtonLook("BATTLE_LOADING_QUIT", 0, false);
  } else {
    SetButtonLook("TEAM_MOD_PARTY_WAITING_READY", 1, true);
  }
}

bool UIWaitingRoom::CheckAlone() const {
  const int32_t me = MyUserId();
  for (const UIWaitingRoom_Slot* slot : _members_slot) {
    if (!slot->is_empty() && slot->member_id() != me) return false;
  }
  return true;
}

// The own card is skipped because a host carries no ready mark. Empty cards report ready, so with
// two members in the room only the other member's mark decides.
bool UIWaitingRoom::CheckReady() const {
  const int32_t me = MyUserId();
  for (const UIWaitingRoom_Slot* slot : _members_slot) {
    if (slot->member_id() != me && !slot->is_ready()) return false;
  }
  return true;
}

void UIWaitingRoom::OnBtnStartBattle() {
  // Disabled before the checks so that one press sends one start. Only the refusal below enables
  // it again here; after StartMatch it stays off until a status message or a new entry.
  RoomKit::Live(btn_battle, false);
  if (CheckAlone() || CheckReady()) {
    TeamMatchStarter::instance().StartMatch();
    return;
  }
  RoomKit::Warn("ERROR_NEED_TO_READY");
  RoomKit::Live(btn_battle, true);
}

// Asks for the opposite of _status_id but leaves that field alone; it changes in ChangeStatusAck,
// which also enables the button again. The sound plays at the press, for the requested state.
void UIWaitingRoom::OnBtnChangeStatus() {
  RoomKit::Live(btn_battle, false);
  const int32_t next = _status_id == 0 ? 1 : 0;
  TeamMatchStarter::instance().ChangeStatus(next);
  Sound(next == 1 ? Const::UISounc_TeamMatch_Ready_Apply : Const::UISounc_TeamMatch_Ready_Calcle);
}

void UIWaitingRoom::ChangeStatusAck(int32_t status_id) {
  _status_id = status_id;
  if (_my_member_slot != nullptr) _my_member_slot->ChangeStatus(status_id);
  RoomKit::Live(btn_battle, true);
  SetButtonStatus(_status_id);
  // Second half of ShowSelectHero: the ready mark is now off, so the hero choice that waited for
  // it opens.
  if (!_change_hero) return;
  _change_hero = false;
  if (_my_member_slot != nullptr) RoomKit::Live(_my_member_slot->btn_hero, true);
  RoomKit::Live(btn_battle, true);
  if (const auto& select = RoomHooks::Get().select_hero_show) select();
}

void UIWaitingRoom::ChangeStatusInfo(int32_t member_id, int32_t status_id) {
  UIWaitingRoom_Slot* slot = SlotOf(member_id);
  if (slot == nullptr) return;
  slot->ChangeStatus(status_id);
  RoomKit::Live(btn_battle, true);
  // Uses the own _status_id, not the status received, because the button describes this player and
  // not the member who changed.
  SetButtonStatus(_status_id);
}

UIWaitingRoom_Slot* UIWaitingRoom::SlotOf(int32_t member_id) const {
  for (UIWaitingRoom_Slot* slot : _members_slot) {
    if (slot->member_id() == member_id) return slot;
  }
  return nullptr;
}

void UIWaitingRoom::ShowSelectHero() {
  if (_my_member_slot == nullptr) return;
  // Reads _is_ready itself, since is_ready() is also true for an empty card. A host or an unready
  // guest may choose a hero at once; a ready guest first has the mark taken off.
  if (_my_member_slot->is_host() || !_my_member_slot->_is_ready) {
    if (const auto& select = RoomHooks::Get().select_hero_show) select();
    return;
  }
  _change_hero = true;
  RoomKit::Live(_my_member_slot->btn_hero, false);
  RoomKit::Live(btn_battle, false);
  TeamMatchStarter::instance().ChangeStatus(0);
}

void UIWaitingRoom::OnBtnChangeHero(int32_t ref_id) {
  if (_my_member_slot == nullptr || _my_member_slot->selected_hero_id() == ref_id) return;
  TeamMatchStarter::instance().ChangeHero(ref_id);
}

// The user's stored hero is updated even when no own card is set; the chat item needs the card for
// its member id.
void UIWaitingRoom::ChangeHeroAck(int32_t ref_id, int32_t edge_id, int32_t skin_id) {
  if (_my_member_slot != nullptr) _my_member_slot->ChangeHero(ref_id, edge_id, skin_id);
  UserDataManager::instance().ChangeHero(ref_id);
  const auto& banner = RoomHooks::Get().chat_item_change_hero;
  if (banner && _my_member_slot != nullptr) banner(_my_member_slot->member_id(), ref_id, edge_id, skin_id);
}

void UIWaitingRoom::ChangeHeroInfo(int32_t member_id, int32_t ref_id, int32_t edge_id, int32_t skin_id) {
  UIWaitingRoom_Slot* slot = SlotOf(member_id);
  if (slot == nullptr) return;
  slot->ChangeHero(ref_id, edge_id, skin_id);
  if (const auto& banner = RoomHooks::Get().chat_item_change_hero) banner(member_id, ref_id, edge_id, skin_id);
}

// Clears the leaver's card and gives the host role to the card of host_id. The slot id in the
// message is not used, as cards are matched by member id.
void UIWaitingRoom::LeaveWaitingRoomInfo(int32_t leave_member_id, int32_t, int32_t host_id) {
  for (UIWaitingRoom_Slot* slot : _members_slot) {
    if (slot->member_id() == leave_member_id) {
      slot->ClearUserInfo();
    } else if (slot->member_id() == host_id) {
      slot->AppointHost();
    }
  }
  // Must follow the loop, which may just have made the own card the host's; the press and the look
  // are then set to match.
  SetFunctionToButton();
  CheckHost();
  if (const auto& banner = RoomHooks::Get().chat_item_leave) banner();
}

void UIWaitingRoom::OnBtnLeaveRoom() { TeamMatchStarter::instance().LeaveWaitingRoom(_room_id); }

void UIWaitingRoom::LeaveWaitingRoomAck() { CloseRoom(false); }

// The search screen's team items read the members while the match starts.
void UIWaitingRoom::EnterBattleServer() { CloseRoom(true); }

// With keep_members the cards and the own card pointer survive the closing. Either way
// _interactable is cleared, and the grey social buttons and the lit screen set on entry are
// undone.
void UIWaitingRoom::CloseRoom(bool keep_members) {
  if (!keep_members) {
    _my_member_slot = nullptr;
    for (UIWaitingRoom_Slot* slot : _members_slot) slot->ClearUserInfo();
  }
  Hide();
  _interactable = false;
  const RoomHooks& hooks = RoomHooks::Get();
  // The plain room check is only a fallback for when no leave hook is set.
  if (hooks.guild_page_leave_room) {
    hooks.guild_page_leave_room();
  } else if (hooks.guild_page_check_room) {
    hooks.guild_page_check_room();
  }
  if (hooks.social_buttons_grey) hooks.social_buttons_grey(false);
  if (hooks.keep_screen_on) hooks.keep_screen_on(false);
}
