// The unlock board over the sample match: an empty hand slot opens it on
// the player's tier, a tab above that tier shows its notice, cards already
// in the hand are marked and refuse a tap, and unlock adds the selected card
// to the slot through the player's own request.

#include <memory>
#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "refdata/strings/StringManager.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/actors/RefActorBasePower.h"
#include "ui/battle/BattleHudHooks.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/boards/UIUnlockBoard_CardDesc.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_RandomEffect.h"
#include "ui/battle/carddeck/UICardDeck_Item_Selected.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/battle/status/UIPlayerStatus_BuildPopup.h"
#include "match/cards/MatchCardDeck.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "refdata/IconData.h"
#include "ui/framework/back/BackButtonManager.h"
#include "ui/battle/screen/BattleFixture.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"

namespace battle_test {
namespace {

class UnlockBoardTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    BattleHand::Install(screen.hand);
    ui->Step();
  }
  void TearDown() override {
    UIUnlockBoard::tutorial_remains = nullptr;
    UIUnlockBoard::tutorial_targets = nullptr;
    BattleFixture::TearDown();
  }
  UIUnlockBoard& Board() { return *screen.unlock_board; }
  UICardDeck_Item& Slot(int i) { return *screen.hand->items[static_cast<size_t>(i)]; }
};

TEST_F(UnlockBoardTest, AnEmptySlotOpensTheBoardOnThePlayersTierWithUsedCardsMarked) {
  ASSERT_FALSE(Board().shown());
  ui->Tap(*Slot(3).gameObject());
  ASSERT_TRUE(Board().shown());
  EXPECT_EQ(Board().target_slot(), 3);
  EXPECT_EQ(Board().cur_tab(), player().tier());
  EXPECT_FALSE(Board().tr_unlock_info->activeSelf());
  ASSERT_FALSE(Board().entries().empty());
  for (const UnlockEntry& e : Board().entries()) EXPECT_EQ(e.row->tier, player().tier());
  EXPECT_EQ(Board().shown_rows(), UnlockCardList::RowCount(Board().entries().size()));
  UIUnlockBoard::CardItem* used = Board().FindItemSlot(100);  // in slot 0
  ASSERT_NE(used, nullptr);
  EXPECT_TRUE(used->is_used);
  EXPECT_TRUE(used->unlocked->activeSelf());
  ui->Tap(*used->root);
  EXPECT_EQ(Board().cur_selected(), nullptr);
  UIUnlockBoard::CardItem* free = Board().FindItemSlot(101);
  ASSERT_NE(free, nullptr);
  ui->Tap(*free->root);
  EXPECT_EQ(Board().cur_selected(), free);
  EXPECT_TRUE(Board().select_frame.root->activeSelf());
  ui->Step(10);  // the frame grown open
  ui->Screenshot("unlock_board_tab1_selected");

  Board().OnClickTab(3);
  EXPECT_EQ(Board().cur_selected(), nullptr);
  EXPECT_TRUE(Board().tr_unlock_info->activeSelf());
  EXPECT_EQ(Board().txt_unlock_info->text(), StringManager::FindUIString("BATTLE_UNIT_UNLOCK_INFO_TIER_3"));
  for (const UnlockEntry& e : Board().entries()) EXPECT_EQ(e.row->tier, 3);
}

// Where the tutorial's lock refuses the touch, the board's tabs, cards and
// unlock button take none.
TEST_F(UnlockBoardTest, TheTutorialsLockRefusesTheBoardsTouches) {
  ui->Tap(*Slot(3).gameObject());
  ASSERT_TRUE(Board().shown());
  UIUnlockBoard::CardItem* free = Board().FindItemSlot(101);
  ASSERT_NE(free, nullptr);
  const int32_t tab = Board().cur_tab();
  BattleHudHooks::tutorial_touch_passes = [](Vector2f) { return false; };
  Board().OnClickTab(3);
  Board().OnClickCardItem(free);
  EXPECT_EQ(Board().cur_tab(), tab);
  EXPECT_EQ(Board().cur_selected(), nullptr);
  BattleHudHooks::tutorial_touch_passes = nullptr;
  Board().OnClickCardItem(free);
  ASSERT_EQ(Board().cur_selected(), free);
  player().AddMana(IntFloat(100), 0);
  ui->Step();
  BattleHudHooks::tutorial_touch_passes = [](Vector2f) { return false; };
  Board().OnClickUnlock();
  EXPECT_EQ(Board().cur_selected(), free) << "the unlock refused: the board keeps its pick";
  BattleHudHooks::tutorial_touch_passes = nullptr;
  Board().OnClickUnlock();
  EXPECT_EQ(Board().cur_selected(), nullptr) << "let through, the unlock goes ahead";
}

