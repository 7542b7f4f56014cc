#pragma once
// The sample server's lucky spin: the player's wheel of eight slots on a
// rarity-3 board, added to the login, and the spins. Each spin counts a
// free or a video spin, wins the next slot of a fixed round (gold 150, the
// 25 keys, gold 300, the essence), and every fifth spin pays the bonus
// (300 gold) and starts the gauge again; the day's spins run out after
// ten; its spins renew a day after each. Gold goes into the login's game table shared with the other calls.
// It also runs the sample event coin (240 coins, drops for a week, the shop
// for two): a purchase in the event-coin shop pays the product's price in
// coins and grants its gold. The sample treasure board runs beside them.

#include <cstdint>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

class MsgPackMessage;
class SampleTreasure;

class SampleRoulette {
 public:
  // `data_folder`: the folder holding sample_server/ and refdata/.
  SampleRoulette(const std::filesystem::path& data_folder, nlohmann::ordered_json& game_table);
  ~SampleRoulette();

  void AddToLogin(nlohmann::ordered_json& login) const;
  // The spin's reply, or null for another call.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);

 private:
  std::shared_ptr<MsgPackMessage> BuyEventProduct(const MsgPackMessage& request);
  nlohmann::ordered_json tables_;
  nlohmann::ordered_json event_tables_;
  nlohmann::ordered_json products_;
  nlohmann::ordered_json& game_;
  int spins_ = 0;
  std::unique_ptr<SampleTreasure> treasure_;
};
