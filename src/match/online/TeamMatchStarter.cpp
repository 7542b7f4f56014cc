/*
 * Carries a team through its waiting room and rematch room as a conversation with one server
 * connection. EnterWaitingRoom stores the room, installs a set of message handlers, connects and
 * asks to enter; OnEnterRematchRoom swaps in the other set and sends the rematch code. From then
 * on the On... handlers check each packet's fields, and many also compare its room with room_id_,
 * before telling the current TeamRoomScreens. A start message ends in StartTeamSearch, which
 * passes the stored match type to MatchStarter. Handlers are installed one set at a time, because
 * the two sets share message ids.
 */
#include "match/online/TeamMatchStarter.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "match/session/MatchManager.h"
#include "match/online/MatchStarter.h"
#include "match/online/PacketFields.h"
#include "net/constants/NetConst.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageID.h"
#include "net/client/HttpClient.h"
#include "refdata/RefDataManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

constexpr int32_t kResultOk = NetConst::Result_OK;

// Falls back to 0 when the user data or its game data does not exist yet; asking for the hero does
// not create the manager.
int32_t SelectedHero() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->hero : 0;
}

// Reads the id from the HTTP client if there is one and gives 0 otherwise, as SessionId does.
int32_t ClientId() {
  HttpClient* http = HttpClient::instance_if_any();
  return http != nullptr ? http->ClientID() : 0;
}

int32_t SessionId() {
  HttpClient* http = HttpClient::instance_if_any();
  return http != nullptr ? http->SessionID() : 0;
}

