/*
 * Runs one HTTP transfer on the calling thread and turns libcurl's callback interface into a
 * returned response or a thrown error. Perform keeps the response and a small Transfer record on
 * its own stack and hands libcurl pointers to the record. While curl_easy_perform runs, OnHeader,
 * OnBody and OnProgress fill the response through it or pass data to the caller's callbacks. The
 * status is read only after libcurl reports success, so a failed transfer throws and its partial
 * response is dropped.
 */
#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// The first caller initialises libcurl while others arriving at the same time wait in call_once.
// It has to come before curl_easy_init, whose own implicit initialisation is not guaranteed to be
// thread-safe in all libcurl builds.
void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns nothing: both pointers refer to objects that outlive the blocking curl_easy_perform call.
struct Transfer {
  const WebRequest* request = nullptr;
  WebResponse* response = nullptr;
  bool aborted_by_caller = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  if (t->request->on_chunk) {
    if (!t->request->on_chunk(data, bytes)) {
      // Noted here because libcurl would report only a write error, which looks the same as a real
      // failure.
      t->aborted_by_caller = true;
      return 0;  // makes libcurl stop with a write error
    }
  } else {
    t->response->body.append(data, bytes);
  }
  return bytes;
}

// libcurl passes one complete header line per call, without a terminating zero, so the length must
// be used. "Content-Type: text/html\r\n" is stored as "content-type" and "text/html".
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  std::string line(data, bytes);
  // A new status line starts a new header block (redirects, 100-continue).
  if (line.rfind("HTTP/", 0) == 0) {
    t->response->headers.clear();
    return bytes;
  }
  auto colon = line.find(':');
  // The blank line that closes a header block has no colon and ends here.
  if (colon == std::string::npos) return bytes;
  std::string name = line.substr(0, colon);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string value = line.substr(colon + 1);
  auto not_space = [](unsigned char c) { return !std::isspace(c); };
  value.erase(value.begin(), std::find_if(value.begin(), value.end(), not_space));
  // base() turns the reverse iterator into the position just after the last non-space character,
  // which drops the trailing "\r\n". A value of spaces only is already empty by now and stays so.
  value.erase(std::find_if(value.rbegin(), value.rend(), not_space).base(), value.end());
  t->response->headers.emplace_back(std::move(name), std::move(value));
  return bytes;
}

int OnProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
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
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

// Compares exactly, so asking for "Content-Type" finds nothing while "content-type" does. Repeated
// headers stay separate entries in order of arrival.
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
  Transfer transfer{&request, &response, false};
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
  // Progress reporting is off by default in libcurl; without this OnProgress would not be called.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  if (request.timeout)
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout->count()));

  if (request.method == "POST") {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the bytes, so the request must stay unchanged
    // until the transfer ends. The explicit size lets the body contain zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  } else if (request.method == "HEAD") {
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  } else if (request.method != "GET") {
    // Method names are case-sensitive: "get" ends here too, before anything is sent.
    throw WebRequestError("web request: unsupported method " + request.method, false);
  }

  // Ends are inclusive: {100, 199} becomes "100-199", a hundred bytes, and {100, -1} becomes
  // "100-".
  std::string range_text;
  if (request.range) {
    range_text = std::to_string(request.range->first) + "-";
    if (request.range->second >= 0) range_text += std::to_string(request.range->second);
    curl_easy_setopt(c, CURLOPT_RANGE, range_text.c_str());
  }

  std::unique_ptr<curl_slist, SlistDeleter> header_list;
  auto add_header = [&header_list](const std::string& line) {
    // Appending returns the list's head, so ownership is released first and taken back after;
    // otherwise reset would free the list just extended.
    header_list.reset(curl_slist_append(header_list.release(), line.c_str()));
  };
  if (!request.content_type.empty()) add_header("Content-Type: " + request.content_type);
  // No "Expect: 100-continue" round trip for larger POST bodies.
  if (request.method == "POST") add_header("Expect:");
  for (const auto& [name, value] : request.headers) add_header(name + ": " + value);
  // libcurl does not copy the list, so header_list has to live past curl_easy_perform.
  if (header_list) curl_easy_setopt(c, CURLOPT_HTTPHEADER, header_list.get());

  CURLcode code = curl_easy_perform(c);
  if (code != CURLE_OK) {
    std::string what = "web request failed: ";
    // The caller's own abort takes precedence, then libcurl's detailed text, then the generic text
    // for the code. The buffer starts zeroed so that an empty one means no detail was written.
    what += transfer.aborted_by_caller ? "aborted" : (error_text[0] ? error_text : curl_easy_strerror(code));
    throw WebRequestError(what, code == CURLE_OPERATION_TIMEDOUT);
  }
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

}  // namespace engine
