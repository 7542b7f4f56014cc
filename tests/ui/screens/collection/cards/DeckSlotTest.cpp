// The collection's card slot and its panel beyond the plain fill: the
// level-up mark and bookmark animations, the hero's honour frame, the grey
// look reaching the name, the row-wide switches, the panel's locked layout
// and level-up glow, and the two shop fills (the card buying slot and the
// day's offered cards with their price).

#include <gtest/gtest.h>

#include <cmath>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/cards/CardViewsFixture.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/shop/PremiumShopData.h"

namespace collectionscreen {
namespace {

// Checks single card slots, whole rows and the selected card's panel as the deck draws them, then
// the same slot filled for the shop. Most tests open a tab through the fixture, pick a slot by
// card id and read its widgets. Data changed before the deck opens is picked up by that first
// draw; data changed later shows only after another Setup call. The shop tests borrow the first
// slot of the first row and fill it again with an offer, whatever card it held.
class DeckSlotTest : public CardViewsTest {
 protected:
  // Open a tab that holds the card first. The result is the deck's own slot, so changes made
  // through it are seen by the deck.
  UIDeck_SlotRow_Item& SlotOf(UIDeck& deck, int32_t ref_id) {
    UIDeck_SlotRow_Item* slot = deck.FindSlotItem(ref_id);
    EXPECT_NE(slot, nullptr) << ref_id;
    return *slot;
  }
  // A locked card whose league the player has not reached.
  static const CardItem* LeagueLocked(const UIDeck& deck) {
    const int32_t best = UserDataManager::instance().league()->total_season_max_league_ref_id;
    for (const auto& card : deck.shown_cards()) {
      // Random cards have negative ids and are passed over. The table row is checked for null
      // before its league is read.
      if (card->ref_id > 0 && card->card_state == 2 && card->ref_data() != nullptr && card->ref_data()->unlock_league_ref_id > best) {
        // A plain pointer to a card the deck owns, so use it only while the deck still lists that
        // card.
        return card.get();
      }
    }
    // Null means the open tab has no such card; the tests assert on this before they use the
    // result.
    return nullptr;
  }
  // The rarity is given apart from the card id, so a test can pair a real card with a rarity that
  // has no price row.
  static std::shared_ptr<UserShopDailyCardSlot> Offer(int32_t ref_id, int32_t rarity, int32_t amount, bool sold_out) {
    auto slot = std::make_shared<UserShopDailyCardSlot>();
    slot->card_ref_id = ref_id;
    slot->rarity = rarity;
    slot->amount = amount;
    slot->sold_out = sold_out;
    return slot;
  }
};

TEST_F(DeckSlotTest, TheLevelUpMarkGlowsAndPlaysOnlyWhenTheGoldCoversIt) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  UIDeck_SlotRow_Item& slot = SlotOf(deck, 102);  // 4 of 4 copies, 80 gold
  EXPECT_TRUE(slot.upgrade_noti->activeSelf());
  EXPECT_TRUE(slot.tr_noti_effect->activeSelf());
  EXPECT_TRUE(slot.noti_ani->enabled());
  EXPECT_EQ(slot.noti_ani->current_state(), "Enable_Upgrade_02");
  // Copies enough, gold short: the mark without its glow, still in the
  // enough-copies colour.
  UserDataManager::instance().game_data()->gold = 10;
  // Fills the slot again with its own card, because changing the gold alone does not redraw it.
  slot.Setup(slot.card_item(), nullptr);
  EXPECT_TRUE(slot.upgrade_noti->activeSelf());
  EXPECT_FALSE(slot.tr_noti_effect->activeSelf());
  EXPECT_FALSE(slot.noti_ani->enabled());
  EXPECT_EQ(slot.txt_count->color(), slot.clr_counts[1]);
}

TEST_F(DeckSlotTest, ABookmarkedCardPlaysTheBookmarksWaitingState) {
  // Set before the deck opens, so that the first draw of the slot already finds the mark.
  Card(101)->book_mark = true;
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  UIDeck_SlotRow_Item& slot = SlotOf(deck, 101);
  ASSERT_TRUE(slot.unit_bookmark->activeSelf());
  EXPECT_EQ(slot.unit_bookmark->GetComponent<engine::Animator>()->current_state(), "Bookmark_WaitCheck");
  // The neighbour without a mark shows that the bookmark follows the card and is not on for the
  // whole row.
  EXPECT_FALSE(SlotOf(deck, 102).unit_bookmark->activeSelf());
}

TEST_F(DeckSlotTest, AHerosFrameShowsFromLevelTwoAndMovesFromLevelFour) {
  // Gives rows for levels 1, 2 and 4 only, the three levels the cases use.
  reftest::LoadTables({{"RefHonorHeroEdge", R"({"c":["level","win_count","icon"],"r":[
      [1,0,""],[2,5,"edge_b"],[4,20,"edge_d"]]})"}});
  // Returns no sprite for an empty name, so a level without an icon has no picture to frame the
  // hero with.
  IconData::Install([](std::string_view name) -> std::shared_ptr<const IconSprite> {
    return name.empty() ? nullptr : std::make_shared<const IconSprite>(IconSprite{std::string(name)});
  });
  struct Case {
    int32_t level;
    bool framed, moving;
  };
  // Level 2 has a still frame; only level 4 adds movement. Being framed and moving are therefore
  // checked apart.
  for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{4, true, true}}) {
    SCOPED_TRACE(c.level);
    auto edge = std::make_shared<UserHonorHeroEdge>();
    edge->hero_ref_id = 1008;
    edge->level = c.level;
    // The honour level must be stored before the deck opens, since the slot takes its frame from
    // it while being drawn.
    UserDataManager::instance().honor_system_manager().UpdateHeroEdge(edge);
    UIDeck& deck = OpenDeck(UIDeck::kFilterHero);
    UIDeck_SlotRow_Item& slot = SlotOf(deck, 1008);
    UICardHeroEdge& frame = *slot.ui_hero_edge;
    EXPECT_EQ(frame.icon_hero_edge->gameObject()->activeSelf(), c.framed);
    EXPECT_EQ(frame.is_active_ani(), c.moving);
    // The animator gets its trigger only for a moving frame, in step with the flag checked above.
    EXPECT_EQ(frame.ani_hero_edge->IsTriggerSet(engine::NameHash("edge1")), c.moving);
    if (c.moving) ui.Screenshot("card_collection_hero_edge");
    // Hiding the deck lets the next case open it afresh with the new honour level.
    deck.Hide();
    Settle();
  }
  IconData::Install(nullptr);
}

