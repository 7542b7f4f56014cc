// Store receipts and the store's price texts come from outside: any bytes
// either give complete Google Play records or nothing, and a price either
// gives millionths that match its digits or nothing. The platform settings
// file reads any text without failing. The sample server's check of a
// receipt refuses any bytes not signed with the store's key (made here, so
// no input can hold its signature), and the sample store's kept open
// purchases read any text as whole entries or none.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSetup.h"
#include "app/platform/PlatformSettings.h"
#include "app/platform/StoreReceipt.h"
#include "platform/SampleStorefront.h"
#include "platform/StoreSignature.h"
#include "tools/sample_server/answers/shop/SampleReceiptCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The sample store logs each list it refuses: a long run keeps none of it.
  fuzz_setup::SilenceLog();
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
  static const platform::StoreKeyPair key = platform::StoreSignature::MakeKey();
  const SampleReceiptCheck check = SampleReceiptCheck::Check(text, "sample.ruby.small", 7001, key.public_pem);
  if (check.ok() || check.reason.empty()) std::abort();
  for (const platform::SampleStorefront::Open& open : platform::SampleStorefront::ParseOpen(text)) {
    if (open.store_id.empty() || open.transaction_id.empty()) std::abort();
  }
  return 0;
}
