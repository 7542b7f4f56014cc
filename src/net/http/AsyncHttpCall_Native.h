#pragma once
// A plain GET with query parameters (configuration files, reference data,
// region lists) run on a worker of the job service; the raw body is handed
// back. Jobs are pooled: the owner reads the result and then calls `Delete`.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/web/WebRequest.h"
#include "foundation/jobs/AsyncJob.h"

class AsyncHttpCall_Native : public AsyncJob {
 public:
  using Callback = std::function<void(AsyncHttpCall_Native&)>;
  static constexpr size_t kReadBufferSize = 4096;

  // Takes a job from the pool, sets it up and queues it on worker 0 (or on
  // worker 1). `datas` holds names at even and values at odd positions. The
  // job service must exist.
  static AsyncHttpCall_Native* Start(const std::string& url, Callback callback,
                                     std::optional<std::vector<std::string>> datas);
  static AsyncHttpCall_Native* Start_AsyncJob2(const std::string& url, Callback callback,
                                               std::optional<std::vector<std::string>> datas);
  // A GET of a text that names its kind in "Content-Type", as text servers
  // ask of their callers; on worker 0.
  static AsyncHttpCall_Native* StartText(const std::string& url, std::string content_type);

  // "?name=value&..." with the values URI-escaped; "" without parameters.
  std::string MakeGetParam() const;
  // The same pairs without "?", as a form body.
  void WriteRequest(engine::WebRequest& request) const;

  void Start() override {}
  void DoAsync() override;
  void OnComplete() override;
  // Back to the pool; the caller keeps no reference.
  void Delete();
  bool DoCoroutine() override { return coroutine_steps_++ == 0; }
  bool IsDone() const override { return _is_completed; }
  bool IsSuccess() const override { return _is_success; }

  const std::string& error_message() const { return _error_message; }
  // The body is the first `read_length` bytes; a reused job keeps a longer
  // buffer from an earlier download.
  const std::vector<uint8_t>& ack_data() const { return _ack_data; }
  int read_length() const { return _read_length; }
  const std::string& full_url() const { return _full_url; }

  // Pooled jobs are made by `Start`.
  AsyncHttpCall_Native() { _read_buffer.resize(kReadBufferSize); }

 private:
  static AsyncHttpCall_Native* Prepare(const std::string& url, Callback callback,
                                       std::optional<std::vector<std::string>> datas);
  void Append(const char* data, size_t size);

  std::string _url;
  std::string _full_url;
  Callback _callback;
  std::optional<std::vector<std::string>> _params;
  bool _is_completed = false;
  bool _is_success = false;
  std::string _error_message;
  std::string _string_builder;
  std::vector<uint8_t> _ack_data;
  std::vector<uint8_t> _read_buffer;
  float _start_time = 0.0f;
  int _read_length = 0;
  // Taken from the settings when the job is started.
  engine::WebRequestLimits _limits;
  std::string _ca_file;
  // Sent as "Content-Type" when not empty.
  std::string content_type_;
  int coroutine_steps_ = 0;
};

// Percent-encodes what may not stand in a URI; reserved characters such as
// "&", "=", "/" and "?" stay as they are.
std::string EscapeUriString(const std::string& text);
// Real seconds since the engine started; 0 without an engine.
float RealtimeSinceStartup();
