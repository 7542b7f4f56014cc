#pragma once
// A game-server call: posts one message on a worker of the job service and
// turns whatever happens into a reply message, so that callers only ever see
// a reply with a result code (70 error status, 71 web request failure, 72
// anything else, a reply without an int32 "result" too). Jobs are pooled and return themselves after the callback.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebRequest.h"
#include "foundation/jobs/AsyncJob.h"
#include "foundation/pools/ObjectCache.h"
#include "net/http/MsgPackMessage.h"

class AsyncHttpCall : public AsyncJob {
 public:
  using Callback = std::function<void(std::shared_ptr<MsgPackMessage>)>;
  static constexpr size_t kReadBufferSize = 4096;

  // Creates the job and queues it on worker 0; the job service must exist.
  static void Call(const std::string& url, std::shared_ptr<MsgPackMessage> request, bool check_timeout,
                   Callback callback);
  // A job from the pool, initialised.
  static AsyncHttpCall* Create(const std::string& url, std::shared_ptr<MsgPackMessage> request, bool check_timeout,
                               Callback callback);

  AsyncHttpCall() { read_buffer.resize(kReadBufferSize); }

  virtual void Reset();
  virtual void Init(const std::string& url, std::shared_ptr<MsgPackMessage> request, bool check_timeout,
                    Callback callback);
  void Start() override {}
  virtual void WriteRequest(engine::WebRequest& request) const;
  void DoAsync() override;
  void OnComplete() override;
  void OnAbandoned() override;
  bool DoCoroutine() override { return coroutine_steps_++ == 0; }
  bool IsDone() const override { return false; }
  bool IsSuccess() const override { return true; }

  std::shared_ptr<MsgPackMessage> msg_req;
  std::shared_ptr<MsgPackMessage> msg_ack;
  std::string url;
  bool check_timeout = false;
  std::vector<uint8_t> read_buffer;
  Callback callback;
  float start_time = 0.0f;
  int read_length = 0;

  // The pool of these jobs.
  static ObjectCache<AsyncHttpCall> object_cache;

 private:
  // Taken from the settings by `Init`.
  engine::WebRequestLimits limits_;
  std::chrono::milliseconds timeout_{0};
  std::string ca_file_;
  int coroutine_steps_ = 0;
};
