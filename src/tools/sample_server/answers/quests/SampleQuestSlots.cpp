// The quest slots: starting, progress reports, renewals, and the daily
// battle quests the client judges.
#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/answers/player/SampleRewards.h"
#include "tools/sample_server/answers/quests/SampleQuests.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::FindRow;
using SampleTables::OneRow;
using SampleTables::NowMs;
using SampleTables::Whole;
using Error = NetConst::ErrorCode;

// A slot in state 0 is idle; the slot checks treat every other value as a running quest.
constexpr int64_t kRunning = 1;
// The daily battle quests' states.
constexpr int64_t kBattleRunning = 1;
constexpr int64_t kBattleAccomplished = 2;
constexpr int64_t kBattleFinished = 3;
constexpr int64_t kBattleReady = 20;
// How a renewal is paid.
constexpr int64_t kPayFree = 0;
constexpr int64_t kPayVideo = 1;
// A spent free renewal comes back a day later.
constexpr int64_t kDayMs = 24LL * 3600 * 1000;
constexpr int64_t kFreeRenewRefillMs = kDayMs;
// The video record's kind of quest renewals.
constexpr int32_t kVideoQuestRenew = 4;

// Gives null when the key is absent; callers treat null as a missing list.
const MsgPackArray* List(const MsgPackMessage& request, const char* key) {
  const MsgPackValue* value = request.get(key);
  return value != nullptr ? value->AsArray() : nullptr;
}

// 32-bit and 64-bit integers both widen to int64; anything else gives nullopt, which the callers
// refuse.
std::optional<int64_t> Number(const MsgPackValue& value) {
  if (const auto* i = value.Get<int32_t>()) return *i;
  if (const auto* l = value.Get<int64_t>()) return *l;
  return std::nullopt;
}

json QuestSync(const json& table, const json& rows) {
  json reply;
  reply["sync_data"]["/user"]["/quest"][""] = {{"c", table.at("c")}, {"r", rows}};
  return reply;
}

}  // namespace

// Works on a copy, so a refill that has come due shows in the result without touching the state;
// RenewQuest stores it when a free renewal is spent. With count 0 and the due time 5000 ms ahead
// the tick reads 5000; once that time has passed, the count reads 1 and the tick 0. A due of 0
// means none is recorded, and the count stays as stored.
json SampleQuests::RenewTable(int64_t now_ms) const {
  json table = state_.at("/quest").at("/renew").at("");
  json& row = table.at("r").at(0);
  const int64_t due = state_.contains(kRenewDue) ? state_.at(kRenewDue).get<int64_t>() : 0;
  const size_t count = Col(table, "free_count");
  const size_t tick = Col(table, "free_count_refill_remain_tick");
  if (Whole(row.at(count)) == 0 && due > 0 && due <= now_ms) row.at(count) = 1;
  row.at(tick) = Whole(row.at(count)) == 0 ? std::max<int64_t>(due - now_ms, 0) : 0;
  return table;
}

// Needs the video record in the state, since at() throws without it; callers check for it or write
// it first. Stored views count only on the day they were made, a day being now_ms divided by
// kDayMs: 3 views stored for day 100 read as 0 on day 101. The wait until the next video does not
// reset with the day.
json SampleQuests::VideoTable(int64_t now_ms) const {
  const json& video = state_.at(kRenewVideo);
  const int64_t views = video.at("day").get<int64_t>() == now_ms / kDayMs ? video.at("views").get<int64_t>() : 0;
  return {{"c", {"ad_reward_type", "ad_reward_type_tick", "param1"}},
          {"r", {{kVideoQuestRenew, std::max<int64_t>(video.at("next_ms").get<int64_t>() - now_ms, 0), views}}}};
}

