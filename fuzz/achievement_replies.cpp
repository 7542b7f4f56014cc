// Feeds arbitrary bytes, read as a game-server reply, to the achievements
// screen's reply readers (a hero-win ranking page, another player's owned
// icons). Bad input must read as absent, never a throw or a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzSetup.h"
#include "net/http/MsgPackMessage.h"
#include "social/profiles/Profile.h"
#include "ui/screens/achievements/AchievementReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_setup::RegisterClientRecords();
  static const bool registered = [] {
    Profile::RegisterTypes();
    return true;
  }();
  (void)registered;
  const std::shared_ptr<MsgPackMessage> reply = fuzz_setup::ReadReply(data, size);
  if (reply == nullptr) return 0;
  (void)AchievementReplies::Ranking(*reply, 20);
  (void)AchievementReplies::IconList(*reply);
  return 0;
}
