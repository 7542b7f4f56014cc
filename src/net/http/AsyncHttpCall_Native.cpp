/*
 * Runs plain GET downloads on pooled jobs. The start methods go through Prepare, which wipes the
 * state of the last use, and then queue the job. DoAsync builds the full URL and collects the body
 * through Append, and OnComplete marks the job done, logs it, reports a failure and calls back.
 * Unlike AsyncHttpCall, the job does not return to the pool by itself: its result stays readable
 * until the owner calls Delete. URI escaping and the clock used by both kinds of job are here as
 * well.
 */
#include "net/http/AsyncHttpCall_Native.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/pools/ObjectFactory.h"
#include "net/http/HttpFailureReport.h"
#include "net/http/HttpSettings.h"

namespace {

// "%" is not among the kept characters, so text that is already escaped gets escaped again: "%20"
// becomes "%2520".
bool Unescaped(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  static constexpr std::string_view kKept = "-_.~:/?#[]@!$&'()*+,;=";
  return kKept.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string EscapeUriString(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Bytes are taken as unsigned so that those above 127 give valid indexes into kHex. A space
  // (0x20) becomes "%20", and the two UTF-8 bytes C3 A9 become "%C3%A9".
  for (unsigned char c : text) {
    if (Unescaped(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

float RealtimeSinceStartup() {
  engine::Engine* engine = engine::Engine::Current();
  return engine == nullptr ? 0.0f : static_cast<float>(engine->time().realtimeSinceStartup());
}

AsyncHttpCall_Native* AsyncHttpCall_Native::Prepare(const std::string& url, Callback callback,
                                                    std::optional<std::vector<std::string>> datas) {
  // Checked before Pop, so a failed start takes no job from the pool.
  if (AsyncJobManager::instance() == nullptr) throw std::logic_error("AsyncHttpCall_Native before the job service");
  AsyncHttpCall_Native* job = ObjectFactory::Pop<AsyncHttpCall_Native>();
  job->_is_completed = false;
  job->_is_success = false;
  job->_url = url;
  job->_full_url.clear();
  job->_callback = std::move(callback);
  job->_params = std::move(datas);
  job->_error_message.clear();
  job->_start_time = RealtimeSinceStartup();
  // The length alone marks the body as empty; _ack_data keeps its old bytes and its size for
  // reuse.
  job->_read_length = 0;
  // Copied before queueing, so the worker does not read the shared settings. ForJob also keeps the
  // cap within what _read_length can count.
  job->_limits = HttpSettings::ForJob(HttpSettings::current().download);
  job->_ca_file = HttpSettings::current().ca_file;
  job->content_type_.clear();
  job->coroutine_steps_ = 0;
  return job;
}

AsyncHttpCall_Native* AsyncHttpCall_Native::Start(const std::string& url, Callback callback,
                                                  std::optional<std::vector<std::string>> datas) {
  AsyncHttpCall_Native* job = Prepare(url, std::move(callback), std::move(datas));
  AsyncJobManager::instance()->DoAsyncJob(job);
  return job;
}

AsyncHttpCall_Native* AsyncHttpCall_Native::Start_AsyncJob2(const std::string& url, Callback callback,
                                                            std::optional<std::vector<std::string>> datas) {
  AsyncHttpCall_Native* job = Prepare(url, std::move(callback), std::move(datas));
  AsyncJobManager::instance()->DoAsyncJob2(job);
  return job;
}

AsyncHttpCall_Native* AsyncHttpCall_Native::StartText(const std::string& url, std::string content_type) {
  // Without a callback the owner has to watch IsDone to learn that the text has arrived.
  AsyncHttpCall_Native* job = Prepare(url, nullptr, std::nullopt);
  // Set after Prepare, which clears it, and before the job is queued, because the worker reads it.
  job->content_type_ = std::move(content_type);
  AsyncJobManager::instance()->DoAsyncJob(job);
  return job;
}

void AsyncHttpCall_Native::Delete() {
  // Frees what the callback captured, which an idle job would otherwise hold on to.
  _callback = nullptr;
  ObjectFactory::Push(this);
}

std::string AsyncHttpCall_Native::MakeGetParam() const {
  if (!_params || _params->size() < 2) return {};
  std::string query;
  // Steps over whole pairs, so a last name without a value is left out. {"a", "1", "b", "x y"}
  // gives "?a=1&b=x%20y". Names are added as they are; only values are escaped.
  for (size_t i = 0; i + 1 < _params->size(); i += 2) {
    query += i == 0 ? "?" : "&";
    query += (*_params)[i];
    query += "=";
    query += EscapeUriString((*_params)[i + 1]);
  }
  return query;
}

void AsyncHttpCall_Native::WriteRequest(engine::WebRequest& request) const {
  std::string query = MakeGetParam();
  // Removes the leading "?". The empty case is kept apart because substr(1) throws on an empty
  // string.
  request.body = query.empty() ? query : query.substr(1);
}

void AsyncHttpCall_Native::Append(const char* data, size_t size) {
  // Copied through the job's own read buffer in its block size, into the
  // reused body stream at the current length.
  while (size > 0) {
    size_t n = std::min(size, _read_buffer.size());
    std::copy(data, data + n, _read_buffer.begin());
    // Added up as size_t, so the sum can be compared with the int limit before it is narrowed.
    size_t end = static_cast<size_t>(_read_length) + n;
    if (end > static_cast<size_t>(INT32_MAX)) throw std::length_error("body over 2 GiB");
    // The buffer only grows. After a download of 10000 bytes, one of 3000 leaves its size at 10000
    // and _read_length at 3000, so readers must go by the length.
    if (_ack_data.size() < end) _ack_data.resize(end);
    std::copy(_read_buffer.begin(), _read_buffer.begin() + static_cast<std::ptrdiff_t>(n),
              _ack_data.begin() + _read_length);
    _read_length = static_cast<int>(end);
    data += n;
    size -= n;
  }
}

void AsyncHttpCall_Native::DoAsync() {
  try {
    _full_url = _url + MakeGetParam();
    engine::WebRequest request;
    request.method = "GET";
    request.url = _full_url;
    request.limits = _limits;
    request.ca_file = _ca_file;
    request.content_type = content_type_;
    request.on_chunk = [this](const char* data, size_t size) {
      // The application is shutting down: stop reading.
      if (AsyncJobManager::instance() == nullptr) return false;
      Append(data, size);
      return true;
    };
    engine::WebResponse response = engine::Perform(request);
    if (response.status == 200) {
      _is_success = true;
    } else {
      // For other statuses the body serves as the error text, cut at _read_length to leave out
      // bytes of an earlier download.
      _error_message.assign(reinterpret_cast<const char*>(_ack_data.data()), static_cast<size_t>(_read_length));
    }
  } catch (const std::exception& e) {
    engine::LogError("{}", e.what());
    // _is_success is still false from Prepare, so setting the text is enough to mark the failure.
    _error_message = e.what();
  }
}

void AsyncHttpCall_Native::OnComplete() {
  // Set before the callback, which then sees IsDone as true.
  _is_completed = true;
  float elapsed = RealtimeSinceStartup() - _start_time;
  engine::Log("url:{0} time:{1} length:{2} is_success:{3}", _url, elapsed, _read_length,
              _is_success ? "True" : "False");
  if (!_is_success) {
    engine::Log("{}", _error_message);
    HttpFailureReport::current().ReportFailedDownload(_full_url, _error_message, elapsed);
  }
  if (_callback) _callback(*this);
}
