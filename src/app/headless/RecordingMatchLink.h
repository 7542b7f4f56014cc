#pragma once
// A match-server link that passes everything to another and keeps the end
// requests sent through it: a match played on a real match server tells
// its result by what it sent, as an offline match tells its own server.

#include <cstdint>
#include <string>
#include <vector>

#include "match/server/MatchServerLink.h"

class RecordingMatchLink : public MatchServerLink {
 public:
  explicit RecordingMatchLink(MatchServerLink& inner) : inner_(inner) {}

  int32_t client_id() const override { return inner_.client_id(); }
  bool is_connected() const override { return inner_.is_connected(); }
  ::SyncReq& NextSyncReq() override { return inner_.NextSyncReq(); }
  void SyncReq(const ::SyncReq& req) override { inner_.SyncReq(req); }
  void SyncReqSinglePlay(const SyncReq_SinglePlay& req) override { inner_.SyncReqSinglePlay(req); }
  void SummeryDataReq(const SummeryData& req) override { inner_.SummeryDataReq(req); }
  void MatchReady(const TcpMapPacket& packet) override { inner_.MatchReady(packet); }
  void setShortTimeout() override { inner_.setShortTimeout(); }
  void MatchEndReq(const TcpMapPacket& packet) override {
    end_reqs.push_back(packet);
    inner_.MatchEndReq(packet);
  }
  int32_t client_code_version() const override { return inner_.client_code_version(); }
  void StartReconnect(int32_t frame, const std::string& server_addr, int32_t server_port, int64_t match_id,
                      int32_t member_id, MatchReconnectListener& listener) override {
    inner_.StartReconnect(frame, server_addr, server_port, match_id, member_id, listener);
  }
  bool is_reconnecting() const override { return inner_.is_reconnecting(); }
  void ForceClose() override { inner_.ForceClose(); }

  std::vector<TcpMapPacket> end_reqs;

 private:
  MatchServerLink& inner_;
};
