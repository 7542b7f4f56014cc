/*
 * Shows a guild team room as a chat cell and lets the player join it. Setup compares the message's
 * match id with the live room's id from SocialHooks: on a match the places take the live members
 * and the cell becomes the connect banner, otherwise they take the members stored in the message.
 * Both ways end in the same Fill, which records the member id that GetMemberSlot searches for
 * later. The banner is one static reference, so the cell last set up for the live room holds it.
 */
#include "ui/screens/social/match/UISocial_ChatItem_WaitingRoom.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/online/TeamMatchStarter.h"
#include "match/online/TeamRoomScreens.h"
#include "net/client/RegionLatency.h"
#include "net/client/RegionLatencyChecker.h"
#include "refdata/RefDataManager.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "social/messages/GuildMessage.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/match/MatchCellKit.h"

namespace {

constexpr const char* kNoProfile = "icon_profile_01";
// The role that marks the host, in stored and live members alike.
constexpr int32_t kHost = 1;
// The place banners: the player's own place and the others'.
constexpr const char* kOwnBanner = "banner_team_mine";
constexpr const char* kOtherBanner = "banner_team_other";

// Whether the game server lists this match server among its regions.
bool KnownHost(const std::string& host) {
  const RegionLatencyChecker* checker = RegionLatencyChecker::instance();
  // Without a checker, or while its list is empty, no host is known and joining is refused.
  if (checker == nullptr || host.empty()) return false;
  for (const auto& region : checker->regions()) {
    if (region != nullptr && region->server == host) return true;
  }
  return false;
}

}  // namespace

void UISocial_ChatItem_WaitingRoom_User::Awake() {
  engine::GameObject& self = *gameObject();
  txt_user_name = PartLink::Own(txt_user_name, self);
  for (engine::Image** i : {&icon_honor, &icon_hero, &img_title_base}) *i = PartLink::Own(*i, self);
  tr_root = PartLink::OwnObject(tr_root, self);
  tr_host = PartLink::OwnObject(tr_host, self);
  hero_edge = PartLink::Own(hero_edge, self);
}

void UISocial_ChatItem_WaitingRoom_User::Fill(int32_t id, const std::string& name, int32_t hero, int32_t skin,
                                              int32_t icon, int32_t role, int32_t edge, const std::string& banner) {
  gameObject()->SetActive(true);
  // An id of 0 means an empty place: the place stays active but its content is hidden, and nothing
  // below is written.
  if (tr_root != nullptr) tr_root->SetActive(id != 0);
  member_id = id;
  if (id == 0) return;
  is_my = id == GuildScreenKit::MyUserId();
  if (txt_user_name != nullptr) txt_user_name->set_text(name);
  UpdateHeroIcon(hero, skin);
  UpdatePlayerIcon(icon);
  if (img_title_base != nullptr) img_title_base->set_sprite(banner);
  if (tr_host != nullptr) tr_host->SetActive(role == kHost);
  if (hero_edge != nullptr) {
    hero_edge->Setup(edge);
    hero_edge->OnEdgeAnimation();
  }
}

void UISocial_ChatItem_WaitingRoom_User::Setup(const GuildMessage_WaitingRoomMemberInfo& m) {
  // Stored members get the other banner whoever they are; is_my is still worked out in Fill.
  Fill(m.id, m.name, m.hero_ref_id, m.hero_skin_id, m.player_icon_ref_id, m.role, m.hero_edge_id, kOtherBanner);
}

void UISocial_ChatItem_WaitingRoom_User::SetupConnectedMember(const TeamRoomMember& m) {
  // The test for 0 keeps an empty place from counting as the player's own should MyUserId give 0.
  const bool mine = m.member_id != 0 && m.member_id == GuildScreenKit::MyUserId();
  Fill(m.member_id, m.member_name, m.member_hero_ref_id, m.member_hero_skin_id, m.memeber_icon_ref_id, m.member_role,
       m.member_hero_edge_id, mine ? kOwnBanner : kOtherBanner);
}

