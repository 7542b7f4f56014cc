#pragma once
// What the status bar shows of the opponent's standing in a ranked match:
// "Master" for an operator account (known by its server grade, never by a
// name that merely looks like one), the rank of a league shown as ranks,
// or the points.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Color.h"

struct BattleUserData;

namespace opponent_trophy {

inline constexpr int32_t kRankedMatch = 1;
inline constexpr int32_t kChampionsFontSize = 20;
inline constexpr engine::Color kMasterColour{1.0f, 0.8627451f, 0.31764707f, 1.0f};

struct Shown {
  std::string text;
  engine::Color colour;
};

// Nothing outside ranked matches.
std::optional<Shown> Trophy(const BattleUserData& opponent, int32_t match_type);

}  // namespace opponent_trophy
