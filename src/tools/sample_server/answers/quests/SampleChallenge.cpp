/*
 * Plays the server's side of the challenge mode with fixed offers, scores and rankers, and keeps
 * one run in memory. mode_status_ leads the run: 0 lets a run begin, 1 takes one pick per slot in
 * order, and 2 is set after the last pick. Begin and Selection change that state and reply with
 * tables built from it by Sync, which AddToLogin uses as well. Ranker ids, their best matches and
 * their decks are worked out from the user id, so the ranking, best match and replay calls agree
 * with each other. SetAuditLog supplies the replay bytes and revision that the match log answers
 * use.
 */
#include "tools/sample_server/answers/quests/SampleChallenge.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "net/constants/NetConst.h"
#include "net/Base64.h"
#include "net/ClientCodeVersion.h"
#include "net/http/MessageID.h"
#include "social/replays/ChallengeBestMatchManager.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"

namespace {

using json = nlohmann::ordered_json;

constexpr int32_t kChallengeRanking = 20;
constexpr int32_t kSeasonYear = 2026;
constexpr int32_t kSeasonSeq = 1;
// Both the play time shown in the mode table and the highest mark that can be claimed.
constexpr int32_t kAccPlayTime = 754;
const char* kCountries[] = {"KR", "US", "DE", "BR", "JP"};

}  // namespace

SampleChallenge::SampleChallenge() = default;

// A slot out of range is clamped to the first or last one, so the index is valid for any argument.
// The lists are static, so the returned reference stays good after the call.
const std::vector<int32_t>& SampleChallenge::Offers(int slot) {
  static const std::vector<int32_t> offers[kSlots] = {
      {kSeasonHero}, {100, 101, 102}, {104, 211, 31}, {301, 311, 106}, {1, 3, kOtherHero}, {400, 116, 215}, {5, 102, 104}};
  return offers[std::clamp(slot, 0, kSlots - 1)];
}

// Puts up to five ids into one number, 11 bits each, the first in the lowest bits; further ids are
// dropped. {100, 101, 102} gives 100 + 101 * 2048 + 102 * 4194304 = 428025956. An id above 2047
// would lose its upper bits to the mask.
int64_t SampleChallenge::Packed(const std::vector<int32_t>& ids) {
  int64_t packed = 0;
  for (size_t i = 0; i < ids.size() && i < 5; ++i) packed |= static_cast<int64_t>(ids[i] & 0x7FF) << (11 * i);
  return packed;
}

json SampleChallenge::ModeTable() const {
  return {{"c", {"mode_status", "slot_progress", "cur_season_year", "cur_season_seq", "season_free_ticket",
                 "cur_season_acc_play_time"}},
          {"r", {{mode_status_, slot_progress_, kSeasonYear, kSeasonSeq, free_ticket_, kAccPlayTime}}}};
}

// A negative only_slot gives all the slots, any other value just that one. A pick of 0 means
// nothing is chosen there yet.
json SampleChallenge::SlotTable(int only_slot) const {
  json rows = json::array();
  for (int s = 0; s < kSlots; ++s) {
    if (only_slot >= 0 && s != only_slot) continue;
    rows.push_back({s, picks_[static_cast<size_t>(s)], Packed(Offers(s))});
  }
  return {{"c", {"slot_id", "selected_actor_id", "given_actors_id"}}, {"r", rows}};
}

// Each path level is an object whose "" key holds that level's own table, with deeper paths beside
// it.
json SampleChallenge::Sync(int only_slot) const {
  return {{"/user", {{"/challengemode", {{"", ModeTable()}, {"/slot", {{"", SlotTable(only_slot)}}}}}}}};
}

void SampleChallenge::AddToLogin(json& login) const {
  json& user = login["sync_data"]["/user"];
  // Takes over the one branch, so whatever else the login already has under "/user" stays.
  user["/challengemode"] = Sync(-1)["/user"]["/challengemode"];
  for (auto& row : user["/league"][""]["r"]) {
    const auto& c = user["/league"][""]["c"];
    // If the column is missing, find gives the end and the index equals the number of columns,
    // which the size test below then skips. Otherwise the value is raised to kBestLeague and a
    // higher one is kept.
    const size_t best = static_cast<size_t>(std::find(c.begin(), c.end(), "total_season_max_league_ref_id") - c.begin());
    if (best < row.size()) row[best] = std::max(row[best].get<int>(), kBestLeague);
  }
}

