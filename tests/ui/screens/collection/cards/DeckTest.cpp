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
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/screens/collection/result/ResultHooks.h"
#include "ui/screens/collection/cards/CardViewsFixture.h"

namespace collectionscreen {
namespace {

// Adds three helpers that only read the deck and its cards, so a test can call them between taps
// without disturbing what it is checking.
class DeckTest : public CardViewsTest {
 protected:
  // Reduces a comparison result to -1, 0 or 1, because only the sign of a comparator's answer
  // carries meaning: 7 and -3 become 1 and -1 and still count as exact opposites.
  static int Sign(int v) { return (v > 0) - (v < 0); }
  // Copies the ids in display order, so an index here is a position on the tab. The copy does not
  // follow a later change of the tab.
  static std::vector<int32_t> Ids(const UIDeck& deck) {
    std::vector<int32_t> ids;
    for (const auto& card : deck.shown_cards()) ids.push_back(card->ref_id);
    return ids;
  }
  // A panel counts as open only if its object is active and its fold has some height; an active
  // panel folded to zero is closed. The height is read as it stands at the call, so tests settle
  // the animation first. The panel must carry a UIArcodianEffect.
  static bool Open(const UIDeck_Desc* desc) {
    const auto* fold = desc->gameObject()->GetComponent<UIArcodianEffect>();
    return desc->gameObject()->activeSelf() && fold->currentHeight() > 0;
  }
};

TEST_F(DeckTest, CardsStandFourToARowAndTheLastRowHidesItsSpareSlots) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  const size_t cards = deck.shown_cards().size();
  // More than four cards guarantee a second row, so the last row below is not also the first.
  ASSERT_GT(cards, 4u);
  // Rounds up to whole rows: 8 cards give (8 + 3) / 4 = 2, 9 cards give 12 / 4 = 3.
  const size_t rows = (cards + 3) / 4;
  size_t active_rows = 0;
  // Counts active rows instead of taking the list's size, since rows a tab does not need stay in
  // the list, switched off.
  for (UIDeck_SlotRow* row : deck.row_list()) active_rows += row->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(active_rows, rows);
  const UIDeck_SlotRow* last = deck.row_list()[rows - 1];
  size_t shown = 0;
  for (UIDeck_SlotRow_Item* slot : last->slots()) shown += slot->gameObject()->activeSelf() ? 1 : 0;
  // The last row gets what the full rows before it leave over: 9 cards in 3 rows show 9 - 8 = 1
  // slot, 8 cards in 2 rows show 8 - 4 = 4.
  EXPECT_EQ(shown, cards - 4 * (rows - 1));
  // A tab with fewer cards hides the rows it no longer needs.
  deck.OnTab(UIDeck::kFilterHero);
  const size_t hero_rows = (deck.shown_cards().size() + 3) / 4;
  // Starts at the first row past the hero tab's need. Row and panel share an index, so both lists
  // are checked with the same r.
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
        // Swapping the arguments must flip the sign. The case i == j is included on purpose: a
        // sign equals its own negative only when it is 0, so a card has to compare equal to
        // itself.
        EXPECT_EQ(Sign(UIDeck::CompareCard(*cards[i], *cards[j])), -Sign(UIDeck::CompareCard(*cards[j], *cards[i])))
            << cards[i]->ref_id << " vs " << cards[j]->ref_id;
        if (i < j) {
          // Checks each card against every later one, not just its neighbour, because neighbours
          // can agree while two cards further apart contradict the shown order. A tie (0) is
          // allowed.
          EXPECT_LE(UIDeck::CompareCard(*cards[i], *cards[j]), 0) << cards[i]->ref_id << " before " << cards[j]->ref_id;
        }
      }
    }
  }
}

