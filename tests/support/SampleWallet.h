#pragma once
// Sets a sample-server player's gold through the server's stored state, for
// tests whose players need more than the seed's wallet (a guild's founding).

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/player/SamplePlayer.h"

namespace SampleWallet {

inline void SetGold(SampleAnswers& answers, int64_t user_id, int64_t gold) {
  auto parts = answers.Snapshot();
  const std::string key =
      user_id == SamplePlayer::kSeedUserId ? std::string("cards") : "player-" + std::to_string(user_id) + "/cards";
  nlohmann::ordered_json cards = nlohmann::ordered_json::parse(parts.at(key));
  nlohmann::ordered_json& game = cards.at("game");
  const nlohmann::ordered_json& columns = game.at("c");
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] == "gold") game.at("r").at(0).at(i) = std::to_string(gold);
  }
  parts[key] = cards.dump();
  answers.Restore(parts);
}

}  // namespace SampleWallet
