/*
 * Holds one socket to a match server and moves messages over it. ConnectToServer stores the ids
 * and the callback and opens the socket; OnConnect or OnClose then reports the result, both
 * ignoring a socket that is no longer the current one. Update and FixedUpdate drain received
 * messages through ProcessMessages and Dispatch, and every batch refreshes _last_active_time,
 * which the silence check reads. The request builders fill pooled packets with the ids of the last
 * connect and pass them to SendMsg, so ConnectToServer has to come before them.
 */
#include "net/client/TcpClient.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/pools/ListCache.h"
#include "net/NetworkReachability.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "net/tcp/TcpSocket.h"
#include "net/client/RegionLatencyChecker.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

// A second call returns the existing client without running Init again. Init adds its listeners
// each time it runs, so two rounds would answer every ping twice.
TcpClient* TcpClient::InitSingleton() {
  if (_instance != nullptr) return _instance;
  engine::GameObject* object = engine::Engine::Current()->CreateGameObject("TcpClient");
  _instance = object->AddComponent<TcpClient>();
  _instance->Init();
  return _instance;
}

TcpClient::~TcpClient() {
  // The comparison keeps an older client that is destroyed late from clearing the pointer to a
  // newer one.
  if (_instance == this) _instance = nullptr;
}

void TcpClient::Init() {
  // The registry lives for the run; a client made again (a test, a new
  // engine) finds it filled.
  if (!TcpMessageFactory::IsRegistered(TcpMessageID::HeartBeatReq)) TcpMessageFactory::Init();
  // The empty listener keeps heartbeat answers from being logged as unhandled; their arrival alone
  // refreshes _last_active_time.
  AddHandler(TcpMessageID::HeartBeatAck, [](const TcpMessage&) {});
  AddHandler(TcpMessageID::PingReq, [this](const TcpMessage& m) {
    const auto& req = static_cast<const PingReq&>(m);
    auto* ack = static_cast<PingAck*>(TcpMessageFactory::Pop(TcpMessageID::PingAck));
    ack->member_id = req.member_id;
    ack->time = req.time;
    SendMsg(ack);
  });
}

bool TcpClient::is_connected() const { return _socket != nullptr && _socket->connected(); }

double TcpClient::Now() const { return engine().time().realtimeSinceStartup(); }

// ---- listeners ----

TcpClient::ListenerId TcpClient::AddHandler(int32_t id, Listener listener) {
  // Message and disconnect listeners draw from one counter, so a token is unique across both
  // lists. Init takes 1 and 2, and the next listener gets 3.
  const ListenerId token = _next_listener_id++;
  handler_map[id].push_back(Entry{token, std::move(listener)});
  return token;
}

void TcpClient::RemoveHandler(int32_t id, ListenerId listener) {
  auto it = handler_map.find(id);
  if (it == handler_map.end()) return;
  // An emptied list stays in the map, which is why Dispatch tests for an empty list as well as for
  // a missing id.
  std::erase_if(it->second, [listener](const Entry& e) { return e.id == listener; });
}

TcpClient::ListenerId TcpClient::AddDisconnectHandler(DisconnectListener listener) {
  const ListenerId token = _next_listener_id++;
  _disconnect_handler.emplace_back(token, std::move(listener));
  return token;
}

void TcpClient::RemoveDisconnectHandler(ListenerId listener) {
  std::erase_if(_disconnect_handler, [listener](const auto& e) { return e.first == listener; });
}

void TcpClient::RaiseDisconnect() {
  // A copy: a listener may add or remove listeners.
  const auto listeners = _disconnect_handler;
  // A throw is logged and the remaining listeners still run.
  for (const auto& [token, listener] : listeners) {
    try {
      listener();
    } catch (const std::exception& e) {
      engine::LogError("TcpClient: a disconnect listener threw : {}", e.what());
    }
  }
}

// ---- connection ----

void TcpClient::DropSocket() {
  // The member is emptied before Shutdown, so a close report raised inside it no longer matches in
  // OnClose and is not taken for a lost link.
  std::shared_ptr<TcpSocket> old = std::move(_socket);
  _socket.reset();
  if (old) old->Shutdown();
}

