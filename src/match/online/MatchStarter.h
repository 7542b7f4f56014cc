#pragma once
// Takes the player from a match request to the match start record: asks the
// game server for a match or room, connects to the match server it names,
// logs in (or enters the room), follows a redirect to another match server,
// and waits for `MatchStart`. The listener hears every step, whether the
// user may cancel, and the result once. One attempt at a time; main thread
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/util/Util.h"
#include "net/tcp/TcpMapPacket.h"

class MatchStarterListener;
class MsgPackMessage;
class TcpClient;
class TcpMessage;

class MatchStarter : public engine::Component {
 public:
  static constexpr int32_t Step_RequestMatch = 1;
  static constexpr int32_t Step_ConnectToServer = 2;
  static constexpr int32_t Step_WaitMatch = 3;
  static constexpr int32_t Step_MatchedNotify = 4;
  static constexpr int32_t Step_RedirectToServer = 5;
  static constexpr int32_t Step_TryEnterRoom = 6;
  static constexpr int32_t Step_WaitMatchStart = 7;
  static constexpr int32_t Step_MatchStarted = 8;
  static constexpr int32_t Step_PrepareAIData = 9;
  static constexpr int32_t kClientCodeVersion = 30;
  static constexpr float kEnterRoomDelay = 0.5f;

  // Creates the scene object "MatchStarter" when there is none.
  static MatchStarter* InitSingleton();
  static MatchStarter* instance() { return _instance; }
  ~MatchStarter() override;
  // Listens on the match-server client.
  void Init();

  // ---- entry operations ----
  void StartMatch(int32_t match_type, int32_t map_id, int32_t hero, int32_t bot_hero, int32_t bot_id,
                  int32_t bot_difficulty, MatchStarterListener* listener,
                  std::shared_ptr<MsgPackMessage> extra_params = nullptr);
  // Invites a friend; the game server names the room's match server.
  void Start_FriendshipRequest(int32_t friend_user_id, const std::string& friend_push_token, int32_t hero,
                               int32_t map_id, const std::string& request_msg, const std::string& noti_title,
                               const std::string& noti_message, const std::string& noti_sound,
                               const std::string& noti_icon, const std::string& noti_data,
                               MatchStarterListener* listener);
  // Opens a guild-ship room, or joins one by its code.
  void Start_GuildShipRequest(int32_t latest_slot_id, Util::DateTime latest_event_time, const std::string& message,
                              int32_t match_type, int32_t map_id, int32_t hero, MatchStarterListener* listener);
  void Start_GuildShip_Join(const std::string& match_code, int32_t hero, MatchStarterListener* listener);
  // The tutorial match again, after its abort popup: the tutorial's match
  // type, map, hero and computer.
  void StartTutorialRematch(MatchStarterListener* listener);
  void Start_FriendshipConfirm(int64_t match_id, int32_t hero, int32_t map_id, const std::string& server_addr,
                               int32_t server_port, MatchStarterListener* listener);
  void Start_PrivateMatch_CreateRoom(int32_t match_type, int32_t map_id, int32_t hero, MatchStarterListener* listener);
  void Start_PrivateMatch_JoinRoom(const std::string& match_code, int32_t hero, MatchStarterListener* listener);
  void Start_PrivateMatch_EnterRoom(MatchStarterListener* listener);
  // The waiting room queued the team: the server names the match server.
  void StartTeamMatch(int32_t match_type, int32_t hero, int32_t estimate_time, MatchStarterListener* listener);
  void TryCancel();

  // The team waiting room's screen shows its members and has not handed
  // over to the match: `MatchStart` then belongs to the team path.
  static void set_waiting_room_open(bool open) { _waiting_room_open = open; }
  static bool waiting_room_open() { return _waiting_room_open; }

