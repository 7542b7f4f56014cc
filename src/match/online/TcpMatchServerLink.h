#pragma once
// The lockstep loop's link to a real match server, over the match-server
// client: the loop's messages go out as pooled messages, and the server's
// grants, answers and member states reach the live session (ids 10, 15, 16,
// 18, 22, 23), as does the link's loss. Reconnection runs through the
// reconnecter. Main thread only.

#include <cstdint>
#include <vector>

#include "match/server/MatchServerLink.h"
#include "net/client/TcpClient.h"

class TcpMatchServerLink : public MatchServerLink {
 public:
  static constexpr int32_t kClientCodeVersion = 30;

  // Registers the handlers on the client; Install makes it the loop's link.
  explicit TcpMatchServerLink(TcpClient& client);
  ~TcpMatchServerLink() override;
  TcpMatchServerLink(const TcpMatchServerLink&) = delete;
  TcpMatchServerLink& operator=(const TcpMatchServerLink&) = delete;

  int32_t client_id() const override;
  bool is_connected() const override { return client_.is_connected(); }
  // A pooled request; SyncReq sends it as filled.
  ::SyncReq& NextSyncReq() override;
  void SyncReq(const ::SyncReq& req) override;
  void SyncReqSinglePlay(const SyncReq_SinglePlay& req) override;
  void SummeryDataReq(const SummeryData& req) override;
  void MatchReady(const TcpMapPacket& packet) override;
  void setShortTimeout() override { client_.setShortTimeout(); }
  void MatchEndReq(const TcpMapPacket& packet) override;
  int32_t client_code_version() const override { return client_code_version_; }
  void set_client_code_version(int32_t v) { client_code_version_ = v; }

  void StartReconnect(int32_t frame, const std::string& server_addr, int32_t server_port, int64_t match_id,
                      int32_t member_id, MatchReconnectListener& listener) override;
  bool is_reconnecting() const override;
  void ForceClose() override { client_.Disconnect(); }

 private:
  void Listen(int32_t id, TcpClient::Listener listener);
  TcpMapPacket* CopyPacket(int32_t id, const TcpMapPacket& packet);

  TcpClient& client_;
  // The pooled request NextSyncReq handed out, not yet sent.
  ::SyncReq* next_sync_req_ = nullptr;
  int32_t client_code_version_ = kClientCodeVersion;
  std::vector<std::pair<int32_t, TcpClient::ListenerId>> listeners_;
  TcpClient::ListenerId disconnect_listener_ = 0;
};
