#include "match/server/LocalMatchServer.h"

#include "engine/log/Log.h"
#include "match/session/MatchManager.h"
#include "net/MatchResultMember.h"
#include "userdata/match/MatchEndSecondAckMember.h"

namespace {
constexpr int32_t kMatchEndFirstAck = 15;
constexpr int32_t kMatchEndSecondAck = 16;
}  // namespace

LocalMatchServer::~LocalMatchServer() {
  if (&MatchServerLink::current() == this) MatchServerLink::Install(nullptr);
}

void LocalMatchServer::MatchReady(const TcpMapPacket& packet) {
  (void)packet;
  ++ready_count;
  ready_pending_ = true;
  // A new match: answers still due to the last one's end are dropped.
  end_acks_pending_ = 0;
}

void LocalMatchServer::MatchEndReq(const TcpMapPacket& packet) {
  end_reqs.push_back(packet);
  end_acks_pending_ = 2;
}

// The proposal stands: the results and the reason as the client sent them.
TcpMapPacket LocalMatchServer::MakeFirstAck(const TcpMapPacket& end_req) {
  TcpMapPacket ack(kMatchEndFirstAck);
  ack.put("result", 1);
  ack.put("result_members", end_req.get<std::vector<MatchResultMember>>("result_members"));
  ack.put("end_reason", end_req.get<int32_t>("end_reason"));
  return ack;
}

// Success, and for each member an entry without point or sync data: an
// offline match changes no player data.
TcpMapPacket LocalMatchServer::MakeSecondAck(const TcpMapPacket& end_req) {
  const size_t members = end_req.get<std::vector<MatchResultMember>>("result_members").size();
  MatchEndSecondAckMember entry;
  entry.match_result.emplace("point", MsgPackValue(int32_t{-1}));
  TcpMapPacket ack(kMatchEndSecondAck);
  ack.put("result", 1);
  ack.put("array_member", std::vector<MatchEndSecondAckMember>(members, entry));
  return ack;
}

void LocalMatchServer::Update() {
  MatchManager* m = MatchManager::instance();
  if (ready_pending_) {
    ready_pending_ = false;
    if (m != nullptr) {
      TcpMapPacket ack(22);
      ack.put("result", 1);
      m->ProcessPacket_MatchReadyAck(ack);
    }
    return;
  }
  if (end_acks_pending_ == 0 || end_reqs.empty()) return;
  const TcpMapPacket& req = end_reqs.back();
  const bool first = end_acks_pending_ == 2;
  --end_acks_pending_;
  if (m == nullptr) return;
  if (first) {
    m->ProcessPacket_MatchEndFirstAck(MakeFirstAck(req));
  } else {
    m->ProcessPacket_MatchEndSecondAck(MakeSecondAck(req));
  }
}
