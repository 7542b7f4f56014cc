/*
 * Takes the player from a match request to a start record, one attempt at a time, and tells the
 * listener each step and the result. An entry operation stores the match's parameters and begins
 * the attempt; where a request is needed, the game server's reply names the match server. The link
 * to that server then either logs in and waits to be matched, or enters a known room. Creating a
 * private room and joining a room by code end early with success, and a further attempt connects.
 * The attempt number and is_active_ together decide whether a late answer still counts.
 */
#include "match/online/MatchStarter.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "match/online/MatchStarterListener.h"
#include "match/online/PacketFields.h"
#include "match/online/TeamMatchStarter.h"
#include "match/session/StartRecordRules.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMessageID.h"
#include "net/client/HttpClient.h"
#include "net/client/TcpClient.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "userdata/match/MatchStartMember.h"
#include "userdata/match/MatchRecordTypes.h"
#include "userdata/sync/SyncHandler.h"
#include "userdata/UserDataManager.h"

namespace {

using Error = NetConst::ErrorCode;
// Match types handled apart from the rest: training renames the opponent, a challenge may send
// another code version and is not cancelled by an app pause, and the other two are set by their
// own entry operations.
constexpr int32_t kTraining = 4;
constexpr int32_t kChallenge = 8;
constexpr int32_t kFriendship = 5;
constexpr int32_t kTutorial = 3;
// The fixed map and heroes that StartTutorialRematch() passes to StartMatch().
constexpr int32_t kTutorialMap = 10;
constexpr int32_t kTutorialHero = 1001;
constexpr int32_t kTutorialBotHero = 1000;
constexpr int32_t kTrainingOpponentName = 10200;

// Room matches: friendship, private and guild rooms.
bool IsRoomMatch(int32_t type) { return type == 5 || type == 6 || type == 7 || type == 10 || type == 11; }

// The record with its member list replaced (a key is put only once).
TcpMapPacket WithMembers(const TcpMapPacket& record, const std::vector<MatchStartMember>& members) {
  // The old list is skipped in the loop and the new one put last, so its place in the record may
  // change. A record without a map yields one that holds just the members.
  const int32_t key = NetUtil::MakeHashCode("array_member");
  TcpMapPacket out(record.getID());
  if (const TcpMapPacket::Map* map = record.param_map()) {
    for (const auto& [k, v] : *map) {
      if (k != key) out.put(k, v);
    }
  }
  out.put(key, members);
  return out;
}

}  // namespace

MatchStarter* MatchStarter::InitSingleton() {
  if (_instance != nullptr) return _instance;
  engine::GameObject* object = engine::Engine::Current()->CreateGameObject("MatchStarter");
  _instance = object->AddComponent<MatchStarter>();
  _instance->Init();
  return _instance;
}

MatchStarter::~MatchStarter() {
  // A newer instance may be registered by now and must keep its pointer.
  if (_instance == this) _instance = nullptr;
}

// Init() tolerates a missing TcpClient, but this does not: one must exist before an attempt
// connects, disconnects or is cancelled.
TcpClient& MatchStarter::Client() const { return *TcpClient::instance(); }

int32_t MatchStarter::ClientId() const {
  HttpClient* http = HttpClient::instance_if_any();
  // Without an HTTP client the id sent is 0; SessionId() follows the same rule.
  return http != nullptr ? http->ClientID() : 0;
}

int32_t MatchStarter::SessionId() const {
  HttpClient* http = HttpClient::instance_if_any();
  return http != nullptr ? http->SessionID() : 0;
}

