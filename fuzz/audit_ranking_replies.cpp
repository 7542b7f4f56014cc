// Feeds arbitrary replies to the audit's reading of a game server's ranking:
// the input is cut at 0xFF bytes into the ranking, best-match, log-list and
// replay replies (each read as a message; unreadable: no reply). Whatever
// comes, the reading ends with entries of known rankers, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/audit/GameServerSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  std::vector<std::shared_ptr<MsgPackMessage>> replies;
  size_t from = 0;
  for (size_t i = 0; i <= size && replies.size() < 4; ++i) {
    if (i == size || data[i] == 0xFF) {
      std::shared_ptr<MsgPackMessage> reply;
      try {
        reply = MsgPackMessage::Read(std::span<const uint8_t>(data + from, i - from));
      } catch (const std::exception&) {
        // unreadable: no reply
      }
      replies.push_back(std::move(reply));
      from = i + 1;
    }
  }
  replies.resize(4);
  const GameServerSource::Exchange post = [&](std::shared_ptr<MsgPackMessage> request) {
    switch (request->getLong(NetConst::Message_ID)) {
      case MessageID::RankingPoint:
        return replies[0];
      case MessageID::ChallengeMode_BestMatch:
        return replies[1];
      case MessageID::MatchLog_Query3_byMatchID:
        return replies[2];
      default:
        return replies[3];
    }
  };
  GameServerSource::Options o;
  o.hero = 1008;
  o.log_folder = std::filesystem::temp_directory_path() / ("fuzz-audit-" + std::to_string(::getpid()));
  o.can_replay = [](const UserMatchLog4&) { return true; };
  for (const AuditEntry& e : GameServerSource::Entries(post, o)) {
    if (e.match_id == 0) __builtin_trap();  // an entry is a best match
  }
  return 0;
}
