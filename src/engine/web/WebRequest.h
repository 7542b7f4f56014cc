#pragma once
// The engine's web request facility, over libcurl.
//
// `Perform` is blocking and is meant for the job service's worker threads: the
// HTTP jobs of the game client run one request at a time per worker and hand
// their result back to the main thread themselves. TLS certificates and host
// names are always verified. Every request is bounded: a server that never
// answers, stalls mid-body, drips its answer or sends without end makes the
// request fail instead of blocking its worker or filling memory.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// How long a request may wait and how much it may receive. Every request
// carries these; the defaults hold unless the caller sets others.
struct WebRequestLimits {
  static constexpr int64_t kDefaultMaxBodyBytes = int64_t{64} << 20;  // 64 MiB

  // Name resolution, connection and TLS handshake together (at least 1 ms).
  std::chrono::milliseconds connect_timeout{10000};
  // The request fails when no byte moves for this long, whether it waits for
  // the answer or stalls mid-body (at least 1 ms; checked about once a
  // second, so it ends within a second after).
  std::chrono::milliseconds stall_timeout{30000};
  // The most body bytes accepted (at least 1). Checked against the announced
  // length before the body and against the bytes received while it arrives,
  // since a server may announce no length or a false one.
  int64_t max_body_bytes = kDefaultMaxBodyBytes;
  // Once the answer has begun, the request fails when fewer than this many
  // bytes a second arrive over a window of `low_speed_window`: a server
  // that drips a byte now and then would reset the stall clock for ever.
  // 0 turns the check off.
  int64_t low_speed_bytes_per_second = 1024;
  std::chrono::milliseconds low_speed_window{30000};
  // The whole request, however it progresses; no value: no such bound.
  // Checked about once a second, as the stall is.
  std::optional<std::chrono::milliseconds> deadline;
};

// One binary field of a multipart form POST.
struct WebRequestFormFile {
  std::string field_name;
  std::string file_name;
  std::string content_type = "application/octet-stream";
  std::string data;
};

struct WebRequest {
  std::string method = "GET";  // "GET", "POST" or "HEAD"
  std::string url;
  std::string content_type;  // sent as Content-Type when not empty
  std::string body;          // POST body
  // A POST with this set sends a multipart form with the one file field in
  // place of `body` and `content_type` (libcurl sets the boundary).
  std::optional<WebRequestFormFile> form_file;
  std::vector<std::pair<std::string, std::string>> headers;
  // The whole exchange; no value: as long as it keeps making progress
  // within `limits`.
  std::optional<std::chrono::milliseconds> timeout;
  WebRequestLimits limits;
  // A PEM file of the certificate authorities to trust in place of the
  // system's store (a private server, tests); empty: the system's store.
  std::string ca_file;
  // Ranged GET: the byte range [first, last]; last < 0 means to the end.
  std::optional<std::pair<int64_t, int64_t>> range;
  // Receives the body chunk by chunk as it arrives; returning false aborts the
  // transfer (a `WebRequestError` follows). Without it the body is collected
  // into `WebResponse::body`.
  std::function<bool(const char* data, size_t size)> on_chunk;
  // The most body bytes one `on_chunk` call may carry (libcurl's receive
  // buffer); 0: libcurl's default of 16 KiB.
  size_t chunk_bytes = 0;
  // Called once with the status and the headers (names in lower case) of
  // the answer, before its first body byte reaches `on_chunk`, so that a
  // caller streaming to a file can decide what to do with the body;
  // returning false aborts the transfer.
  std::function<bool(long status, const std::vector<std::pair<std::string, std::string>>& headers)> on_response;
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
// a body over `max_body_bytes`, or an abort asked for by a callback. An HTTP error status is not an error
// here; it arrives as a response.
class WebRequestError : public std::runtime_error {
 public:
  WebRequestError(const std::string& what, bool timed_out)
      : std::runtime_error(what), timed_out_(timed_out) {}
  bool timed_out() const { return timed_out_; }

 private:
  bool timed_out_;
};

// The TLS stack under every request and its version, as libcurl reports it
// ("OpenSSL/3.0.15"); its default protocol versions apply.
std::string TlsBackendDescription();

// Performs the request and blocks until it ends. Thread-safe: every call uses
// its own transfer handle.
WebResponse Perform(const WebRequest& request);

}  // namespace engine