void MatchStarter::Init() {
  // The start record's members and the answers' member frames are records.
  MatchRecordTypes::Register();
  TcpClient* client = TcpClient::instance();
  // The handlers are added once. If there is no client yet, listening_ stays false and a later
  // Init() can still add them.
  if (client == nullptr || listening_) return;
  listening_ = true;
  client->AddHandler(TcpMessageID::LoginAck, [this](const TcpMessage& m) { OnLoginAck(m); });
  client->AddHandler(TcpMessageID::MatchedNotify, [this](const TcpMessage& m) { OnMatchedNotify(m); });
  client->AddHandler(TcpMessageID::EnterRoomAck, [this](const TcpMessage& m) { OnEnterRoomAck(m); });
  client->AddHandler(TcpMessageID::MatchStart, [this](const TcpMessage& m) { OnMatchStart(m); });
  client->AddHandler(TcpMessageID::MatchCancelled, [this](const TcpMessage& m) { OnMatchCancelled(m); });
  client->AddHandler(TcpMessageID::QuickMatchMakingExpired, [this](const TcpMessage& m) { OnQuickMatchCancelled(m); });
  client->AddHandler(TcpMessageID::WaitingRoomForceLeaveInfo, [this](const TcpMessage& m) { OnQuickMatchCancelled(m); });
  client->AddHandler(TcpMessageID::WaitingRoomCompleteMatchInfo,
                     [this](const TcpMessage& m) { OnCompletedMatchInfo(m); });
  // MatchStart has two handlers, so the client has to keep both for one message.
  // _waiting_room_open tells them apart: OnMatchStart() returns at once while it is set, this one
  // while it is not.
  client->AddHandler(TcpMessageID::MatchStart, [this](const TcpMessage& m) { OnMatchStart_TeamMatch(m); });
  client->AddDisconnectHandler([this] { OnDisconnected(); });
}

// ---- attempt state ----

void MatchStarter::Begin(MatchStarterListener* listener, bool take_revision) {
  listener_ = listener;
  // This is the revision LoginReq() sends later. Start_PrivateMatch_EnterRoom() passes false and
  // so keeps the one taken when the room was created or joined.
  if (take_revision) refdata_revision_ = RefDataManager::current_revision();
  // Left over from an earlier attempt, this flag would end the new one at the next resume, and the
  // one below would end it at the next Update().
  cancel_at_next_app_active_ = false;
  tcp_disconnected_ = false;
  is_active_ = true;
  // Replies, connect results and the delayed room entry remember the number they started with, and
  // a differing number marks them as stale.
  ++attempt_;
}

void MatchStarter::BeginRequest(MatchStarterListener* listener) {
  // The attempt is active before the listener hears its first step, and cancelling stays barred
  // while the game server's reply is awaited.
  Begin(listener, true);
  ChangeStep(Step_RequestMatch);
  SetCancelable(false);
}

std::function<void(std::shared_ptr<MsgPackMessage>)> MatchStarter::ReplyOf(ReplyHandler on) {
  // The number is copied when the handler is made, so ReplyOf() must be called after Begin(). If
  // attempt 4 is given up and attempt 5 started, the reply to 4 compares 4 with 5 and is dropped.
  // A cancelled attempt keeps its number until the next one begins, which is why AcceptReply()
  // also looks at is_active_.
  return [this, on, attempt = attempt_](std::shared_ptr<MsgPackMessage> reply) {
    if (attempt == attempt_ && reply) (this->*on)(*reply);
  };
}

void MatchStarter::ChangeStep(int32_t step) {
  // Stored before the listener is told, so a listener that acts from the callback meets the new
  // step.
  step_ = step;
  if (listener_ != nullptr) listener_->OnChangeStep(step);
}

void MatchStarter::SetCancelable(bool v) {
  cancelable_ = v;
  if (listener_ != nullptr) listener_->MatchCancelable(v);
}

void MatchStarter::EndStartMatch(int32_t result) {
  // Cleared before the callback, so a listener may start the next attempt from inside it; clearing
  // it afterwards would switch that attempt off. The link is left as it is, because a started
  // match goes on using it. Paths that close it do so before they call this, and callers touch no
  // attempt state afterwards.
  is_active_ = false;
  if (listener_ != nullptr) listener_->MatchStarterCallback(result);
}

void MatchStarter::EndMissingKey(std::string_view what, const std::string& key) {
  engine::LogError("{} : \"{}\" missing or of the wrong kind", what, key);
  // No attempt to end: the link may carry a running match, which a stray
  // message must not cut.
  if (!is_active_) return;
  // The link goes down before the listener hears of the failure; the other way round, a new
  // attempt started from the callback could lose its connection.
  Client().Disconnect();
  EndStartMatch(Error::MATCH_JOIN_FAIL);
}

int32_t MatchStarter::SentCodeVersion() const {
  // Both the match request and the login take their version from here, so the two servers are told
  // the same one. For a challenge with challenge data it is the configured replay revision instead
  // of the client's own.
  if (match_type_ == kChallenge && RefMatchConfig::useChallengeData()) {
    return static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_ReplayRevision_Varuvezi));
  }
  return client_code_version_;
}

// ---- entry operations ----

