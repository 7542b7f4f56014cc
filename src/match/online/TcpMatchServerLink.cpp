/*
 * Joins the running match session to the TCP client in both directions. Incoming match messages
 * and disconnects are forwarded to whichever session exists when they arrive, and dropped when
 * there is none. Outgoing requests travel as pooled messages handed to the client, so the caller
 * keeps its own object; the one exception is the sync request lent out by NextSyncReq(), which is
 * sent without a copy. Reconnecting is left to MatchReconnecter when it exists.
 */
#include "match/online/TcpMatchServerLink.h"

#include "engine/log/Log.h"
#include "match/session/MatchManager.h"
#include "match/session/Session.h"
#include "match/online/MatchReconnecter.h"
#include "net/wire/SummeryData.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "net/client/HttpClient.h"
#include "userdata/match/MatchRecordTypes.h"

TcpMatchServerLink::TcpMatchServerLink(TcpClient& client) : client_(client) {
  // The start record's members and the answers' member frames are records.
  MatchRecordTypes::Register();
  // The handlers capture nothing and look the session up for each message, so the link can outlive
  // one session and serve the next. Each cast relies on the message id fixing the concrete type.
  Listen(TcpMessageID::SyncAck, [](const TcpMessage& m) {
    if (MatchManager* s = Session()) s->ProcessPacket_SyncAck(static_cast<const SyncAck&>(m));
  });
  Listen(TcpMessageID::MatchEndFirstAck, [](const TcpMessage& m) {
    if (MatchManager* s = Session()) s->ProcessPacket_MatchEndFirstAck(static_cast<const TcpMapPacket&>(m));
  });
  Listen(TcpMessageID::MatchEndSecondAck, [](const TcpMessage& m) {
    if (MatchManager* s = Session()) s->ProcessPacket_MatchEndSecondAck(static_cast<const TcpMapPacket&>(m));
  });
  Listen(TcpMessageID::MatchStatus, [](const TcpMessage& m) {
    if (MatchManager* s = Session()) s->ProcessPacket_MatchStatus(static_cast<const MatchStatus&>(m));
  });
  Listen(TcpMessageID::MatchReadyAck, [](const TcpMessage& m) {
    if (MatchManager* s = Session()) s->ProcessPacket_MatchReadyAck(static_cast<const TcpMapPacket&>(m));
  });
  Listen(TcpMessageID::MatchCancelled, [](const TcpMessage& m) {
    if (MatchManager* s = Session()) s->ProcessPacket_MatchCancelled(static_cast<const TcpMapPacket&>(m));
  });
  disconnect_listener_ = client_.AddDisconnectHandler([] {
    if (MatchManager* s = Session()) s->Process_Disconnected();
  });
}

TcpMatchServerLink::~TcpMatchServerLink() {
  // A request lent out but never sent is still owned here and goes back to the pool.
  if (next_sync_req_ != nullptr) TcpMessageFactory::Push(next_sync_req_);
  // Uninstalls only itself: a link installed since then stays current.
  if (&MatchServerLink::current() == this) MatchServerLink::Install(nullptr);
  for (const auto& [id, token] : listeners_) client_.RemoveHandler(id, token);
  client_.RemoveDisconnectHandler(disconnect_listener_);
}

void TcpMatchServerLink::Listen(int32_t id, TcpClient::Listener listener) {
  // Removal needs both the id and the token, so they are kept as a pair for the destructor.
  listeners_.emplace_back(id, client_.AddHandler(id, std::move(listener)));
}

int32_t TcpMatchServerLink::client_id() const {
  HttpClient* http = HttpClient::instance_if_any();
  return http != nullptr ? http->ClientID() : 0;
}

::SyncReq& TcpMatchServerLink::NextSyncReq() {
  // Calls before the next send return the same object, so what was already filled in stays.
  if (next_sync_req_ == nullptr) next_sync_req_ = static_cast<::SyncReq*>(TcpMessageFactory::Pop(TcpMessageID::SyncReq));
  return *next_sync_req_;
}

void TcpMatchServerLink::SyncReq(const ::SyncReq& req) {
  // The loop filled the pooled request in place: it goes as it is, and its
  // event list keeps its storage in the pool from send to send.
  if (&req == next_sync_req_) {
    ::SyncReq* filled = next_sync_req_;
    // Cleared before the hand-over: the message is the client's from here on, the destructor must
    // not push it a second time, and the next NextSyncReq() takes another from the pool.
    next_sync_req_ = nullptr;
    client_.SyncReq(filled);
    return;
  }
  // A request the caller owns is copied; assign() replaces any events left in the pooled message.
  auto* out = static_cast<::SyncReq*>(TcpMessageFactory::Pop(TcpMessageID::SyncReq));
  out->member_id = req.member_id;
  out->event_list.assign(req.event_list.begin(), req.event_list.end());
  client_.SyncReq(out);
}

void TcpMatchServerLink::SyncReqSinglePlay(const SyncReq_SinglePlay& req) {
  auto* out = static_cast<SyncReq_SinglePlay*>(TcpMessageFactory::Pop(TcpMessageID::SyncReq_SinglePlay));
  out->frame = req.frame;
  out->members = req.members;
  client_.SyncReqSinglePlay(out);
}

void TcpMatchServerLink::SummeryDataReq(const SummeryData& req) {
  // A pooled copy: the network thread encodes it later, and neither the
  // session's next report nor this link's end may touch it before.
  auto* out = static_cast<SummeryData*>(TcpMessageFactory::Pop(TcpMessageID::SummeryData));
  out->Assign(req);
  client_.SummeryDataReq(out);
}

TcpMapPacket* TcpMatchServerLink::CopyPacket(int32_t id, const TcpMapPacket& packet) {
  // The caller's packet may carry another id, which the assignment can bring along, so the id is
  // set after it.
  auto* out = static_cast<TcpMapPacket*>(TcpMessageFactory::Pop(id));
  *out = packet;
  out->setID(id);  // it goes back to the pool of its id
  return out;
}

void TcpMatchServerLink::MatchReady(const TcpMapPacket& packet) {
  client_.MatchReady(CopyPacket(TcpMessageID::MatchReadyReq, packet));
}

void TcpMatchServerLink::MatchEndReq(const TcpMapPacket& packet) {
  client_.MatchEndReq(CopyPacket(TcpMessageID::MatchEndReq, packet));
}

void TcpMatchServerLink::StartReconnect(int32_t frame, const std::string& server_addr, int32_t server_port,
                                        int64_t match_id, int32_t member_id, MatchReconnectListener& listener) {
  MatchReconnecter* reconnecter = MatchReconnecter::instance();
  // Without a reconnecter the base class handles the call, listener included.
  if (reconnecter == nullptr) {
    MatchServerLink::StartReconnect(frame, server_addr, server_port, match_id, member_id, listener);
    return;
  }
  reconnecter->startReconnect(frame, server_addr, server_port, match_id, member_id, &listener);
}

bool TcpMatchServerLink::is_reconnecting() const {
  MatchReconnecter* reconnecter = MatchReconnecter::instance();
  return reconnecter != nullptr && reconnecter->is_reconnecting();
}
