#pragma once
// Sends a finished match's packed log to the game server (message 30, with
// the head of the game-server client's requests) on the second worker of the
// job service, so the pack and the post never hold up the main thread. The
// reply reaches the callback on the main thread, a transport failure as a
// reply with result 70 (error status) or 71 (the request failed).
//
// The log must not change while the job runs: it is packed on the worker.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/jobs/AsyncJob.h"
#include "foundation/pools/ObjectCache.h"
#include "net/http/AsyncHttpCall.h"
#include "net/http/MessageID.h"

class MatchLog;

class MatchLogUploader : public AsyncJob {
 public:
  static constexpr int32_t MatchLog_Write = MessageID::MatchLog_Write;

  // Creates the job and queues it on worker 1; the job service must exist.
  static void Call(const std::string& url, std::shared_ptr<const MatchLog> match_log, int32_t opponent_id, bool win,
                   int32_t elapsed_time, AsyncHttpCall::Callback callback);

  void Init(const std::string& url, std::shared_ptr<const MatchLog> match_log, int32_t opponent_id, bool win,
            int32_t elapsed_time, AsyncHttpCall::Callback callback);
  void Start() override {}
  // Worker: packs the log, fills the request and posts it.
  void DoAsync() override;
  // Main thread: the reply to the callback; the log is let go.
  void OnComplete() override;
  bool DoCoroutine() override { return false; }
  bool IsDone() const override { return false; }
  bool IsSuccess() const override { return true; }

  static ObjectCache<MatchLogUploader> object_cache;

 private:
  std::shared_ptr<const MatchLog> _match_log;
  int32_t _opponent_id = 0;
  bool _win = false;
  int32_t _elapsed_time = 0;
  // The post itself, taken from its pool on the main thread.
  AsyncHttpCall* call_ = nullptr;
};
