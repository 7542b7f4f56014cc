// Store receipts and the store's price texts come from outside: any bytes
// either give complete Google Play records or nothing, and a price either
// gives millionths that match its digits or nothing. The platform settings
// file reads any text without failing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/platform/PlatformSettings.h"
#include "app/platform/StoreReceipt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (std::optional<GoogleReceipt> receipt = ParseGoogleReceipt(text)) {
    // A receipt is whole: its envelope named a payload that parsed.
    if (receipt->receipt.Payload.empty()) std::abort();
  }
  if (std::optional<int64_t> micros = DecimalToMicros(text)) {
    // No sign, digits and at most one point: the value's sign follows the text.
    if (!text.empty() && text.front() == '-' && *micros > 0) std::abort();
    if ((text.empty() || text.front() != '-') && *micros < 0) std::abort();
  }
  PlatformSettings settings;
  PlatformSettings::Parse(text, settings);
  return 0;
}