// The empty slot the board is open for stands enlarged over its place; tapping that copy closes the board.
TEST_F(UnlockBoardTest, TheChosenEmptySlotIsHeldUpInItsCopyAndATapOnItClosesTheBoard) {
  UICardDeck_Item_Selected& copy = *screen.hand->item_selected_unlock;
  ui->Tap(*Slot(3).gameObject());
  ASSERT_TRUE(Board().shown());
  ASSERT_TRUE(copy.shown());
  EXPECT_EQ(copy.item(), &Slot(3));
  EXPECT_EQ(copy.copy->empty_look(), Slot(3).empty_look());
  EXPECT_FALSE(Slot(3).content_shown());
  EXPECT_EQ(screen.hand->shown_copy(), nullptr);  // no card is held up
  ui->Step();
  ui->Screenshot("unlock_board_slot_copy");
  Board().Hide();
  EXPECT_FALSE(copy.shown());
  EXPECT_TRUE(Slot(3).content_shown());
  ui->Tap(*Slot(3).gameObject());
  ASSERT_TRUE(copy.shown());
  ui->Tap(*copy.gameObject());
  EXPECT_FALSE(Board().shown());
  EXPECT_FALSE(copy.shown());
}

// While it is open the status bar's left-side buttons (the emotion button) hide.
TEST_F(UnlockBoardTest, TheOpenBoardHidesTheSideButtonsAndTheBackKeyClosesItOutsideTheTutorial) {
  BackButtonManager::InitSingleton(*match->engine().CreateGameObject("BackButtons"));
  engine::GameObject* emotion = UIPlayerStatus::instance()->btn_emotion;
  ASSERT_TRUE(emotion->activeSelf());
  ui->Tap(*Slot(3).gameObject());
  ASSERT_TRUE(Board().shown());
  EXPECT_FALSE(emotion->activeSelf());
  // A tutorial step remains: the back key does nothing, the close button
  // only once the step points at it.
  UIUnlockBoard::tutorial_remains = [] { return true; };
  ui->Key(engine::KeyCode::Escape);
  EXPECT_TRUE(Board().shown());
  ui->Tap(*Board().btn_close);
  EXPECT_TRUE(Board().shown());
  UIUnlockBoard::tutorial_targets = [this](const engine::GameObject& o) { return &o == Board().btn_close; };
  ui->Tap(*Board().btn_close);
  EXPECT_FALSE(Board().shown());
  EXPECT_TRUE(emotion->activeSelf());
  UIUnlockBoard::tutorial_remains = nullptr;
  ui->Tap(*Slot(3).gameObject());
  ASSERT_TRUE(Board().shown());
  ui->Key(engine::KeyCode::Escape);
  EXPECT_FALSE(Board().shown());
  EXPECT_TRUE(emotion->activeSelf());
}

// Short of mana the price and caption are red and the unlock glow is off;
// the button still takes the press, for the rules state to refuse it.
TEST_F(UnlockBoardTest, TheFrameShowsWhetherTheManaCoversThePrice) {
  ui->Tap(*Slot(3).gameObject());
  UIUnlockBoard::CardItem* card = Board().FindItemSlot(101);
  ASSERT_NE(card, nullptr);
  ui->Tap(*card->root);
  const UIUnlockBoard::SelectFrame& frame = Board().select_frame;
  ASSERT_NE(frame.animator_unlock_effect, nullptr);
  const int32_t enable = engine::NameHash("enable");
  // Short of the price whatever the match has gained by now.
  player().AddMana(IntFloat(-player().mana()), 0);
  ui->Step();
  ASSERT_LT(static_cast<float>(player().mana()), static_cast<float>(card->entry->row->unlock_cost));
  EXPECT_EQ(frame.txt_unlock_cost->color().g, 0.0f);
  EXPECT_EQ(frame.text_btn_unlock->color().g, 0.0f);
  EXPECT_FALSE(frame.animator_unlock_effect->GetBool(enable));
  EXPECT_TRUE(frame.btn_unlock->interactable());
  player().AddMana(IntFloat(100), 0);
  ui->Step();
  EXPECT_EQ(frame.txt_unlock_cost->color().g, 1.0f);
  EXPECT_EQ(frame.text_btn_unlock->color().g, 1.0f);
  EXPECT_TRUE(frame.animator_unlock_effect->GetBool(enable));
}

