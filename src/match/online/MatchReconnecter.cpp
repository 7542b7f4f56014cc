/*
 * Runs the reconnection as two nested routines: Reconnect() counts the tries and reports giving
 * up, while Attempt() makes one connection and waits for the server's answer. Callbacks from the
 * socket and the client set flags that the routine polls each frame, and the answer's handler
 * reports the outcome itself. socket_ doubles as the attempt's result: still held after Attempt()
 * means answered, empty means failed. Once the socket is handed to the TcpClient, a drop is heard
 * through OnLinkLost() instead of OnDisconnected().
 */
#include "match/online/MatchReconnecter.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "match/server/MatchReconnectListener.h"
#include "net/constants/NetConst.h"
#include "net/NetworkReachability.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMapPacketUtil.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "net/tcp/TcpSocket.h"
#include "net/client/HttpClient.h"
#include "net/client/TcpClient.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchConfig.h"
#include "userdata/match/MatchRecordTypes.h"

MatchReconnecter* MatchReconnecter::InitSingleton() {
  if (_instance != nullptr) return _instance;
  engine::GameObject* object = engine::Engine::Current()->CreateGameObject("MatchReconnecter");
  _instance = object->AddComponent<MatchReconnecter>();
  _instance->Init();
  return _instance;
}

MatchReconnecter::~MatchReconnecter() {
  if (_instance == this) _instance = nullptr;
}

void MatchReconnecter::OnDestroy() {
  DropSocket();
  if (_instance == this) _instance = nullptr;
}

void MatchReconnecter::Init() {
  // The start record's members and the answers' member frames are records.
  MatchRecordTypes::Register();
  is_reconnecting_ = false;
  TcpClient* client = TcpClient::instance();
  // A second Init() must not add the handlers again. Without a client listening_ stays false, so a
  // later call can still register them.
  if (client == nullptr || listening_) return;
  listening_ = true;
  client->AddHandler(TcpMessageID::ReconnectAck, [this](const TcpMessage& m) { OnReconnectAck(m); });
  client->AddDisconnectHandler([this] { OnLinkLost(); });
}

double MatchReconnecter::Now() const { return engine().time().realtimeSinceStartup(); }

void MatchReconnecter::startReconnect(int32_t frame, const std::string& server_addr, int32_t server_port,
                                      int64_t match_id, int32_t member_id, MatchReconnectListener* listener) {
  frame_ = frame;
  server_addr_ = server_addr;
  server_port_ = server_port;
  match_id_ = match_id;
  member_id_ = member_id;
  listener_ = listener;
  is_reconnecting_ = true;
  if (HttpClient* http = HttpClient::instance_if_any()) {
    client_id_ = http->ClientID();
    session_id_ = http->SessionID();
  }
  // The count includes the attempt under way. With a maximum of 3 the attempts run as 1, 2 and 3;
  // after the third, 3 >= 3 ends the reconnection.
  try_count_ = 1;
  config_try_max_ = static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_Net_Reconnect_MaxTry));
  config_reconnect_wait_time_ = RefMatchConfig::GetValue(Const::MatchConfig_Net_Reconnect_WaitTime);
  StartCoroutine(Reconnect());
}

engine::Routine MatchReconnecter::Reconnect() {
  // The listener hears of the first try before the one-second wait; Attempt() reports the same
  // count when it starts to connect.
  if (listener_ != nullptr) listener_->ReconnectProgress(try_count_);
  co_await engine::WaitForSeconds(1.0f);
  while (true) {
    // Attempt() returns nothing; its failure paths empty socket_. A refusal by the server leaves
    // it held, so a refusal is final and is not tried again.
    co_await Attempt();
    // A socket still held means the answer came and was reported.
    if (socket_ != nullptr) co_return;
    // No back-off: the next attempt follows at once. Tries of 0 or 1 make
    // exactly one.
    if (try_count_ >= config_try_max_) {
      // Cleared before the callback, so a listener that starts a new reconnection from there does
      // not have its flag overwritten.
      is_reconnecting_ = false;
      if (listener_ != nullptr) listener_->ReconnectCallback(NetConst::ErrorCode::MATCH_RECONNECT_MAX_TRY_COUNT, nullptr);
      co_return;
    }
    ++try_count_;
  }
}

