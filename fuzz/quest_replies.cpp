// Feeds arbitrary bytes, read as a game-server reply, to the quest and
// attendance screens' reply checks: the sync tree's presence, the integer
// fields a unit-quest claim needs, and the granted set of the reply's
// common output. Bad input must read as absent, never a throw or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "ui/screens/quests/QuestKit.h"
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
  if (reply == nullptr) return 0;
  (void)QuestKit::HasSync(*reply);
  (void)QuestKit::HasInt(*reply, "slot_id");
  (void)QuestKit::HasInt(*reply, "progress");
  (void)QuestKit::CommonOutputSet(*reply);
  return 0;
}