// Returns the slot's row inside the state, or null with refusal filled. The pointer holds only
// until a key is added to the state, as ordered_json keeps object entries in a vector. The row's
// own state is not checked here: StartQuest does that itself, and RenewQuest accepts a running
// slot.
json* SampleQuests::SlotFor(int64_t slot_id, int64_t ref_id, std::shared_ptr<MsgPackMessage>& refusal) {
  json& table = state_.at("/quest").at("");
  json* row = FindRow(table, {{"slot_id", slot_id}});
  if (row == nullptr) {
    refusal = ReplyJson::Refusal(Error::INVALID_PARAM, fmt::format("no quest slot {}", slot_id));
    return nullptr;
  }
  if (!goals_.contains(ref_id)) {
    refusal = ReplyJson::Refusal(Error::INVALID_REFERENCES, fmt::format("no quest {}", ref_id));
    return nullptr;
  }
  for (const json& other : table.at("r")) {
    // Idle rows keep their last ref_id, so they must be skipped, or a completed quest could not be
    // started in another slot. The chosen row is skipped too, which lets a slot take the same
    // quest again.
    if (&other == row || Whole(other.at(Col(table, "state"))) == 0) continue;
    if (Whole(other.at(Col(table, "ref_id"))) == ref_id) {
      refusal = ReplyJson::Refusal(Error::INVALID_CONDITION, fmt::format("quest {} runs in another slot", ref_id));
      return nullptr;
    }
  }
  return row;
}

// The row must belong to the state's quest table, whose column order is used here. The three
// reward columns go to 0 so that CompleteQuest pays what the quest's reference row names, not a
// reward left by the slot's previous quest.
void SampleQuests::PutQuest(json& row, int64_t ref_id, int64_t seq) {
  const json& table = state_.at("/quest").at("");
  row.at(Col(table, "ref_id")) = ref_id;
  row.at(Col(table, "state")) = kRunning;
  row.at(Col(table, "progress")) = 0;
  row.at(Col(table, "renew_seq")) = seq;
  for (const char* reward : {"reward_type", "reward_ref_id", "reward_amount"}) row.at(Col(table, reward)) = 0;
}

// While switched off it answers with an empty sync, not a refusal. An idle slot with renew_count 0
// and renew_remain_tick 60000 is refused; with renew_count 1 the same wait is ignored.
std::shared_ptr<MsgPackMessage> SampleQuests::StartQuest(const MsgPackMessage& request) {
  if (!on_) return ReplyJson::Pack(json{{"sync_data", json::object()}});
  std::shared_ptr<MsgPackMessage> refusal;
  json* row = SlotFor(request.getLong("slot_id"), request.getLong("ref_id"), refusal);
  if (row == nullptr) return refusal;
  const json& table = state_.at("/quest").at("");
  if (Whole(row->at(Col(table, "state"))) != 0) return ReplyJson::Refusal(Error::INVALID_CONDITION, "the slot's quest runs");
  // An idle slot waits out its renewal time unless it has renewals left.
  if (Whole(row->at(Col(table, "renew_count"))) == 0 && Whole(row->at(Col(table, "renew_remain_tick"))) > 0) {
    return ReplyJson::Refusal(Error::NOT_YET, "the slot is not renewed yet");
  }
  PutQuest(*row, request.getLong("ref_id"), request.getLong("seq"));
  return ReplyJson::Pack(QuestSync(table, json::array({*row})));
}

