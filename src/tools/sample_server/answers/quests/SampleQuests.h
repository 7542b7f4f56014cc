#pragma once
// The sample player's quests, daily castle quests and login-reward board
// (data/sample_server/quests.json), which the player has when the quest
// samples are on, and their claims: a quest whose progress reached its
// goal (data/refdata/RefQuest.json) pays its reward and goes inactive; an
// accomplished castle quest pays and is finished; a claimable board step
// pays and is received; an accomplished daily battle quest pays, is
// finished and counts one more finish. Each paid claim syncs the changed
// row and the wallet; a claim too early is refused NOT_YET, a second one
// ALREADY_COMPLETED, a slot the player lacks INVALID_PARAM.
//
// The quest slots themselves (SampleQuestSlots.cpp): a quest started in an
// idle slot runs from no progress; the progress the client reports (one
// slot, or many at once, where a slot gone idle is passed over) is kept,
// so a claim pays once the reported progress reached the goal; a quest replaced for a free renewal spends
// one (refilled a day later; none left is refused NOT_YET) or a video,
// which waits out the videos' interval (NOT_YET before it) and counts
// against their daily limit (REACH_TO_LIMIT past it), as the video record
// the reply syncs tells the client; the daily battle quests the client judged done are
// accomplished. Each answer syncs the rows it changed. The next login
// reports the rows as the calls left them. With the quest samples off the
// player holds no quests: a start or a report succeeds and keeps nothing.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleQuests {
 public:
  // `data_folder`: the folder holding sample_server/ and refdata/; the
  // claims pay into `game_table`, the player's wallet.
  SampleQuests(const std::filesystem::path& data_folder, nlohmann::ordered_json& game_table);

  void SetOn(bool on) { on_ = on; }
  // The quest nodes of the login's "/user", when the samples are on.
  void AddToLogin(nlohmann::ordered_json& user) const;
  // The reply to a quest or board claim; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);
  // The rows as a stored state, and back; a malformed state throws and
  // changes nothing.
  const nlohmann::ordered_json& State() const { return state_; }
  void Restore(const nlohmann::ordered_json& state);

 private:
  struct Goal {
    int64_t goal = 0;
    int32_t reward_type = 0;
    int64_t reward_amount = 0;
  };
  std::shared_ptr<MsgPackMessage> CompleteQuest(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> CastleReward(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> AttendanceReward(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> StartQuest(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> ReportProgress(const MsgPackMessage& request, bool many);
  std::shared_ptr<MsgPackMessage> RenewQuest(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> AccomplishBattleQuests(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> BattleReward(const MsgPackMessage& request);
  // A refusal when `ref_id` cannot go into quest slot `slot_id` (no such
  // slot or quest, or another slot runs it); the slot's row otherwise.
  nlohmann::ordered_json* SlotFor(int64_t slot_id, int64_t ref_id, std::shared_ptr<MsgPackMessage>& refusal);
  // The slot's row now holding `ref_id` at renewal sequence `seq`, running
  // from no progress with the quest's own reward.
  void PutQuest(nlohmann::ordered_json& row, int64_t ref_id, int64_t seq);
  // The free-renewal row as of now: a spent renewal is back once due.
  nlohmann::ordered_json RenewTable(int64_t now_ms) const;
  // The state's key of when a spent free renewal is back (Unix ms).
  static constexpr const char* kRenewDue = "free_renew_due_ms";
  // The state's key of the renewal videos: when the next may be watched
  // (Unix ms), and how many were watched on which day.
  static constexpr const char* kRenewVideo = "renew_video";
  // The video record of quest renewals ("/user/ad") as of `now_ms`.
  nlohmann::ordered_json VideoTable(int64_t now_ms) const;

  nlohmann::ordered_json& game_;
  nlohmann::ordered_json state_;  // quests.json as the claims left it
  std::map<int64_t, Goal> goals_;  // RefQuest id -> goal and reward
  nlohmann::ordered_json seed_;    // quests.json, for a stored state older than a table
  int64_t video_interval_ms_ = 0;  // between two renewal videos
  int64_t video_daily_limit_ = 0;
  bool on_ = false;
};
