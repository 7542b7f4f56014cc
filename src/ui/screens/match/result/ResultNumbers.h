#pragma once
// What the result's second phase reads out of the second end answer for
// the local player, and the rules that turn it into the screen's lines:
// the point change, the gold split from its bonuses and the card-pack
// gauge's starting points. Absent or mistyped values read 0.

#include <cstdint>
#include <memory>
#include <string>

#include <utility>
#include <vector>

class MatchEndSecondAckMember;
class MatchLog_Summery;
class TcpMapPacket;
struct UserHonorHeroEdge;
struct UserMatchRewardSlot;

namespace ResultNumbers {

struct Member {
  // False when the answer has no readable entry at the member's index.
  bool found = false;
  int32_t point = 0;
  int32_t point_delta = 0;
  int32_t streak = 0;
  int32_t streak_bonus = 0;
  int32_t card_pack_point_delta = 0;
  int32_t penalty_guard_cp = 0;
  int32_t mvp_bonus_gold = 0;
  // The rank record sent with the result ("user_league_rank"); 0 for none.
  int32_t result_rank = 0;
  // The reward set: gold, rubies, the first won slot and the membership bonus.
  bool has_reward = false;
  int32_t gold = 0;
  int32_t ruby = 0;
  bool has_reward_slot = false;
  std::shared_ptr<UserMatchRewardSlot> reward_slot;
  int32_t vip_bonus = 0;
  // The hero-edge rows of the member's sync data (none when it has no such
  // table or the table does not read), and the entry itself.
  std::vector<std::shared_ptr<UserHonorHeroEdge>> hero_edges;
  std::shared_ptr<const MatchEndSecondAckMember> entry;
};
Member Read(const TcpMapPacket& second_ack, int32_t member_index);

// "+ N" for a gain (without the streak's share), the loss as a number, "" for none.
std::string PointChangeText(int32_t change, int32_t streak_bonus);

// The card-pack points before this match's gain (`earlier`: the points
// held before the last coin update).
int32_t CardPackStart(int32_t current, int32_t gain, int32_t pack_size, int32_t earlier);

struct Gold {
  int32_t gold = 0;         // gold without the bonuses
  int32_t total_bonus = 0;  // membership + best player
  std::string bonus_info;   // the bonuses named, " / " between
  bool bonus_root = false;  // a bonus was split off
  bool bonus_line = false;  // "+total" shows beside the gold
};
Gold SplitGold(int32_t gold, int32_t vip_bonus, int32_t mvp_bonus_gold);

// The comparison rows' values of both sides (player, opponent): mana gained
// without returned units, seer spells, return commands, tier-2 and tier-3
// seconds; `frames` gets the tier rows' raw frames (a side within -9..9
// never reached the tier).
struct Comparison {
  std::vector<std::pair<int32_t, int32_t>> values;
  std::vector<std::pair<int32_t, int32_t>> frames;
};
Comparison CompareSummaries(const MatchLog_Summery& mine, const MatchLog_Summery& theirs);

// Thousands separators: 12000 -> "12,000".
std::string N0(int64_t value);

}  // namespace ResultNumbers