void TcpClient::ConnectToServer(const std::string& host, int port, int32_t client_id_, int32_t session_id_,
                                ConnectCallback callback) {
  DropSocket();
  session_id = session_id_;
  client_id = client_id_;
  connect_to_server_complete_handle = std::move(callback);
  // Each connect goes back to the 30 second limit, undoing an earlier setShortTimeout.
  _config_net_timeout = kNetTimeout;
  _config_net_timeout_short =
      RefMatchConfig::GetValueWithDefault(Const::MatchConfig_Net_Timeout2, kNetTimeoutShortDefault);
  // Stays empty until the connect succeeds, so the silence check cannot fire during a slow
  // attempt.
  _last_active_time.reset();
  _is_connecting = true;
  // Fixed at connect time: the latencies sent later are those for the network type in use now.
  _latency_type = InternetReachability::latency_type();
  // The member must hold the new socket before connecting starts, because OnConnect compares the
  // reporting socket with it.
  _socket = TcpSocket::Create();
  _socket->ConnectToServer(
      host, port,
      [this, alive = std::weak_ptr<int>(_alive)](TcpSocket& s, bool success) {
        if (!alive.expired()) OnConnect(s, success);
      },
      CloseReport());
}

void TcpClient::OnConnect(TcpSocket& socket, bool success) {
  if (&socket != _socket.get()) return;  // a socket given up on
  _is_connecting = false;
  // Called through a copy, since the callback may call ConnectToServer, which replaces the stored
  // function while it would still be running.
  ConnectCallback callback = connect_to_server_complete_handle;
  if (success) {
    engine::Log("connect success {}:{}", socket.Host(), socket.Port());
    // Silence is watched from here on: a server that accepts and never
    // speaks would otherwise hold the link, and the match search, forever.
    _last_active_time = Now();
    remain_heart_beat_time = _config_net_ping_interval;
    if (callback) callback(kResultSuccess);
  } else {
    engine::Log("connect fail{}:{}", socket.Host(), socket.Port());
    // Cleared before the callback, so a callback that tries another server at once keeps its new
    // socket.
    _socket.reset();
    if (callback) callback(kResultConnectFail);
  }
}

TcpSocket::CloseHandler TcpClient::CloseReport() {
  // A report queued before the client went is dropped.
  return [this, alive = std::weak_ptr<int>(_alive)](TcpSocket& s) {
    if (!alive.expired()) OnClose(s);
  };
}

void TcpClient::OnClose(TcpSocket& socket) {
  if (&socket != _socket.get()) return;
  // A close during the attempt gives the waiting callback 80, and the disconnect listeners are
  // told as well.
  if (_is_connecting) {
    _is_connecting = false;
    if (connect_to_server_complete_handle) connect_to_server_complete_handle(kResultDisconnected);
  }
  _socket.reset();
  engine::Log("TcpClient.OnDisconnected");
  RaiseDisconnect();
}

void TcpClient::Disconnect() {
  engine::LogWarning("[TCP] ForceDisconnect");
  DropSocket();
}

// Both clocks start afresh as after a connect, but the ids and the current timeout stay, so a
// shortened timeout remains short. A null socket leaves the client unconnected.
void TcpClient::ReassignSocket(std::shared_ptr<TcpSocket> socket) {
  _socket = std::move(socket);
  if (_socket) _socket->set_close_handler(CloseReport());
  remain_heart_beat_time = _config_net_ping_interval;
  _last_active_time = Now();
}

void TcpClient::setShortTimeout() {
  engine::Log("change timeout : {0} -> {1}", _config_net_timeout, _config_net_timeout_short);
  _config_net_timeout = _config_net_timeout_short;
  // Gives the server the full short limit from now on. After 20 silent seconds, a limit of 15
  // would otherwise end the link at the next pump.
  _last_active_time = Now();
}

// ---- the pump ----

