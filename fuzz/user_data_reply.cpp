// Feeds arbitrary bytes to the player data as a login reply and then as a
// later reply's sync tree. Malformed bytes must end in the reader's errors;
// a message that reads must be applied without an exception escaping,
// whatever its keys hold: bad parts are logged and skipped.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <stdexcept>

#include "FuzzSetup.h"
#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"
#include "userdata/UserDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    MsgPackMessage::RegisterTypes();
    UserDataManager::instance().Init();
    return true;
  }();
  (void)ready;
  std::shared_ptr<MsgPackMessage> reply = fuzz_setup::ReadReply(data, size);
  if (!reply) return 0;  // malformed: rejected
  try {
    UserDataManager& manager = UserDataManager::instance();
    manager.SetUserData(*reply);
    if (const MsgPackValue* sync = reply->get(NetConst::Message_SyncData)) manager.SyncData(AsSyncNode(*sync));
    manager.OnFrame(1000.0f);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a readable reply made the player data throw: %s\n", e.what());
    std::abort();
  }
  return 0;
}