void UISocial_ChatItem_WaitingRoom_User::UpdateHeroIcon(int32_t hero_id, int32_t skin_id) {
  if (icon_hero != nullptr) icon_hero->set_sprite(MatchCellKit::HeroIcon(hero_id, skin_id));
}

void UISocial_ChatItem_WaitingRoom_User::UpdatePlayerIcon(int32_t icon_id) {
  UISocial_ChatItem_Base::SetHonor(icon_honor, icon_id, kNoProfile);
}

void UISocial_ChatItem_WaitingRoom_User::LeaveWaitingRoom() {
  // With the id cleared, GetMemberSlot no longer finds the departed member here.
  member_id = 0;
  if (tr_root != nullptr) tr_root->SetActive(false);
}

void UISocial_ChatItem_WaitingRoom::Awake() {
  UISocial_ChatItem_Base::Awake();
  engine::GameObject& self = *gameObject();
  img_icon_league = PartLink::Own(img_icon_league, self);
  img_icon_profile = PartLink::Own(img_icon_profile, self);
  txt_title = PartLink::Own(txt_title, self);
  rt_title_root = PartLink::Own(rt_title_root, self);
  btn_join = PartLink::Own(btn_join, self);
  for (auto*& place : arr_ui_match_members) place = PartLink::Own(place, self);
  if (btn_join != nullptr) {
    btn_join->RemoveAllListeners();
    btn_join->AddListener([this] { OnBtnEnterRoom(); });
  }
}

void UISocial_ChatItem_WaitingRoom::Setup(const std::shared_ptr<GuildMessage>& message) {
  _message = message;
  const auto* room = dynamic_cast<const GuildMessageWaitingRoom*>(message.get());
  const SocialHooks& hooks = SocialHooks::Get();
  const int64_t live_id = hooks.waiting_room_id ? hooks.waiting_room_id() : 0;
  // Each hook may be unset, which counts as no live room. The test for 0 matters: without it a
  // message with match id 0 would pass for the player's room when there is none.
  _connected = room != nullptr && hooks.waiting_room_live && hooks.waiting_room_live() && live_id != 0 &&
               live_id == room->match_id();
  SetupTitle();
  gameObject()->SetActive(true);
  if (_connected) {
    CopyLiveMembers();
    // Greyed, since the player already sits in this room.
    UpdateBtnState(true);
    _connect_banner = engine::Ref<UISocial_ChatItem_WaitingRoom>(this);
  } else {
    // A reused cell that showed the live room gives up that role.
    if (_connect_banner.get() == this) _connect_banner = {};
    // A message of another type counts as a room with no members, so all places are emptied.
    const size_t stored = room != nullptr ? room->list_match_member.size() : 0;
    for (size_t i = 0; i < arr_ui_match_members.size(); ++i) {
      if (arr_ui_match_members[i] == nullptr) continue;
      if (i < stored) {
        arr_ui_match_members[i]->Setup(room->list_match_member[i]);
      } else {
        // With 2 stored members and 3 places, the third is emptied here, or a reused cell would go
        // on showing its former member.
        arr_ui_match_members[i]->LeaveWaitingRoom();
      }
    }
    // An open waiting-room screen greys the button for other rooms too, as does a full room.
    const bool screen_open = hooks.waiting_room_screen_active && hooks.waiting_room_screen_active();
    UpdateBtnState(screen_open || (room != nullptr && room->is_full_room()));
  }
  // Comes after the cell is activated, because it asks whether the cell is visible.
  PlayAnimation();
}

void UISocial_ChatItem_WaitingRoom::CopyLiveMembers() {
  const auto& live = SocialHooks::Get().waiting_room_members;
  const std::vector<TeamRoomMember> members = live ? live() : std::vector<TeamRoomMember>{};
  // Stops at the shorter of the two lists. A live entry with id 0 empties its place, while places
  // past the end of the live list keep what they show.
  for (size_t i = 0; i < arr_ui_match_members.size() && i < members.size(); ++i) {
    if (arr_ui_match_members[i] != nullptr) arr_ui_match_members[i]->SetupConnectedMember(members[i]);
  }
}