TEST_F(DeckSlotTest, ALockedCardGreysItsNameWithItsPicture) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  const CardItem* locked = LeagueLocked(deck);
  ASSERT_NE(locked, nullptr);
  const UIDeck_SlotRow_Item* slot = deck.FindSlotItem(locked);
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(CollectionLook::IsGrey(slot->txt_name));
  EXPECT_TRUE(CollectionLook::IsGrey(slot->icon));
  // Card 102 is owned and in the same tab, so the grey must belong to the locked slot alone.
  EXPECT_FALSE(CollectionLook::IsGrey(SlotOf(deck, 102).txt_name));
}

TEST_F(DeckSlotTest, ARowSwitchesItsSlotsMarksLooksAndCountWarningsTogether) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  UIDeck_SlotRow& row = *deck.row_list()[0];
  // The row's warning is played by an animator on the count text, so each slot is given one here.
  // The lookup further down depends on it.
  for (UIDeck_SlotRow_Item* slot : row.slots()) slot->txt_count->gameObject()->AddComponent<engine::Animator>();
  row.ShowCardNoti(false);
  for (const UIDeck_SlotRow_Item* slot : row.slots()) {
    EXPECT_FALSE(slot->new_noti->activeSelf());
    EXPECT_FALSE(slot->upgrade_noti->activeSelf());
  }
  row.SetDisableCard(true);
  for (const UIDeck_SlotRow_Item* slot : row.slots()) EXPECT_TRUE(slot->grey());
  row.SetDisableCard(false);
  // Switching back must clear the grey from every slot of the row, so the switch can be used both
  // ways.
  for (const UIDeck_SlotRow_Item* slot : row.slots()) EXPECT_FALSE(slot->grey());
  row.SetNotEnoughCard(3);
  for (const UIDeck_SlotRow_Item* slot : row.slots()) {
    const auto* ani = slot->txt_count->gameObject()->GetComponent<engine::Animator>();
    // Exactly 3 copies are enough, as the test is strictly less than. Card 102 with its 4 copies
    // gets the "enough" trigger.
    const bool short_of = slot->card_item()->count < 3;
    SCOPED_TRACE(slot->card_item()->ref_id);
    EXPECT_EQ(ani->IsTriggerSet(engine::NameHash("not_enough")), short_of);
    // One trigger is set and the other is not; both together would leave the animation undecided.
    EXPECT_EQ(ani->IsTriggerSet(engine::NameHash("enough")), !short_of);
  }
}

