#pragma once
// A reward paid into the sample player's wallet, as the claims of quests,
// daily castle quests and attendance boards pay it: gold (type 10) and free
// rubies (type 30) go into the game row, which joins the reply's sync data;
// other kinds go out as the reply's reward output alone.

#include <cstdint>

#include <nlohmann/json.hpp>

namespace SampleRewards {

inline constexpr int32_t kGold = 10;
inline constexpr int32_t kRubies = 30;

// Pays `amount` of `type` into `game_table` and puts the change into
// `reply` (its "sync_data"/"/user" node, or its "common_output").
void Pay(nlohmann::ordered_json& game_table, int32_t type, int64_t amount, nlohmann::ordered_json& reply);

}  // namespace SampleRewards
