#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace engine {
namespace {

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  CURL* curl = nullptr;
  const WebRequest* request = nullptr;
  WebResponse* response = nullptr;
  int64_t max_body_bytes = 0;
  int64_t received = 0;
  bool aborted_by_caller = false;
  bool too_large = false;
  bool answer_told = false;
  // The last time a byte moved either way, for the stall check.
  std::chrono::steady_clock::time_point last_activity = std::chrono::steady_clock::now();
  curl_off_t uploaded = 0;
  bool stalled = false;
  // Header and body bytes received, and the low-speed window over them:
  // it opens at the first byte of the answer.
  int64_t moved = 0;
  bool window_open = false;
  std::chrono::steady_clock::time_point window_start;
  int64_t window_base = 0;
  bool too_slow = false;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  bool past_deadline = false;
};

// Hands the status and headers to `on_response` once; false when it asked
// to abort.
bool TellAnswer(Transfer& t) {
  if (t.answer_told || !t.request->on_response) return true;
  t.answer_told = true;
  long status = 0;
  curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &status);
  if (t.request->on_response(status, t.response->headers)) return true;
  t.aborted_by_caller = true;
  return false;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // The announced length was checked before the body; this catches bodies
  // without one (close-delimited, chunked) and servers that send more.
  if (static_cast<int64_t>(bytes) > t->max_body_bytes - t->received) {
    t->too_large = true;
    return 0;  // makes libcurl stop with a write error
  }
  if (!TellAnswer(*t)) return 0;  // makes libcurl stop with a write error
  t->received += static_cast<int64_t>(bytes);
  t->moved += static_cast<int64_t>(bytes);
  t->last_activity = std::chrono::steady_clock::now();
  if (t->request->on_chunk) {
    if (!t->request->on_chunk(data, bytes)) {
      t->aborted_by_caller = true;
      return 0;  // makes libcurl stop with a write error
    }
  } else {
    t->response->body.append(data, bytes);
  }
  return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  t->moved += static_cast<int64_t>(bytes);
  t->last_activity = std::chrono::steady_clock::now();
  std::string line(data, bytes);
  // A new status line starts a new header block (redirects, 100-continue).
  if (line.rfind("HTTP/", 0) == 0) {
    t->response->headers.clear();
    return bytes;
  }
  auto colon = line.find(':');
  if (colon == std::string::npos) return bytes;
  std::string name = line.substr(0, colon);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string value = line.substr(colon + 1);
  auto not_space = [](unsigned char c) { return !std::isspace(c); };
  value.erase(value.begin(), std::find_if(value.begin(), value.end(), not_space));
  value.erase(std::find_if(value.rbegin(), value.rend(), not_space).base(), value.end());
  t->response->headers.emplace_back(std::move(name), std::move(value));
  return bytes;
}

// Whether the window that just closed moved fewer bytes than the low-speed
// limit asks; a new window then opens.
bool TooSlow(Transfer& t, std::chrono::steady_clock::time_point now) {
  const WebRequestLimits& limits = t.request->limits;
  if (limits.low_speed_bytes_per_second <= 0) return false;
  if (!t.window_open) {
    if (t.moved == 0) return false;  // waiting for the answer: the stall clock's
    t.window_open = true;
    t.window_start = now;
    t.window_base = t.moved;
    return false;
  }
  const auto window = std::max(limits.low_speed_window, std::chrono::milliseconds(1));
  if (now - t.window_start < window) return false;
  const double seconds = std::chrono::duration<double>(now - t.window_start).count();
  const bool slow = static_cast<double>(t.moved - t.window_base) <
                    static_cast<double>(limits.low_speed_bytes_per_second) * seconds;
  t.window_start = now;
  t.window_base = t.moved;
  return slow;
}

// libcurl calls this about once a second even while nothing arrives, which
// is what the stall check relies on. (Its own low-speed check averages over
// several seconds, so a body that stops after a burst would run on for
// seconds past the limit.)
int OnProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t uploaded) {
  auto* t = static_cast<Transfer*>(user);
  auto now = std::chrono::steady_clock::now();
  // Until the connection (and its TLS handshake) is up, the connect time-out
  // rules; the stall clock starts when the request goes out.
  curl_off_t pretransfer = 0;
  curl_easy_getinfo(t->curl, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
  if (pretransfer == 0 || uploaded != t->uploaded) {
    t->uploaded = uploaded;
    t->last_activity = now;
  }
  if (now - t->last_activity >= std::max(t->request->limits.stall_timeout, std::chrono::milliseconds(1))) {
    t->stalled = true;
    return 1;
  }
  if (TooSlow(*t, now)) {
    t->too_slow = true;
    return 1;
  }
  if (t->request->limits.deadline && now - t->started >= *t->request->limits.deadline) {
    t->past_deadline = true;
    return 1;
  }
  if (t->request->on_progress &&
      !t->request->on_progress(static_cast<int64_t>(received), static_cast<int64_t>(total))) {
    t->aborted_by_caller = true;
    return 1;  // non-zero aborts the transfer
  }
  return 0;
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MimeDeleter {
  void operator()(curl_mime* m) const { curl_mime_free(m); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

void SetLimits(CURL* c, const WebRequest& request, int64_t max_body_bytes) {
  using std::chrono::milliseconds;
  const WebRequestLimits& limits = request.limits;
  // libcurl reads 0 as its own default of minutes; a zero here still bounds
  // the request. The stall check is ours (`OnProgress`).
  long connect_ms = static_cast<long>(std::max(limits.connect_timeout, milliseconds(1)).count());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, connect_ms);
  // A HEAD answer announces the length of a body it does not send.
  if (request.method != "HEAD")
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_body_bytes));
  if (request.timeout)
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout->count()));
}

