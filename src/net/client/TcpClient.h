#pragma once
// The single link to a match server. It opens the connection for the match
// start logic and reports the outcome as a result code (1, 80, 81),
// dispatches every received message on the main thread to the listeners of
// its id (in every engine frame and every fixed step, whichever comes
// first), keeps the link alive with heartbeats on scaled time, drops it
// after silence on real time, answers the server's pings and builds the
// login, room and waiting-room requests.
//
// A received message is valid only while its listeners run: a listener that
// keeps one keeps a copy. After the last listener the message goes back to
// its pool. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "net/wire/LockstepMessages.h"
#include "net/MatchRegionLatency.h"
#include "net/wire/SummeryData.h"
#include "net/tcp/TcpMapPacket.h"

class TcpSocket;

class TcpClient : public engine::Component {
 public:
  using Listener = std::function<void(const TcpMessage&)>;
  using ListenerId = int;
  using DisconnectListener = std::function<void()>;
  using ConnectCallback = std::function<void(int result)>;

  static constexpr int kResultSuccess = 1;
  static constexpr int kResultDisconnected = 80;  // TCP_DISCONNECTED
  static constexpr int kResultConnectFail = 81;   // TCP_CONNECT_FAIL
  static constexpr float kNetTimeout = 30.0f;
  static constexpr float kNetTimeoutShortDefault = 15.0f;
  static constexpr float kPingInterval = 2.0f;

  // Creates the scene object "TcpClient" with the client when there is none.
  static TcpClient* InitSingleton();
  static TcpClient* instance() { return _instance; }

  ~TcpClient() override;
  // Registers the message ids with the factory (once per run) and the
  // client's own listeners: heartbeat answers and the server's pings.
  void Init();

  bool is_connected() const;
  float config_net_timeout() const { return _config_net_timeout; }
  TcpSocket* socket() const { return _socket.get(); }

  // ---- listeners ----
  ListenerId AddHandler(int32_t id, Listener listener);
  void RemoveHandler(int32_t id, ListenerId listener);
  ListenerId AddDisconnectHandler(DisconnectListener listener);
  void RemoveDisconnectHandler(ListenerId listener);

  // ---- connection ----
  void ConnectToServer(const std::string& host, int port, int32_t client_id, int32_t session_id,
                       ConnectCallback callback);
  // Closes the link without a disconnect event.
  void Disconnect();
  // Adopts a socket the reconnect logic connected itself.
  void ReassignSocket(std::shared_ptr<TcpSocket> socket);
  void setShortTimeout();

  // ---- sending (dropped while not connected) ----
  void SendMsg(TcpMessage* message);
  void SendMsg(const std::vector<TcpMessage*>& messages);
  void SyncReq(::SyncReq* message) { SendMsg(message); }
  void SyncReq(const std::vector<TcpMessage*>& messages) { SendMsg(messages); }
  void SyncReqSinglePlay(SyncReq_SinglePlay* message) { SendMsg(message); }
  void SummeryDataReq(SummeryData* message) { SendMsg(message); }
  void MatchEndReq(TcpMapPacket* packet) { SendMsg(packet); }
  void ReconnectReq(TcpMapPacket* packet) { SendMsg(packet); }
  void MatchReady(TcpMapPacket* packet) { SendMsg(packet); }
  void HeartBeatReq();

  // ---- request builders ----
  void LoginReq(int32_t match_type, int32_t client_code_version, int32_t refdata_revision);
  void EnterRoomReq(int64_t match_id, int32_t hero, int32_t map_id, int32_t bot_hero, int32_t bot_id,
                    int32_t bot_difficulty);
  void WaitingRoomEnter(int64_t room_id, int32_t client_code_version, int32_t refdata_revision);
  void WaitingRoomLeave(int64_t room_id);
  void WaitingRoomChangeHero(int64_t room_id, int32_t hero_ref_id);
  void WaitingRoomChangeStatus(int64_t room_id, int32_t status);
  void WaitingRoomStartMatch(int64_t room_id);
  void WaitingRoomRematch(int32_t match_type, const std::string& rematch_code, int64_t rematch_end_time_tick,
                          int32_t client_code_version, int32_t refdata_revision);

  // Hands one message to the listeners of its id as if it had arrived (the
  // fuzz target feeds the handlers this way). The caller keeps the message.
  void Deliver(const TcpMessage& message) { Dispatch(message); }

  // Engine callbacks: both pump; the frame also runs the heartbeat.
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };

  void OnConnect(TcpSocket& socket, bool success);
  void OnClose(TcpSocket& socket);
  std::function<void(TcpSocket&)> CloseReport();
  void ProcessMessages();
  void Dispatch(const TcpMessage& message);
  void RaiseDisconnect();
  // Forgets the current socket, then shuts it down (its report is ignored).
  void DropSocket();
  double Now() const;
  std::vector<MatchRegionLatency> latencies() const;
  TcpMapPacket* PopPacket(int32_t id);
  // A waiting-room request: the session, the user and the room first.
  TcpMapPacket* PopRoomPacket(int32_t id, int64_t room_id);
  // A request that joins the waiting rooms: the session, the data revision
  // and the code version first.
  TcpMapPacket* PopJoinPacket(int32_t id, int32_t client_code_version, int32_t refdata_revision);

  static inline TcpClient* _instance = nullptr;

  std::shared_ptr<TcpSocket> _socket;
  int32_t client_id = 0;
  int32_t session_id = 0;
  std::map<int32_t, std::vector<Entry>> handler_map;
  std::vector<std::pair<ListenerId, DisconnectListener>> _disconnect_handler;
  ListenerId _next_listener_id = 1;
  float remain_heart_beat_time = 0.0f;
  ConnectCallback connect_to_server_complete_handle;
  bool _is_connecting = false;
  // Real time of the last batch of messages; empty while silence is not
  // watched.
  std::optional<double> _last_active_time;
  float _config_net_timeout = kNetTimeout;
  float _config_net_timeout_short = kNetTimeoutShortDefault;
  float _config_net_ping_interval = kPingInterval;
  int _latency_type = 0;
  // Reports of the sockets hold a weak reference: one that arrives after
  // the client is gone does nothing.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
