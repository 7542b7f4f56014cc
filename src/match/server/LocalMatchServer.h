#pragma once
// The match server of offline play, inside the client: always connected,
// answers the ready message with result 1 on the next rendered frame, takes
// the offline reports and the summaries, and answers the end request with
// its two acknowledgements on the next two rendered frames (the proposed
// results as they were sent; then result 1 with a point-less entry per
// member), so an offline match reaches its result screen. The host adds it
// to a scene object and installs it as the link; a test may call Update
// itself.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "match/server/MatchServerLink.h"
#include "net/ClientCodeVersion.h"
#include "match/server/OfflineReportHistory.h"
#include "match/server/OfflineSummaryHistory.h"

class LocalMatchServer : public engine::Component, public MatchServerLink {
 public:
  explicit LocalMatchServer(int32_t local_client_id = 1) : client_id_(local_client_id) {}
  ~LocalMatchServer() override;

  int32_t client_id() const override { return client_id_; }
  void set_client_id(int32_t id) { client_id_ = id; }
  bool is_connected() const override { return true; }
  // The offline link runs this very client, so its matches replay here.
  int32_t client_code_version() const override { return ClientCodeVersion::kCurrent; }

  void SyncReq(const ::SyncReq& req) override { sync_reqs.push_back(req); }
  void SyncReqSinglePlay(const SyncReq_SinglePlay& req) override { reports.push_back(req); }
  void SummeryDataReq(const SummeryData& req) override { summaries.push_back(req); }
  void MatchReady(const TcpMapPacket& packet) override;
  void MatchEndReq(const TcpMapPacket& packet) override;

  // Once per rendered frame: delivers the pending ready answer, or the next
  // end answer.
  void Update() override;

  // The two end answers to an end request.
  static TcpMapPacket MakeFirstAck(const TcpMapPacket& end_req);
  static TcpMapPacket MakeSecondAck(const TcpMapPacket& end_req);

  // What the client sent, in order.
  std::vector<::SyncReq> sync_reqs;
  // The reports and summaries are kept flat, on storage the last match's
  // server left (see their headers).
  OfflineReportHistory reports;
  OfflineSummaryHistory summaries;
  std::vector<TcpMapPacket> end_reqs;
  int32_t ready_count = 0;

 private:
  int32_t client_id_;
  bool ready_pending_ = false;
  // 2 after an end request: the first answer is due, then the second.
  int32_t end_acks_pending_ = 0;
};
