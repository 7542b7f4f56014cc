// Feeds arbitrary bytes, read as a game-server reply, to the reader of the
// stored-replay lists. Bad input must end in an empty or partial list with
// an error, never a throw or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "ui/screens/replay/ReplayListReply.h"
#include "userdata/ClientRecordTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::LogCapture quiet;
  static const bool registered = [] {
    MsgPackMessage::RegisterTypes();
    ClientRecordTypes::Register();
    return true;
  }();
  (void)registered;
  const std::vector<uint8_t> bytes(data, data + size);
  std::shared_ptr<MsgPackMessage> reply;
  try {
    reply = MsgPackMessage::Read(bytes);  // the transport's reader refuses broken bytes itself
  } catch (const std::exception&) {
    return 0;
  }
  if (reply != nullptr) (void)ReplayListReply::Read(*reply);
  return 0;
}
