#pragma once
// What the lockstep loop needs of the match server: the local client id,
// whether the link is up, and the messages it sends. The match-server
// client installs its own at start-up; until then this default sends
// nothing and knows no local client (so no match can be set up).

#include <cstdint>
#include <string>

#include "match/server/MatchMessages.h"
#include "match/server/MatchReconnectListener.h"
#include "match/server/TcpMapPacket.h"

class MatchServerLink {
 public:
  virtual ~MatchServerLink() = default;

  // The installed link, or the do-nothing default.
  static MatchServerLink& current() { return installed_ != nullptr ? *installed_ : default_link(); }
  // nullptr restores the default. The caller keeps ownership.
  static void Install(MatchServerLink* link) { installed_ = link; }

  // The logged-in client's id; 0 means none.
  virtual int32_t client_id() const { return 0; }
  virtual bool is_connected() const { return false; }

  // The request the next input send fills in place before SyncReq takes
  // it: a link whose messages are pooled hands out a pooled one, so that
  // nothing is copied or allocated per send.
  virtual ::SyncReq& NextSyncReq() { return next_sync_req_; }
  virtual void SyncReq(const ::SyncReq& req) { (void)req; }
  virtual void SyncReqSinglePlay(const SyncReq_SinglePlay& req) { (void)req; }
  virtual void SummeryDataReq(const SummeryData& req) { (void)req; }
  virtual void MatchReady(const TcpMapPacket& packet) { (void)packet; }
  virtual void setShortTimeout() {}
  // ---- match end ----
  // The end request (message 14); dropped while the link is down.
  virtual void MatchEndReq(const TcpMapPacket& packet) { (void)packet; }
  // The client code version the match was entered with.
  virtual int32_t client_code_version() const { return 0; }
  // ---- end of match end ----
  // ---- reconnection ----
  // Starts bringing a dropped match back to its server; the listener hears
  // the attempts and the outcome. The default has no server: it fails at
  // once, the tries run out.
  virtual void StartReconnect(int32_t frame, const std::string& server_addr, int32_t server_port, int64_t match_id,
                              int32_t member_id, MatchReconnectListener& listener) {
    (void)frame, (void)server_addr, (void)server_port, (void)match_id, (void)member_id;
    listener.ReconnectCallback(kReconnectMaxTryCount, nullptr);
  }
  virtual bool is_reconnecting() const { return false; }
  // Closes the link without a disconnect event.
  virtual void ForceClose() {}
  static constexpr int32_t kReconnectMaxTryCount = 104;  // MATCH_RECONNECT_MAX_TRY_COUNT
  // ---- end of reconnection ----

 private:
  ::SyncReq next_sync_req_;
  static MatchServerLink& default_link() {
    static MatchServerLink link;
    return link;
  }
  static inline MatchServerLink* installed_ = nullptr;
};
