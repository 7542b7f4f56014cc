// The card collection: rows of four with their panels, the order of the
// cards (one that is the same whichever card is asked first), the slot
// touches that open and close the panels, the tab badges and the screen
// reached from the lobby.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/screens/collection/cards/CardViewsFixture.h"

namespace collectionscreen {
namespace {

class DeckTest : public CardViewsTest {
 protected:
  static int Sign(int v) { return (v > 0) - (v < 0); }
  static std::vector<int32_t> Ids(const UIDeck& deck) {
    std::vector<int32_t> ids;
    for (const auto& card : deck.shown_cards()) ids.push_back(card->ref_id);
    return ids;
  }
  static bool Open(const UIDeck_Desc* desc) {
    const auto* fold = desc->gameObject()->GetComponent<UIArcodianEffect>();
    return desc->gameObject()->activeSelf() && fold->currentHeight() > 0;
  }
};

TEST_F(DeckTest, CardsStandFourToARowAndTheLastRowHidesItsSpareSlots) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  const size_t cards = deck.shown_cards().size();
  ASSERT_GT(cards, 4u);
  const size_t rows = (cards + 3) / 4;
  size_t active_rows = 0;
  for (UIDeck_SlotRow* row : deck.row_list()) active_rows += row->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(active_rows, rows);
  const UIDeck_SlotRow* last = deck.row_list()[rows - 1];
  size_t shown = 0;
  for (UIDeck_SlotRow_Item* slot : last->slots()) shown += slot->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, cards - 4 * (rows - 1));
  // A tab with fewer cards hides the rows it no longer needs.
  deck.OnTab(UIDeck::kFilterHero);
  const size_t hero_rows = (deck.shown_cards().size() + 3) / 4;
  for (size_t r = hero_rows; r < deck.row_list().size(); ++r) {
    EXPECT_FALSE(deck.row_list()[r]->gameObject()->activeSelf()) << r;
    EXPECT_FALSE(deck.desc_list()[r]->gameObject()->activeSelf()) << r;
  }
}

TEST_F(DeckTest, TheOrderIsTheSameWhicheverCardIsAskedFirst) {
  for (int filter : {UIDeck::kFilterHero, 2, 3, 4}) {
    SCOPED_TRACE(filter);
    UIDeck& deck = OpenDeck(filter);
    const auto& cards = deck.shown_cards();
    for (size_t i = 0; i < cards.size(); ++i) {
      for (size_t j = 0; j < cards.size(); ++j) {
        EXPECT_EQ(Sign(UIDeck::CompareCard(*cards[i], *cards[j])), -Sign(UIDeck::CompareCard(*cards[j], *cards[i])))
            << cards[i]->ref_id << " vs " << cards[j]->ref_id;
        if (i < j) {
          EXPECT_LE(UIDeck::CompareCard(*cards[i], *cards[j]), 0) << cards[i]->ref_id << " before " << cards[j]->ref_id;
        }
      }
    }
  }
}

TEST_F(DeckTest, BookmarkedCardsComeFirstThenOwnedBeforeLockedWithBuildingsBeforeUnits) {
  Card(101)->book_mark = true;
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  const std::vector<int32_t> ids = Ids(deck);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), 101);
  // Owned cards (state 0/1) before every card the player lacks.
  bool seen_unowned = false;
  for (const auto& card : deck.shown_cards()) {
    if (card->card_state >= 2) seen_unowned = true;
    if (seen_unowned) {
      EXPECT_GE(card->card_state, 2) << card->ref_id;
    }
  }
  const auto at = [&](int32_t id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  EXPECT_LT(at(2), at(100));  // a building before a unit
  EXPECT_LT(at(10), at(102));
}

TEST_F(DeckTest, TouchingASlotUnfoldsItsRowsPanelAndTouchingItAgainFoldsIt) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  ASSERT_GE(deck.row_list().size(), 2u);
  UIDeck_SlotRow_Item* first = deck.row_list()[0]->slots()[0];
  UIDeck_SlotRow_Item* second_row = deck.row_list()[1]->slots()[0];
  ui.Tap(*first->gameObject());
  Settle();
  EXPECT_TRUE(Open(deck.desc_list()[0]));
  EXPECT_EQ(deck.current_slotitem(), first);
  ui.Tap(*first->gameObject());
  Settle();
  EXPECT_FALSE(Open(deck.desc_list()[0]));
  EXPECT_EQ(deck.current_slotitem(), nullptr);
  ui.Tap(*first->gameObject());
  Settle();
  ui.Tap(*second_row->gameObject());
  Settle();
  EXPECT_FALSE(Open(deck.desc_list()[0]));
  EXPECT_TRUE(Open(deck.desc_list()[1]));
}

TEST_F(DeckTest, ThePanelsInfoAndLevelUpOpenTheDetailInTheirModes) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  UIDeck_SlotRow_Item* slot = deck.FindSlotItem(102);
  ASSERT_NE(slot, nullptr);
  ui.Tap(*slot->gameObject());
  Settle();
  UIDeck_Desc* desc = deck.Current_desc();
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(desc->txt_card_count->text(), "4/4");
  EXPECT_TRUE(desc->btn_upgrade->interactable());
  ui.Tap(*desc->btn_upgrade->gameObject());
  Settle();
  EXPECT_TRUE(Detail().gameObject()->activeSelf());
  EXPECT_TRUE(Detail().sub_ui[1]->activeSelf());
  EXPECT_FALSE(deck.gameObject()->activeSelf());  // set aside under the detail
  Detail().OnClose();
  Settle();
  EXPECT_TRUE(deck.gameObject()->activeSelf());
}

TEST_F(DeckTest, ALockedCardNamesWhyAndTheTabsCountWhatCanBeLevelledUp) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  for (const auto& card : deck.shown_cards()) {
    if (card->card_state != 2) continue;
    UIDeck_SlotRow_Item* slot = deck.FindSlotItem(card.get());
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->grey()) << card->ref_id;
    EXPECT_TRUE(slot->txt_unlock_level->gameObject()->activeSelf());
    EXPECT_FALSE(slot->txt_unlock_level->text().empty());
    break;
  }
  // 102 (4 of 4 copies, 80 gold) is the one tier-1 card ready.
  EXPECT_EQ(deck.tab_noties[2].levelupable_count, 1);
  EXPECT_TRUE(deck.tab_noties[2].count_noty->activeSelf());
  UserDataManager::instance().game_data()->gold = 10;
  deck.RefreshDeckNoties();
  EXPECT_EQ(deck.TotalUpgadableCount(), 0);
  EXPECT_FALSE(deck.tab_noties[2].count_noty->activeSelf());
}

TEST_F(DeckTest, ScreenshotOfATierTabWithThePanelOpenUnderTheSecondRow) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  ASSERT_GE(deck.row_list().size(), 2u);
  ui.Tap(*deck.row_list()[1]->slots()[0]->gameObject());
  Settle();
  const std::filesystem::path file = ui.Screenshot("card_collection_tier1_panel");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

}  // namespace
}  // namespace collectionscreen