TEST_F(DeckTest, BookmarkedCardsComeFirstThenOwnedBeforeLockedWithBuildingsBeforeUnits) {
  // The bookmark is set before the deck opens, so the order captured in ids already takes it into
  // account.
  Card(101)->book_mark = true;
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  const std::vector<int32_t> ids = Ids(deck);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), 101);
  // Owned cards (state 0/1) before every card the player lacks.
  bool seen_unowned = false;
  for (const auto& card : deck.shown_cards()) {
    // The flag latches at the first card with state 2 or more, and from then on a lower state is
    // an error: 0, 1, 2, 3 passes, while 0, 2, 1 fails at the last card.
    if (card->card_state >= 2) seen_unowned = true;
    if (seen_unowned) {
      EXPECT_GE(card->card_state, 2) << card->ref_id;
    }
  }
  // Gives an id's position on the tab; an id that is not there yields the list's size, which lies
  // past every real position.
  const auto at = [&](int32_t id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  EXPECT_LT(at(2), at(100));  // a building before a unit
  EXPECT_LT(at(10), at(102));
}

TEST_F(DeckTest, TouchingASlotUnfoldsItsRowsPanelAndTouchingItAgainFoldsIt) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  ASSERT_GE(deck.row_list().size(), 2u);
  // Both slots are looked up once and reused through the taps below, so the test also relies on
  // the rows not being rebuilt when a panel opens or closes.
  UIDeck_SlotRow_Item* first = deck.row_list()[0]->slots()[0];
  UIDeck_SlotRow_Item* second_row = deck.row_list()[1]->slots()[0];
  ui.Tap(*first->gameObject());
  Settle();
  EXPECT_TRUE(Open(deck.desc_list()[0]));
  EXPECT_EQ(deck.current_slotitem(), first);
  // The second tap on the selected slot has to undo both effects of the first: the panel folds and
  // the selection goes back to null.
  ui.Tap(*first->gameObject());
  Settle();
  EXPECT_FALSE(Open(deck.desc_list()[0]));
  EXPECT_EQ(deck.current_slotitem(), nullptr);
  // Opens the first panel again, so that the tap on the second row happens while another panel is
  // open. That is the case in which one tap must fold row 0 and unfold row 1.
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
  // Card 102 holds exactly the copies its next level costs, the lowest count at which the level-up
  // button may be live.
  EXPECT_EQ(desc->txt_card_count->text(), "4/4");
  EXPECT_TRUE(desc->btn_upgrade->interactable());
  ui.Tap(*desc->btn_upgrade->gameObject());
  Settle();
  EXPECT_TRUE(Detail().gameObject()->activeSelf());
  // The upgrade button must land on the detail's page 1, not merely open the detail.
  EXPECT_TRUE(Detail().sub_ui[1]->activeSelf());
  EXPECT_FALSE(deck.gameObject()->activeSelf());  // set aside under the detail
  // Closing the detail is enough to bring the deck back; the test does not open it again itself.
  Detail().OnClose();
  Settle();
  EXPECT_TRUE(deck.gameObject()->activeSelf());
}

TEST_F(DeckTest, ALockedCardNamesWhyAndTheTabsCountWhatCanBeLevelledUp) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  for (const auto& card : deck.shown_cards()) {
    // The first card in state 2 stands for the rest, and the loop leaves after checking it.
    if (card->card_state != 2) continue;
    // Looks the slot up by the card object; elsewhere the same call takes a reference id.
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
  // Writing the gold directly does not recount the badges, hence the explicit refresh. With 10
  // gold against a price of 80 the card drops out of the count although its 4 of 4 copies are
  // still there.
  UserDataManager::instance().game_data()->gold = 10;
  deck.RefreshDeckNoties();
  EXPECT_EQ(deck.TotalUpgadableCount(), 0);
  EXPECT_FALSE(deck.tab_noties[2].count_noty->activeSelf());
}

TEST_F(DeckTest, ScreenshotOfATierTabWithThePanelOpenUnderTheSecondRow) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  ASSERT_GE(deck.row_list().size(), 2u);
  // Uses the second row, so the picture shows a panel between rows instead of under the first one.
  ui.Tap(*deck.row_list()[1]->slots()[0]->gameObject());
  Settle();
  const std::filesystem::path file = ui.Screenshot("card_collection_tier1_panel");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