TEST_F(UnlockBoardTest, UnlockAddsTheCardToTheSlotAndTheRankedBoardStaysWithItMarked) {
  ui->Tap(*Slot(3).gameObject());
  UIUnlockBoard::CardItem* card = Board().FindItemSlot(101);
  ASSERT_NE(card, nullptr);
  ui->Tap(*card->root);
  player().AddMana(IntFloat(100), 0);
  ui->Step();
  EXPECT_EQ(Board().select_frame.txt_unlock_cost->color().r, 1.0f);
  ui->Tap(*Board().select_frame.btn_unlock->gameObject());
  EXPECT_EQ(Board().cur_selected(), nullptr);
  ASSERT_TRUE(ui->StepUntil([&] { return !Slot(3).empty(); }, 100));
  EXPECT_EQ(Slot(3).slot.card->ref_id(), 101);
  ui->Step();
  EXPECT_TRUE(Board().shown());
  EXPECT_TRUE(Board().FindItemSlot(101)->is_used);
  EXPECT_TRUE(Board().FindItemSlot(101)->unlocked->activeSelf());
  // Without a selection unlock asks for nothing.
  const int32_t revision = player().card_deck()->deck_revision();
  Board().OnClickUnlock();
  ui->Step(25);
  EXPECT_EQ(player().card_deck()->deck_revision(), revision);
  Board().Hide();
  EXPECT_FALSE(Board().shown());
}

// A card picked before a random card's reveal began waits for its end.
TEST_F(UnlockBoardTest, NothingIsUnlockedWhileARandomCardIsRevealed) {
  ui->Tap(*Slot(3).gameObject());
  UIUnlockBoard::CardItem* card = Board().FindItemSlot(101);
  ASSERT_NE(card, nullptr);
  ui->Tap(*card->root);
  ASSERT_EQ(Board().cur_selected(), card);
  player().AddMana(IntFloat(100), 0);
  screen.hand->random_effect->Setup(Slot(0), false);
  ASSERT_TRUE(screen.hand->IsDirectingRandom());
  const int32_t revision = player().card_deck()->deck_revision();
  Board().OnClickUnlock();
  ui->Step(5);
  EXPECT_EQ(player().card_deck()->deck_revision(), revision);
  EXPECT_EQ(Board().cur_selected(), card);
  ASSERT_TRUE(ui->StepUntil([&] { return !screen.hand->IsDirectingRandom(); }, 40));
  Board().OnClickUnlock();
  ASSERT_TRUE(ui->StepUntil([&] { return !Slot(3).empty(); }, 100));
  EXPECT_EQ(Slot(3).slot.card->ref_id(), 101);
}

TEST_F(UnlockBoardTest, TheCasualRandomModeClosesTheBoardAfterAnAdd) {
  MatchManager::instance()->SetMatchType(2);
  ASSERT_EQ(screen.battle->casual_match_mode, 1);
  screen.hand->PrepareBattle();
  Board().PrepareBattle();
  ui->Step();
  ui->Tap(*Slot(3).gameObject());  // an odd slot: the board, not a random draw
  ASSERT_TRUE(Board().shown());
  UIUnlockBoard::CardItem* card = Board().FindItemSlot(101);
  ASSERT_NE(card, nullptr);
  ui->Tap(*card->root);
  player().AddMana(IntFloat(100), 0);
  ui->Step();
  ui->Tap(*Board().select_frame.btn_unlock->gameObject());
  EXPECT_FALSE(Board().shown());
  EXPECT_TRUE(ui->StepUntil([&] { return !Slot(3).empty(); }, 100));
}

