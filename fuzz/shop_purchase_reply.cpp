// Feeds arbitrary bytes, read as a game-server reply, to the reader of the
// answers to store receipts and pre-purchase checks. Bad input must end in
// a failed or partial read, never a throw or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/shop/ShopPurchaseReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::LogCapture quiet;
  MsgPackMessage::RegisterTypes();
  const std::vector<uint8_t> bytes(data, data + size);
  std::shared_ptr<MsgPackMessage> reply;
  try {
    reply = MsgPackMessage::Read(bytes);  // the transport's reader refuses broken bytes itself
  } catch (const std::exception&) {
    return 0;
  }
  const ShopPurchaseReply read = ShopPurchaseReply::Read(reply);
  (void)read.Changed(0, 0);
  if (reply != nullptr) (void)ReadCheckResult(*reply);
  return 0;
}
