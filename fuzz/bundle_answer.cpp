// Feeds arbitrary answers to a bundle download's ranged request: a status,
// the range the file asked from, and header texts. The lengths read are
// never negative, and only a 206 whose range starts where the file ends, or
// a 200 (from byte 0), is stored.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/bundles/BundleAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  // The statuses that matter, and any other.
  static constexpr long kStatuses[] = {200, 206, 416, 404, 500, 0};
  const long status = data[0] < 6 * 40 ? kStatuses[data[0] % 6] : static_cast<long>(data[0]) * 4;
  const int64_t range = static_cast<int64_t>(data[1]) * 37;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string content_range = "bytes " + text;
  for (const std::string* header : {&text, &content_range}) {
    if (auto length = ParseLength(header); length && *length < 0) std::abort();
    if (auto first = RangeStart(header); first && *first < 0) std::abort();
    const BundleAnswer answer = ReadBundleAnswer(status, header, range);
    if (answer.store && status != 200 && !(status == 206 && RangeStart(header) == range)) std::abort();
    if (answer.start_over && (status != 200 || range == 0)) std::abort();
    if (answer.wrong_range && (status != 206 || answer.store)) std::abort();
  }
  if (ParseLength(nullptr) || RangeStart(nullptr)) std::abort();
  return 0;
}