TEST_F(DeckTest, TheLockFreezesTheTopBarUntilItsGaugeCaughtUpAndClosingLetsItGo) {
  // Stands in for the top bar. Unlocks asked for through the lock hook and releases through the
  // closing hook are counted apart, so the test can tell which path the deck took.
  struct Bar {
    int locks = 0, unlocks = 0, released = 0;
    bool locked = false;
    int32_t shown_exp = 0;
    std::vector<float> side_menu;
  } bar;
  ResultHooks& hooks = ResultHooks::Get();
  hooks.account_lock_update = [&bar](bool b) {
    ++(b ? bar.locks : bar.unlocks);
    bar.locked = b;
  };
  hooks.account_locked = [&bar] { return bar.locked; };
  hooks.account_view_exp = [&bar] { return bar.shown_exp; };
  hooks.account_unlock_update = [&bar] {
    ++bar.released;
    bar.locked = false;
  };
  CardViewHooks::Get().side_menu_after = [&bar](float delay) { bar.side_menu.push_back(delay); };
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  const int32_t exp = UserDataManager::instance().castle_exp();
  // Locking reaches the bar at once, without looking at the gauge.
  deck.SetUpdateLock(true);
  EXPECT_TRUE(deck.update_lock());
  EXPECT_EQ(bar.locks, 1);
  // The gauge still short of the player's experience: the bar stays frozen.
  bar.shown_exp = exp - 1;
  // The deck drops its own flag immediately, but passes the unlock on only if the gauge shows the
  // player's experience. At exp - 1 the two therefore differ: the deck is unlocked and the bar
  // still frozen.
  deck.SetUpdateLock(false);
  EXPECT_FALSE(deck.update_lock());
  EXPECT_EQ(bar.unlocks, 0);
  EXPECT_TRUE(bar.locked);
  bar.shown_exp = exp;
  // The gauge is compared only when the call is made, so the same call is repeated after it caught
  // up. It must get through although the deck's own flag is already false.
  deck.SetUpdateLock(false);
  EXPECT_EQ(bar.unlocks, 1);
  // Closing releases a frozen bar and brings the side menu back as the
  // screen's slide-out ends.
  deck.SetUpdateLock(true);
  // Hides while the bar is frozen again. The release goes through account_unlock_update, which
  // does not wait for the gauge.
  deck.Hide();
  EXPECT_EQ(bar.released, 1);
  ASSERT_EQ(bar.side_menu.size(), 1u);
  EXPECT_FLOAT_EQ(bar.side_menu[0], deck.show_animation != nullptr ? deck.show_animation->close_duration : 0.0f);
  // These hooks hold references to the local bar, so they are emptied before it goes out of scope.
  ResultHooks::Get() = {};
}

TEST_F(DeckTest, SetAsideTheScreenHoldsItsSlideInsUntilItCloses) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  engine::GameObject* side = engine.CreateGameObject("SidePanel", deck.gameObject());
  side->AddComponent<engine::RectTransform>();
  ShowAnimation* extra = side->AddComponent<ShowAnimation>();
  // Registers the panel's animation with the deck, which passes its appear lock on to the
  // animations in this list as well as to its own.
  deck.animations = {extra};
  // Selects the card without a tap, which gives Current_desc a panel whose info button can be
  // pressed.
  deck.SelectCardSlot(102);
  Settle();
  ui.Tap(*deck.Current_desc()->btn_info->gameObject());
  Settle();
  EXPECT_FALSE(deck.gameObject()->activeSelf());
  EXPECT_TRUE(extra->lock_appear);
  if (deck.show_animation != nullptr) {
    EXPECT_TRUE(deck.show_animation->lock_appear);
  }
  Detail().OnClose();
  Settle();
  ASSERT_TRUE(deck.gameObject()->activeSelf());
  // The deck is back on screen by now; it is the real close that must lift the lock, so that the
  // next opening slides in again.
  deck.Hide();
  EXPECT_FALSE(extra->lock_appear);
  // Takes the test's own panel out of the deck's list, so the list keeps no pointer to it.
  deck.animations.clear();
}