// The board open on tab 0 through a tier-up: the tier-2 card turns pressable,
// the selected tier-1 card stays selected, and the tier-2 lock opens.
TEST_F(UnlockBoardTest, ATierUpRebuildsTheOpenBoardKeepingTheSelection) {
  player().AddMana(IntFloat(100), 0);
  const BattleCardItem* extra = MatchCardDeck::FindBattleCardItem(player().deck_list(), 101);
  ASSERT_NE(extra, nullptr);
  ASSERT_TRUE(player().TryAddDeckItem(player().card_deck()->FindFirstEmptyDeck(), *extra));
  ASSERT_TRUE(ui->StepUntil([&] { return player().Check_UpgradeTownHall_UnlockCondition(); }, 300));
  ui->Tap(*screen.hand->GetFirstEmptySlot()->gameObject());
  ASSERT_TRUE(Board().shown());
  Board().OnClickTab(0);
  const UnlockEntry* higher = nullptr;
  for (const UnlockEntry& e : Board().entries()) higher = higher == nullptr && e.row->tier == 2 ? &e : higher;
  ASSERT_NE(higher, nullptr);
  const int32_t higher_id = higher->item.ref_id;
  EXPECT_FALSE(Board().FindItemSlot(higher_id)->button->interactable());
  UIUnlockBoard::CardItem* kept = Board().FindItemSlot(102);
  ASSERT_NE(kept, nullptr);
  ui->Tap(*kept->root);
  ASSERT_EQ(Board().cur_selected(), kept);
  ASSERT_TRUE(kept->cost_group->activeSelf());
  player().AddMana(IntFloat(100), 0);
  EXPECT_EQ(UIPlayerStatus::instance()->tier_up_plays(), 0);
  ui->Tap(*screen.hand->upgrade->gameObject());
  ASSERT_TRUE(ui->StepUntil([&] { return player().tier() == 2; }, 900));
  ui->Step();
  EXPECT_TRUE(Board().FindItemSlot(higher_id)->button->interactable());
  EXPECT_EQ(Board().cur_selected(), kept);
  EXPECT_TRUE(kept->selected->activeSelf());
  // Only its marker comes back: the item was drawn afresh.
  EXPECT_FALSE(kept->cost_group->activeSelf());
  EXPECT_FALSE(kept->population_base->activeSelf());
  // The frame stays open as it was, and the card is still described.
  EXPECT_TRUE(Board().select_frame.root->activeSelf());
  EXPECT_TRUE(Board().frame_fold->IsCompleteExpand());
  EXPECT_FALSE(Board().frame_scrolling());
  ASSERT_NE(Board().card_desc, nullptr);
  EXPECT_EQ(Board().card_desc->entry(), kept->entry);
  EXPECT_TRUE(Board().card_desc->not_empty_root->activeSelf());
  EXPECT_FALSE(Board().icon_lock[0]->activeSelf());
  EXPECT_TRUE(Board().icon_lock[1]->activeSelf());
  // The player's panel played its tier-up once.
  EXPECT_EQ(UIPlayerStatus::instance()->tier_up_plays(), 1);
  EXPECT_EQ(UIPlayerStatus::instance()->txt_tier->text(), "Castle Tier 2");
  Board().Hide();
  ui->Step();
  ui->Screenshot("player_panel_after_tier_up");
}

TEST_F(UnlockBoardTest, TheSelectedCardIsDescribedWithItsLevelAndStats) {
  ui->Tap(*Slot(3).gameObject());
  UIUnlockBoard_CardDesc& desc = *Board().card_desc;
  EXPECT_TRUE(desc.empty_root->activeSelf());  // nothing selected yet
  EXPECT_FALSE(desc.not_empty_root->activeSelf());
  UIUnlockBoard::CardItem* viking = Board().FindItemSlot(101);
  ASSERT_NE(viking, nullptr);
  ui->Tap(*viking->root);
  ASSERT_TRUE(desc.not_empty_root->activeSelf());
  EXPECT_EQ(desc.txt_name->text(), viking->entry->item.name());
  EXPECT_EQ(desc.txt_level->text(), "Lv." + std::to_string(viking->entry->item.level));
  // At the card's level and the player's tier, as the match will field it.
  const RefActorBasePower* power =
      RefActorBasePower::Get(*viking->entry->row, player().tier(), viking->entry->item.level, false);
  ASSERT_NE(power, nullptr);
  ASSERT_EQ(desc.stat_list().size(), 2u);
  EXPECT_EQ(desc.stat_list()[0].txt_value->text(), NumberFormat::Format(static_cast<float>(power->hp), "N0"));
  EXPECT_EQ(desc.stat_list()[1].txt_value->text(), NumberFormat::Format(static_cast<float>(power->attack_power), "N0"));
  ui->Screenshot("unlock_board_card_desc");
  // Another card replaces the rows; closing the frame empties the panel.
  UIUnlockBoard::CardItem* other = Board().FindItemSlot(102);
  ASSERT_NE(other, nullptr);
  ui->Tap(*other->root);
  EXPECT_EQ(desc.entry(), other->entry);
  EXPECT_EQ(desc.stat_list().size(), 2u);
  Board().OnClickTab(2);
  EXPECT_TRUE(desc.empty_root->activeSelf());
}