void MatchStarter::StartMatch(int32_t match_type, int32_t map_id, int32_t hero, int32_t bot_hero, int32_t bot_id,
                              int32_t bot_difficulty, MatchStarterListener* listener,
                              std::shared_ptr<MsgPackMessage> extra_params) {
  // Map, hero and bot settings are not part of the HTTP request; they wait here until
  // SendEnterRoomReq() passes them to the match server.
  match_type_ = match_type;
  map_id_ = map_id;
  hero_ = hero;
  bot_hero_ = bot_hero;
  bot_id_ = bot_id;
  bot_difficulty_ = bot_difficulty;
  // No estimate is known until OnMatchRequestAck() stores the one from the reply.
  estimate_time_ = -1;
  BeginRequest(listener);
  HttpClient::instance().RequestMatch(match_type, std::move(extra_params), SentCodeVersion(),
                                      ReplyOf(&MatchStarter::OnMatchRequestAck));
}

void MatchStarter::Start_FriendshipConfirm(int64_t match_id, int32_t hero, int32_t map_id,
                                           const std::string& server_addr, int32_t server_port,
                                           MatchStarterListener* listener) {
  match_type_ = kFriendship;
  match_id_ = match_id;
  hero_ = hero;
  map_id_ = map_id;
  server_addr_ = server_addr;
  server_port_ = server_port;
  // The invitation already names the server and the match, so nothing is asked of the game server.
  // The listener still sees Step_RequestMatch first and the connecting step right after it.
  BeginRequest(listener);
  ChangeStep(Step_ConnectToServer);
  engine::Log("confirm friendship match : server_addr:{0} server_port:{1} match_id:{2}", server_addr_, server_port_,
              match_id_);
  ConnectEnter();
}

void MatchStarter::StartTutorialRematch(MatchStarterListener* listener) {
  StartMatch(kTutorial, kTutorialMap, kTutorialHero, kTutorialBotHero, 0, 0, listener, nullptr);
}

void MatchStarter::Start_FriendshipRequest(int32_t friend_user_id, const std::string& friend_push_token, int32_t hero,
                                           int32_t map_id, const std::string& request_msg,
                                           const std::string& noti_title, const std::string& noti_message,
                                           const std::string& noti_sound, const std::string& noti_icon,
                                           const std::string& noti_data, MatchStarterListener* listener) {
  match_type_ = kFriendship;
  map_id_ = map_id;
  hero_ = hero;
  // The reply supplies just the match id and the server, so the type, map and hero have to be
  // stored by now.
  BeginRequest(listener);
  HttpClient::instance().Friend_InviteFriendshipMatch(map_id, friend_user_id, friend_push_token, hero, request_msg,
                                                      noti_title, noti_message, noti_sound, noti_icon, noti_data,
                                                      client_code_version_,
                                                      ReplyOf(&MatchStarter::OnFriendshipInviteAck));
}

void MatchStarter::Start_GuildShipRequest(int32_t latest_slot_id, Util::DateTime latest_event_time,
                                          const std::string& message, int32_t match_type, int32_t map_id, int32_t hero,
                                          MatchStarterListener* listener) {
  match_type_ = match_type;
  map_id_ = map_id;
  hero_ = hero;
  BeginRequest(listener);
  HttpClient::instance().GuildshipMatch_CreateRoom(latest_slot_id, latest_event_time, message, match_type, map_id,
                                                   hero, client_code_version_,
                                                   ReplyOf(&MatchStarter::OnGuildShipCreateAck));
}

void MatchStarter::Start_GuildShip_Join(const std::string& match_code, int32_t hero, MatchStarterListener* listener) {
  // A player joining by code knows neither the match type nor the map; OnGuildShipJoinAck() takes
  // both from the reply.
  match_code_ = match_code;
  hero_ = hero;
  BeginRequest(listener);
  HttpClient::instance().GuildshipMatch_JoinRoom(match_code, client_code_version_,
                                                 ReplyOf(&MatchStarter::OnGuildShipJoinAck));
}

void MatchStarter::Start_PrivateMatch_CreateRoom(int32_t match_type, int32_t map_id, int32_t hero,
                                                 MatchStarterListener* listener) {
  match_type_ = match_type;
  map_id_ = map_id;
  hero_ = hero;
  // This attempt ends as soon as the room exists. Connecting to it is left to
  // Start_PrivateMatch_EnterRoom().
  BeginRequest(listener);
  HttpClient::instance().PrivateMatch_CreateRoom(match_type, map_id, client_code_version_,
                                                 ReplyOf(&MatchStarter::OnCreateRoomAck));
}

