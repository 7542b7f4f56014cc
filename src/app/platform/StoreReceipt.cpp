/*
 * Turns store receipt text into typed records, writes product details as JSON and converts decimal
 * prices to integer millionths. Parsing reports failure through an empty optional instead of
 * exceptions, and a receipt is returned only after every required member has been read.
 */
#include "app/platform/StoreReceipt.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

bool ReadText(const nlohmann::json& object, const char* name, std::string& into) {
  auto found = object.find(name);
  if (found == object.end() || !found->is_string()) return false;
  into = found->get<std::string>();
  return true;
}

}  // namespace

std::string IAPGoogleSKUDetail::ToJson() const {
  // ordered_json keeps insertion order, where the plain json type would sort the members by name.
  // The texts must be valid UTF-8, since dump() throws on other bytes.
  nlohmann::ordered_json object;
  object["productId"] = productId;
  object["type"] = type;
  object["price"] = price;
  object["price_amount_micros"] = price_amount_micros;
  object["price_currency_code"] = price_currency_code;
  object["title"] = title;
  object["description"] = description;
  return object.dump();
}

std::optional<GoogleReceipt> ParseGoogleReceipt(std::string_view receipt_text) {
  nlohmann::json envelope = nlohmann::json::parse(receipt_text, nullptr, false);
  if (envelope.is_discarded() || !envelope.is_object()) return std::nullopt;
  GoogleReceipt parsed;
  if (!ReadText(envelope, "Store", parsed.receipt.Store) ||
      !ReadText(envelope, "TransactionID", parsed.receipt.TransactionID) ||
      !ReadText(envelope, "Payload", parsed.receipt.Payload)) {
    return std::nullopt;
  }
  // Payload is itself JSON held in a string, so it needs a second parse. The "json" member inside
  // it is kept as text and not parsed further, next to its signature.
  nlohmann::json payload = nlohmann::json::parse(parsed.receipt.Payload, nullptr, false);
  if (payload.is_discarded() || !payload.is_object()) return std::nullopt;
  if (!ReadText(payload, "json", parsed.payload.json) || !ReadText(payload, "signature", parsed.payload.signature)) {
    return std::nullopt;
  }
  return parsed;
}

// Whole and fractional digits are gathered separately as integers. For "1.99" whole is 1 and
// fraction 99; four padding steps make it 990000, and the result is 1 * 1000000 + 990000 =
// 1990000.
std::optional<int64_t> DecimalToMicros(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t whole = 0;
  int64_t fraction = 0;
  int fraction_digits = 0;
  bool seen_point = false;
  bool seen_digit = false;
  for (char c : text) {
    if (c == '.') {
      if (seen_point) return std::nullopt;
      seen_point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    seen_digit = true;
    int digit = c - '0';
    if (!seen_point) {
      // Tests before multiplying that whole * 10 + digit still fits, because signed overflow would
      // be undefined.
      if (whole > (kMax - digit) / 10) return std::nullopt;
      whole = whole * 10 + digit;
    } else if (fraction_digits < 6) {
      fraction = fraction * 10 + digit;
      ++fraction_digits;
    }
  }
  // Refuses a lone "." or "-.", while ".5" and "5." are accepted as 500000 and 5000000.
  if (!seen_digit) return std::nullopt;
  for (; fraction_digits < 6; ++fraction_digits) fraction *= 10;
  if (whole > (kMax - fraction) / 1000000) return std::nullopt;
  int64_t micros = whole * 1000000 + fraction;
  // The sign is applied last, so "-0.5" keeps it although its whole part is zero.
  return negative ? -micros : micros;
}
