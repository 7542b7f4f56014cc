#pragma once
// The waiting room of a team 3v3 match on the match server, and the rematch
// room the match-over screen offers the same team: sends the player's room
// requests, passes the server's answers and other members' news to the
// screens, and hands the team to the match starter when the room starts.
// Messages of another room are dropped; room messages whose member arrays
// disagree, or name more than 3 members or a slot outside 0-2, are logged
// and dropped. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "match/online/TeamRoomScreens.h"
#include "net/client/TcpClient.h"

class TcpMapPacket;

class TeamMatchStarter : public engine::Component {
 public:
  using MemberInfo = TeamRoomMember;
  static constexpr int32_t kTeamMatchType = 12;
  static constexpr size_t kMaxMembers = 3;

  // Created on first use on the scene object "TeamMatchStarter".
  static TeamMatchStarter& instance();
  static TeamMatchStarter* instance_if_any() { return _instance; }
  ~TeamMatchStarter() override;

  bool is_acitve() const { return is_acitve_; }
  bool is_rematch() const { return is_rematch_; }
  const std::string& server_addr() const { return server_addr_; }
  int32_t server_port() const { return server_port_; }
  int32_t match_type() const { return match_type_; }
  int64_t room_id() const { return room_id_; }

  void EnterWaitingRoom(const std::string& server_addr, int32_t server_port, int32_t match_type, int64_t room_id);
  void ChangeHero(int32_t hero_ref_id);
  void ChangeStatus(int32_t status);
  void StartMatch();
  void LeaveWaitingRoom(int64_t room_id);
  void OnEnterRematchRoom(const std::string& rematch_code, int64_t rematch_end_time);
  // Ends the use of any room.
  void OnDisconnected();
  void DestroyHandler();
  // Clears the room.
  void Reset();

  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  enum class Set { kWaitingRoom, kRematch };
  void Install(Set set);
  void RemoveSets();
  void Listen(int32_t id, void (TeamMatchStarter::*handler)(const TcpMapPacket&));
  TcpClient& Client() const { return *TcpClient::instance(); }
  // The message is for this room; `log` names a mismatch.
  bool RoomMatches(const TcpMapPacket& p, bool log) const;
  void SpawnErrorMessage(int32_t result);
  void StartTeamSearch(int32_t estimate_time, bool rematch);
  // The parallel member arrays of an enter ack, checked; none when they are
  // missing, disagree or name a slot outside the room.
  std::optional<std::vector<MemberInfo>> ReadMembers(const TcpMapPacket& p, int64_t room_id) const;

  void OnEnterRoomAck(const TcpMapPacket& p);
  void OnEnterRoomInfo(const TcpMapPacket& p);
  void OnLeaveWaitingRoomAck(const TcpMapPacket& p);
  void OnLeaveWaitingRoomInfo(const TcpMapPacket& p);
  void OnChangeHeroAck(const TcpMapPacket& p);
  void OnChangeHeroInfo(const TcpMapPacket& p);
  void OnChangeStatusAck(const TcpMapPacket& p);
  void OnChangeStatusInfo(const TcpMapPacket& p);
  void OnStartMatchAck(const TcpMapPacket& p);
  void OnStartMatchInfo(const TcpMapPacket& p);
  void OnLeaveRoomForce(const TcpMapPacket& p);
  void OnLeaveRematchRoomAck(const TcpMapPacket& p);
  void OnLeaveRematchRoomInfo(const TcpMapPacket& p);
  void OnEnterRematchRoomAck(const TcpMapPacket& p);
  void OnEnterRematchRoomInfo(const TcpMapPacket& p);
  void OnStartReMatchInfo(const TcpMapPacket& p);

  static inline TeamMatchStarter* _instance = nullptr;

  std::string server_addr_;
  int32_t server_port_ = -1;
  int32_t match_type_ = -1;
  int64_t room_id_ = -1;
  bool is_acitve_ = false;
  bool is_rematch_ = false;
  std::vector<std::pair<int32_t, TcpClient::ListenerId>> listeners_;
  int32_t attempt_ = 0;
};