void MatchStarter::Start_PrivateMatch_JoinRoom(const std::string& match_code, int32_t hero,
                                               MatchStarterListener* listener) {
  // As with a guild room, the type and map come with the reply. The code is kept as well, since
  // OnJoinRoomAck() logs it.
  match_code_ = match_code;
  hero_ = hero;
  BeginRequest(listener);
  HttpClient::instance().PrivateMatch_JoinRoom(match_code, client_code_version_, ReplyOf(&MatchStarter::OnJoinRoomAck));
}

void MatchStarter::Start_PrivateMatch_EnterRoom(MatchStarterListener* listener) {
  // Works on the match id, server, hero and map left in the fields, so it has to follow a create
  // or join that ended with Result_OK.
  Begin(listener, false);
  ChangeStep(Step_ConnectToServer);
  SetCancelable(false);
  ConnectEnter();
}

void MatchStarter::StartTeamMatch(int32_t match_type, int32_t hero, int32_t estimate_time,
                                  MatchStarterListener* listener) {
  match_type_ = match_type;
  hero_ = hero;
  estimate_time_ = estimate_time;
  // SendEnterRoomReq() sends the bot fields for team matches too, so those of an earlier
  // StartMatch() must not linger.
  bot_hero_ = -1;
  bot_id_ = bot_difficulty_ = 0;
  Begin(listener, true);
  // No request is sent here. The attempt sits in this step, cancelable, until
  // OnCompletedMatchInfo() brings the server and the match.
  ChangeStep(Step_WaitMatch);
  SetCancelable(true);
  // There is no game-server reply to wait for, so the listener gets its acknowledgement at once.
  if (listener_ != nullptr) listener_->RequestMatchAck();
}

void MatchStarter::TryCancel() {
  if (!cancelable_) {
    engine::Log("can't cancel match : step:{0}", step_);
    return;
  }
  // Cleared before Disconnect(), so a drop reported by the client is ignored by OnDisconnected()
  // and the listener hears of the cancel alone.
  is_active_ = false;
  Client().Disconnect();
  if (listener_ != nullptr) listener_->MatchStarterCallback(Error::MATCH_USER_CANCEL);
}

// ---- game-server replies ----

bool MatchStarter::AcceptReply(const MsgPackMessage& reply, std::string_view fail_line, bool with_message) {
  // False means there is nothing left to do: either the attempt was already over, or the failed
  // reply has just ended it with the server's error code. Handlers simply return.
  if (!is_active_) return false;
  if (reply.succeeded()) return true;
  if (with_message) {
    engine::LogError("{}{}", fail_line, reply.error_message().value_or(""));
  } else {
    engine::LogError("{}{}", fail_line, reply.error_code());
  }
  EndStartMatch(reply.error_code());
  return false;
}

void MatchStarter::OnMatchRequestAck(const MsgPackMessage& reply) {
  if (!AcceptReply(reply, "request match fail : ", true)) return;
  PacketFields f(reply);
  // The fields are read into locals and checked together, so an incomplete reply leaves the stored
  // server and match untouched.
  const int32_t server_id = f.Int("server_id");
  std::string addr = f.Text("server_addr");
  const int32_t port = f.Int("server_port");
  const int32_t estimate = f.Int("estimate_time");
  // The one optional field: a missing match id reads as 0, which below means that no match exists
  // yet.
  const int64_t match_id = f.LongOr("match_id", 0);
  if (!f.ok()) return EndMissingKey("request match ack", f.bad_key());
  server_id_ = server_id;
  server_addr_ = std::move(addr);
  server_port_ = port;
  // An estimate of 45 is kept as 22, and -1 becomes 0.
  estimate_time_ = estimate / 2;  // halved toward zero
  match_id_ = match_id;
  ChangeStep(Step_ConnectToServer);
  engine::Log("request match ack : server_addr:{0} server_port:{1} match_id:{2}", server_addr_, server_port_, match_id_);
  if (listener_ != nullptr) listener_->RequestMatchAck();
  // With id 0 the player logs in and waits for OnMatchedNotify() to name the match. With any other
  // id the room is already known and is entered without a login.
  if (match_id_ == 0) {
    ConnectLogin();
  } else {
    ConnectEnter();
  }
}

