#pragma once
// The sample player's practice, when switched on: league 1 with stages 1
// and 2 cleared and the first level of stage 3 (7 stars), and the three
// accumulated rewards of 5 stars (card 301, which the player does not own),
// 10 stars (150 gold) and 20 stars (card pack 1). `SingleModeAccReward`
// pays the lowest unpaid reward the stars reach: the row turns paid, the
// gold or card is credited, and a card pack comes with its exchange result
// under "common_output". Called under the answers' lock.

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SamplePractice {
 public:
  static constexpr int32_t kStars = 7;
  static constexpr int32_t kCardPoint = 5;
  static constexpr int32_t kGoldPoint = 10;
  static constexpr int32_t kPackPoint = 20;
  static constexpr int32_t kCard = 301;
  static constexpr int32_t kGold = 150;
  static constexpr int32_t kPack = 1;

  // `game_table`: the login's "/game" table (the wallet), shared with the
  // other samples that credit the player.
  explicit SamplePractice(nlohmann::ordered_json& game_table);

  void AddToLogin(nlohmann::ordered_json& login) const;
  // The reply to a practice call; none for any other.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);

 private:
  nlohmann::ordered_json Rewards() const;
  std::shared_ptr<MsgPackMessage> Claim(int32_t acc_point);

  nlohmann::ordered_json& game_;
  bool paid_[3] = {false, false, false};
};
