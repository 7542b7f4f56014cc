/*
 * Checks a store receipt by unwrapping JSON kept as text inside JSON: the envelope holds the
 * payload as a string, and the payload holds the purchase data and its signature as strings. Each
 * layer is refused at the first part that does not fit, so a result carries either an error with
 * its reason or the transaction's id. The signature covers the purchase data's exact characters,
 * so it is verified on the text as it came, before that text is parsed.
 */
#include "tools/sample_server/answers/shop/SampleReceiptCheck.h"

#include <nlohmann/json.hpp>

#include "net/constants/NetConst.h"
#include "platform/StoreSignature.h"

namespace {

using json = nlohmann::json;
using Error = NetConst::ErrorCode;

SampleReceiptCheck Refused(int32_t error, std::string reason) { return {error, std::move(reason), {}}; }

// The member's text; null when it is missing or no text.
const std::string* TextOf(const json& object, const char* key) {
  // The returned pointer looks into `object`, so it holds only while that JSON value lives
  // unchanged.
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

SampleReceiptCheck SampleReceiptCheck::Check(std::string_view receipt, const std::string& purchase_key,
                                             int64_t user_id, const std::string& store_public_pem) {
  if (store_public_pem.empty()) return Refused(Error::INVALID_AUTH, "the server knows no store key");
  if (receipt.size() > kMaxReceiptBytes) return Refused(Error::INVALID_PARAM, "receipt too long");
  // With exceptions off, malformed text gives a discarded value, which is_object() turns away
  // below.
  const json envelope = json::parse(receipt, nullptr, false);
  const std::string* transaction = envelope.is_object() ? TextOf(envelope, "TransactionID") : nullptr;
  const std::string* payload_text = envelope.is_object() ? TextOf(envelope, "Payload") : nullptr;
  if (transaction == nullptr || payload_text == nullptr) return Refused(Error::INVALID_PARAM, "receipt not readable");
  const json payload = json::parse(*payload_text, nullptr, false);
  const std::string* data = payload.is_object() ? TextOf(payload, "json") : nullptr;
  const std::string* signature = payload.is_object() ? TextOf(payload, "signature") : nullptr;
  if (data == nullptr || signature == nullptr) return Refused(Error::INVALID_PARAM, "receipt not readable");
  if (!platform::StoreSignature::Verify(store_public_pem, *data, *signature)) {
    return Refused(Error::INVALID_AUTH, "receipt not signed by the store");
  }
  // Signed by the store: its purchase data may now be read.
  const json purchase = json::parse(*data, nullptr, false);
  const std::string* order = purchase.is_object() ? TextOf(purchase, "orderId") : nullptr;
  const std::string* product = purchase.is_object() ? TextOf(purchase, "productId") : nullptr;
  const std::string* account = purchase.is_object() ? TextOf(purchase, "obfuscatedAccountId") : nullptr;
  // The order id must not be empty, since the caller's ledger tells a repeated transaction by it.
  if (order == nullptr || product == nullptr || account == nullptr || order->empty()) {
    return Refused(Error::INVALID_PARAM, "receipt's purchase data not readable");
  }
  if (*order != *transaction) return Refused(Error::INVALID_AUTH, "receipt names another transaction than it signs");
  if (*product != purchase_key) return Refused(Error::INVALID_PARAM, "receipt of another product");
  // Compared as text: for player 7 only "7" matches, not "07".
  if (*account != std::to_string(user_id)) return Refused(Error::INVALID_AUTH, "receipt of another player");
  return {0, {}, *order};
}
