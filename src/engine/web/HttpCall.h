#pragma once
// A blocking POST of raw bytes, for occasional tools and diagnostics (the
// game's server traffic has its own client). TLS certificates and host names
// are verified, as for every web request of the engine.

#include <span>
#include <string>
#include <vector>

namespace engine {

class HttpCall {
 public:
  // Posts `bytes` as "application/octet-stream" and returns the reply body.
  // Throws WebRequestError when the request fails or the server answers
  // with a status other than 2xx.
  static std::vector<uint8_t> Call(const std::string& url, std::span<const uint8_t> bytes);
};

}  // namespace engine