void MatchStarter::OnCreateRoomAck(const MsgPackMessage& reply) {
  if (!AcceptReply(reply, "private match create room fail : ", false)) return;
  PacketFields f(reply);
  const int64_t match_id = f.Long("match_id");
  const int32_t server_id = f.Int("server_id");
  std::string addr = f.Text("server_addr");
  const int32_t port = f.Int("server_port");
  std::string code = f.Text("match_code");
  if (!f.ok()) return EndMissingKey("private match ack [create room]", f.bad_key());
  // These fields outlive the attempt: Start_PrivateMatch_EnterRoom() connects with them later.
  match_id_ = match_id;
  server_id_ = server_id;
  server_addr_ = std::move(addr);
  server_port_ = port;
  match_code_ = std::move(code);
  ChangeStep(Step_ConnectToServer);
  engine::Log("private match ack [create room] : server_addr:{0} server_port:{1} match_id:{2} match_code:{3}",
              server_addr_, server_port_, match_id_, match_code_);
  // Success here means that the room exists, not that a match has started; no connection has been
  // made yet.
  EndStartMatch(NetConst::Result_OK);
}

void MatchStarter::OnJoinRoomAck(const MsgPackMessage& reply) {
  if (!AcceptReply(reply, "private match join room fail : ", false)) return;
  PacketFields f(reply);
  const int64_t match_id = f.Long("match_id");
  const int32_t server_id = f.Int("server_id");
  std::string addr = f.Text("server_addr");
  const int32_t port = f.Int("server_port");
  const int32_t type = f.Int("match_type");
  const int32_t map = f.Int("map_id");
  if (!f.ok()) return EndMissingKey("private match ack [join room]", f.bad_key());
  match_id_ = match_id;
  server_id_ = server_id;
  server_addr_ = std::move(addr);
  server_port_ = port;
  // The room's own type and map replace whatever an earlier attempt left, and the room entry sends
  // this map.
  match_type_ = type;
  map_id_ = map;
  ChangeStep(Step_ConnectToServer);
  engine::Log("private match ack [join room]: server_addr:{0} server_port:{1} match_id:{2} match_code:{3}",
              server_addr_, server_port_, match_id_, match_code_);
  EndStartMatch(NetConst::Result_OK);
}

// Stores everything or nothing. On false, EndMissingKey() has already dealt with the attempt, so
// the caller must not end it a second time.
bool MatchStarter::ReadRoomServer(const MsgPackMessage& reply, std::string_view what, bool with_code) {
  PacketFields f(reply);
  const int64_t match_id = f.Long("match_id");
  const int32_t server_id = f.Int("server_id");
  std::string addr = f.Text("server_addr");
  const int32_t port = f.Int("server_port");
  // Without with_code the key is not even asked for, as its absence would make the whole reply
  // count as faulty.
  std::string code = with_code ? f.Text("match_code") : std::string();
  if (!f.ok()) {
    EndMissingKey(what, f.bad_key());
    return false;
  }
  match_id_ = match_id;
  server_id_ = server_id;
  server_addr_ = std::move(addr);
  server_port_ = port;
  if (with_code) match_code_ = std::move(code);
  return true;
}

void MatchStarter::ApplySyncData(const MsgPackMessage& reply) {
  const MsgPackValue* sync = reply.get(NetConst::Message_SyncData);
  // A reply without sync data is normal, as is having no user data to update, so neither is
  // logged.
  if (sync == nullptr || sync->IsNull() || !UserDataManager::is_instance_created()) return;
  const ::SyncData* node = AsSyncNode(*sync);
  if (node == nullptr) {
    engine::LogError("guild room reply : sync_data is not a sync tree : {0}", sync->KindName());
    return;
  }
  // A failure while applying the data is logged and goes no further: the room is still entered or
  // joined.
  try {
    UserDataManager::instance().SyncData(node);
  } catch (const std::exception& e) {
    engine::LogError("guild room reply : sync_data not applied : {0}", e.what());
  }
}

void MatchStarter::OnFriendshipInviteAck(const MsgPackMessage& reply) {
  if (!AcceptReply(reply, "invite friendship match fail : ", false)) return;
  // Runs before the room's fields are read, so the user data is updated even when those turn out
  // to be incomplete.
  if (UserDataManager::is_instance_created()) UserDataManager::instance().PostProcess_InviteFriendshipMatch(reply);
  EnterNamedRoom(reply, "invite friendship match ack", false);
}

