// Feeds arbitrary bytes, read as a game-server reply, to the challenge
// screens' reply readers (score rows, a ranking page, the season's remaining
// time, a claimed reward's set and first card). Bad input must read as absent, never a throw or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "ui/screens/modes/challenge/ChallengeReplies.h"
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
  (void)ChallengeReplies::ScoreRows(*reply);
  (void)ChallengeReplies::Ranking(*reply);
  (void)ChallengeReplies::RemainTime(*reply, "fuzz");
  (void)ChallengeReplies::ExchangeRewards(*reply);
  (void)ChallengeReplies::FirstSyncCard(*reply);
  return 0;
}
