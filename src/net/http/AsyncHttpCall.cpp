/*
 * Carries one message exchange from the queue to the caller's callback. Create takes a pooled job,
 * and Init gives it the request, the callback and a copy of the current limits. DoAsync posts the
 * written message and leaves either the server's reply or a failure message in msg_ack. OnComplete
 * then logs it, reports a failure, returns the job to the pool and calls back; OnAbandoned only
 * returns the job. These steps share the job's fields without a lock, so they must run one after
 * the other.
 */
#include "net/http/AsyncHttpCall.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "net/http/AsyncHttpCall_Native.h"
#include "net/http/HttpFailureReport.h"
#include "net/http/HttpSettings.h"
#include "net/constants/NetConst.h"

ObjectCache<AsyncHttpCall> AsyncHttpCall::object_cache;

namespace {

// Checks the kind of the result, not its value: an int32 error code from the server passes and
// reaches the caller unchanged, while an absent or int64 result does not.
bool HasInt32Result(const MsgPackMessage& reply) {
  const MsgPackValue* result = reply.get(NetConst::Message_Result);
  return result != nullptr && result->Get<int32_t>() != nullptr;
}

}  // namespace

void AsyncHttpCall::Call(const std::string& url, std::shared_ptr<MsgPackMessage> request, bool check_timeout,
                         Callback callback) {
  AsyncJobManager* service = AsyncJobManager::instance();
  // Thrown before Create, so no job has left the pool when there is no service to run it.
  if (service == nullptr) throw std::logic_error("AsyncHttpCall before the job service");
  service->DoAsyncJob(Create(url, std::move(request), check_timeout, std::move(callback)));
}

AsyncHttpCall* AsyncHttpCall::Create(const std::string& url, std::shared_ptr<MsgPackMessage> request,
                                     bool check_timeout, Callback callback) {
  // The object mapping is registered on the main thread, before any worker
  // writes or reads a message.
  MsgPackMessage::RegisterTypes();
  AsyncHttpCall* job = object_cache.Pop();
  job->Init(url, std::move(request), check_timeout, std::move(callback));
  return job;
}

// Drops the messages and the callback so that an idle job in the pool keeps nothing of its last
// caller alive. The limits, the CA path and the step count may stay, as Init overwrites them. The
// read buffer must keep its size, because the copy loop in DoAsync advances by at most that much.
void AsyncHttpCall::Reset() {
  msg_req.reset();
  msg_ack.reset();
  url.clear();
  check_timeout = false;
  callback = nullptr;
  read_length = 0;
}

void AsyncHttpCall::Init(const std::string& url_, std::shared_ptr<MsgPackMessage> request, bool check_timeout_,
                         Callback callback_) {
  url = url_;
  msg_req = std::move(request);
  check_timeout = check_timeout_;
  callback = std::move(callback_);
  // Taken before the job is queued, so the elapsed time in OnComplete includes the wait for a
  // worker.
  start_time = RealtimeSinceStartup();
  const HttpSettings& settings = HttpSettings::current();
  // Copied here because the settings belong to the main thread, while DoAsync runs on a worker.
  limits_ = HttpSettings::ForJob(settings.game_call);
  timeout_ = settings.game_call_timeout;
  ca_file_ = settings.ca_file;
  coroutine_steps_ = 0;
}

void AsyncHttpCall::WriteRequest(engine::WebRequest& request) const {
  // A null request is sent as an empty message rather than as an empty body.
  std::vector<uint8_t> bytes = msg_req ? msg_req->Write() : MsgPackMessage().Write();
  request.body.assign(bytes.begin(), bytes.end());
}

void AsyncHttpCall::DoAsync() {
  try {
    engine::WebRequest request;
    request.method = "POST";
    request.url = url;
    request.content_type = "application/octet-stream";
    if (check_timeout) request.timeout = timeout_;
    request.ca_file = ca_file_;
    // The reply is bounded however `check_timeout` is set: the web request
    // stops at the cap, so `read_length` never passes it.
    request.limits = limits_;
    WriteRequest(request);
    std::vector<uint8_t> body;
    request.on_chunk = [this, &body](const char* data, size_t size) {
      // Returning false ends the transfer once the job service is gone.
      if (AsyncJobManager::instance() == nullptr) return false;
      while (size > 0) {
        // A chunk larger than the buffer goes through in blocks: 10000 bytes are copied as 4096,
        // 4096 and 1808.
        size_t n = std::min(size, read_buffer.size());
        std::copy(data, data + n, read_buffer.begin());
        body.insert(body.end(), read_buffer.begin(), read_buffer.begin() + static_cast<std::ptrdiff_t>(n));
        read_length += static_cast<int>(n);
        data += n;
        size -= n;
      }
      return true;
    };
    engine::WebResponse response = engine::Perform(request);
    // Only 200 is parsed as a message. For any other status, even 204, the body becomes the error
    // text of the failure message.
    if (response.status == 200) {
      msg_ack = MsgPackMessage::Read(body);
      // Every reader of a reply asks for its result first; one that cannot
      // answer is as unreadable as bad bytes.
      if (!HasInt32Result(*msg_ack)) {
        msg_ack = MsgPackMessage::createFail(NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_ETC,
                                             std::string("reply without an int32 result"));
      }
    } else {
      msg_ack = MsgPackMessage::createFail(NetConst::ErrorCode::HTTP_CALL_FAIL_STATUS,
                                           std::string(body.begin(), body.end()));
    }
  } catch (const engine::WebRequestError& e) {
    engine::LogError("{}", e.what());
    msg_ack = MsgPackMessage::createFail(NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_WEB, std::string(e.what()));
  } catch (const std::exception& e) {
    engine::LogError("{}", e.what());
    // Malformed reply bytes end here too, since Read throws on them.
    msg_ack = MsgPackMessage::createFail(NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_ETC, std::string(e.what()));
  }
}

void AsyncHttpCall::OnComplete() {
  if (!msg_ack) {
    msg_ack = MsgPackMessage::createFail(NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_ETC, "msg_ack is null");
  }
  float elapsed = RealtimeSinceStartup() - start_time;
  int64_t message_id = msg_req ? msg_req->getLong(NetConst::Message_ID) : 0;
  engine::Log("id:{0} time:{1} length:{2}", message_id, elapsed, read_length);
  engine::Log("{}", msg_ack->ToString());
  bool failed = true;
  try {
    failed = msg_ack->failed();
  } catch (const MsgPackMessageError&) {
    // A server reply without a usable "result" counts as failed.
  }
  // Must come before Reset, which clears the URL and both messages. A call made with a null
  // request is not reported, as the reporter takes the request by reference.
  if (failed && msg_req) HttpFailureReport::current().ReportFailedCall(url, *msg_req, *msg_ack, elapsed);
  // The callback and the reply are moved to locals because Reset clears the members and the next
  // user of the job overwrites them.
  Callback done = std::move(callback);
  std::shared_ptr<MsgPackMessage> reply = msg_ack;
  Reset();
  object_cache.Push(this);
  // The job is back in the pool before the callback, so a callback that
  // starts the next call can reuse it.
  if (done) done(std::move(reply));
}

void AsyncHttpCall::OnAbandoned() {
  // The callback is dropped without being called, so an abandoned call gives its caller no reply.
  Reset();
  object_cache.Push(this);
}