TEST_F(DeckSlotTest, OnlyTheRewardClipsFirstEventEndsTheWaitForTheCard) {
  int ended = 0;
  // The hook holds a reference to a local counter, so it must not be called after the test body.
  // The fixture clears it in TearDown.
  CardViewHooks::Get().reward_card_shown = [&ended] { ++ended; };
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  const engine::GameObject& slot = *SlotOf(deck, 102).gameObject();
  // The message finds its handler by name, so renaming the handler breaks the link. Event 1 must
  // leave the count at 0.
  slot.SendMessage("OnAnimationProcess", 1);
  EXPECT_EQ(ended, 0);
  // Event 0 is the one that ends the wait, and it does so once.
  slot.SendMessage("OnAnimationProcess", 0);
  EXPECT_EQ(ended, 1);
}

TEST_F(DeckSlotTest, ThePanelOfALockedCardStandsItsBoardAndButtonsApart) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  const CardItem* locked = LeagueLocked(deck);
  ASSERT_NE(locked, nullptr);
  // Selecting the card opens its panel; Settle has to run before the panel's layout is read.
  deck.SelectCardSlot(locked->ref_id);
  Settle();
  UIDeck_Desc& desc = *deck.Current_desc();
  EXPECT_EQ(desc.notOpendCardBoard->transform().localPosition(),
            (Vector3f{UIDeck_Desc::kLockedBoardX, UIDeck_Desc::kLockedBoardY, 0}));
  EXPECT_FLOAT_EQ(desc.btn_info->transform().localPosition().y, UIDeck_Desc::kLockedButtonY);
  // A locked card cannot be levelled up, so the button is gone rather than greyed.
  EXPECT_FALSE(desc.btn_upgrade->gameObject()->activeSelf());
}

TEST_F(DeckSlotTest, AnAffordableLevelUpPutsTheGlowInThePanelsMarkAndTheCostTakesTheRowsColour) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  deck.SelectCardSlot(102);
  Settle();
  UIDeck_Desc& desc = *deck.Current_desc();
  ASSERT_NE(desc.eff_upgrade_for_noti(), nullptr);
  // The glow must hang under the mark, so that hiding the mark hides the glow too.
  EXPECT_EQ(desc.eff_upgrade_for_noti()->parent(), desc.effect_upgrade_noti);
  // Gold short: the mark goes and with it the glow; the cost shows in the
  // colour the row template gives an unaffordable cost.
  const engine::Color short_colour{0.1f, 0.2f, 0.9f, 1.0f};
  // A colour unlike the usual ones, set on the row template after the panel was made. Finding it
  // in the cost shows that the panel takes it from the template.
  deck.row_item_source->slot_source->clr_over_castle_level = short_colour;
  UserDataManager::instance().game_data()->gold = 10;
  desc.Setup(*deck.FindSlotItem(102), nullptr, nullptr);
  EXPECT_FALSE(desc.effect_upgrade_noti->activeSelf());
  EXPECT_EQ(desc.txt_upgrade_cost->color(), short_colour);
  UserDataManager::instance().game_data()->gold = 2500;
  desc.Setup(*deck.FindSlotItem(102), nullptr, nullptr);
  // Once the gold is back, the glow has to be in the mark again, so going short must not lose it
  // for good.
  ASSERT_NE(desc.eff_upgrade_for_noti(), nullptr);
  EXPECT_EQ(desc.eff_upgrade_for_noti()->parent(), desc.effect_upgrade_noti);
}

TEST_F(DeckSlotTest, TheCardBuyingSlotCountsOwnedCopiesAndGreysACardAboveTheLeague) {
  // Equal to the league that unlocks 102, so that card is just within reach while cards of higher
  // leagues stay locked.
  UserDataManager::instance().league()->total_season_max_league_ref_id = 1;  // 102's league
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  UIDeck_SlotRow_Item& slot = *deck.row_list()[0]->slots()[0];
  slot.isCardBuy = true;
  // The card passed in is a new object; the 4 copies shown below are those the player owns of 102.
  slot.SetupGoblinShop(std::make_shared<CardItem>(102, 0), nullptr, false);
  EXPECT_EQ(slot.txt_count->text(), "4/4");  // the league check writes the plain count
  EXPECT_EQ(slot.card_count, 4);
  EXPECT_TRUE(slot.available_card());
  EXPECT_FALSE(slot.grey());
  // A craft result keeps the count text once.
  slot.txt_count->set_text("kept");
  // The flag works for one fill: the text "kept" survives it and the flag is cleared, so a later
  // fill writes the count again.
  slot.isCraft = true;
  slot.SetupGoblinShop(std::make_shared<CardItem>(102, 0), nullptr, true);
  EXPECT_EQ(slot.txt_count->text(), "kept");
  EXPECT_FALSE(slot.isCraft);
  const CardItem* locked = LeagueLocked(deck);
  ASSERT_NE(locked, nullptr);
  // The same slot is filled again, so the locked look must also replace what the available card
  // left behind.
  slot.SetupGoblinShop(std::make_shared<CardItem>(locked->ref_id, 0), nullptr, false);
  EXPECT_FALSE(slot.available_card());
  EXPECT_TRUE(slot.grey());
  EXPECT_TRUE(slot.txt_unlock_level->gameObject()->activeSelf());
  // The unlock text names the league the card waits for, in the colour used for things out of
  // reach.
  EXPECT_EQ(slot.txt_unlock_level->text(), StringManager::GetLeagueName(locked->ref_data()->unlock_league_ref_id));
  EXPECT_EQ(slot.txt_unlock_level->color(), slot.clr_over_castle_level);
}

