// Feeds arbitrary bytes to the reader of the stand-in push service's
// answer: it either refuses with an error or reads at most the bounded
// number of pushes, each field within its bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/client/ClientPushMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto pushes = client_push::Read(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!pushes) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (pushes->size() > client_push::kMostPerFetch) std::abort();
  for (const platform::PushMessage& m : *pushes) {
    if (m.notification && (m.notification->title.size() > client_push::kMostFieldBytes ||
                           m.notification->body.size() > client_push::kMostFieldBytes)) {
      std::abort();
    }
    if (m.data.size() > client_push::kMostPerFetch) std::abort();
    for (const auto& [key, value] : m.data) {
      if (key.size() > client_push::kMostFieldBytes || value.size() > client_push::kMostFieldBytes) std::abort();
    }
  }
  return 0;
}