// The card item: the tier frame only on the tab of every tier; the price
// and the population (with its base where the card takes any) only once
// the card is picked, and never on the random card or an upgrade card.
class UnlockItemTest : public UnlockBoardTest {
 protected:
  // A player who has reached the league that offers every tier's random card.
  void SetUp() override {
    UnlockBoardTest::SetUp();
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    UserDataManager::instance().SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(R"({"sync_data":{}})")));
    UserDataManager::instance().SyncData(
        logintest::PackNode(nlohmann::ordered_json::parse(
                                R"({"/user":{"/league":{"":{"c":["cur_league_group_id","total_season_max_league_ref_id"],)"
                                R"("r":[[1,3]]}}}})"))
            .get());
  }
  void TearDown() override {
    UserDataManager::DestroyInstance();
    UnlockBoardTest::TearDown();
  }
  MatchScript Script() const override {
    MatchScript s = SampleScript();
    s.player.cards = {100, 101, 102, 104, 400, 401, 408, 600, 2, 10};
    return s;
  }
  UIUnlockBoard::CardItem& Item(int32_t ref_id) {
    UIUnlockBoard::CardItem* item = Board().FindItemSlot(ref_id);
    EXPECT_NE(item, nullptr) << ref_id;
    return *item;
  }
  static bool Shown(const engine::GameObject* o) { return o->activeSelf(); }
  // The board, as a tap on the hand's first empty slot opens it.
  void Open() {
    ui->Tap(*screen.hand->GetFirstEmptySlot()->gameObject());
    ASSERT_TRUE(Board().shown());
    ui->Step();
  }
};

TEST_F(UnlockItemTest, TheTierFrameShowsOnTheTabOfEveryTierOnly) {
  Open();
  Board().OnClickTab(0);
  for (int32_t id : {101, 104, 600}) {
    const UIUnlockBoard::CardItem& item = Item(id);
    ASSERT_TRUE(Shown(item.tier_board->gameObject())) << id;
    const size_t tier = static_cast<size_t>(item.entry->row->tier);
    EXPECT_EQ(item.tier_board->sprite(), Board().tier_boards[tier - 1]) << id;
  }
  EXPECT_NE(Item(101).tier_board->sprite(), Item(104).tier_board->sprite());
  ui->Screenshot("unlock_board_tab0_tier_frames");
  Board().OnClickTab(2);
  for (int32_t id : {104, 600}) EXPECT_FALSE(Shown(Item(id).tier_board->gameObject())) << id;
}