void MatchStarter::OnGuildShipCreateAck(const MsgPackMessage& reply) {
  if (!AcceptReply(reply, "invite friendship match fail : ", false)) return;
  // The sync data does not depend on the room's fields and is applied even if they are faulty.
  ApplySyncData(reply);
  EnterNamedRoom(reply, "guild room ack [create room]", true);
}

// Both the invitation and the guild room log the invitation's line.
void MatchStarter::EnterNamedRoom(const MsgPackMessage& reply, std::string_view what, bool with_code) {
  // The room is entered within the same attempt, unlike a private room, whose creation ends its
  // attempt first.
  if (!ReadRoomServer(reply, what, with_code)) return;
  ChangeStep(Step_ConnectToServer);
  engine::Log("invite friendship match ack : server_addr:{0} server_port:{1} match_id:{2}", server_addr_,
              server_port_, match_id_);
  ConnectEnter();
}

void MatchStarter::OnGuildShipJoinAck(const MsgPackMessage& reply) {
  if (!AcceptReply(reply, "private match join room fail : ", false)) return;
  ApplySyncData(reply);
  PacketFields f(reply);
  const int32_t type = f.Int("match_type");
  const int32_t map = f.Int("map_id");
  // Checked before ReadRoomServer(), which writes to the fields; a reply lacking its type or map
  // thus changes none of them.
  if (!f.ok()) return EndMissingKey("guild room ack [join room]", f.bad_key());
  if (!ReadRoomServer(reply, "guild room ack [join room]", false)) return;
  match_type_ = type;
  map_id_ = map;
  ChangeStep(Step_ConnectToServer);
  engine::Log("private match ack [join room]: server_addr:{0} server_port:{1} match_id:{2} match_code:{3}",
              server_addr_, server_port_, match_id_, match_code_);
  // TryCancel() looks at cancelable_ and not at is_active_, so the player can still back out after
  // the next line has ended the attempt.
  SetCancelable(true);
  EndStartMatch(NetConst::Result_OK);
}

// ---- connecting ----

void MatchStarter::OnConnectFail(int32_t result) {
  engine::LogError("can't connect to battle server : {}", result);
  // The client's result code reaches the listener unchanged.
  EndStartMatch(result);
}

void MatchStarter::ConnectLogin() {
  const int32_t attempt = attempt_;
  // The session id goes only to the server the game server named.
  Client().ConnectToServer(server_addr_, server_port_, ClientId(), SessionId(), [this, attempt](int result) {
    // The number rejects the result of an earlier attempt, and is_active_ that of the current one
    // after a cancel or an app pause.
    if (attempt != attempt_ || !is_active_) return;
    if (result != TcpClient::kResultSuccess) return OnConnectFail(result);
    // The answer comes to OnLoginAck(), which moves the attempt on to waiting for an opponent.
    Client().LoginReq(match_type_, SentCodeVersion(), refdata_revision_);
  });
}

void MatchStarter::ConnectEnter() {
  const int32_t attempt = attempt_;
  // No login is sent on this path; the room request identifies the match by its id.
  Client().ConnectToServer(server_addr_, server_port_, ClientId(), SessionId(), [this, attempt](int result) {
    if (attempt != attempt_ || !is_active_) return;
    if (result != TcpClient::kResultSuccess) return OnConnectFail(result);
    ChangeStep(Step_TryEnterRoom);
    // The request waits in a routine, because this callback cannot pause for the delay itself.
    StartCoroutine(EnterRoomLater());
  });
}

engine::Routine MatchStarter::EnterRoomLater() {
  // Read before the wait, since attempt_ may have moved on by the time the routine resumes.
  const int32_t attempt = attempt_;
  co_await engine::WaitForSeconds(kEnterRoomDelay);
  // Only for the attempt that asked, while it runs.
  if (attempt == attempt_ && is_active_) SendEnterRoomReq();
}

void MatchStarter::SendEnterRoomReq() {
  Client().EnterRoomReq(match_id_, hero_, map_id_, bot_hero_, bot_id_, bot_difficulty_);
}

// ---- match-server messages ----

void MatchStarter::OnLoginAck(const TcpMessage& m) {
  // While the waiting room is open a login answer neither changes the step nor ends anything here.
  if (_waiting_room_open) return;
  PacketFields f(static_cast<const TcpMapPacket&>(m));
  const int32_t result = f.Int("result");
  if (!f.ok()) return EndMissingKey("login ack", f.bad_key());
  // A refusal ends the attempt with the server's own code, before the listener is told of a
  // connection.
  if (result != NetConst::Result_OK) return EndStartMatch(result);
  ChangeStep(Step_WaitMatch);
  if (listener_ != nullptr) listener_->OnConnectedToBattleServer();
  // From here the player may cancel, until OnMatchedNotify() takes that back.
  SetCancelable(true);
}

