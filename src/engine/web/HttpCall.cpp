/*
 * Sends one blocking POST through Perform and turns a status outside 2xx, which Perform returns as
 * an ordinary response, into a WebRequestError.
 */
#include "engine/web/HttpCall.h"

#include "engine/log/Log.h"
#include "engine/web/WebRequest.h"

namespace engine {

std::vector<uint8_t> HttpCall::Call(const std::string& url, std::span<const uint8_t> bytes) {
  Log("HttpCall : {} ({} bytes)", url, bytes.size());
  WebRequest request;
  request.method = "POST";
  request.url = url;
  request.content_type = "application/octet-stream";
  request.body.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  WebResponse response = Perform(request);
  Log("HttpCall reply : {} bytes", response.body.size());
  if (response.status < 200 || response.status >= 300) {
    // False means not timed out, since the server did answer: 299 returns its body, 300 throws.
    throw WebRequestError("HttpCall : status " + std::to_string(response.status), false);
  }
  return std::vector<uint8_t>(response.body.begin(), response.body.end());
}

}  // namespace engine
