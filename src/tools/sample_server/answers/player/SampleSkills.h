#pragma once
// The player's research skills: each upgrade learns the next level of one
// skill, paid in skill points, when the league points reach the level's
// requirement (data/refdata/RefSkillLevel.json); a reset forgets every
// learned level for the price the skill configuration names and gives the
// points spent back. An unknown skill is refused INVALID_REFERENCES, one at
// its last level ALREADY_COMPLETED, too few league or skill points (or
// nothing learned to reset) INVALID_CONDITION, a reset the wallet cannot
// pay NOT_ENOUGH_GOLD or NOT_ENOUGH_CASH; a refusal changes nothing.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

class MsgPackMessage;
class SampleMatchResults;

class SampleSkills {
 public:
  // The skill points a new player has to spend.
  static constexpr int64_t kSeedPoints = 6;

  // `game_table`: the player's game row, the wallet a reset is paid from;
  // `results`: the player's league standing, whose points the levels ask.
  SampleSkills(const std::filesystem::path& data_folder, nlohmann::ordered_json& game_table,
               const SampleMatchResults& results);
  // The reply to a skill call; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);
  // The multiplier a skill's level in force gives (1 when none is): the
  // learned level as far as the league points reach every level's
  // requirement up to it.
  double Rate(int32_t skill) const;
  static constexpr int32_t kWinGold = 2;
  // The learned skills and the skill points, into the login's tables.
  void AddToLogin(nlohmann::ordered_json& user) const;
  nlohmann::ordered_json State() const;
  void Restore(const nlohmann::ordered_json& state);

 private:
  struct Level {
    int64_t league_point = 0;
    int64_t skill_point = 0;
    double value = 0;
  };
  struct Learned {
    int32_t slot = 0;
    int32_t ref_id = 0;  // 0: an empty slot
    int32_t level = 0;
  };
  std::shared_ptr<MsgPackMessage> Upgrade(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> Reset();
  nlohmann::ordered_json SkillTable(const std::vector<Learned>& rows) const;
  nlohmann::ordered_json CoinTable() const;

  std::map<std::pair<int32_t, int32_t>, Level> levels_;  // (skill, level)
  std::map<int32_t, int32_t> skills_;                     // skill id -> view sequence
  int32_t reset_payment_type_ = 0;
  int64_t reset_payment_amount_ = 0;
  nlohmann::ordered_json& game_;
  const SampleMatchResults& results_;

  int64_t points_ = kSeedPoints;
  std::vector<Learned> learned_;
};
