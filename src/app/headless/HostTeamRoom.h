#pragma once
// The online host's stand-in for the team waiting-room screens: with the
// game server's create-room reply it enters the room; once in it says it
// is ready, and the room's host (role 1) then starts the team's search.
// The search's listener is the host's own, so the match start reaches it
// as a 1v1's does. Installed while it lives.

#include <cstdint>
#include <string>
#include <vector>

#include "match/online/TeamRoomScreens.h"

class MatchStarterListener;
class MsgPackMessage;

class HostTeamRoom : public TeamRoomScreens {
 public:
  HostTeamRoom(int32_t client_id, MatchStarterListener* listener);
  ~HostTeamRoom() override;
  HostTeamRoom(const HostTeamRoom&) = delete;
  HostTeamRoom& operator=(const HostTeamRoom&) = delete;

  // Enters the room the reply names; why not, or empty.
  std::string Enter(const MsgPackMessage& reply);

  void SetMembersInfo_EnterRoomAck(const std::vector<TeamRoomMember>& members) override;
  void ChangeStatusAck(int32_t status) override;
  MatchStarterListener* search_listener() override { return listener_; }
  void ShowWarning(std::string_view text) override;

  bool room_host() const { return room_host_; }

 private:
  int32_t client_id_;
  MatchStarterListener* listener_;
  bool room_host_ = false;
  bool start_sent_ = false;
};