// Single and batched reports become one list of pairs and share the checks below. The reported
// value replaces the stored progress and is not added to it: a report of 7 over a stored 5 leaves
// 7. Reaching the goal changes no state here; CompleteQuest makes that comparison.
std::shared_ptr<MsgPackMessage> SampleQuests::ReportProgress(const MsgPackMessage& request, bool many) {
  if (!on_) return ReplyJson::Pack(json{{"sync_data", json::object()}});
  std::vector<std::pair<int64_t, int64_t>> reports;  // (slot, progress)
  if (many) {
    const MsgPackArray* slots = List(request, "slot_list");
    const MsgPackArray* progress = List(request, "progress_list");
    const size_t count = slots != nullptr ? slots->items.size() : 0;
    // A missing list counts as length 0, so two missing lists pass and end in an empty sync, while
    // slots without progress are refused.
    if (count != (progress != nullptr ? progress->items.size() : 0)) {
      return ReplyJson::Refusal(Error::INVALID_PARAM, "the slot and progress lists differ in length");
    }
    for (size_t i = 0; i < count; ++i) {
      const std::optional<int64_t> slot = Number(slots->items[i]);
      const std::optional<int64_t> value = Number(progress->items[i]);
      if (!slot || !value) return ReplyJson::Refusal(Error::INVALID_PARAM, "a slot or progress is not a number");
      reports.emplace_back(*slot, *value);
    }
  } else {
    reports.emplace_back(request.getLong("slot_id"), request.getLong("progress"));
  }
  json& table = state_.at("/quest").at("");
  // Every report is checked before any is kept. A batch's report of a slot
  // gone idle (claimed meanwhile) is passed over: refusing the batch would
  // have the client send it again every second.
  std::vector<std::pair<json*, int64_t>> rows;
  for (const auto& [slot, value] : reports) {
    json* row = FindRow(table, {{"slot_id", slot}});
    if (row == nullptr) return ReplyJson::Refusal(Error::INVALID_PARAM, fmt::format("no quest slot {}", slot));
    if (value < 0) return ReplyJson::Refusal(Error::INVALID_PARAM, "progress below 0");
    if (Whole(row->at(Col(table, "state"))) == 0) {
      if (many) continue;
      return ReplyJson::Refusal(Error::INVALID_CONDITION, fmt::format("no quest runs in slot {}", slot));
    }
    rows.emplace_back(row, value);
  }
  json changed = json::array();
  // The row pointers stay good because only cells are overwritten. A slot named twice in a batch
  // ends with its last value and is sent twice.
  for (const auto& [row, value] : rows) {
    row->at(Col(table, "progress")) = value;
    changed.push_back(*row);
  }
  if (changed.empty()) return ReplyJson::Pack(json{{"sync_data", json::object()}});
  return ReplyJson::Pack(QuestSync(table, changed));
}

// Puts a new quest into a slot, running or idle, paid by a free renewal or a video view. The
// refusals come before the first write, so a refused call changes nothing.
std::shared_ptr<MsgPackMessage> SampleQuests::RenewQuest(const MsgPackMessage& request) {
  if (!on_) return ReplyJson::Refusal(Error::INVALID_PARAM, "the player holds no quests");
  const int64_t pay = request.getLong("pay_type");
  if (pay != kPayFree && pay != kPayVideo) return ReplyJson::Refusal(Error::INVALID_PARAM, "no such way to pay");
  std::shared_ptr<MsgPackMessage> refusal;
  json* row = SlotFor(request.getLong("slot_id"), request.getLong("ref_id"), refusal);
  if (row == nullptr) return refusal;
  const int64_t now = NowMs();
  json renew = RenewTable(now);
  const size_t count = Col(renew, "free_count");
  if (pay == kPayVideo) {
    json video = state_.contains(kRenewVideo) ? state_.at(kRenewVideo) : json{{"next_ms", 0}, {"day", 0}, {"views", 0}};
    // A new day clears the views but keeps next_ms, so a wait begun before the day changed still
    // runs.
    if (video.at("day").get<int64_t>() != now / kDayMs) video = {{"next_ms", video.at("next_ms")}, {"day", now / kDayMs}, {"views", 0}};
    if (video.at("views").get<int64_t>() >= video_daily_limit_) return ReplyJson::Refusal(Error::REACH_TO_LIMIT, "no renewal video left today");
    if (video.at("next_ms").get<int64_t>() > now) return ReplyJson::Refusal(Error::NOT_YET, "the next renewal video is not due");
    video["views"] = video.at("views").get<int64_t>() + 1;
    video["next_ms"] = now + video_interval_ms_;
    state_[kRenewVideo] = video;
    // A key added to the state moved its rows.
    row = FindRow(state_.at("/quest").at(""), {{"slot_id", request.getLong("slot_id")}});
  }
  if (pay == kPayFree) {
    json& free = renew.at("r").at(0).at(count);
    if (Whole(free) == 0) return ReplyJson::Refusal(Error::NOT_YET, "no free renewal left");
    free = Whole(free) - 1;
    // The refill clock starts only when the last free renewal goes: 2 to 1 leaves the due time
    // alone, 1 to 0 sets it a day ahead.
    if (Whole(free) == 0) state_[kRenewDue] = now + kFreeRenewRefillMs;
    renew.at("r").at(0).at(Col(renew, "free_count_refill_remain_tick")) = 0;
    state_.at("/quest").at("/renew").at("") = renew;
    // Recomputed after the store so that the reply carries the new wait, 86400000 ms when the
    // count has just reached 0.
    renew = RenewTable(now);
    // A key added to the state moved its rows.
    row = FindRow(state_.at("/quest").at(""), {{"slot_id", request.getLong("slot_id")}});
  }
  PutQuest(*row, request.getLong("ref_id"), request.getLong("seq"));
  json reply = QuestSync(state_.at("/quest").at(""), json::array({*row}));
  reply["sync_data"]["/user"]["/quest"]["/renew"][""] = renew;
  if (pay == kPayVideo) reply["sync_data"]["/user"]["/ad"][""] = VideoTable(now);
  return ReplyJson::Pack(reply);
}

