#pragma once
// The engine's web request facility, over libcurl.
//
// `Perform` is blocking and is meant for the job service's worker threads: the
// HTTP jobs of the game client run one request at a time per worker and hand
// their result back to the main thread themselves. TLS certificates and host
// names are always verified.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebRequest {
  std::string method = "GET";  // "GET", "POST" or "HEAD"
  std::string url;
  std::string content_type;  // sent as Content-Type when not empty
  std::string body;          // POST body
  std::vector<std::pair<std::string, std::string>> headers;
  // No value: wait as long as the server takes.
  std::optional<std::chrono::milliseconds> timeout;
  // Ranged GET: the byte range [first, last]; last < 0 means to the end.
  std::optional<std::pair<int64_t, int64_t>> range;
  // Receives the body chunk by chunk as it arrives; returning false aborts the
  // transfer (a `WebRequestError` follows). Without it the body is collected
  // into `WebResponse::body`.
  std::function<bool(const char* data, size_t size)> on_chunk;
  // Called with the bytes received so far and the expected total (0 when
  // unknown); returning false aborts the transfer.
  std::function<bool(int64_t received, int64_t total)> on_progress;
};

struct WebResponse {
  long status = 0;
  std::string body;  // empty when `on_chunk` took the body
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case

  // The first header of that (lower-case) name, if any.
  std::optional<std::string> Header(const std::string& lower_name) const;
};

// The request itself failed: no connection, name resolution, time-out, TLS,
// or an abort asked for by a callback. An HTTP error status is not an error
// here; it arrives as a response.
class WebRequestError : public std::runtime_error {
 public:
  WebRequestError(const std::string& what, bool timed_out)
      : std::runtime_error(what), timed_out_(timed_out) {}
  bool timed_out() const { return timed_out_; }

 private:
  bool timed_out_;
};

// Performs the request and blocks until it ends. Thread-safe: every call uses
// its own transfer handle.
WebResponse Perform(const WebRequest& request);

}  // namespace engine
