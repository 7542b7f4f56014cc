/*
 * Keeps the sample player's quests, castle quests and attendance as JSON tables, and answers the
 * calls that claim their rewards. Answer picks the handler by message id; a claim finds its row,
 * checks its state, marks it taken, pays through SampleRewards with the shared wallet table and
 * sends the changed row back. The tables start from a seed file and can be replaced through
 * Restore, which checks them first. While switched off, claims are refused and the login gets
 * nothing.
 */
#include "tools/sample_server/answers/quests/SampleQuests.h"

#include <fmt/format.h>

#include <stdexcept>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/answers/player/SampleRewards.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::Whole;
using SampleTables::FindRow;
using SampleTables::OneRow;
using Error = NetConst::ErrorCode;

// A castle quest can be claimed only in state 2, and the claim moves it to 3.
constexpr int64_t kCastleAccomplished = 2;
constexpr int64_t kCastleFinished = 3;
// Attendance steps have their own numbering: 1 can be claimed, 2 has been received, and any other
// value is refused as not claimable.
constexpr int64_t kStepClaimable = 1;
constexpr int64_t kStepReceived = 2;

}  // namespace

// seed_ is copied from state_, so state_ must be declared before it in the class, as members are
// built in declaration order. The copy keeps the starting tables for Restore to draw on.
SampleQuests::SampleQuests(const std::filesystem::path& data_folder, json& game_table)
    : game_(game_table), state_(SampleTables::Read(data_folder / "sample_server" / "quests.json")), seed_(state_) {
  const json quests = SampleTables::Read(data_folder / "refdata" / "RefQuest.json");
  const size_t id = Col(quests, "id");
  const size_t goal = Col(quests, "goal");
  const size_t type = Col(quests, "reward_type");
  const size_t value = Col(quests, "reward_value");
  for (const json& row : quests.at("r")) {
    goals_[Whole(row[id])] = Goal{Whole(row[goal]), static_cast<int32_t>(Whole(row[type])), Whole(row[value])};
  }
  const json config = SampleTables::Read(data_folder / "refdata" / "RefCommonConfig.json");
  for (const json& row : config.at("r")) {
    const json& name = row.at(Col(config, "name"));
    // Read as a double and cut to a whole number, so 5.5 becomes 5. This runs for every config
    // row, not just the two used below, so each value cell must be numeric or get throws.
    const auto value = static_cast<int64_t>(row.at(Col(config, "value")).get<double>());
    // The config gives minutes: 5 becomes 300000 ms.
    if (name == "ad_quest_renew_view_interval_min") video_interval_ms_ = value * 60'000;
    if (name == "ad_quest_renew_view_count_daily_limit") video_daily_limit_ = value;
  }
}

// Fills and checks a copy and replaces the state last, so a throw on the way leaves the current
// state as it was.
void SampleQuests::Restore(const json& state) {
  json read = state;
  // A state stored before the daily battle quests and the free renewals
  // were kept takes them from the seed.
  if (!read.at("/quest").contains("/renew")) read["/quest"]["/renew"] = seed_.at("/quest").at("/renew");
  // Taken after /renew is added above: a new key in an ordered_json object can move its entries,
  // which would leave an earlier reference dangling.
  json& daily = read.at("/quest").at("/daily");
  if (!daily.contains("/battle")) daily["/battle"] = seed_.at("/quest").at("/daily").at("/battle");
  SampleTables::Checked(read.at("/quest").at(""), "quests");
  SampleTables::Checked(daily.at("/castle").at("/slot").at(""), "castle quests");
  SampleTables::Checked(daily.at("/battle").at("/slot").at(""), "daily battle quests");
  SampleTables::Checked(read.at("/quest").at("/renew").at(""), "free renewals");
  SampleTables::Checked(read.at("/attendance").at(""), "attendance board");
  SampleTables::Checked(read.at("/attendance").at("/slot").at(""), "attendance steps");
  // The due time may be absent, which RenewTable reads as 0; when present it must be an integer,
  // as it is read as int64.
  if (read.contains(kRenewDue) && !read.at(kRenewDue).is_number_integer()) {
    throw std::runtime_error("sample server: the free renewal's due time is not a number");
  }
  if (read.contains(kRenewVideo)) {
    const json& video = read.at(kRenewVideo);
    for (const char* key : {"next_ms", "day", "views"}) {
      if (!video.is_object() || !video.contains(key) || !video.at(key).is_number_integer()) {
        throw std::runtime_error("sample server: the renewal videos' record lacks its " + std::string(key));
      }
    }
  }
  state_ = std::move(read);
}

void SampleQuests::AddToLogin(json& user) const {
  if (!on_) return;
  for (const auto& [path, node] : state_.items()) {
    // Only keys with a leading slash are copied to the login; other keys in the state stay on the
    // server.
    if (path.starts_with('/')) user[path] = node;
  }
  // Must follow the loop, which copies the stored /quest tree whole; this puts the refilled count
  // and the current wait over the stored ones.
  user["/quest"]["/renew"][""] = RenewTable(SampleTables::NowMs());
  if (state_.contains(kRenewVideo)) user["/ad"][""] = VideoTable(SampleTables::NowMs());
}

