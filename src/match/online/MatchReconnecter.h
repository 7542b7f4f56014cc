#pragma once
// Brings a running online match back to its match server after the link
// dropped: a fresh connection to the same server, tried again on failure up
// to "net.reconnect.max_try" times without back-off, then `ReconnectReq`.
// The connected socket goes to the match-server client; the listener hears
// each attempt and the outcome once. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class MatchReconnectListener;
class TcpMessage;
class TcpSocket;

class MatchReconnecter : public engine::Component {
 public:
  static constexpr float kReconnectAckTimeout = 10.0f;

  // Creates the scene object "MatchReconnecter" when there is none.
  static MatchReconnecter* InitSingleton();
  static MatchReconnecter* instance() { return _instance; }
  ~MatchReconnecter() override;

  // Listens to the reconnect answer on the match-server client.
  void Init();
  void startReconnect(int32_t frame, const std::string& server_addr, int32_t server_port, int64_t match_id,
                      int32_t member_id, MatchReconnectListener* listener);

  int32_t try_count() const { return try_count_; }
  bool is_reconnecting() const { return is_reconnecting_; }
  bool reconnect_result() const { return reconnect_result_; }

  void OnDestroy() override;

 private:
  engine::Routine Reconnect();
  engine::Routine Attempt();
  void OnConnected(TcpSocket& socket, bool success);
  void OnDisconnected(TcpSocket& socket);
  void OnReconnectAck(const TcpMessage& message);
  // The link the answer was awaited on dropped.
  void OnLinkLost();
  void sendReconnectReq();
  void DropSocket();
  double Now() const;

  static inline MatchReconnecter* _instance = nullptr;

  int32_t frame_ = 0;
  std::string server_addr_;
  int32_t server_port_ = 0;
  int64_t match_id_ = 0;
  int32_t member_id_ = 0;
  int32_t client_id_ = 0;
  int32_t session_id_ = 0;
  MatchReconnectListener* listener_ = nullptr;
  std::shared_ptr<TcpSocket> socket_;
  bool wait_connect_ = false;
  bool connect_result_ = false;
  int32_t try_count_ = 0;
  bool is_reconnecting_ = false;
  bool wait_reconnect_ack_ = false;
  bool reconnect_result_ = false;
  int32_t config_try_max_ = 0;
  float config_reconnect_wait_time_ = 0.0f;
  bool listening_ = false;
  // Reports of sockets hold a weak reference: one that arrives after the
  // reconnecter is gone does nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