// The int32 list under the key, or none when it is missing or not a list
// of ints.
std::optional<std::vector<int32_t>> Ints(const TcpMapPacket& p, std::string_view key) {
  // A getter that throws becomes an empty result, so callers can drop a malformed message instead
  // of letting the exception leave the handler.
  try {
    return p.get<std::vector<int32_t>>(key);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// Needs a current engine on the first call, as the component lives on a scene object made there.
TeamMatchStarter& TeamMatchStarter::instance() {
  if (_instance == nullptr) {
    engine::GameObject* object = engine::Engine::Current()->CreateGameObject("TeamMatchStarter");
    _instance = object->AddComponent<TeamMatchStarter>();
  }
  return *_instance;
}

TeamMatchStarter::~TeamMatchStarter() {
  // The comparison keeps the end of one component from clearing the pointer to another that has
  // taken its place.
  if (_instance == this) _instance = nullptr;
}

void TeamMatchStarter::OnDestroy() {
  // The registered handlers capture this, so they must be gone from the client before the
  // component is.
  RemoveSets();
  if (_instance == this) _instance = nullptr;
}

// Clears the address, port, type and room but leaves the handlers, the flags and attempt_ as they
// are. With room_id_ at -1, a late message naming the old room fails RoomMatches.
void TeamMatchStarter::Reset() {
  server_addr_.clear();
  server_port_ = -1;
  match_type_ = -1;
  room_id_ = -1;
}

// ---- listener sets ----

void TeamMatchStarter::Listen(int32_t id, void (TeamMatchStarter::*handler)(const TcpMapPacket&)) {
  // The id is kept beside the token because RemoveHandler needs both. The static_cast is
  // unchecked, so Listen may only be given ids whose messages arrive as TcpMapPacket.
  listeners_.emplace_back(id, Client().AddHandler(id, [this, handler](const TcpMessage& m) {
                            (this->*handler)(static_cast<const TcpMapPacket&>(m));
                          }));
}

// Adds handlers without removing earlier ones, so callers run RemoveSets first. The leave ack,
// leave info, start info and force-leave info are in both sets, and with both installed one
// message would reach two handlers.
void TeamMatchStarter::Install(Set set) {
  namespace id = TcpMessageID;
  if (set == Set::kWaitingRoom) {
    Listen(id::WaitingRoomEnterAck, &TeamMatchStarter::OnEnterRoomAck);
    Listen(id::WaitingRoomEnterInfo, &TeamMatchStarter::OnEnterRoomInfo);
    Listen(id::WaitingRoomLeaveAck, &TeamMatchStarter::OnLeaveWaitingRoomAck);
    Listen(id::WaitingRoomLeaveInfo, &TeamMatchStarter::OnLeaveWaitingRoomInfo);
    Listen(id::WaitingRoomChangeHeroAck, &TeamMatchStarter::OnChangeHeroAck);
    Listen(id::WaitingRoomChangeHeroInfo, &TeamMatchStarter::OnChangeHeroInfo);
    Listen(id::WaitingRoomChangeStatusAck, &TeamMatchStarter::OnChangeStatusAck);
    Listen(id::WaitingRoomChangeStatusInfo, &TeamMatchStarter::OnChangeStatusInfo);
    Listen(id::WaitingRoomStartMatchAck, &TeamMatchStarter::OnStartMatchAck);
    Listen(id::WaitingRoomStartMatchInfo, &TeamMatchStarter::OnStartMatchInfo);
    Listen(id::WaitingRoomForceLeaveInfo, &TeamMatchStarter::OnLeaveRoomForce);
    is_rematch_ = false;
  } else {
    Listen(id::WaitingRoomLeaveAck, &TeamMatchStarter::OnLeaveRematchRoomAck);
    Listen(id::WaitingRoomLeaveInfo, &TeamMatchStarter::OnLeaveRematchRoomInfo);
    Listen(id::WaitingRoomRematchAck, &TeamMatchStarter::OnEnterRematchRoomAck);
    Listen(id::WaitingRoomRematchInfo, &TeamMatchStarter::OnEnterRematchRoomInfo);
    // The rematch set has no start ack: a rematch begins through this info message alone.
    Listen(id::WaitingRoomStartMatchInfo, &TeamMatchStarter::OnStartReMatchInfo);
    Listen(id::WaitingRoomForceLeaveInfo, &TeamMatchStarter::OnLeaveRoomForce);
    is_rematch_ = true;
  }
}

void TeamMatchStarter::RemoveSets() {
  // The client may already be gone when this runs during teardown; the stored tokens are then
  // simply forgotten.
  if (TcpClient* client = TcpClient::instance()) {
    for (const auto& [id, token] : listeners_) client->RemoveHandler(id, token);
  }
  listeners_.clear();
  is_rematch_ = false;
}

// Leaves the room fields alone, unlike OnDisconnected. EnterWaitingRoom relies on this, since it
// stores the new room before calling here.
void TeamMatchStarter::DestroyHandler() {
  RemoveSets();
  is_acitve_ = false;
}

void TeamMatchStarter::OnDisconnected() {
  RemoveSets();
  is_acitve_ = false;
  Reset();
  is_rematch_ = false;
}

// ---- requests ----

void TeamMatchStarter::EnterWaitingRoom(const std::string& server_addr, int32_t server_port, int32_t match_type,
                                        int64_t room_id) {
  server_addr_ = server_addr;
  server_port_ = server_port;
  match_type_ = match_type;
  room_id_ = room_id;
  // Entering again while a set is installed must not double the handlers, so the old set goes
  // first. The new one is in place before the connection is made, so the enter ack finds its
  // handler.
  DestroyHandler();
  Install(Set::kWaitingRoom);
  is_acitve_ = true;
  // Numbers the connection attempts so that a late result can be told from the current one. If a
  // second call raises attempt_ from 1 to 2 while the first is still connecting, the first
  // callback holds 1, sees 2 and returns without resetting the second room.
  const int32_t attempt = ++attempt_;
  // The session id goes only to the room's server, named by the game
  // server or by the guild's invitation.
  Client().ConnectToServer(server_addr_, server_port_, ClientId(), SessionId(), [this, attempt](int result) {
    if (attempt != attempt_) return;
    if (result == TcpClient::kResultSuccess) {
      // Connecting does not enter the room by itself; this request does, and OnEnterRoomAck
      // handles its answer. The code version and data revision go along with it.
      Client().WaitingRoomEnter(room_id_, MatchStarter::kClientCodeVersion, RefDataManager::current_revision());
      return;
    }
    TeamRoomScreens::current().PollGuildChat();
    engine::LogError("[TCP] ConnectToServer faield.");
    // A failed connection undoes what was set up before it: the stored room, the handlers and the
    // active flag.
    Reset();
    DestroyHandler();
  });
}

// This and the next two requests name the stored room, so they belong between entering and Reset,
// after which room_id_ is -1. They change nothing locally; the screens follow when the ack
// arrives.
void TeamMatchStarter::ChangeHero(int32_t hero_ref_id) { Client().WaitingRoomChangeHero(room_id_, hero_ref_id); }
void TeamMatchStarter::ChangeStatus(int32_t status) { Client().WaitingRoomChangeStatus(room_id_, status); }
void TeamMatchStarter::StartMatch() { Client().WaitingRoomStartMatch(room_id_); }
// Takes the room from the caller instead of room_id_. The stored room and handlers stay until
// OnLeaveWaitingRoomAck, which needs them to recognise the answer.
void TeamMatchStarter::LeaveWaitingRoom(int64_t room_id) { Client().WaitingRoomLeave(room_id); }

void TeamMatchStarter::OnEnterRematchRoom(const std::string& rematch_code, int64_t rematch_end_time) {
  // Without a code there is no room to ask for, and the current handlers and state stay untouched.
  if (rematch_code.empty()) return;
  // Sends over the client's existing connection; nothing here connects. The room id is not known
  // yet and is filled in by OnEnterRematchRoomAck.
  RemoveSets();
  Install(Set::kRematch);
  is_acitve_ = true;
  // The rematch is a team match: its start needs the type, and the room of
  // the match before was cleared when that match was named.
  match_type_ = kTeamMatchType;
  Client().WaitingRoomRematch(kTeamMatchType, rematch_code, rematch_end_time, MatchStarter::kClientCodeVersion,
                              RefDataManager::current_revision());
}

// ---- helpers ----

bool TeamMatchStarter::RoomMatches(const TcpMapPacket& p, bool log) const {
  PacketFields f(p);
  const int64_t id = f.Long("room_id");
  if (!f.ok()) {
    engine::LogError("[TCP] room message {} without room_id : dropped", p.getID());
    return false;
  }
  if (id == room_id_) return true;
  if (log) engine::LogError("_room_id != room_id : {} {}", room_id_, id);
  return false;
}

// Shows a notice for the four codes listed and nothing for others. Callers log the number
// themselves, so an unlisted code still leaves a trace.
void TeamMatchStarter::SpawnErrorMessage(int32_t result) {
  using E = NetConst::ErrorCode;
  switch (result) {
    case E::REACH_TO_LIMIT: TeamRoomScreens::current().ShowWarning("ERROR_GUILD_PARTY_FULL"); break;
    case E::INVALID_ROOM_ID:
    case E::INVALID_CONDITION: TeamRoomScreens::current().ShowWarning("ERROR_GUILD_PARTY_INVALID"); break;
    case E::INVALID_CLIENT_CODE_VERSION: TeamRoomScreens::current().ShowWarning("REQUEST_UPDATE_SERVER_DESC_1000"); break;
    default: break;
  }
}

// Turns parallel lists into one record per member, with the names list setting the expected
// length. Three names with only two grades give no result, as does a single slot of 3; empty lists
// that agree give an empty vector. The number of members is not limited here, so the caller checks
// it.
std::optional<std::vector<TeamMatchStarter::MemberInfo>> TeamMatchStarter::ReadMembers(const TcpMapPacket& p,
                                                                                       int64_t room_id) const {
  std::vector<std::string> names;
  try {
    names = p.get<std::vector<std::string>>("members_name");
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // The position of a key here is the column index used below: members_slot_id is fifth, so it is
  // read from columns[4]. Reordering or inserting a key means renumbering those reads.
  const char* keys[] = {"members_id",      "members_status",      "members_grade",        "members_role",
                        "members_slot_id", "members_hero_ref_id", "members_hero_edge_id", "members_hero_skin_id",
                        "members_icon_ref_id"};
  std::vector<std::vector<int32_t>> columns;
  for (const char* key : keys) {
    auto column = Ints(p, key);
    if (!column || column->size() != names.size()) return std::nullopt;
    columns.push_back(std::move(*column));
  }
  std::vector<MemberInfo> members(names.size());
  for (size_t i = 0; i < members.size(); ++i) {
    MemberInfo& m = members[i];
    m.room_id = room_id;
    m.member_name = names[i];
    m.member_id = columns[0][i];
    m.member_status = columns[1][i];
    m.member_grade = columns[2][i];
    m.member_role = columns[3][i];
    m.member_slot_id = columns[4][i];
    m.member_hero_ref_id = columns[5][i];
    m.member_hero_edge_id = columns[6][i];
    m.member_hero_skin_id = columns[7][i];
    m.memeber_icon_ref_id = columns[8][i];
    if (m.member_slot_id < 0 || m.member_slot_id >= static_cast<int32_t>(kMaxMembers)) return std::nullopt;
  }
  return members;
}

// Shared end of the start messages for both rooms. match_type_ must still hold the room's type, so
// this has to run before any Reset. The search screen opens even when there is no MatchStarter.
void TeamMatchStarter::StartTeamSearch(int32_t estimate_time, bool rematch) {
  TeamRoomScreens& screens = TeamRoomScreens::current();
  if (MatchStarter* starter = MatchStarter::instance()) {
    starter->StartTeamMatch(match_type_, SelectedHero(), estimate_time, screens.search_listener());
  }
  screens.StartTeamSearch(rematch);
}

// ---- the waiting room ----

void TeamMatchStarter::OnEnterRoomAck(const TcpMapPacket& p) {
  PacketFields f(p);
  const int32_t result = f.Int("result");
  if (!f.ok()) {
    engine::LogError("[TCP] OnEnterRoomAck without result : dropped");
    return;
  }
  TeamRoomScreens& screens = TeamRoomScreens::current();
  // A refusal forgets the room and tells the player why, without reading the other fields, which a
  // refusal need not carry.
  if (result != kResultOk) {
    Reset();
    SpawnErrorMessage(result);
    screens.PollGuildChat();
    engine::LogError("[TCP] OnEnterRoomAck feiled. : {0}", result);
    is_acitve_ = false;
    return;
  }
  // Uses the values stored by EnterWaitingRoom, since the packet is not asked for the address or
  // type. The screen is prepared before the members are handed to it.
  screens.PrepareWaitingRoom(server_addr_, server_port_, match_type_, room_id_);
  const int64_t room_id = f.Long("room_id");
  const auto ids = Ints(p, "members_id");
  if (!f.ok() || !ids) {
    engine::LogError("[TCP] OnEnterRoomAck without its room or members : dropped");
    return;
  }
  // Has to come before ReadMembers, which has no limit of its own. Checking the ids is enough,
  // because ReadMembers then requires the other lists to match in length.
  if (ids->size() > kMaxMembers) {
    engine::LogError("[TCP] - OnEnterRoomAck members count > 3!");
    return;
  }
  const auto members = ReadMembers(p, room_id);
  if (!members) {
    engine::LogError("[TCP] OnEnterRoomAck member lists disagree or name a slot outside the room : dropped");
    return;
  }
  screens.SetMembersInfo_EnterRoomAck(*members);
  screens.PollGuildChat();
}

// News of one member who entered, sent as single values instead of lists. The fields are read in a
// row and checked together by one ok(), with bad_key() naming the failure.
void TeamMatchStarter::OnEnterRoomInfo(const TcpMapPacket& p) {
  PacketFields f(p);
  MemberInfo m;
  m.room_id = f.Long("room_id");
  m.member_id = f.Int("member_id");
  m.member_role = f.Int("member_role");
  m.member_grade = f.Int("member_grade");
  m.member_name = f.Text("member_name");
  m.member_status = f.Int("member_status");
  m.member_slot_id = f.Int("member_slot_id");
  m.member_hero_ref_id = f.Int("member_hero_ref_id");
  m.member_hero_edge_id = f.Int("member_hero_edge_id");
  m.member_hero_skin_id = f.Int("member_hero_skin_id");
  m.memeber_icon_ref_id = f.Int("member_icon_ref_id");
  if (!f.ok()) {
    engine::LogError("[TCP] OnEnterRoomInfo without \"{}\" : dropped", f.bad_key());
    return;
  }
  // Slots run from 0 to 2, one for each of the kMaxMembers places, so a slot of 3 or -1 is logged
  // and dropped.
  if (m.member_slot_id > 2) {
    engine::LogError("[TCP] OnEnterRoomInfo slot id > 2");
    return;
  }
  if (m.member_slot_id < 0) {
    engine::LogError("[TCP] OnEnterRoomInfo slot id < 0");
    return;
  }
  TeamRoomScreens::current().SetMemberInfo_EnterRoomInfo(m);
  TeamRoomScreens::current().PollGuildChat();
}

void TeamMatchStarter::OnLeaveWaitingRoomAck(const TcpMapPacket& p) {
  PacketFields f(p);
  // A refusal, an unreadable result or another room's answer leaves the player where they are. The
  // room test must precede Reset, which would turn room_id_ into -1 and make it fail.
  if (f.Int("result") != kResultOk || !f.ok() || !RoomMatches(p, false)) return;
  TeamRoomScreens::current().LeaveWaitingRoomAck();
  TeamRoomScreens::current().PollGuildChat();
  // Leaving the waiting room gives up the connection too, unlike leaving a rematch room.
  Client().Disconnect();
  Reset();
  DestroyHandler();
}

void TeamMatchStarter::OnLeaveWaitingRoomInfo(const TcpMapPacket& p) {
  if (!RoomMatches(p, false)) return;
  PacketFields f(p);
  const int32_t host = f.Int("host_id");
  const int32_t member = f.Int("member_id");
  const int32_t slot = f.Int("member_slot_id");
  // LogError returns nothing, so returning its call logs and leaves the handler in one statement;
  // the handlers below use the same form.
  if (!f.ok()) return engine::LogError("[TCP] OnLeaveRoomInfo without \"{}\" : dropped", f.bad_key());
  TeamRoomScreens& screens = TeamRoomScreens::current();
  // The host id travels with the leaver's id and slot, so the screen can update both the empty
  // place and the host.
  screens.LeaveWaitingRoomInfo(member, slot, host);
  if (screens.search_screen_shown()) screens.RefreshTeamSlots(false);
}

void TeamMatchStarter::OnChangeHeroAck(const TcpMapPacket& p) {
  PacketFields f(p);
  // The result is judged first, so a refusal is logged with its code even if the room and hero
  // fields are absent.
  const int32_t result = f.Int("result");
  if (!f.ok()) return engine::LogError("[ERROR] request change hero failed : no result");
  if (result != kResultOk) return engine::LogError("[ERROR] request change hero failed : {0}", result);
  if (!RoomMatches(p, true)) return;
  const int32_t hero = f.Int("hero_ref_id");
  const int32_t edge = f.Int("hero_edge_id");
  const int32_t skin = f.Int("hero_skin_id");
  if (!f.ok()) return engine::LogError("[TCP] change hero ack without \"{}\" : dropped", f.bad_key());
  TeamRoomScreens::current().ChangeHeroAck(hero, edge, skin);
}

// Another member's hero change: it carries the member's id and member_ keys, where the ack to the
// player's own request has neither.
void TeamMatchStarter::OnChangeHeroInfo(const TcpMapPacket& p) {
  if (!RoomMatches(p, true)) return;
  PacketFields f(p);
  const int32_t member = f.Int("member_id");
  const int32_t hero = f.Int("member_hero_ref_id");
  const int32_t edge = f.Int("member_hero_edge_id");
  const int32_t skin = f.Int("member_hero_skin_id");
  if (!f.ok()) return engine::LogError("[TCP] change hero info without \"{}\" : dropped", f.bad_key());
  engine::LogError("others skin id : {0}", skin);
  TeamRoomScreens::current().ChangeHeroInfo(member, hero, edge, skin);
}

// Checks in the same order as OnChangeHeroAck: result, room, then the value. The screen shows the
// status the server confirmed, not the one that was requested.
void TeamMatchStarter::OnChangeStatusAck(const TcpMapPacket& p) {
  PacketFields f(p);
  const int32_t result = f.Int("result");
  if (!f.ok()) return engine::LogError("[ERROR] request change status failed : no result");
  if (result != kResultOk) return engine::LogError("[ERROR] request change status failed : {0}", result);
  if (!RoomMatches(p, true)) return;
  const int32_t status = f.Int("status");
  if (!f.ok()) return engine::LogError("[TCP] change status ack without \"{}\" : dropped", f.bad_key());
  TeamRoomScreens::current().ChangeStatusAck(status);
}

void TeamMatchStarter::OnChangeStatusInfo(const TcpMapPacket& p) {
  if (!RoomMatches(p, true)) return;
  PacketFields f(p);
  const int32_t member = f.Int("member_id");
  const int32_t status = f.Int("member_status");
  if (!f.ok()) return engine::LogError("[TCP] change status info without \"{}\" : dropped", f.bad_key());
  TeamRoomScreens::current().ChangeStatusInfo(member, status);
}

void TeamMatchStarter::OnStartMatchAck(const TcpMapPacket& p) {
  PacketFields f(p);
  const int32_t result = f.Int("result");
  if (!f.ok()) return engine::LogError("[ERROR] request start team match failed : no result");
  if (result != kResultOk) return engine::LogError("[ERROR] request start team match failed : {0}", result);
  // The estimate is read only after an OK result and is handed on to the match starter unchanged.
  const int32_t estimate = f.Int("estimate_time");
  if (!f.ok()) return engine::LogError("[TCP] start match ack without estimate_time : dropped");
  StartTeamSearch(estimate, false);
}

void TeamMatchStarter::OnStartMatchInfo(const TcpMapPacket& p) {
  if (!RoomMatches(p, true)) return;
  PacketFields f(p);
  const int32_t estimate = f.Int("estimate_time");
  if (!f.ok()) return engine::LogError("[TCP] start match info without estimate_time : dropped");
  // Hero selection may still be open when this news comes in, so it is hidden before the search
  // screen takes over.
  TeamRoomScreens::current().HideHeroSelection();
  StartTeamSearch(estimate, false);
}

void TeamMatchStarter::OnLeaveRoomForce(const TcpMapPacket& p) {
  if (!RoomMatches(p, false)) return;
  PacketFields f(p);
  const int32_t cause = f.Int("expire_cause");
  // Cause 2 gives the expired-party text and cause 3 the cancelled-matching text; other values
  // open the popup with an empty text.
  const char* text = cause == 2 ? "TEAM_MOD_EXPIRED_PARTY" : cause == 3 ? "TEAM_MOD_MATCHING_CANCELED" : "";
  // Closing the room and disconnecting wait for the player's confirmation. The callback captures
  // nothing and looks up the screens and client again, as either may have changed or gone while
  // the popup was open.
  TeamRoomScreens::current().ShowForceLeavePopup(text, [] {
    TeamRoomScreens::current().LeaveWaitingRoomAck();
    TeamRoomScreens::current().PollGuildChat();
    if (TcpClient* client = TcpClient::instance()) client->Disconnect();
  });
}

// ---- the rematch room ----

void TeamMatchStarter::OnEnterRematchRoomAck(const TcpMapPacket& p) {
  PacketFields f(p);
  const int32_t result = f.Int("result");
  if (!f.ok()) return engine::LogError("[TCP] OnEnterRoomAck without result : dropped");
  TeamRoomScreens& screens = TeamRoomScreens::current();
  if (result != kResultOk) {
    SpawnErrorMessage(result);
    screens.PollGuildChat();
    engine::LogError("[TCP] OnEnterRoomAck feiled. : {0}", result);
    is_acitve_ = false;
    return;
  }
  const int64_t room_id = f.Long("room_id");
  const auto ids = Ints(p, "members_id");
  if (!f.ok() || !ids) return engine::LogError("[TCP] OnEnterRoomAck without its room or members : dropped");
  // The rematch was requested by code, so this is where the room id first becomes known. The
  // leave, start and force-leave messages that follow are matched against it.
  room_id_ = room_id;
  if (ids->size() > kMaxMembers) return engine::LogError("[TCP] - OnEnterRoomAck members count > 3!");
  // Only the room and member ids are filled in; the name, slot and hero fields keep their
  // defaults, so the screen must not rely on them.
  std::vector<MemberInfo> members(ids->size());
  for (size_t i = 0; i < members.size(); ++i) {
    members[i].room_id = room_id;
    members[i].member_id = (*ids)[i];
  }
  screens.EnterRematchRoomAck(members);
}

void TeamMatchStarter::OnEnterRematchRoomInfo(const TcpMapPacket& p) {
  PacketFields f(p);
  MemberInfo m;
  m.room_id = f.Long("room_id");
  m.member_id = f.Int("member_id");
  if (!f.ok()) return engine::LogError("[TCP] rematch info without \"{}\" : dropped", f.bad_key());
  TeamRoomScreens::current().EnterRematchRoomInfo(m);
}

// Runs on the message's arrival alone, without reading a result or room. It drops the handlers and
// the room but keeps the server connection open.
void TeamMatchStarter::OnLeaveRematchRoomAck(const TcpMapPacket&) {
  RemoveSets();
  Reset();
  is_acitve_ = false;
  is_rematch_ = false;
}

void TeamMatchStarter::OnLeaveRematchRoomInfo(const TcpMapPacket& p) {
  if (!RoomMatches(p, false)) return;
  PacketFields f(p);
  const int32_t member = f.Int("member_id");
  if (!f.ok()) return engine::LogError("[TCP] rematch leave info without member_id : dropped");
  TeamRoomScreens& screens = TeamRoomScreens::current();
  screens.LeaveRematchRoomInfo(member);
  // The slots are redrawn only while the search screen is up; true selects the rematch slots,
  // where the waiting room passes false.
  if (screens.search_screen_shown()) screens.RefreshTeamSlots(true);
}

void TeamMatchStarter::OnStartReMatchInfo(const TcpMapPacket& p) {
  if (!RoomMatches(p, true)) return;
  PacketFields f(p);
  const int32_t estimate = f.Int("estimate_time");
  if (!f.ok()) return engine::LogError("[TCP] rematch start info without estimate_time : dropped");
  // Relies on match_type_, which OnEnterRematchRoom set to kTeamMatchType.
  StartTeamSearch(estimate, true);
}

// ---- pause ----

void TeamMatchStarter::OnApplicationPause(bool paused) {
  if (!paused) return;
  const bool match_running = MatchManager::instance() != nullptr && MatchManager::instance()->start_game();
  // Going to the background gives up the room, except during a search or a running match, which
  // still need the connection. Resuming does nothing, so the player has to enter again.
  if (TeamRoomScreens::current().search_screen_shown() || match_running) return;
  TeamRoomScreens::current().LeaveWaitingRoomAck();
  if (TcpClient* client = TcpClient::instance()) client->Disconnect();
  Reset();
}
