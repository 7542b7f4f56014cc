/*
 * Takes a team match from the create-room reply to the start of the search, each step answering
 * the one before. Enter hands the room's address to TeamMatchStarter; the member list then settles
 * room_host_ and sends the ready status, and the acknowledgement of that status lets the room's
 * host start the match.
 */
#include "app/headless/HostTeamRoom.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "match/online/MatchStarter.h"
#include "match/online/PacketFields.h"
#include "match/online/TeamMatchStarter.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"

namespace {
constexpr int32_t kReady = 1;
constexpr int32_t kRoomHostRole = 1;
}  // namespace

HostTeamRoom::HostTeamRoom(int32_t client_id, MatchStarterListener* listener)
    : client_id_(client_id), listener_(listener) {
  TeamRoomScreens::Install(this);
}

HostTeamRoom::~HostTeamRoom() {
  MatchStarter::set_waiting_room_open(false);
  // instance_if_any makes no starter just to clear its handler.
  if (TeamMatchStarter* room = TeamMatchStarter::instance_if_any()) room->DestroyHandler();
  // Screens installed by someone else since then stay in place.
  if (&TeamRoomScreens::current() == this) TeamRoomScreens::Install(nullptr);
}

std::string HostTeamRoom::Enter(const MsgPackMessage& reply) {
  const int32_t result = HttpClient::ResultCode(reply);
  if (result != 1) return fmt::format("the team room was not given: {}", result);
  PacketFields f(reply);
  const std::string addr = f.Text("server_addr");
  const int32_t port = f.Int("server_port");
  const int32_t type = f.Int("match_type");
  const int64_t room = f.Long("room_id");
  // One check covers the four reads above, before any of their values is used.
  if (!f.ok()) return fmt::format("the team room reply lacks \"{}\"", f.bad_key());
  // The room's screen is open: the match start belongs to the team path.
  MatchStarter::set_waiting_room_open(true);
  TeamMatchStarter::instance().EnterWaitingRoom(addr, port, type, room);
  return {};
}

void HostTeamRoom::SetMembersInfo_EnterRoomAck(const std::vector<TeamRoomMember>& members) {
  for (const TeamRoomMember& m : members) {
    // A list without client_id_ leaves room_host_ as it was.
    if (m.member_id == client_id_) room_host_ = m.member_role == kRoomHostRole;
  }
  engine::Log("host: in the team room with {} members{}", members.size(), room_host_ ? ", as its host" : "");
  TeamMatchStarter::instance().ChangeStatus(kReady);
}

void HostTeamRoom::ChangeStatusAck(int32_t status) {
  // start_sent_ keeps a repeated acknowledgement from starting the search twice.
  if (status != kReady || !room_host_ || start_sent_) return;
  start_sent_ = true;
  TeamMatchStarter::instance().StartMatch();
}

void HostTeamRoom::ShowWarning(std::string_view text) { engine::LogWarning("host: team room: {}", text); }