TEST_F(UnlockItemTest, PriceAndPopulationShowOnThePickedCardOnly) {
  Open();
  Board().OnClickTab(0);
  struct Case {
    int32_t ref_id;
    const char* population;  // "N0" of the card's population
    bool population_shown;   // once picked
    bool price_shown;
    bool tutorial = false;
    const char* price = nullptr;  // none: the card's training cost
  };
  const Case cases[] = {
      {101, "1", true, true},                // a whole one
      {102, "1", true, true},                // 0.8 rounds up
      {104, "2", true, true},                // 1.5 rounds half away from zero
      {400, "0", false, true},               // a spell takes none: no base
      {408, "0", false, true, false, "?"},   // the random spell's price is not known
      {600, "0", false, false},              // an upgrade card shows neither
      {101, "1", false, false, true},        // nor any card in the tutorial's first match
  };
  for (const Case& c : cases) {
    UIUnlockBoard::CardItem& item = Item(c.ref_id);
    EXPECT_EQ(item.txt_population->text(), c.population) << c.ref_id;
    EXPECT_FALSE(Shown(item.population_base)) << c.ref_id;
    EXPECT_FALSE(Shown(item.cost_group)) << c.ref_id;
    item.tutorial_mode = c.tutorial;
    Board().OnClickCardItem(&item);
    ASSERT_EQ(Board().cur_selected(), &item) << c.ref_id;
    EXPECT_EQ(Shown(item.population_base), c.population_shown) << c.ref_id;
    EXPECT_EQ(Shown(item.cost_group), c.price_shown) << c.ref_id;
    EXPECT_EQ(item.txt_cost->text(),
              c.price != nullptr ? std::string(c.price) : std::to_string(item.entry->row->single_training_cost()))
        << c.ref_id;
    if (c.ref_id == 102) {
      ui->Step(10);  // the frame grown open
      ui->Screenshot("unlock_board_item_priced");
    }
    Board().OnClickTab(1);  // a deselection hides them again
    EXPECT_FALSE(Shown(item.population_base)) << c.ref_id;
    EXPECT_FALSE(Shown(item.cost_group)) << c.ref_id;
    item.tutorial_mode = false;
    Board().OnClickTab(0);
  }
}

TEST_F(UnlockItemTest, TheRandomCardShowsNeitherPriceNorPopulation) {
  Open();
  MatchManager::instance()->SetMatchType(1);  // a ranked match offers it at this league
  Board().SetupTabIndex(1);
  UIUnlockBoard::CardItem* random = Board().FindItemSlot(RandomCardId(1));
  ASSERT_NE(random, nullptr);
  Board().OnClickCardItem(random);
  ASSERT_EQ(Board().cur_selected(), random);
  EXPECT_TRUE(Shown(random->selected));
  EXPECT_FALSE(Shown(random->cost_group));
  EXPECT_FALSE(Shown(random->population_base));
}

// The frame: ranked and training matches name the card and give its level;
// the others carry the name alone on the level line. The unit-type icon and
// the unlock conditions show, except in the tutorial's first match.
TEST_F(UnlockItemTest, TheFrameNamesTheCardByTheMatchType) {
  engine::GameObject* icons_object = match->engine().CreateGameObject("Icons");
  icons_object->SetActive(false);
  auto* icons = icons_object->AddComponent<Others_IconsData_Manager>();
  // The unit-type icons in the order the look-up gives them.
  for (const char* name : {"type_melee", "type_ranged", "type_air", "type_hero", "type_structure", "type_spell",
                           "type_random", "type_artifact"}) {
    icons->sprite_actor_type.push_back(std::make_shared<IconSprite>(IconSprite{name}));
  }
  icons_object->SetActive(true);
  Open();
  Board().OnClickTab(0);
  const UIUnlockBoard::SelectFrame& frame = Board().select_frame;
  struct Case {
    int32_t match_type;
    int32_t ref_id;
    bool named;
    const char* unit_type;
    bool conditions;
  };
  const Case cases[] = {
      {1, 101, true, "type_ranged", true},     // ranked (any reach above 0 counts as ranged)
      {4, 400, true, "type_spell", true},      // training
      {2, 101, false, "type_ranged", true},    // casual
      {5, 600, false, "type_artifact", true},  // friendship
      {3, 102, false, "type_ranged", false},   // a tutorial match with no director at a later step
  };
  for (const Case& c : cases) {
    MatchManager::instance()->SetMatchType(c.match_type);
    UIUnlockBoard::CardItem& item = Item(c.ref_id);
    Board().OnClickCardItem(&item);
    ASSERT_EQ(Board().cur_selected(), &item) << c.ref_id;
    const std::string name = StringManager::GetName(c.ref_id);
    EXPECT_EQ(Shown(frame.txt_unit_name->gameObject()), c.named) << c.match_type;
    if (c.named) {
      EXPECT_EQ(frame.txt_unit_name->text(), name) << c.match_type;
      EXPECT_EQ(frame.txt_level->text(),
                StringManager::GetActorGrowthLevel(item.entry->row->rarity, item.entry->item.level))
          << c.match_type;
    } else {
      EXPECT_EQ(frame.txt_level->text(), name) << c.match_type;
    }
    EXPECT_TRUE(Shown(frame.img_unit_type->gameObject())) << c.match_type;
    EXPECT_EQ(frame.img_unit_type->sprite(), c.unit_type) << c.match_type;
    EXPECT_EQ(Shown(frame.tr_unlock_conditions), c.conditions) << c.match_type;
    if (c.match_type == 1 || c.match_type == 2) {
      ui->Step(10);
      ui->Screenshot(c.match_type == 1 ? "unlock_board_frame_ranked" : "unlock_board_frame_casual");
    }
  }
  // The random card of a ranked match: its tier's name, its level unknown.
  MatchManager::instance()->SetMatchType(1);
  Board().OnClickTab(1);
  UIUnlockBoard::CardItem* random = Board().FindItemSlot(RandomCardId(1));
  ASSERT_NE(random, nullptr);
  Board().OnClickCardItem(random);
  EXPECT_EQ(frame.txt_unit_name->text(), StringManager::FindString(3, 1));
  EXPECT_EQ(frame.txt_level->text(), "<i>Lv.?</i>");
  EXPECT_EQ(frame.img_unit_type->sprite(), "type_random");
}

