// Feeds arbitrary bytes, read as a game-server reply, to the quest and
// attendance screens' reply checks: the sync tree's presence, the integer
// fields a unit-quest claim needs, and the granted set of the reply's
// common output. Bad input must read as absent, never a throw or a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzSetup.h"
#include "net/http/MsgPackMessage.h"
#include "ui/screens/quests/QuestKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_setup::RegisterClientRecords();
  const std::shared_ptr<MsgPackMessage> reply = fuzz_setup::ReadReply(data, size);
  if (reply == nullptr) return 0;
  (void)QuestKit::HasSync(*reply);
  (void)QuestKit::HasInt(*reply, "slot_id");
  (void)QuestKit::HasInt(*reply, "progress");
  (void)QuestKit::CommonOutputSet(*reply);
  return 0;
}
