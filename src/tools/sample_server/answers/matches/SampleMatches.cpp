/*
 * Turns a player's end-of-match report into a battle log entry, held in memory and queued for the
 * store. Report checks the request, writes the entry, adds it to the pending list and passes it to
 * Keep. Each user has a log ordered by time, while replays are shared by match id and live as long
 * as some log names them. TakePending hands the queued matches over, Forget takes such matches out
 * of the logs again, and Restore replaces the whole state with stored matches.
 */
#include "tools/sample_server/answers/matches/SampleMatches.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundation/msgpack/MsgPackReader.h"
#include "match/log/MatchLog.h"
#include "net/ClientCodeVersion.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/answers/player/SamplePlayer.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "userdata/sync/BinaryData.h"

namespace {

using json = nlohmann::ordered_json;
using Error = NetConst::ErrorCode;

// The battle log's result codes.
constexpr int32_t kWin = 1;
// Not the coding of SampleMatchResults::Played, where a loss is 0.
constexpr int32_t kLoss = 2;
constexpr size_t kMembers = 6;

// One member's description, from its record in the log.
json Member(const MatchLog_Player& member, const SampleMatches::Reporter& reporter) {
  // A log record may lack its user data or deck; defaults then fill the row, and the hero is 0.
  const BattleUserData user = member.user_data.value_or(BattleUserData{});
  json deck = json::array();
  for (const BattleCardItem& card : member.deck_list.value_or(std::vector<BattleCardItem>{})) {
    deck.push_back({{"ref_id", card.ref_id}, {"level", card.level}});
  }
  // The icon and guild name come from the reporter, so they are known for its own row only; other
  // members get icon 1 and no guild.
  const bool mine = member.client_id == reporter.user_id;
  return {{"user_id", member.client_id},
          {"user_name", user.name},
          {"team_type", user.team_type},
          {"role_type", user.role_type},
          {"castle_level", user.castle_level},
          {"point", user.point},
          {"rank", user.rank},
          {"hero", deck.empty() ? json(0) : deck.at(0).at("ref_id")},
          {"hero_random", user.random_hero},
          {"player_icon", mine ? reporter.player_icon : 1},
          {"guild_name", mine ? reporter.guild_name : std::string()},
          {"card_deck", deck},
          {"tier", 1}};
}

}  // namespace

// The store's name for a user: user 42 is "player-42". Forget and Restore match accounts by this
// same form.
std::string SampleMatches::StoreAccount(int64_t user_id) {
  return user_id == SamplePlayer::kSeedUserId ? "sample" : "player-" + std::to_string(user_id);
}

std::shared_ptr<MsgPackMessage> SampleMatches::Report(const MsgPackMessage& request, const Reporter& reporter,
                                                      int64_t now_ms) {
  const MsgPackValue* value = request.get("match_log");
  const std::shared_ptr<BinaryData> bytes = value != nullptr ? value->AsRecord<BinaryData>() : nullptr;
  if (bytes == nullptr || bytes->data.empty()) return ReplyJson::Refusal(Error::INVALID_PARAM, "no match log");
  std::unique_ptr<MatchLog> log;
  try {
    MsgPackReader reader(bytes->data);
    log = MatchLog::Create(reader);
  } catch (const std::exception& e) {
    return ReplyJson::Refusal(Error::INVALID_PARAM, std::string("the match log does not read: ") + e.what());
  }
  const int64_t match_id = request.getLong("match_id");
  // The id is sent beside the log and also stands inside it; both must agree, or an entry would be
  // filed under another match.
  if (match_id <= 0 || log->match_id != match_id) {
    return ReplyJson::Refusal(Error::INVALID_MATCH_ID, "the log is not of the match named");
  }
  const auto me = std::find_if(log->members.begin(), log->members.end(),
                               [&](const MatchLog_Player& m) { return m.client_id == reporter.user_id; });
  if (me == log->members.end()) return ReplyJson::Refusal(Error::NOT_ROOM_MEMBER, "the player was not in the match");
  if (Entry(reporter.user_id, match_id)) return ReplyJson::Refusal(Error::ALREADY_COMPLETED, "the match is reported");
  const MsgPackValue* win = request.get("win");
  // A "win" that is missing or not a boolean counts as not won.
  const bool won = win != nullptr && win->Get<bool>() != nullptr && *win->Get<bool>();
  json entry = {{"match_id", std::to_string(match_id)},
                {"event_time", now_ms},
                {"user_id", reporter.user_id},
                {"match_type", log->match_type},
                {"map_id", log->training_field},
                {"result", won ? kWin : kLoss},
                {"elapsed_sec", static_cast<int32_t>(log->elapsed_seconds())},
                {"elapsed_frame", log->elapsed_frame},
                {"client_code_version", ClientCodeVersion::kCurrent},
                {"refdata_revision", log->ref_data_revision},
                {"member_id", me->user_data ? me->user_data->member_id : 0}};
  // Every entry has the same six member fields: a match of two fills member_0 and member_1 and
  // leaves the other four as empty strings.
  for (size_t i = 0; i < kMembers; ++i) {
    entry["member_" + std::to_string(i)] = i < log->members.size() ? Member(log->members[i], reporter).dump() : "";
  }
  // A match another member reported has its log already.
  std::vector<uint8_t> replay = replays_.count(match_id) > 0 ? std::vector<uint8_t>{} : bytes->data;
  pending_.push_back({StoreAccount(reporter.user_id), match_id, now_ms, entry.dump(), replay});
  // This has to follow the replay check above: Keep adds the match to replays_, and the check
  // would then find it and queue an empty replay for the first reporter too.
  Keep(reporter.user_id, match_id, entry, bytes->data);
  return ReplyJson::Pack({{"sync_data", json::object()}});
}

