// Card objects are made on storage freed cards gave back: a card comes back
// on a block of its own class's size only, and is constructed anew on it.

#include <gtest/gtest.h>

#include <memory>

#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Spell.h"

namespace {

TEST(MatchCardStorageTest, ACardIsMadeAnewOnTheBlockOfAFreedCardOfItsSize) {
  auto card = std::make_unique<MatchCard>(nullptr, 0, 0);
  card->set_revision(7);
  const void* block = card.get();
  card.reset();

  // A spell card is larger: it must not be put on the plain card's block.
  static_assert(sizeof(MatchCard_Spell) > sizeof(MatchCard));
  auto spell = std::make_unique<MatchCard_Spell>(nullptr, 1, 0, 1);
  EXPECT_NE(static_cast<const void*>(spell.get()), block);

  auto again = std::make_unique<MatchCard>(nullptr, 2, 0);
  EXPECT_EQ(static_cast<const void*>(again.get()), block);
  EXPECT_EQ(again->index(), 2);
  EXPECT_EQ(again->revision(), 0);  // nothing of the freed card's state

  const void* spell_block = spell.get();
  spell.reset();
  auto spell_again = std::make_unique<MatchCard_Spell>(nullptr, 3, 0, 1);
  EXPECT_EQ(static_cast<const void*>(spell_again.get()), spell_block);
}

}  // namespace
