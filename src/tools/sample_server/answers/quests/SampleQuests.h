#pragma once
// The sample player's quests, daily castle quests and login-reward board
// (data/sample_server/quests.json), which the player has when the quest
// samples are on, and their claims: a quest whose progress reached its
// goal (data/refdata/RefQuest.json) pays its reward and goes inactive; an
// accomplished castle quest pays and is finished; a claimable board step
// pays and is received. Each paid claim syncs the changed row and the
// wallet; a claim too early is refused NOT_YET, a second one
// ALREADY_COMPLETED, a slot the player lacks INVALID_PARAM. The next login
// reports the rows as the claims left them.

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

  nlohmann::ordered_json& game_;
  nlohmann::ordered_json state_;  // quests.json as the claims left it
  std::map<int64_t, Goal> goals_;  // RefQuest id -> goal and reward
  bool on_ = false;
};