void TcpClient::Update() {
  ProcessMessages();
  // Zero until the first connect, so nothing is sent before it. With an interval of 2.0 and frames
  // of 0.5, the fourth frame sends a heartbeat and starts a full interval again. The countdown
  // goes on after a lost link; SendMsg then returns the heartbeat to its pool.
  if (remain_heart_beat_time > 0.0f) {
    remain_heart_beat_time -= engine().time().deltaTime();
    if (remain_heart_beat_time <= 0.0f) {
      remain_heart_beat_time = _config_net_ping_interval;
      HeartBeatReq();
    }
  }
}

// The heartbeat is left to Update, as counting it down here too would send it too often.
void TcpClient::FixedUpdate() { ProcessMessages(); }

void TcpClient::ProcessMessages() {
  if (!_socket) return;
  // With the limit at 30, a last batch at 100.0 keeps the link at 130.0 and drops it at 130.5.
  if (_socket->connected() && _last_active_time && Now() - *_last_active_time > _config_net_timeout) {
    engine::Log("server doesn't response : mute_time : {0}", Now() - *_last_active_time);
    Disconnect();
    // Disconnect raises no event itself and the dropped socket's report is ignored, so the
    // listeners are told here.
    RaiseDisconnect();
    return;
  }
  if (!_socket->HasReadList()) return;
  PooledList<TcpMessage*> list;
  _socket->DumpReadList(*list);
  _last_active_time = Now();
  // The loop runs over its own list, so a listener that drops or replaces the socket does not stop
  // the rest of the batch.
  for (TcpMessage* m : *list) {
    Dispatch(*m);
    // A message with an owner stays out of the pool, which could otherwise hand it out again while
    // it is in use.
    if (!m->HasOwner()) TcpMessageFactory::Push(m);
  }
}

void TcpClient::Dispatch(const TcpMessage& message) {
  auto it = handler_map.find(message.getID());
  if (it == handler_map.end() || it->second.empty()) {
    engine::LogWarning("msg is not handled : {}", message.getID());
    return;
  }
  // A copy: a listener may add or remove listeners of this id.
  const std::vector<Entry> listeners = it->second;
  // A listener removed during the round still gets this message; one added during it starts with
  // the next.
  for (const Entry& e : listeners) {
    try {
      e.listener(message);
    } catch (const std::exception& ex) {
      engine::LogError("TcpClient: a listener of message {} threw : {}", message.getID(), ex.what());
    }
  }
}

// Releases the link without calling the disconnect listeners.
void TcpClient::OnDestroy() {
  std::shared_ptr<TcpSocket> old = std::move(_socket);
  _socket.reset();
  if (old) old->Shutdown();
  if (_instance == this) _instance = nullptr;
}

// ---- sending ----

void TcpClient::SendMsg(TcpMessage* message) {
  if (message == nullptr) return;
  if (!is_connected()) {
    // Returning the unsent message here lets the builders skip a check of the link. After the
    // call, the caller must not touch a message that has no owner.
    if (!message->HasOwner()) TcpMessageFactory::Push(message);
    return;
  }
  _socket->WritePacket(message);
}

void TcpClient::SendMsg(const std::vector<TcpMessage*>& messages) {
  if (!is_connected()) {
    for (TcpMessage* m : messages) {
      if (m != nullptr && !m->HasOwner()) TcpMessageFactory::Push(m);
    }
    return;
  }
  _socket->WritePackets(messages);
}

void TcpClient::HeartBeatReq() { SendMsg(TcpMessageFactory::Pop(TcpMessageID::HeartBeatReq)); }

// ---- request builders ----

TcpMapPacket* TcpClient::PopPacket(int32_t id) { return static_cast<TcpMapPacket*>(TcpMessageFactory::Pop(id)); }

TcpMapPacket* TcpClient::PopRoomPacket(int32_t id, int64_t room_id) {
  TcpMapPacket* p = PopPacket(id);
  // Both ids come from the last ConnectToServer and are 0 before it.
  p->put("session_id", session_id);
  p->put("user_id", client_id);
  p->put("room_id", room_id);
  return p;
}

