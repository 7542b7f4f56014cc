#pragma once
// The store's receipt envelope and the Google Play records made from it,
// and the price in millionths. Receipts come from outside the program: a
// receipt that is not the expected JSON, or misses a member, gives nothing
// rather than half-filled records.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct IAPReceipt {
  std::string Store;
  std::string TransactionID;
  std::string Payload;
};

struct IAPGooglePayload {
  std::string json;
  std::string signature;
};

struct IAPGoogleSKUDetail {
  std::string productId;
  std::string type;
  std::string price;
  int64_t price_amount_micros = 0;
  std::string price_currency_code;
  std::string title;
  std::string description;

  // A JSON object whose members are the fields, in field order.
  std::string ToJson() const;
};

struct GoogleReceipt {
  IAPReceipt receipt;
  IAPGooglePayload payload;
};

// The envelope and its payload; none when either is malformed.
std::optional<GoogleReceipt> ParseGoogleReceipt(std::string_view receipt_text);

// A decimal price text ("1.99", "-3", "12.5") times one million, the
// fraction past six places cut off; none for anything else or on overflow.
// Worked in decimal, so 1.99 is exactly 1,990,000.
std::optional<int64_t> DecimalToMicros(std::string_view decimal_text);
