#pragma once
// How a cell or collection entry of the treasure board shows its reward:
// the amount text (or none), the scale of the reward image and, for a
// random-card pack, the rarity label. Kept apart from the items so the
// rules by reward kind read as one table.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace PlateRewardLook {

struct Look {
  bool trap = false;
  bool show_amount = false;
  std::string amount;
  float scale = 1.0f;
  // Shown for a pack of random cards; empty otherwise.
  std::string rarity_label;
};

// `pack_cards`: the number of cards of a random pack at the player's
// league, none when that row does not exist.
Look Of(int32_t reward_type, int32_t reward_ref_id, int32_t reward_amount,
        const std::function<std::optional<int32_t>(int32_t pack_id)>& pack_cards);

}  // namespace PlateRewardLook