void MatchStarter::OnMatchedNotify(const TcpMessage& m) {
  // Only the attempt that waits for an opponent: an unasked notice would
  // send this player's session to any host it names.
  if (!is_active_ || step_ != Step_WaitMatch) {
    engine::LogWarning("matched notify while no attempt waits for it : dropped (step {})", step_);
    return;
  }
  PacketFields f(static_cast<const TcpMapPacket&>(m));
  const int64_t match_id = f.Long("match_id");
  std::string addr = f.Text("server_addr");
  // The key is "port" in this message, where the game server's replies use "server_port".
  const int32_t port = f.Int("port");
  if (!f.ok()) return EndMissingKey("matched notify", f.bad_key());
  // Once an opponent is found the player can no longer back out. This follows the field check, so
  // a faulty notice does not get this far.
  SetCancelable(false);
  ChangeStep(Step_MatchedNotify);
  match_id_ = match_id;
  engine::Log("matched notify : match_id:{0} server_addr:{1} server_port:{2}", match_id_, addr, port);
  // When the match is on the server already connected to, the room is requested at once over the
  // same link, without the delay. The address is compared as text, so another spelling of the same
  // host leads to a new connection.
  if (addr == server_addr_ && port == server_port_) {
    ChangeStep(Step_TryEnterRoom);
    SendEnterRoomReq();
    return;
  }
  server_addr_ = std::move(addr);
  server_port_ = port;
  ChangeStep(Step_RedirectToServer);
  // The old link is closed before the new one is opened, as both go through the same client.
  Client().Disconnect();
  ConnectEnter();
}

void MatchStarter::OnEnterRoomAck(const TcpMessage& m) {
  PacketFields f(static_cast<const TcpMapPacket&>(m));
  const int32_t result = f.Int("result");
  if (!f.ok()) return EndMissingKey("enter room ack", f.bad_key());
  if (result != NetConst::Result_OK) return EndStartMatch(result);
  // The room flows do not pass through OnLoginAck(), so their listener hears of the connection
  // here.
  if (IsRoomMatch(match_type_) && listener_ != nullptr) listener_->OnConnectedToBattleServer();
  ChangeStep(Step_WaitMatchStart);
  engine::Log("enter room");
}

void MatchStarter::OnMatchStart(const TcpMessage& m) {
  if (_waiting_room_open) return;
  // Kept as a copy, because the record is still needed after the message has been handled.
  match_start_ = static_cast<const TcpMapPacket&>(m);
  PacketFields f(*match_start_);
  const int32_t result = f.Int("result");
  if (!f.ok()) return EndMissingKey("match start", f.bad_key());
  // The result is judged before the map and members are read, so a refusal that lacks them is
  // still reported with its own code.
  if (result != NetConst::Result_OK) return EndStartMatch(result);
  const int32_t map = f.Int("map_id");
  std::vector<MatchStartMember> members;
  try {
    // Reading the list throws when it is absent or of another kind; the catch turns that into the
    // same ending as any other bad key.
    members = match_start_->get<std::vector<MatchStartMember>>("array_member");
  } catch (const std::exception&) {
    return EndMissingKey("match start", "array_member");
  }
  if (!f.ok()) return EndMissingKey("match start", f.bad_key());
  // A record the replay would refuse is not played: the match's log must
  // replay, and a member without a deck or seat has no brain to play it.
  if (std::string why = CheckStartRecord(match_type_, map, members); !why.empty()) {
    engine::LogError("match start refused : {}", why);
    return EndStartMatch(Error::MATCH_JOIN_FAIL);
  }
  // The training opponent shows the localized computer name; a record of
  // one member has no second member to rename.
  if (match_type_ == kTraining && members.size() > 1) {
    members[1].user_data.name = StringManager::GetName(kTrainingOpponentName);
    match_start_ = WithMembers(*match_start_, members);
  }
  ChangeStep(Step_MatchStarted);
  engine::Log("match start : match_id[{0}] match_type[{1}] map_id[{2}]", match_id_, match_type_, map);
  // The link stays open for the match that now begins.
  EndStartMatch(NetConst::Result_OK);
}