// User ids run from 9000 in rank order, which BestMatchOf relies on. Points grow with the rank
// number: 600, 613, 626 for the season hero and 700, 711, 722 for any other.
json SampleChallenge::Rankers(int32_t hero) {
  json rows = json::array();
  for (int32_t i = 0; i < kRankers; ++i) {
    const int32_t point = hero == kSeasonHero ? 600 + 13 * i : 700 + 11 * i;
    rows.push_back({10, i + 1, 0, 9000 + i, 0, 5, "Challenger " + std::to_string(i + 1), point, "", kCountries[i % 5], 1});
  }
  return rows;
}

// Turns a ranker's id back into its index and that into a match id; 0 means there is none. User
// 9000 has the first match, and 9003 shares the match of 9002.
int64_t SampleChallenge::BestMatchOf(int32_t user_id) {
  const int32_t i = user_id - 9000;
  if (i < 0 || i > kOldAuditMatch - kFirstAuditMatch) return 0;
  return kFirstAuditMatch + (i == 3 ? 2 : i);
}

// Takes one offer from each slot, chosen by user id plus slot, so a user gets the same deck each
// time. For user 9001 and slot 1, 9002 % 3 is 2, which picks 102 from {100, 101, 102}.
std::vector<int32_t> SampleChallenge::DeckOf(int32_t user_id) {
  std::vector<int32_t> deck;
  for (int s = 0; s < kSlots; ++s) {
    const std::vector<int32_t>& offers = Offers(s);
    deck.push_back(offers[static_cast<size_t>(std::abs(user_id) + s) % offers.size()]);
  }
  return deck;
}

// Call it before the log and replay queries are answered, as they read both values as they stand.
void SampleChallenge::SetAuditLog(int32_t replay_revision, std::vector<uint8_t> bytes) {
  audit_revision_ = replay_revision;
  audit_log_ = std::move(bytes);
}

// A ranker's best match: its log row and its replay.
std::shared_ptr<MsgPackMessage> SampleChallenge::AuditLogAnswer(int32_t message_id, const MsgPackMessage& request) const {
  const int64_t match = request.getLong("match_id");
  // Other match ids give no reply here rather than a refusal.
  if (match < kFirstAuditMatch || match > kOldAuditMatch) return nullptr;
  const auto user = static_cast<int32_t>(request.getLong("user_id"));
  auto reply = std::make_shared<MsgPackMessage>();
  reply->put("result", MsgPackValue(1));
  json table;
  if (message_id == MessageID::MatchLog_Query3_byMatchID) {
    table["c"] = {"match_id", "user_id", "match_type", "elapsed_sec", "client_code_version", "refdata_revision"};
    // The old match reports a revision one below the current one: 11 when the set revision is 12.
    const int32_t revision = match == kOldAuditMatch ? audit_revision_ - 1 : audit_revision_;
    table["r"] = json::array({json::array({std::to_string(match), user, 1, 116, ClientCodeVersion::kCurrent, revision})});
    // The table travels as JSON text inside the message, not as a nested structure.
    reply->put("log_list", MsgPackValue(table.dump()));
    return reply;
  }
  // One match id gets three fixed bytes in place of the stored log. Either way the bytes are
  // encoded as Base64, since the table is JSON text and cannot hold raw bytes.
  const std::vector<uint8_t> bytes =
      match == kUnreadableAuditReplay ? std::vector<uint8_t>{0x93, 0x01, 0x02} : audit_log_;
  table["c"] = {"user_id", "match_id", "replay_data"};
  table["r"] = json::array({json::array({user, std::to_string(match), EncodeBase64(bytes)})});
  reply->put("replay_data", MsgPackValue(table.dump()));
  return reply;
}

// A reached play-time mark claimed once: the claim's row and the reward
// set of the sample table's first mark of this season (gold 200).
std::shared_ptr<MsgPackMessage> SampleChallenge::PlayTimeRewardAnswer(const MsgPackMessage& request) {
  const auto played = static_cast<int32_t>(request.getLong("season_acc_play_time"));
  // 1 to 754 pass and 755 is refused. The list of claims then stops the same value from being paid
  // twice.
  if (played <= 0 || played > kAccPlayTime) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, "not reached");
  if (std::find(claimed_play_times_.begin(), claimed_play_times_.end(), played) != claimed_play_times_.end()) {
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, "already claimed");
  }
  claimed_play_times_.push_back(played);
  json rows = json::array();
  // Sends all the claims so far, numbered from 0 in the order they were made.
  for (size_t i = 0; i < claimed_play_times_.size(); ++i) rows.push_back({static_cast<int32_t>(i), claimed_play_times_[i]});
  const json claimed = {{"c", {"slot_id", "season_acc_play_time"}}, {"r", rows}};
  const json rewards = {{"c", {"reward_gold"}}, {"r", {{kPlayTimeRewardGold}}}};
  json reply = {{"sync_data", {{"/user", {{"/challengemode", {{"/acc", {{"/time", {{"/reward", {{"", claimed}}}}}}}}}}}}}};
  // The reward table is itself the single cell of the outer table's one row.
  reply["common_output"] = {{"c", {"reward_data_set"}}, {"r", {{rewards}}}};
  return ReplyJson::Pack(reply);
}

