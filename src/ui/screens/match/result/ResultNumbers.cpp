/*
 * Turns one member's entry of the second end answer into plain numbers, and holds the arithmetic
 * and text rules for showing them. Read finds the entry, then collects values through small
 * helpers that fall back to 0, null or an empty list, so one bad field does not cost the others.
 * The remaining functions work only on their arguments and do not depend on Read having run.
 */
#include "ui/screens/match/result/ResultNumbers.h"

#include <exception>
#include <memory>

#include "engine/log/Log.h"
#include "match/log/MatchLog_Summery.h"
#include "foundation/util/Util.h"
#include "net/tcp/TcpMapPacket.h"
#include "refdata/strings/StringManager.h"
#include "userdata/RewardRecords.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/league/LeagueData.h"
#include "userdata/sync/SyncData.h"
#include "userdata/match/MatchEndSecondAckMember.h"

namespace ResultNumbers {

namespace {

constexpr int32_t kMembershipBuff = 1;

// The int under the key of the member's result values; 0 when absent or no int.
int32_t Value(const MatchEndSecondAckMember& m, const char* key) {
  // A missing key, a value of another type and a real 0 look the same to the caller.
  auto it = m.match_result.find(key);
  if (it == m.match_result.end()) return 0;
  const int32_t* i = it->second.Get<int32_t>();
  return i != nullptr ? *i : 0;
}

// Returns null for a negative index, a missing or non-array list, an index past the end, or a
// record that throws while being read. Only the throwing case is logged here; Read logs the null
// result in general.
std::shared_ptr<MatchEndSecondAckMember> Entry(const TcpMapPacket& ack, int32_t index) {
  if (index < 0 || !ack.contains("array_member")) return nullptr;
  try {
    const MsgPackArray* list = ack.value(Util::MakeHashCode("array_member")).AsArray();
    if (list == nullptr || static_cast<size_t>(index) >= list->items.size()) return nullptr;
    return list->items[static_cast<size_t>(index)].AsRecord<MatchEndSecondAckMember>();
  } catch (const std::exception& e) {
    engine::LogError("match end second ack has bad \"array_member\" : {}", e.what());
    return nullptr;
  }
}

// The rank record sent with the result; 0 when absent or of another kind.
int32_t ResultRank(const MatchEndSecondAckMember& m) {
  auto it = m.match_result.find("user_league_rank");
  if (it == m.match_result.end()) return 0;
  try {
    const std::shared_ptr<UserLeagueRank> rank = it->second.AsRecord<UserLeagueRank>();
    return rank != nullptr ? rank->rank : 0;
  } catch (const std::exception& e) {
    engine::LogError("match end second ack has bad \"user_league_rank\" : {}", e.what());
    return 0;
  }
}

// The hero edges this match moved, from the member's sync data; a table
// that does not read is logged and shows no ceremony.
std::vector<std::shared_ptr<UserHonorHeroEdge>> HeroEdges(const MatchEndSecondAckMember& m) {
  if (!m.sync_data) return {};
  try {
    auto rows = m.sync_data->GetDataArray<UserHonorHeroEdge>();
    if (!rows) return {};
    // Null rows are dropped so that users of the list can dereference each element.
    std::erase(*rows, nullptr);
    return std::move(*rows);
  } catch (const std::exception& e) {
    engine::LogError("match end second ack has bad hero edges : {}", e.what());
    return {};
  }
}

}  // namespace

// On failure the defaults are returned with found false. Otherwise the point values are filled
// before the reward is looked at, so a result without a reward set still carries its points, with
// has_reward false.
Member Read(const TcpMapPacket& second_ack, int32_t member_index) {
  Member out;
  const std::shared_ptr<MatchEndSecondAckMember> m = Entry(second_ack, member_index);
  if (m == nullptr) {
    engine::LogError("match end second ack has no member {} : no points or rewards", member_index);
    return out;
  }
  out.found = true;
  out.entry = m;
  out.hero_edges = HeroEdges(*m);
  out.point = Value(*m, "point");
  out.point_delta = Value(*m, "point_delta");
  out.streak = Value(*m, "streak");
  out.streak_bonus = Value(*m, "streak_bonus_cp");
  out.card_pack_point_delta = Value(*m, "card_pack_point_delta");
  out.penalty_guard_cp = Value(*m, "penalty_guard_cp");
  out.mvp_bonus_gold = Value(*m, "mvp_bonus_gold");
  out.result_rank = ResultRank(*m);
  // This shared pointer must stay in scope: set below is a raw pointer into the record it holds.
  const std::shared_ptr<ExchangeResult> exchange = m->ExchangeResultRecord();
  const RewardDataSetForClient* set = exchange != nullptr ? exchange->reward_data_set.get() : nullptr;
  if (set == nullptr) return out;
  out.has_reward = true;
  out.gold = static_cast<int32_t>(set->reward_gold);
  out.ruby = static_cast<int32_t>(set->reward_cash);
  // Only the first slot is considered; if that one is null, later slots are not searched.
  out.has_reward_slot = !set->array_match_reward_slot.empty() && set->array_match_reward_slot.front() != nullptr;
  if (out.has_reward_slot) out.reward_slot = set->array_match_reward_slot.front();
  // The first row with the membership id wins; further rows with the same id are not added up.
  for (const auto& buff : set->array_bonus_by_buff) {
    if (buff != nullptr && buff->buff_id == kMembershipBuff) {
      out.vip_bonus = buff->bonus_amount;
      break;
    }
  }
  return out;
}

// A gain of 30 with a streak bonus of 5 gives "+ 25". A loss ignores the streak, and to_string
// supplies its minus sign: -12 gives "-12".
std::string PointChangeText(int32_t change, int32_t streak_bonus) {
  if (change > 0) return "+ " + std::to_string(change - streak_bonus);
  if (change < 0) return std::to_string(change);
  return "";
}

// Undoes the gain, allowing for one filled pack. Current 30 and gain 10 start at 20. Current 5,
// gain 10, pack size 100 and earlier 95 give -5, so one pack is added back: 95. With earlier 0, a
// result of zero or below starts at 0. The last return is reached only when the subtraction gives
// exactly 0 and earlier is not 0.
int32_t CardPackStart(int32_t current, int32_t gain, int32_t pack_size, int32_t earlier) {
  const int32_t before = current - gain;
  if (before > 0) return before;
  if (before < 0 && earlier != 0) return current + pack_size - gain;
  if (earlier == 0) return 0;
  return current;
}

// Gold comes in with the bonuses included. 100 with a membership bonus of 20 and a best-player
// bonus of 10 leaves 70, a total bonus of 30, and both named with " / " between; the separator
// appears only if the membership part was written.
Gold SplitGold(int32_t gold, int32_t vip_bonus, int32_t mvp_bonus_gold) {
  Gold g;
  g.gold = gold;
  g.total_bonus = vip_bonus + mvp_bonus_gold;
  if (vip_bonus >= 1) {
    g.bonus_info = StringManager::FindUIString("SHOP_MONTH_VIP1_SHORT") + " +" + std::to_string(vip_bonus);
    g.gold -= vip_bonus;
    g.bonus_root = true;
  }
  if (mvp_bonus_gold >= 1) {
    g.bonus_info += (vip_bonus >= 1 ? " / " : "") + StringManager::FindUIString("TEAM_MOD_BEST_PLAYER") + " +" +
                    std::to_string(mvp_bonus_gold);
    g.gold -= mvp_bonus_gold;
    g.bonus_root = true;
  }
  // Needs some gold left after the split: 30 gold made up wholly of a bonus of 30 leaves 0, so the
  // line stays off although bonus_root is true.
  g.bonus_line = g.total_bonus >= 1 && g.gold >= 1;
  return g;
}

Comparison CompareSummaries(const MatchLog_Summery& mine, const MatchLog_Summery& theirs) {
  const auto mana = [](const MatchLog_Summery& s) { return static_cast<int32_t>(s.mana_gain) - s.mana_gain_unit_return(); };
  Comparison c;
  // The row order is fixed, and frames below uses the same indexes, with {0, 0} holding the place
  // of the three rows that have no frames. Dividing by 10 drops the remainder, so 1234 frames show
  // as 123 and 7 frames as 0; the raw frames keep that difference visible.
  c.values = {{mana(mine), mana(theirs)},
              {mine.use_spell_seer_count, theirs.use_spell_seer_count},
              {mine.return_command_count, theirs.return_command_count},
              {mine.tier2_upgrade_frame / 10, theirs.tier2_upgrade_frame / 10},
              {mine.tier3_upgrade_frame / 10, theirs.tier3_upgrade_frame / 10}};
  c.frames = {{0, 0}, {0, 0}, {0, 0}, {mine.tier2_upgrade_frame, theirs.tier2_upgrade_frame},
              {mine.tier3_upgrade_frame, theirs.tier3_upgrade_frame}};
  return c;
}

std::string N0(int64_t value) {
  // The sign is taken off first so it is not counted as a digit; otherwise -123 would become
  // "-,123".
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  // Works from the right, so an inserted comma does not shift the positions still to come: 1234567
  // becomes "1234,567", then "1,234,567". Stopping at i > 0 keeps a comma from landing in front of
  // a three-digit number.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return negative ? "-" + digits : digits;
}

}  // namespace ResultNumbers