void MatchStarter::OnMatchStart_TeamMatch(const TcpMessage& m) {
  if (!_waiting_room_open) return;
  match_start_ = static_cast<const TcpMapPacket&>(m);
  PacketFields f(*match_start_);
  const int32_t result = f.Int("result");
  // A missing result and a refusal end alike here: the listener gets Result_Fail, not the server's
  // code.
  if (!f.ok() || result != NetConst::Result_OK) return EndStartMatch(NetConst::Result_Fail);
  SetCancelable(false);
  ChangeStep(Step_MatchStarted);
  EndStartMatch(NetConst::Result_OK);
}

void MatchStarter::OnMatchCancelled(const TcpMessage& m) {
  PacketFields f(static_cast<const TcpMapPacket&>(m));
  const int32_t reason = f.Int("end_reason");
  // During an attempt it ends it; in a match the session sees it too.
  if (!f.ok()) return EndMissingKey("match cancelled", f.bad_key());
  // Other reasons are the running match's (the session handles them).
  if (reason == 8) {
    // Closed before the attempt ends, so the callback is free to connect again.
    Client().Disconnect();
    EndStartMatch(Error::MATCH_ENTER_TIMEOUT);
  } else if (reason == 12) {
    Client().Disconnect();
    EndStartMatch(Error::MATCH_USER_DENY_FRIENDSHIP_MATCH);
  }
}

void MatchStarter::OnQuickMatchCancelled(const TcpMessage& m) {
  // Serves two messages, the expired quick match and the forced leave from the waiting room;
  // without a running attempt neither has an effect.
  if (listener_ == nullptr || !is_active_) return;
  PacketFields f(static_cast<const TcpMapPacket&>(m));
  const int32_t cause = f.Int("expire_cause");
  if (!f.ok()) return EndMissingKey("quick match expired", f.bad_key());
  Client().Disconnect();
  // The server's cause is passed on as the result, with no translation into the client's error
  // codes.
  EndStartMatch(cause);
}

void MatchStarter::OnCompletedMatchInfo(const TcpMessage& m) {
  if (!is_active_) return;
  PacketFields f(static_cast<const TcpMapPacket&>(m));
  // The value is not used, but reading it makes a message without a room id fail the check below.
  f.Long("room_id");
  std::string addr = f.Text("server_addr");
  const int32_t port = f.Int("server_port");
  const int32_t server_id = f.Int("server_id");
  const int64_t match_id = f.Long("match_id");
  if (!f.ok()) return EndMissingKey("waiting room complete match info", f.bad_key());
  server_addr_ = std::move(addr);
  server_port_ = port;
  server_id_ = server_id;
  match_id_ = match_id;
  // The waiting room lets its room go; its listeners stay.
  if (TeamMatchStarter* room = TeamMatchStarter::instance_if_any()) room->Reset();
  // The link that brought this message may still be open and has to go before ConnectEnter() opens
  // the one to the match's server.
  if (Client().is_connected()) Client().Disconnect();
  // StartTeamMatch() allowed cancelling; with the match settled that ends.
  SetCancelable(false);
  ConnectEnter();
}

void MatchStarter::OnDisconnected() {
  if (!is_active_) return;
  engine::Log("MatchStarter.OnDisconnected");
  // Just noted here: Update() ends the attempt on its next run, so the listener is not called from
  // inside the client's disconnect report.
  tcp_disconnected_ = true;
}

void MatchStarter::Update() {
  // An attempt that ended in the meantime for another reason has already been reported, so its
  // drop must not produce a second result.
  if (is_active_ && tcp_disconnected_) {
    tcp_disconnected_ = false;
    EndStartMatch(Error::TCP_DISCONNECTED);
  }
}

void MatchStarter::OnApplicationPause(bool paused) {
  if (paused) {
    // A running attempt is silenced at once, which makes late replies and the drop below count for
    // nothing, but the listener is told only on resume. A challenge carries on through the pause.
    if (is_active_ && match_type_ != kChallenge) {
      is_active_ = false;
      cancel_at_next_app_active_ = true;
      Client().Disconnect();
    }
    return;
  }
  // If a new attempt began before the resume, Begin() has cleared this flag and that attempt is
  // left alone.
  if (cancel_at_next_app_active_) {
    cancel_at_next_app_active_ = false;
    Client().Disconnect();
    EndStartMatch(Error::MATCH_USER_CANCEL_BY_APP_PAUSE);
  }
}