void UISocial_ChatItem_WaitingRoom::SetupTitle() {
  if (_message == nullptr) return;
  const auto* room = dynamic_cast<const GuildMessageWaitingRoom*>(_message.get());
  // Looked up among the stored members even when the cell shows the live room.
  const GuildMessage_WaitingRoomMemberInfo* host = nullptr;
  if (room != nullptr) {
    for (const auto& m : room->list_match_member) {
      if (m.role == kHost) {
        host = &m;
        break;
      }
    }
  }
  // Without a stored host, the sender's name and icon stand in.
  const std::string& name = host != nullptr ? host->name : _message->ack_user.user_name;
  SetText(txt_title, GuildScreenKit::Format("TEAM_MOD_PARTY_TITLE", {name}));
  SetHonor(img_icon_profile, host != nullptr ? host->player_icon_ref_id : _message->ack_user.user_icon, kNoProfile);
  // The league is the sender's in both cases.
  SetLeague(img_icon_league, _message->ack_user.user_league, true);
}

void UISocial_ChatItem_WaitingRoom::PlayAnimation() {
  if (new_chat_ani == nullptr || _message == nullptr) return;
  // A new message set up while the cell is not visible keeps its flag, so the arrival can still
  // play at a later Setup.
  const bool arrival = VisibleInScene() && _message->new_message;
  Trigger(arrival ? "idle" : "old");
  if (arrival) _message->new_message = false;
}

void UISocial_ChatItem_WaitingRoom::UpdateBtnState(bool gray_scale) {
  if (btn_join == nullptr) return;
  // The press and the look change together, so a grey button never takes a press.
  btn_join->set_interactable(!gray_scale);
  GuildScreenKit::Grey(btn_join->gameObject()->GetComponent<engine::Image>(), gray_scale);
}

void UISocial_ChatItem_WaitingRoom::OnBtnEnterRoom() {
  const auto* room = dynamic_cast<const GuildMessageWaitingRoom*>(_message.get());
  if (room == nullptr) return;
  // The banner comes from another player: the player's session goes only to
  // a match server of the game server's own list.
  if (!KnownHost(room->server_addr)) {
    engine::LogError("waiting room on an unknown match server refused : {0}:{1}", room->server_addr, room->server_port);
    GuildScreenKit::Warn("PRIVATE_MATCH_JOIN_ERROR_CANNOT_FIND_ROOM");
    return;
  }
  TeamMatchStarter::instance().EnterWaitingRoom(room->server_addr, room->server_port, kTeamMatch, room->match_id());
}

// Reads the whole live list again instead of clearing one place, so the room must have updated its
// members before calling this.
void UISocial_ChatItem_WaitingRoom::LeaveWaitingRoom() { CopyLiveMembers(); }

void UISocial_ChatItem_WaitingRoom::ChangeHero(const TeamRoomMember& member) {
  // A member without a place here is ignored. Only the hero picture changes; the frame keeps its
  // edge.
  if (UISocial_ChatItem_WaitingRoom_User* place = GetMemberSlot(member.member_id)) {
    place->UpdateHeroIcon(member.member_hero_ref_id, member.member_hero_skin_id);
  }
}

UISocial_ChatItem_WaitingRoom_User* UISocial_ChatItem_WaitingRoom::GetMemberSlot(int32_t id) const {
  for (UISocial_ChatItem_WaitingRoom_User* place : arr_ui_match_members) {
    // Empty places hold 0, so asking for id 0 gives the first empty one: with ids 11, 0, 0 that is
    // the second place.
    if (place != nullptr && place->member_id == id) return place;
  }
  return nullptr;
}