  // ---- accessors ----
  int32_t match_type() const { return match_type_; }
  int64_t match_id() const { return match_id_; }
  int32_t server_id() const { return server_id_; }
  const std::string& server_addr() const { return server_addr_; }
  int32_t server_port() const { return server_port_; }
  int32_t hero() const { return hero_; }
  int32_t step() const { return step_; }
  int32_t estimate_time() const { return estimate_time_; }
  void SetEstimateTime(int32_t v) { estimate_time_ = v; }
  const std::optional<TcpMapPacket>& match_start() const { return match_start_; }
  bool is_active() const { return is_active_; }
  bool cancelable() const { return cancelable_; }
  int32_t client_code_version() const { return client_code_version_; }
  int32_t map_id() const { return map_id_; }
  const std::string& match_code() const { return match_code_; }
  int32_t bot_hero() const { return bot_hero_; }

  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Begin(MatchStarterListener* listener, bool take_revision);
  // Begins an attempt that first asks the game server: the request step,
  // not cancelable.
  void BeginRequest(MatchStarterListener* listener);
  void ChangeStep(int32_t step);
  void SetCancelable(bool v);
  void EndStartMatch(int32_t result);
  // A reply or message without a key read: the attempt ends with 101 (with
  // no attempt running it is only logged).
  void EndMissingKey(std::string_view what, const std::string& key);
  // The code version this attempt's login and request send.
  int32_t SentCodeVersion() const;

  // Game-server replies.
  using ReplyHandler = void (MatchStarter::*)(const MsgPackMessage&);
  // `on` as the callback of this attempt's request: a reply that comes
  // after the attempt has ended, or no reply, is dropped.
  std::function<void(std::shared_ptr<MsgPackMessage>)> ReplyOf(ReplyHandler on);
  bool AcceptReply(const MsgPackMessage& reply, std::string_view fail_line, bool with_message);
  void OnMatchRequestAck(const MsgPackMessage& reply);
  void OnCreateRoomAck(const MsgPackMessage& reply);
  void OnJoinRoomAck(const MsgPackMessage& reply);
  void OnFriendshipInviteAck(const MsgPackMessage& reply);
  void OnGuildShipCreateAck(const MsgPackMessage& reply);
  void OnGuildShipJoinAck(const MsgPackMessage& reply);
  // The room's server from a reply; false (the attempt ended) when a key
  // is missing.
  bool ReadRoomServer(const MsgPackMessage& reply, std::string_view what, bool with_code);
  // Reads the room's server and enters it there.
  void EnterNamedRoom(const MsgPackMessage& reply, std::string_view what, bool with_code);
  // A guild reply's "sync_data", when it has one.
  static void ApplySyncData(const MsgPackMessage& reply);

  // Match server.
  void ConnectLogin();
  void ConnectEnter();
  void OnConnectFail(int32_t result);
  engine::Routine EnterRoomLater();
  void SendEnterRoomReq();
  void OnLoginAck(const TcpMessage& m);
  void OnMatchedNotify(const TcpMessage& m);
  void OnEnterRoomAck(const TcpMessage& m);
  void OnMatchStart(const TcpMessage& m);
  void OnMatchStart_TeamMatch(const TcpMessage& m);
  void OnMatchCancelled(const TcpMessage& m);
  void OnQuickMatchCancelled(const TcpMessage& m);
  void OnCompletedMatchInfo(const TcpMessage& m);
  void OnDisconnected();
  TcpClient& Client() const;
  int32_t SessionId() const;
  int32_t ClientId() const;

  static inline MatchStarter* _instance = nullptr;
  static inline bool _waiting_room_open = false;

  int32_t match_type_ = 0;
  int64_t match_id_ = 0;
  int32_t server_id_ = 0;
  std::string server_addr_;
  int32_t server_port_ = 0;
  int32_t client_code_version_ = kClientCodeVersion;
  int32_t refdata_revision_ = 0;
  int32_t hero_ = 0;
  int32_t bot_hero_ = 0;
  int32_t bot_id_ = 0;
  int32_t bot_difficulty_ = 0;
  int32_t map_id_ = 0;
  int32_t estimate_time_ = -1;
  int32_t step_ = 0;
  MatchStarterListener* listener_ = nullptr;
  std::optional<TcpMapPacket> match_start_;
  bool is_active_ = false;
  bool tcp_disconnected_ = false;
  bool cancelable_ = false;
  std::string match_code_;
  bool cancel_at_next_app_active_ = false;
  bool listening_ = false;
  // Counts attempts: a reply or a delayed send of an attempt that has ended
  // finds another number.
  int32_t attempt_ = 0;
};