TcpMapPacket* TcpClient::PopJoinPacket(int32_t id, int32_t client_code_version, int32_t refdata_revision) {
  // Adds no user or room, so each caller puts "user_id" itself.
  TcpMapPacket* p = PopPacket(id);
  p->put("session_id", session_id);
  p->put("refdata_revision", refdata_revision);
  p->put("client_code_version", client_code_version);
  return p;
}

std::vector<MatchRegionLatency> TcpClient::latencies() const {
  RegionLatencyChecker* checker = RegionLatencyChecker::instance();
  // Without a checker the list is empty, and the builders then leave out the "latencies" key.
  return checker != nullptr ? checker->grabLatencies(_latency_type) : std::vector<MatchRegionLatency>{};
}

void TcpClient::LoginReq(int32_t match_type, int32_t client_code_version, int32_t refdata_revision) {
  TcpMapPacket* p = PopPacket(TcpMessageID::LoginReq);
  // The number sent here as "client_id" travels as "user_id" in the waiting-room requests.
  p->put("client_id", client_id);
  p->put("session_id", session_id);
  p->put("match_type", match_type);
  p->put("client_code_version", client_code_version);
  p->put("refdata_revision", refdata_revision);
  if (auto list = latencies(); !list.empty()) p->put("latencies", list);
  SendMsg(p);
}

void TcpClient::EnterRoomReq(int64_t match_id, int32_t hero, int32_t map_id, int32_t bot_hero, int32_t bot_id,
                             int32_t bot_difficulty) {
  TcpMapPacket* p = PopPacket(TcpMessageID::EnterRoomReq);
  p->put("client_id", client_id);
  p->put("match_id", match_id);
  p->put("map_id", map_id);
  p->put("hero_ref_id", hero);
  p->put("bot_hero_ref_id", bot_hero);
  p->put("bot_id", bot_id);
  p->put("bot_difficulty", bot_difficulty);
  // A waiting room's member comes to its match without a login: the
  // session vouches for the seat it claims.
  p->put("session_id", session_id);
  SendMsg(p);
}

void TcpClient::WaitingRoomEnter(int64_t room_id, int32_t client_code_version, int32_t refdata_revision) {
  TcpMapPacket* p = PopJoinPacket(TcpMessageID::WaitingRoomEnterReq, client_code_version, refdata_revision);
  p->put("user_id", client_id);
  p->put("room_id", room_id);
  if (auto list = latencies(); !list.empty()) p->put("latencies", list);
  SendMsg(p);
}

void TcpClient::WaitingRoomLeave(int64_t room_id) {
  SendMsg(PopRoomPacket(TcpMessageID::WaitingRoomLeaveReq, room_id));
}

void TcpClient::WaitingRoomChangeHero(int64_t room_id, int32_t hero_ref_id) {
  TcpMapPacket* p = PopRoomPacket(TcpMessageID::WaitingRoomChangeHeroReq, room_id);
  p->put("hero_id", hero_ref_id);
  SendMsg(p);
}

void TcpClient::WaitingRoomChangeStatus(int64_t room_id, int32_t status) {
  TcpMapPacket* p = PopRoomPacket(TcpMessageID::WaitingRoomChangeStatusReq, room_id);
  p->put("status_id", status);
  SendMsg(p);
}

void TcpClient::WaitingRoomStartMatch(int64_t room_id) {
  SendMsg(PopRoomPacket(TcpMessageID::WaitingRoomStartMatchReq, room_id));
}

void TcpClient::WaitingRoomRematch(int32_t match_type, const std::string& rematch_code,
                                   int64_t rematch_end_time_tick, int32_t client_code_version,
                                   int32_t refdata_revision) {
  TcpMapPacket* p = PopJoinPacket(TcpMessageID::WaitingRoomRematchReq, client_code_version, refdata_revision);
  p->put("match_type", match_type);
  p->put("user_id", client_id);
  // A rematch sends this code and its end time where WaitingRoomEnter sends a room id.
  p->put("rematch_code", rematch_code);
  p->put("rematch_end_time_tick", rematch_end_time_tick);
  if (auto list = latencies(); !list.empty()) p->put("latencies", list);
  SendMsg(p);
}