engine::Routine MatchReconnecter::Attempt() {
  // No network: nothing is tried and nothing counted until it is back.
  while (InternetReachability::current() == NetworkReachability::NotReachable) {
    co_await engine::WaitForSeconds(0.5f);
  }
  // The flags and socket_ are set before ConnectToServer(), because OnConnected() compares against
  // socket_ and an answer given during the call must not be overwritten.
  wait_connect_ = true;
  connect_result_ = false;
  const double connect_start = Now();
  if (listener_ != nullptr) listener_->ReconnectProgress(try_count_);
  socket_ = TcpSocket::Create();
  std::weak_ptr<int> alive = alive_;
  socket_->ConnectToServer(
      server_addr_, server_port_,
      [this, alive](TcpSocket& s, bool ok) {
        if (!alive.expired()) OnConnected(s, ok);
      },
      [this, alive](TcpSocket& s) {
        if (!alive.expired()) OnDisconnected(s);
      });
  while (wait_connect_) {
    co_await engine::NextFrame();
    // The flag is read again after the frame: a result that arrived in the meantime wins over the
    // deadline.
    if (wait_connect_ && Now() - connect_start > static_cast<double>(config_reconnect_wait_time_)) {
      wait_connect_ = connect_result_ = false;
      engine::Log("reconnect time out");
      DropSocket();
    }
  }
  // The socket can connect and drop again before this routine resumes. OnDisconnected() then finds
  // neither wait running and just empties socket_, so connect_result_ alone is not enough.
  if (!connect_result_ || socket_ == nullptr) {
    DropSocket();
    co_return;
  }
  TcpClient* client = TcpClient::instance();
  if (client == nullptr) {
    DropSocket();
    co_return;
  }
  // socket_ keeps its own reference after the hand-over, because Reconnect() reads it to learn how
  // the attempt ended.
  client->ReassignSocket(socket_);
  sendReconnectReq();
  const double ack_start = Now();
  while (wait_reconnect_ack_) {
    co_await engine::NextFrame();
    if (wait_reconnect_ack_ && Now() - ack_start > static_cast<double>(kReconnectAckTimeout)) {
      // With the flag down, an answer that comes after the timeout is dropped by OnReconnectAck()
      // and cannot complete a later step.
      wait_reconnect_ack_ = reconnect_result_ = false;
      engine::Log("wait reconnect ack timeout");
      // The client holds the socket now: closing it there raises no
      // disconnect of its own.
      client->Disconnect();
      socket_.reset();
    }
  }
}

void MatchReconnecter::sendReconnectReq() {
  auto* req = static_cast<TcpMapPacket*>(TcpMessageFactory::Pop(TcpMessageID::ReconnectReq));
  // The session id travels in the clear (the server's protocol); it goes
  // only to the server the match was started on, and is never logged.
  req->put("client_id", client_id_);
  req->put("session_id", session_id_);
  req->put("refdata_revision", RefDataManager::current_revision());
  req->put("match_id", match_id_);
  req->put("member_id", member_id_);
  req->put("frame", frame_);
  engine::Log("Reconnect req");
  // Raised before the request goes out, so an answer or a drop reported during the call is not
  // taken for a stray one.
  wait_reconnect_ack_ = true;
  reconnect_result_ = false;
  TcpClient::instance()->ReconnectReq(req);
}

void MatchReconnecter::OnConnected(TcpSocket& socket, bool success) {
  if (&socket != socket_.get()) {
    // A socket given up on (timed out): it goes, nothing else changes.
    socket.Shutdown();
    return;
  }
  connect_result_ = success;
  wait_connect_ = false;
}

void MatchReconnecter::OnDisconnected(TcpSocket& socket) {
  // Reports of a socket already replaced or dropped must not fail the attempt now running.
  if (&socket != socket_.get()) return;
  if (wait_connect_) {
    wait_connect_ = connect_result_ = false;
  } else if (wait_reconnect_ack_) {
    wait_reconnect_ack_ = reconnect_result_ = false;
  }
  engine::LogError("disconnected while reconnecting to battle server");
  socket_.reset();
}

void MatchReconnecter::OnLinkLost() {
  // After the hand-over the client reports the socket's close.
  if (!wait_reconnect_ack_) return;
  wait_reconnect_ack_ = reconnect_result_ = false;
  engine::LogError("disconnected while reconnecting to battle server");
  socket_.reset();
}

void MatchReconnecter::OnReconnectAck(const TcpMessage& message) {
  // Only the answer awaited: a stray one (no reconnection, or one given up
  // on) resumes nothing.
  if (!wait_reconnect_ack_) {
    engine::LogWarning("reconnect ack while none is awaited : dropped");
    return;
  }
  wait_reconnect_ack_ = false;
  const auto& ack = static_cast<const TcpMapPacket&>(message);
  // An answer without a readable result counts as MATCH_JOIN_FAIL, so it ends the reconnection
  // like a refusal.
  const int32_t result = TcpMapPacketUtil::ReadInt(ack, "result", "reconnect ack")
                             .value_or(NetConst::ErrorCode::MATCH_JOIN_FAIL);
  reconnect_result_ = result == NetConst::Result_OK;
  if (!reconnect_result_) {
    if (TcpClient* client = TcpClient::instance()) client->Disconnect();
  }
  is_reconnecting_ = false;
  if (listener_ != nullptr) listener_->ReconnectCallback(result, &ack);
}

void MatchReconnecter::DropSocket() {
  // The member is emptied before Shutdown(): a disconnect reported from inside that call no longer
  // matches socket_ and is ignored by OnDisconnected().
  std::shared_ptr<TcpSocket> old = std::move(socket_);
  socket_.reset();
  if (old) old->Shutdown();
}
