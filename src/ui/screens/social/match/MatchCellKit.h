#pragma once
// Pictures the guild-match cells and the guild-ship confirm share: a hero's
// icon (its skin's when the skin has a row, the random hero without an
// actor row) and a map's icon and name.

#include <cstdint>
#include <string>

namespace MatchCellKit {

inline constexpr const char* kRandomHeroIcon = "icon_card_hero_random";

std::string HeroIcon(int32_t hero_ref_id, int32_t skin_id);
// "" for a map without a row.
std::string MapIcon(int32_t map_id);
bool MapHasMinimap(int32_t map_id);

}  // namespace MatchCellKit
