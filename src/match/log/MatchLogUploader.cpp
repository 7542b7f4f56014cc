/*
 * Packs a match log into a request and posts it as a pooled background job. Call takes a job from
 * the pool and Init fills it and creates the post, before the job is queued. DoAsync then packs
 * and posts on the worker, and OnComplete gives the job back and passes the completion on to the
 * post. The job's fields carry the data between these steps, so it may return to the pool only at
 * the end.
 */
#include "match/log/MatchLogUploader.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "match/log/MatchLog.h"
#include "net/client/HttpClient.h"
#include "userdata/sync/BinaryData.h"
#include "userdata/match/MatchRecordTypes.h"

ObjectCache<MatchLogUploader> MatchLogUploader::object_cache;

void MatchLogUploader::Call(const std::string& url, std::shared_ptr<const MatchLog> match_log, int32_t opponent_id,
                            bool win, int32_t elapsed_time, AsyncHttpCall::Callback callback) {
  AsyncJobManager* service = AsyncJobManager::instance();
  // Checked before the pool is touched, so a throw here takes no job out of it.
  if (service == nullptr) throw std::logic_error("MatchLogUploader before the job service");
  MatchLogUploader* job = object_cache.Pop();
  job->Init(url, std::move(match_log), opponent_id, win, elapsed_time, std::move(callback));
  service->DoAsyncJob2(job);
}

// Sets every data field, because a reused job still carries the numbers of its last upload.
void MatchLogUploader::Init(const std::string& url, std::shared_ptr<const MatchLog> match_log, int32_t opponent_id,
                            bool win, int32_t elapsed_time, AsyncHttpCall::Callback callback) {
  // The object mapping is registered here, on the main thread, before the
  // worker packs anything.
  BinaryData::RegisterTypes();
  MatchRecordTypes::Register();
  _match_log = std::move(match_log);
  _opponent_id = opponent_id;
  _win = win;
  _elapsed_time = elapsed_time;
  // With the head of every game-server request: the server knows the
  // uploader by its session.
  call_ = AsyncHttpCall::Create(url, HttpClient::instance().createReq(MatchLog_Write), true, std::move(callback));
}

void MatchLogUploader::DoAsync() {
  std::shared_ptr<MsgPackMessage> request = call_->msg_req;
  // A null log still sends the result: opponent, win and elapsed time go out without the match's
  // ids and packed bytes.
  if (_match_log != nullptr) {
    // 2048 is just the starting size; the buffer grows with a longer log.
    msgpack::sbuffer out(2048);
    MsgPackWriter w(out);
    _match_log->Pack(w);
    auto bytes = std::make_shared<BinaryData>();
    bytes->data.assign(reinterpret_cast<const uint8_t*>(out.data()),
                       reinterpret_cast<const uint8_t*>(out.data()) + out.size());
    engine::Log("first byte : {0} length : {1}", bytes->data.empty() ? 0 : bytes->data[0], bytes->data.size());
    request->put("match_id", MsgPackValue(_match_log->match_id));
    request->put("match_type", MsgPackValue(_match_log->match_type));
    request->put("server_id", MsgPackValue(_match_log->server_id));
    request->put("match_log", MsgPackValue::Record(std::move(bytes)));
  }
  request->put("opponent_id", MsgPackValue(_opponent_id));
  request->put("win", MsgPackValue(_win));
  request->put("elapsed_time", MsgPackValue(_elapsed_time));
  call_->DoAsync();
}

void MatchLogUploader::OnComplete() {
  // The post is taken out first, because once pushed this job can be handed out again, for
  // instance to an upload started from the callback, whose Init overwrites call_.
  AsyncHttpCall* call = call_;
  call_ = nullptr;
  _match_log.reset();
  object_cache.Push(this);
  // The post's own completion: its logging, its failure report, then the
  // callback; it returns itself to its pool.
  if (call != nullptr) call->OnComplete();
}