// All rows are checked before any is changed, so one bad slot refuses the whole list. States 1 and
// 20 both move to 2, the state BattleReward asks for.
std::shared_ptr<MsgPackMessage> SampleQuests::AccomplishBattleQuests(const MsgPackMessage& request) {
  json& table = state_.at("/quest").at("/daily").at("/battle").at("/slot").at("");
  const MsgPackArray* slots = List(request, "slot_list");
  if (!on_ || slots == nullptr || slots->items.empty()) return ReplyJson::Refusal(Error::INVALID_PARAM, "no slot named");
  std::vector<json*> rows;
  for (const MsgPackValue& item : slots->items) {
    const std::optional<int64_t> slot = Number(item);
    json* row = slot ? FindRow(table, {{"slot_id", *slot}}) : nullptr;
    if (row == nullptr) return ReplyJson::Refusal(Error::INVALID_PARAM, "no such daily battle quest");
    const int64_t state = Whole(row->at(Col(table, "state")));
    if (state == kBattleAccomplished || state == kBattleFinished) {
      return ReplyJson::Refusal(Error::ALREADY_COMPLETED, "daily battle quest already accomplished");
    }
    if (state != kBattleRunning && state != kBattleReady) return ReplyJson::Refusal(Error::NOT_YET, "daily battle quest not running");
    rows.push_back(row);
  }
  json changed = json::array();
  for (json* row : rows) {
    row->at(Col(table, "state")) = kBattleAccomplished;
    row->at(Col(table, "updated_time")) = NowMs();
    changed.push_back(*row);
  }
  json reply;
  reply["sync_data"]["/user"]["/quest"]["/daily"]["/battle"]["/slot"][""] = {{"c", table.at("c")}, {"r", changed}};
  return ReplyJson::Pack(reply);
}

// Moves a quest from state 2 to 3 and pays it, so a second claim meets the finished check.
std::shared_ptr<MsgPackMessage> SampleQuests::BattleReward(const MsgPackMessage& request) {
  const int64_t slot = request.getLong("slot_id");
  json& table = state_.at("/quest").at("/daily").at("/battle").at("/slot").at("");
  json* row = on_ ? FindRow(table, {{"slot_id", slot}}) : nullptr;
  if (row == nullptr) return ReplyJson::Refusal(Error::INVALID_PARAM, fmt::format("no daily battle quest in slot {}", slot));
  json& state = row->at(Col(table, "state"));
  if (Whole(state) == kBattleFinished) return ReplyJson::Refusal(Error::ALREADY_COMPLETED, "reward already received");
  if (Whole(state) != kBattleAccomplished) return ReplyJson::Refusal(Error::NOT_YET, "daily battle quest not accomplished");
  state = kBattleFinished;
  json& finished = row->at(Col(table, "finish_count"));
  finished = Whole(finished) + 1;
  row->at(Col(table, "updated_time")) = NowMs();
  json reply = {{"slot_id", slot}};
  SampleRewards::Pay(game_, static_cast<int32_t>(Whole(row->at(Col(table, "reward_type")))),
                     Whole(row->at(Col(table, "reward_amount"))), reply);
  // Taken after the state, count and time are set, so the client gets the row as it now stands.
  reply["sync_data"]["/user"]["/quest"]["/daily"]["/battle"]["/slot"][""] = OneRow(table, *row);
  return ReplyJson::Pack(reply);
}
