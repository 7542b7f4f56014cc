/*
 * Unlocks the challenge members' starting cards: the opponent's by deck index, the player's packed
 * into the first slots with the special cards passed over.
 */
#include "match/modes/challenge/ChallengeStartingSlots.h"

#include "engine/log/Log.h"
#include "match/brain/MatchBrain.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"

namespace ChallengeStartingSlots {

namespace {

constexpr int32_t kHeroType = 3;

bool Skipped(const BattleCardItem& item) {
  switch (item.ref_id) {
    case Const::ActorID_TownHall:
    case Const::ActorID_Camp:
    case Const::ActorID_Mine:
    case Const::ActorID_Spell_Seer:
      return true;
    default: {
      // A card without a reference row is not skipped and takes a slot like any unit.
      const RefActor* row = item.ref_data();
      return row != nullptr && row->type == kHeroType;
    }
  }
}

}  // namespace

void UnlockCardNow_Array(MatchBrain& brain) {
  const auto& deck = brain.deck_list();
  for (size_t i = 0; i < deck.size(); ++i) brain.UnlockCardNow(static_cast<int32_t>(i), deck[i].ref_id);
}

int32_t UnlockCardNow_SelectedCard(MatchBrain& brain, bool queue_events) {
  int32_t slot = 0;
  const auto& deck = brain.deck_list();
  for (size_t i = 0; i < deck.size() && slot < kPlayerSlots; ++i) {
    // The slot does not advance here, so deck index and slot drift apart: in a deck of hero, hall,
    // A, B, card A gets slot 0 and B slot 1.
    if (Skipped(deck[i])) continue;
    brain.UnlockCardNow(slot, deck[i].ref_id);
    // Slot 0 sends 10 and slot 5 sends 65.
    if (queue_events) brain.Add_PlayEvent(SyncConst::Event_AddDeckItem, {(slot + 1) * 10 + slot});
    ++slot;
  }
  if (slot < kPlayerSlots) engine::LogError("challenge count < 6");
  return slot;
}

}  // namespace ChallengeStartingSlots
