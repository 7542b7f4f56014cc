// Feeds arbitrary bytes as each reply of the battle-log service (the list,
// the stored replay, the best match), then reads every entry it got: its
// members, teams, opponent and log. Malformed bytes end in the reader's
// errors; a reply that reads must never make the service throw.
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
#include "match/log/MatchLogRecorder.h"
#include "net/http/MsgPackMessage.h"
#include "replay/UserMatchLogManager.h"
#include "userdata/UserDataManager.h"

namespace {

void ReadEntry(const UserMatchLog4& entry) {
  for (size_t i = 0; i < entry.getMembers().size(); ++i) (void)entry.getMember(static_cast<int32_t>(i));
  (void)entry.getTeams();
  (void)entry.getOpponentTeamMainMember();
  (void)entry.getMemberByUserID(entry.user_id);
  (void)entry.getMatchLog();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    MsgPackMessage::RegisterTypes();
    UserDataManager::instance().Init();
    MatchLogRecorder::Install();
    return true;
  }();
  (void)ready;
  std::shared_ptr<MsgPackMessage> reply = fuzz_setup::ReadReply(data, size);
  if (!reply) return 0;  // malformed: rejected
  try {
    UserMatchLogCache cache;
    cache.Save(UserMatchLogManager::ReadLogList(*reply));
    if (auto replay = UserMatchLogManager::ReadReplay(*reply)) {
      cache.Save(replay);
      (void)replay->match_log();
    }
    UserMatchLogManager::ApplySyncData(*reply);
    for (const auto& entry : cache.log_list()) ReadEntry(*entry);
    if (auto best = UserMatchLogManager::ReadBestMatch(*reply)) ReadEntry(*best);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a readable reply made the battle-log service throw: %s\n", e.what());
    std::abort();
  }
  return 0;
}