// Null means that the message is not one of the quest or attendance calls handled here.
std::shared_ptr<MsgPackMessage> SampleQuests::Answer(int32_t message_id, const MsgPackMessage& request) {
  switch (message_id) {
    case MessageID::Quest_Complete:
      return CompleteQuest(request);
    case MessageID::QuestDailyCastle_Reward:
      return CastleReward(request);
    case MessageID::AttendanceReward:
      return AttendanceReward(request);
    case MessageID::Quest_Start:
      return StartQuest(request);
    case MessageID::Quest_Update:
      return ReportProgress(request, false);
    case MessageID::Quest_UpdateMulti:
      return ReportProgress(request, true);
    case MessageID::Quest_RenewNow:
      return RenewQuest(request);
    case MessageID::QuestDailyBattle_Accomplish:
      return AccomplishBattleQuests(request);
    case MessageID::QuestDailyBattle_Reward:
      return BattleReward(request);
    case MessageID::AttendanceUpdate: {
      json reply;
      reply["sync_data"] = json::object();
      if (on_) reply["sync_data"]["/user"]["/attendance"] = state_.at("/attendance");
      return ReplyJson::Pack(reply);
    }
    default:
      return nullptr;
  }
}

// Pays a running quest whose progress has reached its goal and sets the slot idle: with a goal of
// 10, progress 9 is refused and 10 pays. The ref_id stays in the row, so only state 0 tells that
// the quest is over.
std::shared_ptr<MsgPackMessage> SampleQuests::CompleteQuest(const MsgPackMessage& request) {
  const int64_t slot = request.getLong("slot_id");
  json& table = state_.at("/quest").at("");
  json* row = on_ ? FindRow(table, {{"slot_id", slot}}) : nullptr;
  if (row == nullptr) return ReplyJson::Refusal(Error::INVALID_PARAM, fmt::format("no quest in slot {}", slot));
  json& quest = *row;
  if (Whole(quest.at(Col(table, "state"))) == 0) return ReplyJson::Refusal(Error::ALREADY_COMPLETED, "quest already completed");
  const auto goal = goals_.find(Whole(quest.at(Col(table, "ref_id"))));
  if (goal == goals_.end()) return ReplyJson::Refusal(Error::INVALID_REFERENCES, "quest without a reference row");
  const int64_t progress = Whole(quest.at(Col(table, "progress")));
  if (progress < goal->second.goal) return ReplyJson::Refusal(Error::NOT_YET, "quest not complete");
  // The row's own reward, when it names one, stands for the table's.
  int32_t type = static_cast<int32_t>(Whole(quest.at(Col(table, "reward_type"))));
  int64_t amount = Whole(quest.at(Col(table, "reward_amount")));
  // PutQuest clears the reward columns, so quests started or renewed through it take this path.
  if (type == 0) {
    type = goal->second.reward_type;
    amount = goal->second.reward_amount;
  }
  quest.at(Col(table, "state")) = 0;
  json reply = {{"slot_id", slot},
                {"progress", progress},
                {"renew_count", quest.at(Col(table, "renew_count"))},
                {"renew_remain_tick", quest.at(Col(table, "renew_remain_tick"))}};
  SampleRewards::Pay(game_, type, amount, reply);
  reply["sync_data"]["/user"]["/quest"][""] = OneRow(table, quest);
  return ReplyJson::Pack(reply);
}

std::shared_ptr<MsgPackMessage> SampleQuests::CastleReward(const MsgPackMessage& request) {
  const int64_t slot = request.getLong("slot_id");
  json& table = state_.at("/quest").at("/daily").at("/castle").at("/slot").at("");
  json* row = on_ ? FindRow(table, {{"slot_id", slot}}) : nullptr;
  if (row == nullptr) return ReplyJson::Refusal(Error::INVALID_PARAM, fmt::format("no castle quest in slot {}", slot));
  json& state = row->at(Col(table, "state"));
  if (Whole(state) == kCastleFinished) return ReplyJson::Refusal(Error::ALREADY_COMPLETED, "reward already received");
  if (Whole(state) != kCastleAccomplished) return ReplyJson::Refusal(Error::NOT_YET, "castle quest not accomplished");
  state = kCastleFinished;
  json reply = {{"slot_id", slot}};
  SampleRewards::Pay(game_, static_cast<int32_t>(Whole(row->at(Col(table, "reward_type")))),
                     Whole(row->at(Col(table, "reward_amount"))), reply);
  // Copied after the state is set, so the client sees the quest as finished.
  reply["sync_data"]["/user"]["/quest"]["/daily"]["/castle"]["/slot"][""] = OneRow(table, *row);
  return ReplyJson::Pack(reply);
}

// A step is found by board and step number together. Only that step's own status decides; earlier
// steps are not looked at.
std::shared_ptr<MsgPackMessage> SampleQuests::AttendanceReward(const MsgPackMessage& request) {
  const int64_t id = request.getLong("attendance_id");
  const int64_t step = request.getLong("attendance_step");
  json& table = state_.at("/attendance").at("/slot").at("");
  json* row = on_ ? FindRow(table, {{"attend_id", id}, {"attend_step", step}}) : nullptr;
  if (row == nullptr) {
    return ReplyJson::Refusal(Error::INVALID_PARAM, fmt::format("no step {} on attendance board {}", step, id));
  }
  json& status = row->at(Col(table, "reward_status"));
  if (Whole(status) == kStepReceived) return ReplyJson::Refusal(Error::ALREADY_COMPLETED, "step already received");
  if (Whole(status) != kStepClaimable) return ReplyJson::Refusal(Error::NOT_YET, "step not claimable");
  status = kStepReceived;
  json reply;
  SampleRewards::Pay(game_, static_cast<int32_t>(Whole(row->at(Col(table, "reward_type")))),
                     Whole(row->at(Col(table, "reward_amount"))), reply);
  reply["sync_data"]["/user"]["/attendance"]["/slot"][""] = OneRow(table, *row);
  return ReplyJson::Pack(reply);
}
