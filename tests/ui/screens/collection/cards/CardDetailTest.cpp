// The card detail: the level-up panel's counts, cost colours and button;
// the level-up through the game server and its hand-over; the bookmark
// text, read and written; counters; the tutorial's closed door.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MessageID.h"
#include "platform/Attribution.h"
#include "refdata/IconData.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/cards/CardViewsFixture.h"
#include "ui/screens/collection/stats/UICardStat.h"
#include "ui/screens/collection/stats/UICardStatSlot.h"
#include "userdata/LocalPref.h"

namespace collectionscreen {
namespace {

// Puts the card detail through its modes against the sample player's cards and a sample game
// server. A test first changes the player's data, the saved preferences or the tables, then calls
// Show and reads the widgets. Level-ups go further: a tap on the button, Settle to let the answer
// arrive, then checks on the sent message, the hand-over hook and the player's data. The fixture
// clears the view hooks and the deck's lists after each test, while tests that replace the icon
// source or log platform events put those back themselves.
class CardDetailTest : public CardViewsTest {
 protected:
  // Writes the purse straight into the player's data, so call it before Show, which is where the
  // tests expect the cost and the button to be worked out.
  void SetGold(int64_t gold) { UserDataManager::instance().game_data()->gold = gold; }
};

TEST_F(CardDetailTest, TheLevelUpPanelFollowsCopiesAndGold) {
  struct Case {
    int32_t count;
    int64_t gold;
    // The button depends on copies alone, while the effects need copies and gold. With 4 copies
    // and 50 gold the button still works but no effect runs.
    bool usable, effects;
    engine::Color cost;
  };
  const engine::Color red{0.93f, 0.25f, 0.22f, 1.0f};
  const engine::Color white{1, 1, 1, 1};
  // Grey wins over the other two colours: with 3 of 4 copies the cost is grey although 2,500 gold
  // would cover it.
  const engine::Color grey{0.55f, 0.55f, 0.55f, 1.0f};
  // Card 102 at level 1 needs 4 copies and 80 gold.
  for (const Case& c : {Case{3, 2500, false, false, grey}, Case{4, 50, true, false, red}, Case{4, 2500, true, true, white}}) {
    SCOPED_TRACE(testing::Message() << c.count << " copies, " << c.gold << " gold");
    Card(102)->count = c.count;
    SetGold(c.gold);
    // The detail is not closed between cases, so each Show also has to replace the colours and
    // effects left by the case before.
    Detail().Show(Card(102), UICardInfo::ShowType::Upgrade);
    EXPECT_EQ(Detail().btn_upgrade->interactable(), c.usable);
    // The gold icon follows the button, not the purse: at 50 gold it keeps its colour and only the
    // cost turns red.
    EXPECT_EQ(CollectionLook::IsGrey(Detail().icon_gold), !c.usable);
    EXPECT_EQ(Detail().upgrade_cost->color(), c.cost);
    EXPECT_EQ(Detail().effect_upgradable->activeSelf(), c.effects);
    EXPECT_EQ(Detail().unit_card_count->text(), std::to_string(c.count) + "/4");
    EXPECT_EQ(Detail().upgrade_cost->text(), "80");
    // Three of four copies fill 0.75 of the gauge. The cap at 1 matters once a case holds more
    // copies than the level needs.
    EXPECT_FLOAT_EQ(Detail().exp_gauge->fillAmount(), std::min(1.0f, static_cast<float>(c.count) / 4.0f));
  }
}

TEST_F(CardDetailTest, AtTheLastLevelTheCountHasNoTargetAndTheGaugeIsFull) {
  Card(101)->level = 13;
  // Four digits, so that the count has to show its thousands separator.
  Card(101)->count = 1234;
  Detail().Show(Card(101), UICardInfo::ShowType::Upgrade);
  // With no next level there is no number of copies to aim for, so a dash takes its place here and
  // in the cost below.
  EXPECT_EQ(Detail().unit_card_count->text(), "1,234/ - ");
  EXPECT_EQ(Detail().upgrade_cost->text(), " - ");
  EXPECT_FLOAT_EQ(Detail().exp_gauge->fillAmount(), 1.0f);
  // A plus sign in a stat row marks what the next level would add, and at the last level nothing
  // can be added.
  for (UICardStatSlot* row : Detail().stat_upgrade->stat_list()) {
    EXPECT_EQ(row->stat_value->text().find("+"), std::string::npos) << row->stat_value->text();
  }
}

TEST_F(CardDetailTest, ALevelUpAsksTheServerHandsOverBeforeTheSyncAndRedrawsTheCollection) {
  // The record of platform calls is static. Calls left from an earlier test would break the count
  // of one checked at the end.
  platform::Facebook::Reset();
  platform::Facebook::SetLoggedIn(true);
  // The deck is opened first so that a slot for 102 is already drawn at level 1 and its redraw can
  // be seen afterwards.
  OpenDeck(UIDeck::kFilterTier1);
  Detail().Show(Card(102), UICardInfo::ShowType::Upgrade);
  ui.Tap(*Detail().btn_upgrade->gameObject());
  Settle();
  const auto sent = Sent(MessageID::Upgrade_Card);
  // Stops the test here if the count is wrong, since the next line reads the first message.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("card_ref_id"), 102);
  // The result popup saw the card before the sync: level 1.
  ASSERT_EQ(CardViewHooks::Get().upgrade_calls.size(), 1u);
  EXPECT_EQ(CardViewHooks::Get().upgrade_calls[0].ref_id, 102);
  // The hook must run before the server's changes reach the player's data. Run later, it would
  // report level 2 and the popup would have no old level to show.
  EXPECT_EQ(CardViewHooks::Get().upgrade_calls[0].level_before, 1);
  EXPECT_EQ(CardViewHooks::Get().upgrade_calls[0].castle_level, 4);
  EXPECT_EQ(Card(102)->level, 2);
  // The level-up uses up what it needs: 4 - 4 copies leaves 0, and 2,500 - 80 gold leaves 2,420.
  EXPECT_EQ(Card(102)->count, 0);
  EXPECT_EQ(UserDataManager::instance().game_data()->gold, 2420);
  EXPECT_FALSE(Detail().gameObject()->activeSelf());
  // The collection drew its rows again: the slot shows the new level.
  UIDeck_SlotRow_Item* slot = screens.deck->FindSlotItem(102);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->level->text(), Card(102)->str_growth_level());
  // Gold spent is logged; the castle level did not move, so no level event.
  ASSERT_EQ(platform::Facebook::calls().size(), 1u);
  EXPECT_EQ(platform::Facebook::calls()[0], "app_event fb_mobile_spent_credits 80 (gold) card_upgrade=80");
  platform::Facebook::Reset();
}

TEST_F(CardDetailTest, ARefusedLevelUpFreesTheButtonAndChangesNothing) {
  // The refusal has to be in place before the tap, because the answer is handled within Settle.
  Refuse(MessageID::Upgrade_Card);
  Detail().Show(Card(102), UICardInfo::ShowType::Upgrade);
  ui.Tap(*Detail().btn_upgrade->gameObject());
  Settle();
  // The button must work again after a refusal, or the player could not retry without reopening
  // the detail.
  EXPECT_TRUE(Detail().btn_upgrade->interactable());
  EXPECT_TRUE(Detail().gameObject()->activeSelf());
  EXPECT_EQ(Card(102)->level, 1);
  EXPECT_EQ(Card(102)->count, 4);
  // The hand-over belongs to a granted level-up only, so a refusal must not open the result popup.
  EXPECT_TRUE(CardViewHooks::Get().upgrade_calls.empty());
}

TEST_F(CardDetailTest, TheBookmarkTextRestoresOwnedAndRandomCardsAndSkipsABadItem) {
  struct Case {
    std::string text;
    std::vector<int32_t> owned;
    std::vector<int32_t> random;
  };
  // Positive ids mark owned cards and negative ids go to the random list. In the last text "x" and
  // "7.5" are not whole numbers and are dropped, yet 101 and -12 around them are still read.
  for (const Case& c : {Case{"101:102", {101, 102}, {}}, Case{":-11", {}, {-11}}, Case{"x:101::7.5:-12", {101}, {-12}}}) {
    SCOPED_TRACE(c.text);
    // The marks sit on the shared card objects, so those of the previous case would otherwise be
    // counted in this one.
    for (const auto& card : UserDataManager::instance().card_list()) card->book_mark = false;
    LocalPref::setString(Const::PrefID_CardBookmarkList, c.text);
    // A screen that has read nothing yet.
    auto& fresh_copy_state = *engine.CreateGameObject("Fresh")->AddComponent<UICardInfo>();
    // The saved text is read here, so the preference must be written first. The fixture's own
    // detail already ran this in SetUp.
    fresh_copy_state.InitUserData();
    std::vector<int32_t> marked;
    for (const auto& card : UserDataManager::instance().card_list()) {
      if (card->book_mark) marked.push_back(card->ref_id);
    }
    // The comparison includes order: marked cards come in the order of the player's card list, not
    // in that of the text.
    EXPECT_EQ(marked, c.owned);
    EXPECT_EQ(fresh_copy_state.list_bookmark_random(), c.random);
  }
}

TEST_F(CardDetailTest, MarkingOnlyARandomCardSavesATextThatBeginsWithAColon) {
  OpenDeck(3);  // tier 2: its random card is -11
  std::shared_ptr<CardItem> random;
  for (const auto& card : screens.deck->shown_cards()) {
    if (card->ref_id == -11) random = card;
  }
  ASSERT_NE(random, nullptr);
  random->card_state = CardItem::kSeen;
  Detail().Show(random, UICardInfo::ShowType::Common);
  // The same call marks and unmarks. The first press saves the id and turns the button's label to
  // the unmarking text, and the second takes the id out again.
  Detail().OnBtnBookMark();
  EXPECT_EQ(LocalPref::getString(Const::PrefID_CardBookmarkList, ""), ":-11");
  EXPECT_EQ(Detail().txt_btn_bookmark->text(), Ui("CARD_BOOKMARK_OFF"));
  Detail().OnBtnBookMark();
  // The default "?" would come back if the key were missing, so this tells a saved text from a
  // removed one.
  EXPECT_EQ(LocalPref::getString(Const::PrefID_CardBookmarkList, "?"), "");
}

TEST_F(CardDetailTest, ThePurseGaugeIsTheShareOfTheCopiesNeeded) {
  // Starts from the full table and changes one number, so the other rarities and levels keep their
  // rows when the table is loaded again.
  nlohmann::json upgrades = nlohmann::json::parse(ReadData("/refdata/RefActorUpgrade.json"));
  for (auto& row : upgrades["r"]) {
    if (row[0] == 1 && row[1] == 2) row[2] = 2000;  // rarity 1 to level 2
  }
  reftest::LoadTables({{"RefActorUpgrade", upgrades.dump()}});
  Card(101)->level = 1;
  Card(101)->count = 1234;
  Detail().Show(Card(101), UICardInfo::ShowType::Upgrade);
  EXPECT_EQ(Detail().unit_card_count->text(), "1,234/2,000");
  // 1,234 / 2,000 = 0.617. The gauge shows the exact share rather than a rounded step.
  EXPECT_NEAR(Detail().exp_gauge->fillAmount(), 0.617f, 1e-6f);
  // Gold is no obstacle in this test; the 766 missing copies alone keep the button off.
  EXPECT_FALSE(Detail().btn_upgrade->interactable());
}

// A counter of a later league (unlock 99) shows only while it is in early
// access; the shown ones fill the slots from the first, without gaps.
TEST_F(CardDetailTest, CountersOfUnreleasedCardsShowOnlyInEarlyAccessAndLeaveNoGaps) {
  nlohmann::json config = nlohmann::json::parse(ReadData("/refdata/RefMatchConfig.json"));
  for (auto& row : config["r"]) {
    // Puts card 305 in the first early access place; the value is the third column of the row.
    if (row[0] == "casual.early_access_card.0") row[2] = 305.0;
  }
  // Card 101 is strong against 109, 305 and 301, with zeros between them as empty places, and weak
  // against 109 alone.
  reftest::LoadTables({{"RefMatchConfig", config.dump()},
                       {"RefActorCounter", R"({"c":["actor_ref_id","effective_actor_ref_id1","effective_actor_ref_id2",
                         "effective_actor_ref_id3","effective_actor_ref_id4","effective_actor_ref_id5","ineffective_actor_ref_id1",
                         "ineffective_actor_ref_id2","ineffective_actor_ref_id3","ineffective_actor_ref_id4","ineffective_actor_ref_id5"],
                         "r":[[101,109,305,0,301,0,109,0,0,0,0]]})"}});
  // The early access list was built from the old tables in SetUp, so it is emptied and built again
  // before anything asks for 305.
  UIDeck::ResetLists();
  screens.deck->InitUserData();
  ASSERT_TRUE(UIDeck::Actor_Early_Access(305));
  // Answers any icon name with a sprite, so a slot cannot stay hidden merely because its picture
  // is not there.
  IconData::Install([](std::string_view name) { return std::make_shared<const IconSprite>(IconSprite{std::string(name)}); });
  Detail().Show(Card(101), UICardInfo::ShowType::Counter);
  std::vector<int32_t> strong;
  for (const auto& slot : Detail().effectiveactors_info) {
    // A hidden slot is written down as 0 and its card is not read.
    strong.push_back(slot.icon_affinities_actor->gameObject()->activeSelf() ? slot.actor_carditem->ref_id : 0);
  }
  // From 109, 305, 0, 301, 0 the first is held back and the zeros are passed over, so 305 and 301
  // move up to the first two slots.
  EXPECT_EQ(strong, (std::vector<int32_t>{305, 301, 0, 0, 0}));
  for (const auto& slot : Detail().uneffectiveactors_info) {
    EXPECT_FALSE(slot.icon_affinities_actor->gameObject()->activeSelf()) << "109 is neither released nor early";
  }
  EXPECT_TRUE(Detail().btn_affnity->gameObject()->activeSelf());
  // The icon source is global and would otherwise stay in place for later tests.
  IconData::Install(nullptr);
}

TEST_F(CardDetailTest, ACounterSlotOpensItsCardAtLevelOneAndCloseIsIgnoredInTheTutorial) {
  Detail().Show(Card(101), UICardInfo::ShowType::Counter);
  UICardInfo::AffinitiesActor_info* first = nullptr;
  // Taken by reference because the address of the first shown slot is kept and used after the
  // loop.
  for (auto& slot : Detail().effectiveactors_info) {
    if (slot.icon_affinities_actor->gameObject()->activeSelf()) {
      if (first == nullptr) first = &slot;
    }
  }
  if (first != nullptr) {
    EXPECT_TRUE(Detail().btn_affnity->gameObject()->activeSelf());
    first->OnEffectiveInfo();
    // Compares pointers: the detail must now hold the slot's own card object, not another one with
    // the same id.
    EXPECT_EQ(Detail().GetSelectedCardItem(), first->actor_carditem);
  }
  CardViewHooks::Get().tutorial_remains = [] { return true; };
  Detail().OnClose();
  EXPECT_TRUE(Detail().gameObject()->activeSelf());
  // An empty hook counts as no tutorial, so the same OnClose call now goes through.
  CardViewHooks::Get().tutorial_remains = nullptr;
  Detail().OnClose();
  EXPECT_FALSE(Detail().gameObject()->activeSelf());
}

// Every hero of the sample data names its skill and says what it does:
// the skill block draws the game texts of kinds 7 and 9 by the hero's id.
TEST_F(CardDetailTest, EachHerosSkillBlockNamesItsSkillAndSaysWhatItDoes) {
  for (int32_t hero = Const::ActorID_Hero_Dereze; hero <= Const::ActorID_Hero_Rora; ++hero) {
    SCOPED_TRACE(testing::Message() << "hero " << hero);
    std::shared_ptr<CardItem> card = Card(hero);
    // A hero the player does not own has no card, so one is made here; the skill texts must show
    // for it as well.
    if (card == nullptr) card = std::make_shared<CardItem>(hero, 1);
    Detail().Show(card, UICardInfo::ShowType::Common);
    EXPECT_TRUE(Detail().tr_hero_skill->activeSelf());
    EXPECT_FALSE(Detail().txt_skill_name->text().empty());
    EXPECT_FALSE(Detail().txt_skill_desc->text().empty());
    Detail().OnClose();
  }
}

TEST_F(CardDetailTest, ScreenshotOfAnOwnedHeroInLevelUpModeWithGainsAndAShortPurse) {
  Card(1008)->count = 25;  // enough copies (20), too little gold: the cost in red
  SetGold(10);
  Detail().Show(Card(1008), UICardInfo::ShowType::Upgrade);
  Settle();
  // The short purse does not switch the button off, because 25 copies cover the 20 needed.
  EXPECT_TRUE(Detail().btn_upgrade->interactable());
  EXPECT_EQ(Detail().upgrade_cost->color(), (engine::Color{0.93f, 0.25f, 0.22f, 1.0f}));
  EXPECT_TRUE(Detail().tr_skin_parent->activeSelf());
  bool green = false;
  for (UICardStatSlot* row : Detail().stat_upgrade->stat_list()) {
    // Looks for the green colour tag directly followed by a plus, which is how a gain is written.
    // One such row is enough.
    green = green || row->stat_value->text().find("<color=#53E859FF>+") != std::string::npos;
  }
  EXPECT_TRUE(green);
  const std::filesystem::path file = ui.Screenshot("card_detail_upgrade_hero");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

}  // namespace
}  // namespace collectionscreen
