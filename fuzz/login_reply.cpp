// Feeds arbitrary bytes to the online host's reading of the login reply:
// bytes that read as a reply give both ids or a reason naming a key, never
// an exception and never client id 0.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSetup.h"
#include "app/headless/LoginReplyIds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_setup::RegisterMessages();
  std::shared_ptr<MsgPackMessage> reply = fuzz_setup::ReadReply(data, size);
  if (reply == nullptr) return 0;
  std::string why;
  const std::optional<LoginReplyIds> ids = ReadLoginReplyIds(*reply, why);
  if (ids ? ids->client_id == 0 || !why.empty() : why.find("the login reply") != 0) std::abort();
  return 0;
}
