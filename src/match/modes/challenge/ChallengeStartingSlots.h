#pragma once
// How the challenge members' cards start, live and in a replay alike: the
// opponent has every card of its deck in the slot of its index, unlocked;
// the player its first six cards other than the hall, camp, mine, seer and
// heroes in slots 0..5, unlocked.

#include <cstdint>

class MatchBrain;

namespace ChallengeStartingSlots {

inline constexpr int32_t kPlayerSlots = 6;

void UnlockCardNow_Array(MatchBrain& brain);
// Returns the number of cards placed ("challenge count < 6" is logged below
// six). Live, each placement also queues its AddDeckItem event, of value
// (slot + 1) x 10 + slot, for the server's record; a replay queues none.
int32_t UnlockCardNow_SelectedCard(MatchBrain& brain, bool queue_events);

}  // namespace ChallengeStartingSlots