TEST_F(DeckSlotTest, AnOffersPriceIsDiscountedThenRaisedByTheResearchRate) {
  struct Case {
    int32_t unit, amount;
    float discount, rate;
    int64_t price;
  };
  // 100 x 3 = 300, halved to 150, and times 1.5 gives 225. The last two end in fractions: 29.7
  // becomes 30 and 23.1 becomes 24, so a fraction is not simply cut off.
  for (const Case& c : {Case{100, 3, 0.5f, 1.0f, 150}, Case{100, 3, 0.5f, 1.5f, 225}, Case{33, 1, 0.9f, 1.0f, 30},
                        Case{7, 3, 1.0f, 1.1f, 24}}) {
    EXPECT_EQ(UIDeck_SlotRow_Item::SpecialOfferPrice(c.unit, c.amount, c.discount, c.rate), c.price)
        << c.unit << " x " << c.amount << " at " << c.discount << ", " << c.rate;
  }
}

TEST_F(DeckSlotTest, AnOfferShowsItsAmountAndPriceAndHidesWhenItsRowsAreMissing) {
  // Only rarity 1 has a price: 100 a copy in payment type 10. Rarity 9 further down finds no row.
  reftest::LoadTables({{"RefActorRarity", R"({"c":["rarity","special_sale_payment_type","special_sale_payment_amount"],
      "r":[[1,10,100]]})"}});
  // Halves the price for shop 3 and payment 10 only. With any other arguments the offer would cost
  // 300, not 150.
  CardViewHooks::Get().shop_discount_rate = [](int32_t shop, int32_t payment) { return shop == 3 && payment == 10 ? 0.5f : 1.0f; };
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  UIDeck_SlotRow_Item& slot = *deck.row_list()[0]->slots()[0];
  // The price needs a text of its own, so the count text is copied under the same slot and set as
  // the cost.
  slot.cost = engine::GameObject::Instantiate(*slot.txt_count->gameObject(), slot.gameObject())->GetComponent<engine::Text>();
  slot.SpecialOffersCardSetup(Offer(101, 1, 3, false), nullptr);
  EXPECT_TRUE(slot.gameObject()->activeSelf());
  EXPECT_EQ(slot.txt_count->text(), "x3");
  // 100 a copy x 3 copies x 0.5 = 150.
  EXPECT_EQ(slot.cost->text(), "150");
  EXPECT_TRUE(slot.new_noti->activeSelf());  // the currency
  EXPECT_FALSE(slot.txt_unlock_level->gameObject()->activeSelf());
  EXPECT_FALSE(slot.grey());
  slot.SpecialOffersCardSetup(Offer(101, 1, 3, true), nullptr);
  EXPECT_TRUE(slot.grey());
  // Once sold out, the level text carries the notice, and the currency mark checked below goes
  // away.
  EXPECT_EQ(slot.level->text(), StringManager::FindUIString("GOBLINSHOP_SOLDOUT"));
  EXPECT_TRUE(slot.txt_unlock_level->gameObject()->activeSelf());
  EXPECT_FALSE(slot.new_noti->activeSelf());
  // Three ways to lack data: no offer at all, a card id without a table row, and a rarity without
  // a price.
  for (const auto& offer : {std::shared_ptr<UserShopDailyCardSlot>(), Offer(424242, 1, 3, false), Offer(101, 9, 3, false)}) {
    // Switched on again each time, so that the hiding is the work of this fill and not left from
    // the one before.
    slot.gameObject()->SetActive(true);
    slot.SpecialOffersCardSetup(offer, nullptr);
    EXPECT_FALSE(slot.gameObject()->activeSelf());
  }
}

}  // namespace
}  // namespace collectionscreen
