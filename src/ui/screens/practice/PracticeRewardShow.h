#pragma once
// The practice reward's own presentation after a claim (all rewards but a
// card pack with its exchange result): gold and rubies fly to the account
// bar, one icon per count-up step the bar prepares (at most 20); a card, an
// unpack key, a player icon or card essence flies once to the lobby menu's
// first bottom button; a card the player did not own opens the new-card
// result first and the flight waits for it to close. It runs on the
// application root, so it goes on when the practice screen is hidden.

#include <cstdint>

class UIPracticeModeReward_Item;
struct UserSingleModeAccReward;

namespace PracticeRewardShow {

// Most icons a gold or ruby claim flies (and count-up steps it prepares).
inline constexpr int32_t kMaxSteps = 20;

void Start(UIPracticeModeReward_Item& item, const UserSingleModeAccReward& claimed);

// The out-game sound of a new card of this rarity.
int32_t RaritySound(int32_t rarity);

}  // namespace PracticeRewardShow