void SampleMatches::Keep(int64_t user_id, int64_t match_id, json entry, std::vector<uint8_t> replay) {
  auto& log = logs_[user_id];
  // Read before the entry is moved from. Time leads the key, so the log's first element is its
  // oldest match, and the id parts two matches of the same millisecond.
  const int64_t at = entry.at("event_time").get<int64_t>();
  log[{at, match_id}] = std::move(entry);
  if (!replay.empty()) replays_[match_id] = std::move(replay);
  while (log.size() > static_cast<size_t>(SampleStore::kKeptMatches)) log.erase(log.begin());
  DropUnnamedReplays();
}

// With match 7 in the logs of two players, its replay outlives the first log's trimming and goes
// when the second drops it as well.
void SampleMatches::DropUnnamedReplays() {
  for (auto it = replays_.begin(); it != replays_.end();) {
    bool named = false;
    for (const auto& [user, log] : logs_) {
      for (const auto& [key, entry] : log) named = named || key.second == it->first;
    }
    it = named ? std::next(it) : replays_.erase(it);
  }
}

std::vector<json> SampleMatches::Entries(int64_t user_id) const {
  std::vector<json> out;
  if (auto log = logs_.find(user_id); log != logs_.end()) {
    for (auto it = log->second.rbegin(); it != log->second.rend(); ++it) out.push_back(it->second);
  }
  return out;
}

std::optional<json> SampleMatches::Entry(int64_t user_id, int64_t match_id) const {
  if (auto log = logs_.find(user_id); log != logs_.end()) {
    for (const auto& [key, entry] : log->second) {
      // The key starts with the time, which the caller does not have, so the id is searched for
      // entry by entry.
      if (key.second == match_id) return entry;
    }
  }
  return std::nullopt;
}

// The pointer is into replays_: it holds only until that replay is dropped or Restore swaps the
// map. Null when no replay is held.
const std::vector<uint8_t>* SampleMatches::Replay(int64_t match_id) const {
  auto it = replays_.find(match_id);
  return it != replays_.end() ? &it->second : nullptr;
}

// Leaves the list empty, so each queued match is handed out once.
std::vector<SampleStore::Match> SampleMatches::TakePending() { return std::exchange(pending_, {}); }

void SampleMatches::Forget(const std::vector<SampleStore::Match>& pending) {
  for (const SampleStore::Match& match : pending) {
    for (auto& [user, log] : logs_) {
      if (StoreAccount(user) != match.account) continue;
      // Report gives the entry and the pending match the same time, so this rebuilds the key Keep
      // used. Once erased, the match can be reported again.
      log.erase({match.event_time_ms, match.match_id});
    }
  }
  DropUnnamedReplays();
}

// Both maps are built aside and moved in at the end, so a malformed row throws with the held state
// unchanged.
void SampleMatches::Restore(const std::vector<SampleStore::Match>& stored) {
  decltype(logs_) logs;
  decltype(replays_) replays;
  for (const SampleStore::Match& match : stored) {
    // With exceptions off, unreadable text gives a discarded value, which fails the object check
    // below and is reported with its match id.
    const json entry = json::parse(match.entry, nullptr, false);
    if (!entry.is_object() || !entry.contains("user_id") || !entry["user_id"].is_number_integer() ||
        !entry.contains("event_time") || !entry["event_time"].is_number_integer()) {
      throw std::runtime_error("sample server: the stored entry of match " + std::to_string(match.match_id) +
                               " is malformed");
    }
    const int64_t user = entry["user_id"].get<int64_t>();
    if (StoreAccount(user) != match.account) {
      throw std::runtime_error("sample server: the stored match " + std::to_string(match.match_id) +
                               " is not of its account " + match.account);
    }
    logs[user][{match.event_time_ms, match.match_id}] = entry;
    // A later reporter's row is stored without a replay; skipping it keeps the bytes the first
    // reporter's row brought, in whichever order the rows come.
    if (!match.replay.empty()) replays[match.match_id] = match.replay;
  }
  logs_ = std::move(logs);
  replays_ = std::move(replays);
  pending_.clear();
}
