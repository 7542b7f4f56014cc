#pragma once
// What the challenge screens take from the game server's replies: the
// "sync_data" every reply may carry, the season's "remain_time", the score
// rows of the score list and the rows and own rank of a ranking page. A part
// that cannot be read is logged and reads as absent; nothing throws.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class MsgPackMessage;
struct Ranker;
struct RewardDataSetForClient;
struct UserChallengeModeScore;

namespace ChallengeReplies {

void ApplySyncData(const MsgPackMessage& reply, std::string_view context);
// Milliseconds to the challenge season's change; none when missing or not a number.
std::optional<int64_t> RemainTime(const MsgPackMessage& reply, std::string_view context);
// The score rows the reply's sync data carries, only read; empty without any.
std::vector<std::shared_ptr<UserChallengeModeScore>> ScoreRows(const MsgPackMessage& reply);

// The reward set of the reply's "common_output" exchange row; none when
// absent or unreadable (logged).
std::shared_ptr<RewardDataSetForClient> ExchangeRewards(const MsgPackMessage& reply);
// The id of the first card row the reply's sync data carries; none without one.
std::optional<int32_t> FirstSyncCard(const MsgPackMessage& reply);

struct RankingPage {
  // None when the reply has no readable "ranking" table.
  std::optional<std::vector<std::shared_ptr<Ranker>>> rows;
  // The player's own rank; -1 when missing or not an integer.
  int32_t rank = -1;
};
RankingPage Ranking(const MsgPackMessage& reply);

}  // namespace ChallengeReplies