std::shared_ptr<MsgPackMessage> SampleChallenge::Answer(int32_t message_id, const MsgPackMessage& request) {
  switch (message_id) {
    case MessageID::ChallengeMode_Begin:
      if (mode_status_ != 0) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, "a run is on");
      // The ticket count stops at 0, and a run begins without one as well.
      if (free_ticket_ > 0) --free_ticket_;
      mode_status_ = 1;
      slot_progress_ = 0;
      picks_.fill(0);
      return ReplyJson::Pack({{"sync_data", Sync(-1)}});
    case MessageID::ChallengeMode_Selection: {
      const auto picked = static_cast<int32_t>(request.getLong("ref_id"));
      const std::vector<int32_t>& offers = Offers(slot_progress_);
      // The pick must be among the offers of the slot now due, so slots cannot be skipped or
      // filled again.
      if (mode_status_ != 1 || std::find(offers.begin(), offers.end(), picked) == offers.end()) {
        return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "not offered");
      }
      // Kept before the counter moves on, because the reply shows the slot just filled, not the
      // next one.
      const int slot = slot_progress_;
      picks_[static_cast<size_t>(slot)] = picked;
      ++slot_progress_;
      if (slot_progress_ >= kSlots) {
        // After the last pick the progress stays on the last slot instead of pointing past it, and
        // status 2 makes any further selection fail the check above.
        slot_progress_ = kSlots - 1;
        mode_status_ = 2;
      }
      return ReplyJson::Pack({{"sync_data", Sync(slot)}});
    }
    case MessageID::ChallengeMode_ScoreList: {
      const json scores = {{"c", {"hero_ref_id", "cur_season_highest_score", "all_season_play_cnt", "all_season_highest_score"}},
                           {"r", {{kOtherHero, 900, 4, 880}, {kSeasonHero, kBestTime, 12, 700}}}};
      return ReplyJson::Pack({{"sync_data", {{"/user", {{"/challengemode", {{"/score", {{"", scores}}}}}}}}}});
    }
    case MessageID::RankingPoint: {
      // Rankings of another type get no reply here.
      if (request.getLong("type") != kChallengeRanking) return nullptr;
      const json all = Rankers(static_cast<int32_t>(request.getLong("ref_id")));
      const auto start = static_cast<int32_t>(request.getLong("start"));
      const auto stop = static_cast<int32_t>(request.getLong("stop"));
      json rows = json::array();
      // stop is included, so 0 to 9 asks for ten rows. A negative start counts as 0, and a range
      // past the end gives an empty table.
      for (int32_t i = std::max(start, 0); i <= stop && i < static_cast<int32_t>(all.size()); ++i) rows.push_back(all[i]);
      const json table = {{"c", {"league_id", "rank", "prev_season_rank", "user_id", "user_grade", "castle_level", "name",
                                 "point", "guild_name", "cc", "player_icon"}},
                          {"r", rows}};
      return ReplyJson::Pack({{"ranking", table}, {"rank", kOwnRank}});
    }
    case MessageID::ChallengeMode_GetSeasonAccPlayTimeReward:
      return PlayTimeRewardAnswer(request);
    case MessageID::MatchLog_Query3_byMatchID:
    case MessageID::MatchLog_QueryReplay:
      return AuditLogAnswer(message_id, request);
    case MessageID::ChallengeMode_BestMatch: {
      // Best matches exist for the season hero alone; any other hero takes the 0 that is refused
      // below.
      const int64_t best = request.getLong("ref_id") == kSeasonHero
                               ? BestMatchOf(static_cast<int32_t>(request.getLong("user_id")))
                               : 0;
      if (best == 0) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "no best match");
      ChallengeBestMatchManager::RegisterTypes();
      auto record = std::make_shared<ChallengeModeBestMatch>();
      record->array_unlock_card_ref_id = DeckOf(static_cast<int32_t>(request.getLong("user_id")));
      record->best_match_id = best;
      record->client_code_version = ClientCodeVersion::kCurrent;
      auto reply = std::make_shared<MsgPackMessage>();
      reply->put("result", MsgPackValue(1));
      reply->put("best_match", MsgPackValue::Record(record));
      return reply;
    }
    default:
      return nullptr;
  }
}
