// Feeds arbitrary bytes, read as a game-server reply, to the achievements
// screen's reply readers (a hero-win ranking page, another player's owned
// icons). Bad input must read as absent, never a throw or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "social/profiles/Profile.h"
#include "ui/screens/achievements/AchievementReplies.h"
#include "userdata/ClientRecordTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::LogCapture quiet;
  static const bool registered = [] {
    MsgPackMessage::RegisterTypes();
    ClientRecordTypes::Register();
    Profile::RegisterTypes();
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
  (void)AchievementReplies::Ranking(*reply, 20);
  (void)AchievementReplies::IconList(*reply);
  return 0;
}
