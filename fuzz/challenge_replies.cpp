// Feeds arbitrary bytes, read as a game-server reply, to the challenge
// screens' reply readers (score rows, a ranking page, the season's remaining
// time, a claimed reward's set and first card). Bad input must read as absent, never a throw or a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzSetup.h"
#include "net/http/MsgPackMessage.h"
#include "ui/screens/modes/challenge/ChallengeReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_setup::RegisterClientRecords();
  const std::shared_ptr<MsgPackMessage> reply = fuzz_setup::ReadReply(data, size);
  if (reply == nullptr) return 0;
  (void)ChallengeReplies::ScoreRows(*reply);
  (void)ChallengeReplies::Ranking(*reply);
  (void)ChallengeReplies::RemainTime(*reply, "fuzz");
  (void)ChallengeReplies::ExchangeRewards(*reply);
  (void)ChallengeReplies::FirstSyncCard(*reply);
  return 0;
}