// A deck long enough that the list of every tier scrolls.
class LongUnlockListTest : public UnlockBoardTest {
 protected:
  MatchScript Script() const override {
    MatchScript s = SampleScript();
    s.player.cards = {100, 101, 102, 104, 4, 10, 11, 12, 13, 30, 31, 32, 400, 401, 402, 403, 404, 405, 406};
    s.events = {{5, MatchScriptEvent::Kind::Slot, 100, 0, 0, 0, 0}};
    return s;
  }
  // The open board on every tier, with an item of that row selected.
  UIUnlockBoard::CardItem& SelectInRow(int32_t row) {
    ui->Tap(*Slot(1).gameObject());
    Board().OnClickTab(0);
    UIUnlockBoard::CardItem& item = Board().item(static_cast<size_t>(row * UIUnlockBoard::kPerRow));
    // As after the player scrolled to it.
    Board().OnClickCardItem(&item);
    return item;
  }
  float Bottom(const engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->GetWorldCorners()[0].y; }
  engine::ScrollRect& List() { return *Board().scroll_rect; }
};

TEST_F(LongUnlockListTest, TheFrameOpensAfterItsRowAndALowRowScrollsItIntoView) {
  ui->Tap(*Slot(1).gameObject());
  Board().OnClickTab(0);
  ASSERT_GE(Board().shown_rows(), 4);
  EXPECT_FLOAT_EQ(List().verticalNormalizedPosition(), 1.0f);
  // A first-row card: the frame opens in view and nothing moves.
  ui->Tap(*Board().item(0).root);
  EXPECT_EQ(Board().frame_row(), 0);
  ASSERT_TRUE(ui->StepUntil([&] { return !Board().frame_scrolling(); }, 60));
  EXPECT_FLOAT_EQ(List().verticalNormalizedPosition(), 1.0f);
  // The third row's: the list moves up until the frame's bottom is in view.
  size_t at = 2 * UIUnlockBoard::kPerRow;
  while (Board().item(at).is_used) ++at;
  Board().OnClickCardItem(&Board().item(at));
  EXPECT_EQ(Board().frame_row(), 2);
  ASSERT_TRUE(ui->StepUntil([&] { return !Board().frame_scrolling(); }, 60));
  EXPECT_LT(List().verticalNormalizedPosition(), 1.0f);
  EXPECT_GE(Bottom(*Board().select_frame.root), Bottom(*List().gameObject()) - 0.5f);
  ui->Screenshot("unlock_board_scrolled_to_frame");
}

// The accordion may finish between two of the board's frames: the rows
// under the frame still end up below its full height.
TEST_F(LongUnlockListTest, TheRowsUnderTheOpenFrameMakeRoomForAllOfIt) {
  ui->Tap(*Slot(1).gameObject());
  Board().OnClickTab(0);
  ui->Tap(*Board().item(0).root);
  ASSERT_EQ(Board().frame_row(), 0);
  ASSERT_TRUE(ui->StepUntil([&] { return Board().frame_fold->IsCompleteExpand(); }, 60));
  ui->Step();
  const float next_row_top =
      Board().item(UIUnlockBoard::kPerRow).root->GetComponent<engine::RectTransform>()->GetWorldCorners()[1].y;
  EXPECT_LE(next_row_top, Bottom(*Board().select_frame.root) + 0.5f);
}

