#pragma once
// The sample server's check of a store receipt, which comes from the
// client and so from outside: the store's envelope, its purchase data and
// the store's signature over that data's exact text (the sample store's
// public key), the transaction the envelope names being the one signed, the
// product being the one the purchase is sent for, and the account the
// purchase was made for being the player's. Anything else is refused with
// a reason; nothing in a receipt is trusted before its signature is.

#include <cstdint>
#include <string>
#include <string_view>

struct SampleReceiptCheck {
  // 0 when the receipt holds; else the refusal's error code and reason.
  int32_t error = 0;
  std::string reason;
  std::string transaction;

  bool ok() const { return error == 0; }

  // A receipt longer than this is no receipt the store writes.
  static constexpr size_t kMaxReceiptBytes = 16 * 1024;

  static SampleReceiptCheck Check(std::string_view receipt, const std::string& purchase_key, int64_t user_id,
                                  const std::string& store_public_pem);
};