TEST_F(DeckTest, TallScreensGetAShorterViewAndLowerSidePanels) {
  // Works on the deck without opening it, since the layout is chosen in InitSingleton.
  UIDeck& deck = *screens.deck;
  engine::GameObject* side = engine.CreateGameObject("SidePanel", deck.gameObject());
  side->AddComponent<engine::RectTransform>();
  ShowAnimation* extra = side->AddComponent<ShowAnimation>();
  deck.animations = {extra};
  engine::RectTransform& view = *deck.scroll_view->viewport;
  struct Case {
    int width, height;
    bool tall;
  };
  // 1120 / 2000 is exactly the ratio: no change.
  for (const Case& c : {Case{1080, 1920, false}, Case{1120, 2000, false}, Case{1080, 2160, true}}) {
    SCOPED_TRACE(c.height);
    // Measured afresh in each round and before the screen changes, because InitSingleton edits
    // this viewport and animation in place. The tall case comes last, so its changes do not run
    // into the others.
    const Vector2f size = view.size();
    const float end_y = extra->end_local_pos.y;
    engine.screen() = {c.width, c.height};
    deck.InitSingleton();
    // The width-to-height ratios are 0.5625, 0.56 and 0.5. Only a ratio strictly below 0.56 counts
    // as tall; then the height becomes a fixed value while the width stays.
    EXPECT_FLOAT_EQ(view.size().y, c.tall ? UIDeck::kTallViewportHeight : size.y);
    EXPECT_FLOAT_EQ(view.size().x, size.x);
    EXPECT_FLOAT_EQ(extra->end_local_pos.y, end_y + (c.tall ? UIDeck::kTallPanelDrop : 0.0f));
  }
  // Puts the usual 1080 x 1920 screen back after the tall case.
  engine.screen() = {1080, 1920};
  deck.animations.clear();
}

TEST_F(DeckTest, TheCraftButtonAsksForTheSelectedCard) {
  std::vector<int32_t> asked;
  CardViewHooks::Get().card_crafting = [&asked](int32_t ref_id) { asked.push_back(ref_id); };
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  // Without a selection the button must stay silent. The final comparison proves it, as a call
  // here would add an entry before 101.
  deck.OnBtnCardCrafting();  // nothing selected
  deck.SelectCardSlot(101);
  deck.OnBtnCardCrafting();
  EXPECT_EQ(asked, (std::vector<int32_t>{101}));
}

// Three locked cards of one unlock league, rarity and tier: two spells the
// spells' own rule orders (the free one first) and an artifact whose id lies
// between theirs. Mixed kinds once went by id alone, so each came before the
// next and the three had no order; now every pair agrees with one order.
TEST(DeckOrderTest, LockedCardsOfTwoKindsHaveOneOrder) {
  RefActor cheap, dear, artifact;
  cheap.id = 410;
  cheap.type = 4;
  cheap.training_cost = 0;  // a free spell: the spells' rule puts it first
  dear.id = 404;
  dear.type = 4;
  dear.training_cost = 5;
  artifact.id = 407;
  artifact.type = 6;
  // Row i belongs to card i below, and the loops address both by that index.
  const RefActor* rows[] = {&cheap, &dear, &artifact};
  CardItem cards[3];
  for (int i = 0; i < 3; ++i) {
    cards[i].ref_id = rows[i]->id;
    cards[i].card_state = 2;
  }
  // Hands the reference rows over directly, so the comparison works with these three actors and
  // needs no loaded table.
  const auto before = [&](int a, int b) { return UIDeck::CompareCard(cards[a], rows[a], cards[b], rows[b]) < 0; };
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      for (int c = 0; c < 3; ++c) {
        // Tries all 27 triples, including a == c, where a cycle of two would demand that a card
        // come before itself. By id alone 404 precedes 407 and 407 precedes 410, yet the spells'
        // rule puts 410 before 404; such a circle fails here.
        if (before(a, b) && before(b, c)) {
          EXPECT_TRUE(before(a, c)) << a << " " << b << " " << c;
        }
      }
    }
  }
}

}  // namespace
}  // namespace collectionscreen
