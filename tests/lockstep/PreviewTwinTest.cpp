// Only the local player's client shows play previews (and the builder
// figures): the other clients of the match make none. Whatever previews a
// client makes, holds or drops, and whatever that does to the pools, the
// match it computes is the same at every frame.

#include <gtest/gtest.h>

#include "LockstepFixture.h"
#include "actors/BaseActor.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"

namespace lockstep_test {
namespace {

// A busier local screen than the script's: every few frames a preview of
// each card in the player's deck is made and held, and the previews go
// back to their pools at other times than the plays' own.
void ChurnPreviews(HeadlessMatch& m) {
  MatchBrain& player = m.player();
  if (m.frame() % 3 == 0) player.DiscardWaitSpawnList(-1);
  if (m.frame() % 7 != 0 || player.card_deck() == nullptr) return;
  for (const auto& card : player.card_deck()->cards()) {
    if (card != nullptr && card->ref_card() != nullptr) player.CreateWaitSpawnActor(*card, {12, 12}, {}, {});
  }
}

// The other clients' view of the player's plays: their previews are gone
// before the tick that could see them.
void NoPreviews(HeadlessMatch& m) { m.player().DiscardWaitSpawnList(-1); }

TEST(PreviewTwinTest, PreviewsAndTheirPoolHistoryNeverReachTheMatch) {
  RecordedRun plain = PlayRecorded(Options(5, 900), true);
  ASSERT_GT(plain.hashes.size(), 300u);
  RecordedRun churned = PlayRecorded(Options(5, 900), true, ChurnPreviews);
  EXPECT_EQ(Disagreement(plain, churned), "");
  RecordedRun bare = PlayRecorded(Options(5, 900), true, NoPreviews);
  EXPECT_EQ(Disagreement(plain, bare), "");
}

}  // namespace
}  // namespace lockstep_test