std::string FailureText(const Transfer& transfer, CURLcode code, const char* error_text) {
  std::string what = "web request failed: ";
  if (transfer.too_large || code == CURLE_FILESIZE_EXCEEDED)
    return what + "the response is larger than " + std::to_string(transfer.max_body_bytes) + " bytes";
  if (transfer.stalled)
    return what + "no data for " + std::to_string(transfer.request->limits.stall_timeout.count()) + " ms";
  const WebRequestLimits& limits = transfer.request->limits;
  if (transfer.too_slow) {
    return what + "fewer than " + std::to_string(limits.low_speed_bytes_per_second) + " bytes a second over " +
           std::to_string(limits.low_speed_window.count()) + " ms";
  }
  if (transfer.past_deadline) return what + "not done within " + std::to_string(limits.deadline->count()) + " ms";
  if (transfer.aborted_by_caller) return what + "aborted";
  return what + (error_text[0] ? error_text : curl_easy_strerror(code));
}

}  // namespace

std::optional<std::string> WebResponse::Header(const std::string& lower_name) const {
  for (const auto& [name, value] : headers)
    if (name == lower_name) return value;
  return std::nullopt;
}

WebResponse Perform(const WebRequest& request) {
  GlobalInitOnce();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) throw WebRequestError("web request: cannot create a transfer", false);
  CURL* c = curl.get();

  WebResponse response;
  Transfer transfer;
  transfer.curl = c;
  transfer.request = &request;
  transfer.response = &response;
  transfer.max_body_bytes = std::max<int64_t>(request.limits.max_body_bytes, 1);
  char error_text[CURL_ERROR_SIZE] = {0};

  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // safe on worker threads
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  SetLimits(c, request, transfer.max_body_bytes);
  if (request.chunk_bytes > 0) curl_easy_setopt(c, CURLOPT_BUFFERSIZE, static_cast<long>(request.chunk_bytes));
  if (!request.ca_file.empty()) {
    // Only these authorities: the system's folder of certificates is off too.
    curl_easy_setopt(c, CURLOPT_CAINFO, request.ca_file.c_str());
    curl_easy_setopt(c, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }

  std::unique_ptr<curl_mime, MimeDeleter> form;
  if (request.method == "POST" && request.form_file) {
    const WebRequestFormFile& file = *request.form_file;
    form.reset(curl_mime_init(c));
    curl_mimepart* part = form ? curl_mime_addpart(form.get()) : nullptr;
    if (part == nullptr || curl_mime_name(part, file.field_name.c_str()) != CURLE_OK ||
        curl_mime_filename(part, file.file_name.c_str()) != CURLE_OK ||
        curl_mime_type(part, file.content_type.c_str()) != CURLE_OK ||
        curl_mime_data(part, file.data.data(), file.data.size()) != CURLE_OK) {
      throw WebRequestError("web request: cannot build the form", false);
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, form.get());
  } else if (request.method == "POST") {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  } else if (request.method == "HEAD") {
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  } else if (request.method != "GET") {
    throw WebRequestError("web request: unsupported method " + request.method, false);
  }

  std::string range_text;
  if (request.range) {
    range_text = std::to_string(request.range->first) + "-";
    if (request.range->second >= 0) range_text += std::to_string(request.range->second);
    curl_easy_setopt(c, CURLOPT_RANGE, range_text.c_str());
  }

  std::unique_ptr<curl_slist, SlistDeleter> header_list;
  auto add_header = [&header_list](const std::string& line) {
    header_list.reset(curl_slist_append(header_list.release(), line.c_str()));
  };
  if (!request.content_type.empty() && !request.form_file) add_header("Content-Type: " + request.content_type);
  // No "Expect: 100-continue" round trip for larger POST bodies.
  if (request.method == "POST") add_header("Expect:");
  for (const auto& [name, value] : request.headers) add_header(name + ": " + value);
  if (header_list) curl_easy_setopt(c, CURLOPT_HTTPHEADER, header_list.get());

  CURLcode code = curl_easy_perform(c);
  if (code != CURLE_OK)
    throw WebRequestError(FailureText(transfer, code, error_text),
                          code == CURLE_OPERATION_TIMEDOUT || transfer.stalled || transfer.too_slow ||
                              transfer.past_deadline);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  // An answer without a body is told here.
  if (!TellAnswer(transfer)) throw WebRequestError("web request: aborted by the caller", false);
  return response;
}

std::string TlsBackendDescription() {
  const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
  if (info == nullptr || info->ssl_version == nullptr) return "none";
  return std::string(info->ssl_version) + " (libcurl " + info->version + ")";
}

}  // namespace engine