TEST_F(LongUnlockListTest, TheLastRowsFrameTakesTheListToItsBottom) {
  ui->Tap(*Slot(1).gameObject());
  Board().OnClickTab(0);
  size_t at = static_cast<size_t>((Board().shown_rows() - 1) * UIUnlockBoard::kPerRow);
  while (Board().item(at).is_used) ++at;
  Board().OnClickCardItem(&Board().item(at));
  ui->Step();
  EXPECT_FLOAT_EQ(List().verticalNormalizedPosition(), 0.0f);
  ASSERT_TRUE(ui->StepUntil([&] { return !Board().frame_scrolling(); }, 60));
  EXPECT_FLOAT_EQ(List().verticalNormalizedPosition(), 0.0f);
}

// A frame reaching further down than the room it takes in the list stays
// below the view even at the list's bottom: the routine stops there.
TEST_F(LongUnlockListTest, AFrameThatNeverFitsEndsTheRoutineAtTheBottom) {
  Board().select_frame.root->GetComponent<engine::RectTransform>()->SetSize({860, 3000});
  UIUnlockBoard::CardItem& item = SelectInRow(1);
  ASSERT_EQ(Board().cur_selected(), &item);
  ASSERT_TRUE(ui->StepUntil([&] { return !Board().frame_scrolling(); }, 60));
  EXPECT_FLOAT_EQ(List().verticalNormalizedPosition(), 0.0f);
}

// The board lies over the player's panel: its own copy of the mana and the
// population shows with it, catches up on what changed while it was
// closed, and marks a population at its limit.
TEST_F(UnlockBoardTest, TheBoardShowsTheManaAndPopulationItCovers) {
  UIPlayerStatus_BuildPopup& copy = *screen.build_status;
  ASSERT_FALSE(copy.gameObject()->activeInHierarchy());
  match->engine().time().setTimeScale(0.0f);  // no refill meanwhile
  player().AddMana(IntFloat(4), 0);
  ui->Tap(*Slot(3).gameObject());
  ASSERT_TRUE(Board().shown());
  ui->Step();
  ASSERT_TRUE(copy.gameObject()->activeInHierarchy());
  MatchCardDeck& deck = *player().card_deck();
  const auto population = [&deck](IntFloat count) {
    return "<color=#D8DC5FFF><size=20>" + NumberFormat::Format(static_cast<float>(count), "0.#") + "</size></color>/" +
           NumberFormat::Format(static_cast<float>(deck.population_max()), "0.#");
  };
  EXPECT_EQ(copy.txt_mana->text(), std::to_string(static_cast<int32_t>(player().mana())));
  EXPECT_EQ(copy.txt_population->text(), population(deck.population()));
  EXPECT_FALSE(copy.txt_population_max->activeSelf());
  ui->Screenshot("unlock_board_build_status");
  // At the limit the marker shows; a spend redraws the mana while open.
  deck.set_population(deck.population_max());
  player().ConsumeMana(0, 2);
  ui->Step();
  EXPECT_EQ(copy.txt_population->text(), population(deck.population_max()));
  EXPECT_TRUE(copy.txt_population_max->activeSelf());
  EXPECT_EQ(copy.txt_mana->text(), std::to_string(static_cast<int32_t>(player().mana())));
  // Closed, it draws nothing; opened again, it shows what changed meanwhile.
  Board().Hide();
  ui->Step();
  EXPECT_FALSE(copy.gameObject()->activeInHierarchy());
  deck.set_population(IntFloat::zero);
  player().AddMana(IntFloat(3), 0);
  ui->Step();
  ui->Tap(*Slot(3).gameObject());
  ui->Step();
  EXPECT_EQ(copy.txt_population->text(), population(IntFloat::zero));
  EXPECT_FALSE(copy.txt_population_max->activeSelf());
  EXPECT_EQ(copy.txt_mana->text(), std::to_string(static_cast<int32_t>(player().mana())));
  match->engine().time().setTimeScale(1.0f);
}

}  // namespace
}  // namespace battle_test
