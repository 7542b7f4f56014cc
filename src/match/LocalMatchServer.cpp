/*
 * Answers the match-ready message inside the process: MatchReady only raises a flag, and the next
 * Update sends the acknowledgement to the live session.
 */
#include "match/LocalMatchServer.h"

#include "match/MatchManager.h"

LocalMatchServer::~LocalMatchServer() {
  if (&MatchServerLink::current() == this) MatchServerLink::Install(nullptr);
}

void LocalMatchServer::MatchReady(const TcpMapPacket& packet) {
  (void)packet;
  ++ready_count;
  ready_pending_ = true;
}

void LocalMatchServer::Update() {
  if (!ready_pending_) return;
  // Cleared before the session check, so a ready without a session is dropped, and several readies
  // before one Update get a single answer.
  ready_pending_ = false;
  if (MatchManager* m = MatchManager::instance()) {
    TcpMapPacket ack(22);
    ack.put("result", 1);
    m->ProcessPacket_MatchReadyAck(ack);
  }
}
