// The card hand over the sample match, beyond a slot's state: when slots
// recompute, their population, level and challenge labels, what each kind
// of match shows, the empty slots and the casual random buttons, the
// tutorial's hold, and the effects and sounds of a card's arrival.

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "match/cards/MatchCard_Hero.h"
#include "engine/ui/text/Text.h"
#include "match/cards/MatchConfig.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Selected.h"
#include "ui/battle/carddeck/UICardDeck_Return.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/battle/panels/UITownHallHit.h"
#include "engine/animation/Animator.h"
#include "engine/NameHash.h"
#include "foundation/util/NumberFormat.h"
#include "actors/buildings/TownHall.h"
#include "app/scripted/MatchScript.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/FrameTime.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

// The sounds the hand asks for, in order.
struct SoundLog : UIMatchPresentation {
  // Only the calls below are recorded; everything else a match tells its presentation keeps the
  // behaviour of UIMatchPresentation, so the hand still hears of tiers and warnings while a test
  // listens to its sounds.
  void PlayUISound(int32_t id) override { ui_sounds.push_back(id); }
  // The row is kept as a pointer, which lets a test compare it by identity with a card's
  // ref_card(). It owns nothing, so the row has to outlive the log.
  void PlayActorAudio(const RefActor* row, int32_t id) override { actor_sounds.push_back({row, id}); }
  // The text arrives as a view, which may not last beyond the call, so it is copied into a string
  // of the log's own.
  void ShowNotice(std::string_view text) override { notices.emplace_back(text); }
  std::vector<std::string> notices;
  std::vector<int32_t> ui_sounds;
  std::vector<std::pair<const RefActor*, int32_t>> actor_sounds;
};

// Fixture with the sample match running and the hand installed. Its one settling step lets the
// slots draw before a test reads them. Tests call Hand().Update() when the match must stand still,
// and ui->Step() when it must move on by a frame.
class HandSlotsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // The base SetUp has to run first, since it provides the hand and the ui used here. The log
    // goes in before the hand is installed and stepped, so what the hand asks for from its first
    // frame on is recorded.
    MatchPresentation::Install(&sounds);
    BattleHand::Install(screen.hand);
    ui->Step();
  }
  void TearDown() override {
    // The touch lock belongs to the class and not to one slot, so it would outlast the test that
    // set it. Clearing it here also covers a test that a failed ASSERT ended early, whose lambda
    // still points at this fixture.
    UICardDeck_Item::touch_lock_allows = nullptr;
    BattleFixture::TearDown();
  }
  UICardDeck& Hand() { return *screen.hand; }
  // Indices used throughout: 0 to 7 are the deck slots, 8 the mine, 9 the camp, 10 the hero, 11
  // the hero's skill and 12 the slot that a live team match shows. The default spell slot is
  // reached through default_spell_item() instead.
  UICardDeck_Item& Item(int i) { return *Hand().items[static_cast<size_t>(i)]; }
  // The match is of another kind from here on, as if it had started so.
  void Restart(int32_t match_type) {
    // Only the kind changes: the deck, the units and the frame count carry on, so after Restart(2)
    // the sample's cards still lie in slots 0, 1 and 6. PrepareBattle makes the hand lay itself
    // out for the new kind, and the step lets the slots redraw. The kinds used below are 1 ranked,
    // 2 casual, 8 challenge, 9 single player and 12 team.
    MatchManager::instance()->SetMatchType(match_type);
    Hand().PrepareBattle();
    ui->Step();
  }
  // A card of the deck list put in the first empty slot as the player's own
  // request does, played until the hand shows it; its slot, or -1.
  int32_t AddCard(int32_t ref_id) {
    // Mana comes first, so that a lack of it is not what turns the request down.
    player().AddMana(IntFloat(100), 0);
    const BattleCardItem* entry = MatchCardDeck::FindBattleCardItem(player().deck_list(), ref_id);
    const int32_t index = player().card_deck()->FindFirstEmptyDeck();
    // The entry is tested before it is dereferenced in the request. An id missing from the deck
    // list, a full deck and a refused request all give -1, so callers assert on the returned
    // index.
    if (entry == nullptr || index < 0 || !player().TryAddDeckItem(index, *entry)) return -1;
    // Success means that the slot has a card, not that the card can be played: its icon may still
    // be flying in and its unlock time still running. With slots 0, 1 and 6 taken, the first call
    // returns 2 and the next one 3.
    return ui->StepUntil([&] { return !Item(index).empty(); }, 100) ? index : -1;
  }
  // This is the sprite on the slot's own object, meaning its frame; the picture of the card is the
  // separate icon.
  std::string Face(int i) { return Item(i).gameObject()->GetComponent<engine::Image>()->sprite(); }
  int Count(const std::vector<int32_t>& ids, int32_t id) {
    int n = 0;
    for (int32_t i : ids) n += i == id ? 1 : 0;
    return n;
  }

  SoundLog sounds;
};

TEST_F(HandSlotsTest, ASlotRecomputesOnlyInAFrameInWhichACounterMoved) {
  // The first update takes in whatever moved during SetUp, so the count read next is a settled
  // baseline. The test calls Update() and never ui->Step(), because a match frame could refill
  // mana and move the counter by itself.
  Hand().Update();
  const int32_t checks = Item(0).state_checks();
  Hand().Update();
  Hand().Update();
  EXPECT_EQ(Item(0).state_checks(), checks);  // nothing moved: nothing recomputed
  // Spending takes whole points only, so a fraction below 1 may remain. That is still too little
  // for the card, and the spending is the one change that the next update has to notice.
  player().ConsumeMana(0, static_cast<int32_t>(player().mana()));
  Hand().Update();
  EXPECT_EQ(Item(0).state_checks(), checks + 1);
  EXPECT_EQ(Item(0).state(), UICardDeck_Item::State_NotEnoughMana);
  // The skill slot follows its own skill's counter as well.
  const int32_t skill_checks = Item(11).state_checks();
  Hand().Update();
  EXPECT_EQ(Item(11).state_checks(), skill_checks);
}

TEST_F(HandSlotsTest, ThePopulationMarkerShowsTheCardsShareAndHidesInAChallenge) {
  // Pins the table value that the label is derived from. If the goblin's population changes, the
  // test stops here and not at a puzzling label text.
  ASSERT_EQ(static_cast<float>(Card(100).ref_card()->population), 0.5f);
  ASSERT_TRUE(Item(0).tr_population->activeSelf());
  EXPECT_EQ(Item(0).txt_population->text(), "0.5");
  EXPECT_FALSE(Item(2).tr_population->activeSelf());  // the spell takes none
  Restart(8);
  EXPECT_FALSE(Item(0).tr_population->activeSelf());
}

// A card's cost label shows from a cost of 1 (the row is changed for the case and put back).
TEST_F(HandSlotsTest, ACardThatCostsNothingShowsNoCost) {
  // The row is the shared table entry, so the change reaches every reader of it. Between the
  // change and the restore there are only EXPECTs: a failing ASSERT would return at once and leave
  // the cost at 0 for later tests.
  auto& row = const_cast<RefActor&>(*Card(100).ref_card());
  const int32_t was = row.training_cost;
  ASSERT_TRUE(Item(0).txt_cost->gameObject()->activeSelf());
  row.training_cost = 0;
  // Writing to the row moves no counter, and a slot recomputes only when one has moved, so the
  // hand is prepared again to make it look at the cost.
  Hand().PrepareBattle();
  ui->Step();
  EXPECT_FALSE(Item(0).txt_cost->gameObject()->activeSelf());
  row.training_cost = was;
  Hand().PrepareBattle();
  ui->Step();
  EXPECT_TRUE(Item(0).txt_cost->gameObject()->activeSelf());
}

// The level shows in ranked and training matches only, never on the mine or camp.
TEST_F(HandSlotsTest, TheLevelLabelShowsInRankedAndTrainingMatchesOnly) {
  struct Case {
    int32_t match_type;
    bool shown;
  };
  for (const Case c : {Case{1, true}, Case{4, true}, Case{2, false}, Case{8, false}}) {
    Restart(c.match_type);
    // The label is shown and hidden through its parent group. The text's own activeSelf() would
    // not reveal that, since it reports only the object's own flag.
    engine::GameObject* group = Item(0).txt_level->transform().parent()->gameObject();
    EXPECT_EQ(group->activeSelf(), c.shown) << c.match_type;
    EXPECT_FALSE(Item(8).txt_level->transform().parent()->gameObject()->activeSelf()) << "mine";
    EXPECT_FALSE(Item(9).txt_level->transform().parent()->gameObject()->activeSelf()) << "camp";
    if (c.shown) {
      EXPECT_EQ(Item(0).txt_level->text(),
                StringManager::GetActorGrowthLevel(Card(100).ref_card()->rarity, Card(100).level(), 11));
    }
  }
}

TEST_F(HandSlotsTest, AChallengeMatchCountsTheCardsUnitsOnTheField) {
  EXPECT_FALSE(Item(0).txt_arrangement_count->gameObject()->activeSelf());
  Restart(8);
  MatchCard& goblin = Card(100);
  const int32_t max = goblin.ref_card()->max_count;
  // The cases 0, 1 and max must be three different counts. With a max of 1 the last two would be
  // the same input with two different expected colours.
  ASSERT_GT(max, 1);
  struct Case {
    int32_t on_field;
    engine::Color colour;
  };
  for (const Case c : {Case{0, UICardDeck_Item::kAvailable}, Case{1, UICardDeck_Item::kGreen},
                       Case{max, UICardDeck_Item::kMissing}}) {
    // The card stores how many units it has left, so the number on the field is the max minus
    // that. With a max of 5, one unit on the field means 4 left, and the label reads 1/5.
    goblin.set_deck_possession_count(max - c.on_field);
    Hand().Update();
    engine::Text& count = *Item(0).txt_arrangement_count;
    ASSERT_TRUE(count.gameObject()->activeSelf());
    EXPECT_EQ(count.text(), "<size=17>" + std::to_string(c.on_field) + "</size><color=#ffffffff>/" +
                                std::to_string(max) + "</color>");
    // The component's colour applies to the first number only, because the "/max" part carries its
    // own white tag. It is plain at 0, green in between, and takes the missing colour once the
    // limit is reached.
    EXPECT_EQ(count.color(), c.colour) << c.on_field;
  }
  EXPECT_FALSE(Item(2).txt_arrangement_count->gameObject()->activeSelf());  // a spell has no count
  ui->Screenshot("battle_hand_challenge");
}

TEST_F(HandSlotsTest, EachKindOfMatchShowsItsPartsOfTheHand) {
  struct Case {
    const char* name;
    int32_t type;
    bool replay, map_3v3;
    bool builtins, hero, focus, upgrade;
    int32_t deck_slots;
  };
  const Case cases[] = {
      {"team live", 12, false, false, false, true, true, false, 4},
      {"team replay", 12, true, false, false, true, false, false, 4},
      {"challenge", 8, false, false, false, true, false, false, 8},
      {"single", 9, false, false, false, false, false, true, 8},
      {"other on a team map", 1, false, true, false, true, false, false, 8},
      {"other", 4, false, false, true, true, false, true, 8},
  };
  for (const Case& c : cases) {
    // The last argument is the configured slot count, 8 for every case, and a team match still
    // cuts it to 4. A replay differs from the live team match only in losing the focus slot. A
    // ranked match on a team map loses the mine, camp and upgrade button but keeps all 8 slots.
    const UICardDeck::Layout l = UICardDeck::LayoutFor(c.type, c.replay, c.map_3v3, 8);
    EXPECT_EQ(l.builtins, c.builtins) << c.name;
    EXPECT_EQ(l.hero, c.hero) << c.name;
    EXPECT_EQ(l.focus_map, c.focus) << c.name;
    EXPECT_EQ(l.upgrade, c.upgrade) << c.name;
    EXPECT_EQ(l.deck_slots, c.deck_slots) << c.name;
  }
  // Through the screen: the team match's hand.
  Restart(12);
  // Slot 3 is the last of the four that a team hand keeps and slot 4 the first it drops, so these
  // two lines check both sides of the limit.
  EXPECT_TRUE(Item(3).gameObject()->activeSelf());
  EXPECT_FALSE(Item(4).gameObject()->activeSelf());
  EXPECT_FALSE(Item(5).gameObject()->activeSelf());
  EXPECT_FALSE(Item(8).gameObject()->activeSelf());
  EXPECT_TRUE(Item(12).gameObject()->activeSelf());
  EXPECT_FALSE(Hand().upgrade->gameObject()->activeSelf());
  EXPECT_TRUE(Hand().rt_mana_base_3v3->gameObject()->activeSelf()) << "the team hand's mana base";
  ui->Step(2);
  ui->Screenshot("battle_hand_team_kind");
  Restart(4);
  EXPECT_TRUE(Item(4).gameObject()->activeSelf());
  EXPECT_TRUE(Item(8).gameObject()->activeSelf());
  EXPECT_FALSE(Item(12).gameObject()->activeSelf());
  EXPECT_TRUE(Hand().upgrade->gameObject()->activeSelf());
  EXPECT_FALSE(Hand().rt_mana_base_3v3->gameObject()->activeSelf());
  ui->Step(2);
  ui->Screenshot("battle_hand_1v1_kind");
}

// The sample's deck holds cards in slots 0, 1 and 6: slots up to 3 are within reach.
TEST_F(HandSlotsTest, AnEmptySlotWithinReachOpensTheUnlockBoardAndTheLaterOnesWait) {
  std::vector<int32_t> opened;
  Hand().open_unlock_board = [&](int32_t slot) { opened.push_back(slot); };
  // Reach goes by the number of cards and not by the highest filled slot. Three cards bring the
  // empty slots up to index 3 within reach, while 4 stays locked even though slot 6 beyond it is
  // filled. A fourth card then opens 4.
  ASSERT_EQ(player().card_deck()->occupied_deck_count(), 3);
  EXPECT_EQ(Item(3).empty_look(), UICardDeck_Item::EmptyLook::Reachable);
  EXPECT_EQ(Face(3), "card_slot_tier" + std::to_string(player().tier()));
  EXPECT_EQ(Item(4).empty_look(), UICardDeck_Item::EmptyLook::Hidden);
  EXPECT_EQ(Face(4), "card_slot_locked");
  EXPECT_FALSE(Item(4).slot.interactable);
  ui->Tap(*Item(4).gameObject());
  EXPECT_TRUE(opened.empty());
  ui->Tap(*Item(3).gameObject());
  EXPECT_EQ(opened, std::vector<int32_t>{3});
  // Two taps have been made by now, so a count of one also shows that the locked slot made no
  // touch sound.
  EXPECT_EQ(Count(sounds.ui_sounds, Const::UISound_Default_Touch01), 1);
  // The tutorial's third level keeps the board shut.
  Hand().SetTutorialLock(3);
  ui->Tap(*Item(3).gameObject());
  EXPECT_EQ(opened.size(), 1u);
  // A held slot keeps its picture while the deck fills, and catches up once let go.
  Hand().SetTutorialLock(0);
  // The hold is set before the card is added. The addition raises the count to 4 and would
  // otherwise change this slot's frame at once.
  Item(4).update_lock = true;
  ASSERT_EQ(AddCard(101), 2);
  ui->Step();
  EXPECT_EQ(Face(4), "card_slot_locked");
  Item(4).update_lock = false;
  ui->Step();
  EXPECT_EQ(Item(4).empty_look(), UICardDeck_Item::EmptyLook::Reachable);
  EXPECT_TRUE(Item(4).slot.interactable);
  EXPECT_TRUE(Item(4).eff_unlock->activeSelf());  // it came within reach
  EXPECT_EQ(Face(2), "card_slot");                // the filled slot's plain frame
}

TEST_F(HandSlotsTest, TheOpenUnlockBoardMovesOnAsTheDeckFillsAndClosesWhenItIsFull) {
  bool shown = false;
  std::vector<int32_t> opened;
  int closes = 0;
  Hand().open_unlock_board = [&](int32_t slot) {
    shown = true;
    opened.push_back(slot);
  };
  // These callbacks stand in for the board. The hand learns through this one whether it is open,
  // so `shown` has to follow both the opening and the closing for the hand to move the board on or
  // shut it.
  Hand().unlock_board_shown = [&] { return shown; };
  Hand().close_unlock_board = [&] {
    shown = false;
    ++closes;
  };
  ui->Tap(*Item(2).gameObject());
  ASSERT_EQ(opened, std::vector<int32_t>{2});
  ASSERT_EQ(AddCard(101), 2);
  EXPECT_EQ(opened.back(), 3);  // the next empty slot
  // Slots 0, 1, 2 and 6 are taken by now, so these four cards go to 3, 4, 5 and 7 and fill all
  // eight. The board then has no empty slot left to move to and is closed, once.
  for (int32_t id : {102, 104, 400, 401}) ASSERT_GE(AddCard(id), 0) << id;
  EXPECT_EQ(Hand().GetFirstEmptySlot(), nullptr);
  EXPECT_TRUE(Hand().GetEmptySlotList().empty());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(shown);
  EXPECT_EQ(Hand().GetSlotIndex(101), 2);
  EXPECT_EQ(Hand().GetSlotIndex(9999), -1);
  // The configured count addresses the default spell slot, shown or not.
  EXPECT_EQ(Hand().GetDeckItem(8), Hand().default_spell_item());
  // GetDeckItem counts deck slots, so 8 and 9 are not the mine and camp that lie at those places
  // in `items`. An index past the default spell slot gives null.
  EXPECT_EQ(Hand().GetDeckItem(9), nullptr);
  EXPECT_EQ(Hand().GetDeckItem(7), &Item(7));
}

TEST_F(HandSlotsTest, ACardOfAKindWithoutASlotIsLoggedAndShowsNone) {
  engine::LogCapture log;
  // The goblin's card made to show a hero: no deck slot shows heroes.
  MatchCard& goblin = Card(100);
  // The replacement changes what the card shows as, not its place: slot 0 stays occupied in the
  // deck, which is why the card added next still lands in slot 2. That addition also moves the
  // deck on, so slot 0 is looked at again.
  goblin.set_ReplaceActor_ID(player().hero()->ref_id());
  ASSERT_EQ(AddCard(101), 2);
  EXPECT_TRUE(Item(0).empty());
  EXPECT_TRUE(log.Contains(LogLevel::kError, "unknown deck item : 3"));
  goblin.set_ReplaceActor_ID(0);
}

TEST_F(HandSlotsTest, TheCasualModesEvenEmptySlotsAreRandomButtonsWithTheirPrice) {
  std::vector<int32_t> opened;
  Hand().open_unlock_board = [&](int32_t slot) { opened.push_back(slot); };
  // -1 means that no random draw is pending.
  EXPECT_EQ(Hand().random_slot_index(), -1);
  Restart(2);
  EXPECT_EQ(Item(3).empty_look(), UICardDeck_Item::EmptyLook::Reachable);  // odd: the tier's frame
  EXPECT_FALSE(Item(3).base_unlock_cost->activeSelf());
  // With cards in 0, 1 and 6, both 2 and 3 are empty and within reach, so the different looks come
  // from the even and odd index alone.
  ASSERT_EQ(Item(2).empty_look(), UICardDeck_Item::EmptyLook::Random);
  EXPECT_EQ(Face(2), "card_slot_random");
  ASSERT_TRUE(Item(2).base_unlock_cost->activeSelf());
  EXPECT_EQ(Item(2).txt_unlock_cost->text(), std::to_string(MatchConfig::getRandomCardCost(2, 2, player().tier(), 0)));
  ui->Screenshot("battle_hand_casual_random");
  ui->Tap(*Item(2).gameObject());
  EXPECT_TRUE(opened.empty());  // the button draws; no board
  // The tap leaves the draw pending for slot 2, and the next empty slot is held meanwhile. Both
  // marks belong to the match in play, so PrepareBattle has to clear them.
  EXPECT_EQ(Hand().random_slot_index(), 2);
  EXPECT_TRUE(Item(3).update_lock);
  // A new match forgets the pending draw.
  Hand().PrepareBattle();
  EXPECT_EQ(Hand().random_slot_index(), -1);
  EXPECT_FALSE(Item(3).update_lock);
  // After each pair of cards the first empty slot is held until the next tier.
  ui->Step();
  ASSERT_EQ(AddCard(101), 2);  // four cards: slots 0, 1, 2 and 6
  EXPECT_TRUE(Item(3).update_lock);
  MatchPresentation::current().RefreshCardHandTier();  // as the match tells of a tier-up
  // The hold is let go within the call itself; no step comes between the two lines.
  EXPECT_FALSE(Item(3).update_lock);
}

TEST_F(HandSlotsTest, TheTutorialLetsOnlyItsCardBeSelected) {
  // The number counts cards from 1, so 2 allows Item(1) and refuses Item(0). 0 lifts the
  // restriction.
  Hand().SetTutorialLockEnableOneUnit(2);
  ui->Tap(*Item(0).gameObject());
  EXPECT_EQ(Hand().cur_selected(), nullptr);
  EXPECT_TRUE(sounds.ui_sounds.empty());  // not even the touch sound
  ui->Tap(*Item(1).gameObject());
  EXPECT_EQ(Hand().cur_selected(), &Item(1));
  // The selection is dropped before the next lock is set, so that a null selection after the
  // coming tap shows a refusal.
  Hand().DeselectAll();
  Hand().SetTutorialLockEnableOneUnit(0);
  Hand().SetTutorialLock(4);
  ui->Tap(*Item(0).gameObject());
  EXPECT_EQ(Hand().cur_selected(), nullptr);
  EXPECT_EQ(BattleHand::current().GetTutorialLockLevel(), 4);
  // The tutorial's touch lock lets through only the slot it points at.
  Hand().SetTutorialLock(0);
  UICardDeck_Item::touch_lock_allows = [this](const UICardDeck_Item& item) { return &item == &Item(1); };
  // The mouse is driven by hand here because the slot has to be looked at while the button is
  // down; after a whole tap the press would already be over.
  engine::Input& input = match->engine().input();
  input.SetMousePresent(true);
  input.MoveMouse(ui->Centre(*Item(0).gameObject()));
  input.PressMouseButton(0);
  ui->Step();
  EXPECT_FLOAT_EQ(Item(0).pivot->transform().localScale().x, 1.0f);  // no press shown
  input.ReleaseMouseButton(0);
  ui->Step();
  EXPECT_EQ(Hand().cur_selected(), nullptr);
  ui->Tap(*Item(1).gameObject());
  EXPECT_EQ(Hand().cur_selected(), &Item(1));
  UICardDeck_Item::touch_lock_allows = nullptr;
  Hand().ShowBuiltinRow(false);
  EXPECT_FALSE(Item(8).gameObject()->activeSelf());
  EXPECT_FALSE(Item(9).gameObject()->activeSelf());
}

TEST_F(HandSlotsTest, AnArrivingCardChimesWhenItLandsAndUnlockingCallsItsJoin) {
  const int32_t index = AddCard(101);
  ASSERT_EQ(index, 2);
  UICardDeck_Item& slot = Item(index);
  // Its icon flies in first; the chime is the landing's.
  EXPECT_TRUE(slot.card_in_flight());
  EXPECT_EQ(Count(sounds.ui_sounds, Const::UISound_Default_AddSlot), 0);
  // A slot counts as filled while its card is still in flight, so the landing needs a wait of its
  // own. The 31 further steps check that the chime is not repeated.
  ASSERT_TRUE(ui->StepUntil([&] { return !slot.card_in_flight(); }, 50));
  EXPECT_EQ(Count(sounds.ui_sounds, Const::UISound_Default_AddSlot), 1);
  ui->Step(31);
  EXPECT_EQ(Count(sounds.ui_sounds, Const::UISound_Default_AddSlot), 1);
  const MatchCard& card = *slot.slot.card;
  // The unlock time runs down in match frames, hence the long limit. The voice and the unlock
  // effect belong to the moment it reaches 0, and the exact count of one also shows that the
  // arrival called no voice.
  ASSERT_TRUE(ui->StepUntil([&] { return card.unlock_remain_frame() == 0; }, 2000));
  ui->Step(2);
  ASSERT_EQ(sounds.actor_sounds.size(), 1u);
  EXPECT_EQ(sounds.actor_sounds[0].first, card.ref_card());
  EXPECT_EQ(sounds.actor_sounds[0].second, Const::ActorSound_Join);
  EXPECT_TRUE(slot.eff_unlock->activeSelf());
  ui->Step(10);
  EXPECT_EQ(sounds.actor_sounds.size(), 1u);  // once
}

TEST_F(HandSlotsTest, TheHeroFadesInTheFieldAndItsSkillWakesWithIt) {
  UICardDeck_Item& hero_slot = Item(10);
  UICardDeck_Item& skill = Item(11);
  // The slot reports the match's hero states plus one of the hand's own, kHeroDeploying, which
  // lies between being on the deck and being in the field.
  EXPECT_EQ(hero_slot.hero_state(), Const::HeroState_OnDeck_Alive);
  EXPECT_FLOAT_EQ(hero_slot.canvas_group->alpha(), 1.0f);
  EXPECT_EQ(skill.skill_state(), UICardDeck_Item::kSkillInDeck);
  EXPECT_FALSE(skill.slot.interactable);
  EXPECT_EQ(skill.icon->materialName(), UICardDeck_Item::GreyBright());
  player().AddMana(IntFloat(100), 0);
  MatchCard_Hero& hero = *player().hero();
  const RVO::Vector2 at = grid().MakeCellPosSnap(0, home);
  ASSERT_TRUE(player().TrySpawnCard(hero, home, 1, at, at));
  ASSERT_TRUE(ui->StepUntil([&] { return hero_slot.hero_state() == UICardDeck_Item::kHeroDeploying; }, 100));
  // The slot is dimmed and shut as soon as deployment starts, before the hero counts as in the
  // field, so it cannot be chosen a second time meanwhile.
  EXPECT_FLOAT_EQ(hero_slot.canvas_group->alpha(), 0.35f);
  EXPECT_FALSE(hero_slot.slot.interactable);
  ASSERT_TRUE(ui->StepUntil([&] { return hero_slot.hero_state() == Const::HeroState_InField; }, 200));
  ui->Step();
  EXPECT_FLOAT_EQ(hero_slot.canvas_group->alpha(), 0.35f);
  EXPECT_TRUE(hero_slot.gauge_root->activeSelf());
  EXPECT_NE(skill.skill_state(), UICardDeck_Item::kSkillInDeck);
  // Which state the skill wakes in is left open. The rule checked is that the slot takes a tap
  // exactly when the skill can be used or called off.
  EXPECT_EQ(skill.slot.interactable,
            skill.skill_state() == UICardDeck_Item::kSkillUse || skill.skill_state() == UICardDeck_Item::kSkillCancel);
  ui->Screenshot("battle_hand_hero_in_field");
}

// A selected hero sent to the field stays selected no longer: the hand
// drops the selection and the hero's copy as soon as it deploys.
TEST_F(HandSlotsTest, ASelectedHeroIsDeselectedOnceItDeploys) {
  UICardDeck_Item& hero_slot = Item(10);
  ui->Tap(*hero_slot.gameObject());
  ASSERT_EQ(Hand().cur_selected(), &hero_slot);
  const UICardDeck_Item_Selected* copy = Hand().selected_copies[static_cast<size_t>(UICardDeck_Item_Selected::Kind::Hero)];
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(copy->shown());
  player().AddMana(IntFloat(100), 0);
  const RVO::Vector2 at = grid().MakeCellPosSnap(0, home);
  // The spawn is asked of the player directly, not by dropping the selected card, so the
  // deselection that follows is the hand's own reaction to the hero's change of state.
  ASSERT_TRUE(player().TrySpawnCard(*player().hero(), home, 1, at, at));
  ASSERT_TRUE(ui->StepUntil([&] { return hero_slot.hero_state() == UICardDeck_Item::kHeroDeploying; }, 100));
  EXPECT_EQ(Hand().cur_selected(), nullptr);
  EXPECT_FALSE(copy->shown());
  EXPECT_FALSE(hero_slot.selected());
}

TEST_F(HandSlotsTest, TheHeroHealthGaugeIsCutIntoItsParts) {
  UICardDeck_Item& hero_slot = Item(10);
  const float width = hero_slot.gauge_grid_root->GetComponent<engine::RectTransform>()->rect().width;
  // Three parts need two dividing lines, and in general one fewer than the parts, so a single part
  // needs none.
  hero_slot.RefreshHpGrid(3);
  ASSERT_EQ(hero_slot.grid_lines(), 2);
  const int32_t rebuilds = hero_slot.grid_rebuilds();
  for (int i = 0; i < 2; ++i) {
    // The anchored position is measured from the gauge's centre, so half the width is added to get
    // the distance from its left edge. On a gauge 90 wide the lines stand at -15 and 15, which is
    // 30 and 60 from the left.
    const Vector2f at = hero_slot.grid_line_objects()[static_cast<size_t>(i)]
                            ->GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_NEAR(at.x + width * 0.5f, width * static_cast<float>(i + 1) / 3.0f, 1e-3f);
  }
  hero_slot.RefreshHpGrid(3);
  EXPECT_EQ(hero_slot.grid_rebuilds(), rebuilds);  // the same parts: nothing rebuilt
  hero_slot.RefreshHpGrid(1);
  EXPECT_EQ(hero_slot.grid_lines(), 0);
  // Lines no longer needed are switched off but stay in the list, so the number of lines in use is
  // grid_lines() and not the size of the list.
  for (const engine::GameObject* line : hero_slot.grid_line_objects()) EXPECT_FALSE(line->activeSelf());
}

TEST_F(HandSlotsTest, TheUpgradeButtonFillsByTheManaThenByTheUpgradeAndStopsAtTheTopTier) {
  UICardDeck_Upgrade& button = *Hand().upgrade;
  // A third card unlocked, as the next tier asks.
  ASSERT_EQ(AddCard(101), 2);
  // AddCard returns while the new card is still locked, and the tier's condition asks for it
  // unlocked, so this waits for the unlock time to pass.
  ASSERT_TRUE(ui->StepUntil([&] { return player().Check_UpgradeTownHall_UnlockCondition(); }, 300));
  const int32_t cost = player().GetTownHallUpgradeCost();
  ASSERT_GT(cost, 0);
  EXPECT_EQ(button.txt_cost->text(), std::to_string(cost));
  // Sets the mana exactly. Spending removes the whole points, and the amount added makes up for
  // the fraction left: from 12.3 to a target of 5, 12 are spent, 0.3 remains and 4.7 is added. The
  // button is updated directly, so that no match frame refills mana before it is read.
  auto set_mana = [&](float mana) {
    player().ConsumeMana(0, static_cast<int32_t>(player().mana()));
    player().AddMana(IntFloat(mana) - player().mana_ifloat(), 0);
    button.Update();
  };
  set_mana(static_cast<float>(cost) * 5.0f / 7.0f);
  EXPECT_EQ(button.state(), UICardDeck_Upgrade::State_NotEnoughMana);
  EXPECT_TRUE(button.gauge_mana->gameObject()->activeSelf());
  // The gauge shows mana over cost: for a cost of 7, a mana of 5 fills 5/7 of it. The tolerance
  // leaves room for the rounding of the conversion to IntFloat.
  EXPECT_NEAR(button.gauge_mana->target_ratio(), 5.0f / 7.0f, 1e-3f);
  EXPECT_EQ(button.txt_cost->color(), UICardDeck_Item::kMissing);
  EXPECT_EQ(button.face->materialName(), UICardDeck_Item::GreyBright());
  // A tap asks the rules all the same, which say what is missing.
  ui->Tap(*button.gameObject());
  EXPECT_EQ(sounds.notices, (std::vector<std::string>{"ALARM_BATTLE_MANA"}));
  EXPECT_EQ(button.state(), UICardDeck_Upgrade::State_NotEnoughMana);
  set_mana(static_cast<float>(cost));
  // Mana equal to the cost is already enough, and the gauge has nothing left to show.
  EXPECT_EQ(button.state(), UICardDeck_Upgrade::State_Available);
  EXPECT_TRUE(button.ps_available->activeSelf());
  EXPECT_FALSE(button.gauge_mana->gameObject()->activeSelf());
  ui->Tap(*button.gameObject());
  ASSERT_TRUE(ui->StepUntil([&] { return button.state() == UICardDeck_Upgrade::State_WaitUpgradeTime; }, 50));
  ui->Step();
  const auto* hall = dynamic_cast<const TownHall*>(player().town_hall_actor());
  ASSERT_NE(hall, nullptr);
  EXPECT_TRUE(button.gauge_upgrade_time->gameObject()->activeSelf());
  EXPECT_NEAR(button.gauge_upgrade_time->target_ratio(), hall->upgrade_ratio(), 1e-6f);
  // The remaining time is rounded up, so 4.2 seconds read as 5. The small amount taken off first
  // keeps float error from adding a second: 5.00001 stays 5 and does not become 6.
  const int seconds = static_cast<int>(std::ceil(FrameTime::FrameToTime(hall->upgrade_remain_frame()) - 1e-4f));
  EXPECT_EQ(button.txt_upgrade_remain_time->text(), std::to_string(seconds));
  ui->Screenshot("battle_hand_upgrading");
  ASSERT_TRUE(ui->StepUntil([&] { return player().tier() == 2; }, 600));
  ui->Step();
  EXPECT_EQ(button.txt_cost->text(), std::to_string(player().GetTownHallUpgradeCost()));
  // The last tier: the label reads "-" and the button is off.
  for (int32_t id : {102, 401}) {
    // The condition is asked again before each card. A card just added is still locked and does
    // not count yet, so the second one may be added as well; the wait after the loop covers the
    // unlocking.
    if (!player().Check_UpgradeTownHall_UnlockCondition()) {
      ASSERT_GE(AddCard(id), 0);
    }
  }
  ASSERT_TRUE(ui->StepUntil([&] { return player().Check_UpgradeTownHall_UnlockCondition(); }, 600));
  player().AddMana(IntFloat(200), 0);
  ASSERT_TRUE(ui->StepUntil([&] { return button.state() == UICardDeck_Upgrade::State_Available; }, 600));
  ui->Tap(*button.gameObject());
  ASSERT_TRUE(ui->StepUntil([&] { return player().tier() == 3; }, 900));
  ui->Step();
  EXPECT_EQ(button.state(), UICardDeck_Upgrade::State_Upgrade_Max);
  EXPECT_EQ(button.txt_cost->text(), "-");
  EXPECT_FALSE(button.button->interactable());
}

TEST_F(HandSlotsTest, TheReturnButtonPricesTheReturnOrAsksWhileNoUnitCanCome) {
  UICardDeck_Return& button = *Hand().btn_return;
  ui->Step();
  ASSERT_EQ(button.state(), UICardDeck_Return::State_Return);
  EXPECT_EQ(button.txt_cost->text(), "?");  // no unit of the player's to call back
  EXPECT_TRUE(button.tr_use->activeSelf());
  EXPECT_FALSE(button.tr_cancel->activeSelf());
  // Units on the field: what the return costs.
  player().AddMana(IntFloat(100), 0);
  // The units are spawned straight from the card, one on each of three neighbouring cells starting
  // at home, without going through the hand.
  for (int i = 0; i < 3; ++i) player().SpawnCard(Card(100), grid().MakeCellPosSnap(0, {home.x + i, home.y}));
  // Below its limit the mana's refill moves the player's counter each frame:
  // the button looks again once they have deployed.
  player().ConsumeMana(0, static_cast<int32_t>(player().mana()) - 1);
  ASSERT_TRUE(ui->StepUntil([&] { return button.txt_cost->text() != "?"; }, 100));
  int32_t cost = 0, count = 0;
  player().CalcReturnCost(cost, count);
  // No step lies between the wait and this comparison, so the label and the computed cost belong
  // to the same frame.
  EXPECT_EQ(button.txt_cost->text(), std::to_string(cost));
  ui->Screenshot("battle_hand_return");
}

TEST_F(HandSlotsTest, ATeamMatchsAlliesTakeTheTwoPanelsInTheirOrder) {
  auto panel = [&](size_t i) -> UIOpponentDeck& { return *Hand().arr_team_deck[i]; };
  // Alone on its side here: both panels hide.
  Restart(12);
  for (size_t i : {0u, 1u}) EXPECT_FALSE(panel(i).gameObject()->activeSelf()) << i;
  // The computer opponent plays the ally here, since the panels need only a brain to show. Using
  // it twice below is enough to fill both.
  MatchBrain* ally = &match->computer();
  // The list is the whole side including the player, who is left out of the panels. One ally
  // therefore takes panel 0 and hides panel 1; with the player in the middle of three, the second
  // ally moves up to panel 1.
  Hand().BindAllies({&player(), ally}, &player());
  EXPECT_EQ(panel(0).brain(), ally);
  EXPECT_TRUE(panel(0).gameObject()->activeSelf());
  EXPECT_FALSE(panel(1).gameObject()->activeSelf());
  Hand().BindAllies({ally, &player(), ally}, &player());
  EXPECT_EQ(panel(1).brain(), ally);
  ui->Step();
  ui->Screenshot("battle_hand_team_allies");
  Restart(1);
  for (size_t i : {0u, 1u}) EXPECT_FALSE(panel(i).gameObject()->activeSelf()) << i;
}

TEST_F(HandSlotsTest, ShortOfManaTheMineShakesAndTheCampsCopyOnlyWhileTheCampIsSelected) {
  const int32_t error = engine::NameHash("error");
  engine::Animator& mine = *Hand().animator_mine_item;
  engine::Animator& camp = *Hand().animator_camp_item;
  engine::Animator& copy = *Hand().animator_select_construct;
  // With the mana spent the card check below has to fail, and its second argument makes it warn
  // the player as well.
  player().ConsumeMana(0, static_cast<int32_t>(player().mana()));
  // The match's own card check warns and points at the mine.
  EXPECT_FALSE(player().CanSpawnCard(&Card(100), true));
  EXPECT_TRUE(mine.IsTriggerSet(error));
  EXPECT_FALSE(camp.IsTriggerSet(error));
  // Cleared by hand, because a trigger still set from here would let the check of the mine at the
  // end pass without a new shake.
  mine.ResetTrigger(error);
  // The camp's shake reaches the building copy only while it holds the camp.
  ui->Tap(*Item(8).gameObject());
  // The argument names the building to shake, 0 for the mine and 1 for the camp. The mine is
  // selected at this point, so the camp shakes alone.
  Hand().StartAttentionEffect(1);
  EXPECT_TRUE(camp.IsTriggerSet(error));
  EXPECT_FALSE(copy.IsTriggerSet(error));
  ui->Tap(*Item(9).gameObject());
  ASSERT_EQ(Hand().cur_selected(), &Item(9));
  Hand().StartAttentionEffect(1);
  EXPECT_TRUE(copy.IsTriggerSet(error));
  copy.ResetTrigger(error);
  Hand().StartAttentionEffect(0);
  EXPECT_TRUE(mine.IsTriggerSet(error));
  // The camp is still selected, yet shaking the mine leaves the copy still. The copy's trigger was
  // reset just before, so this reads the last call only.
  EXPECT_FALSE(copy.IsTriggerSet(error));
}

TEST_F(HandSlotsTest, AChallengeCountsTheCastlesHitPointsInItsBox) {
  EXPECT_FALSE(Hand().castle_info_root->activeSelf());
  Restart(8);
  ASSERT_TRUE(Hand().castle_info_root->activeSelf());
  EXPECT_EQ(Hand().text_castle_hp->text(), "100.0%");
  EXPECT_FLOAT_EQ(Hand().gauge_castle_hp->fillAmount(), 1.0f);
  BaseActor& hall = *player().town_hall_actor();
  // The damage is dealt to the hall directly and the hit is then reported by hand, which redraws
  // the box and sets off its shake.
  hall.AddDamage(nullptr, hall.hp_max() * IntFloat(0.13f), 0, false);
  UITownHallHit::instance()->OnHit();
  const float percent = static_cast<float>(hall.hp()) / static_cast<float>(hall.hp_max()) * 100.0f;
  // The expected figure is read back from the hall's hit points and not assumed to be 87, so it
  // holds whatever part of the damage gets through. This line makes sure that some of it did.
  ASSERT_LT(percent, 100.0f);
  EXPECT_EQ(Hand().text_castle_hp->text(), NumberFormat::Format(percent, "F1") + "%");
  EXPECT_FLOAT_EQ(Hand().gauge_castle_hp->fillAmount(), hall.hp_ratio());
  EXPECT_TRUE(Hand().animator_hit_castle->IsTriggerSet(engine::NameHash("hit_castle")));
  EXPECT_EQ(NumberFormat::Format(87.0f, "F1") + "%", "87.0%");
  ui->Screenshot("battle_hand_castle_hp");
  Restart(1);
  EXPECT_FALSE(Hand().castle_info_root->activeSelf());
}

TEST_F(HandSlotsTest, TheStartAnimationTellsALiveMatchOnceASecondLaterAndTheEndClearsTheSelection) {
  int sent = 0;
  Hand().send_match_ready = [&] { ++sent; };
  Hand().PlayUIAnimation(1);
  EXPECT_TRUE(Hand().animator_hand->IsTriggerSet(engine::NameHash("start")));
  // Nothing may be sent in the first nine steps and the message must be out after eleven, which
  // leaves a step of slack on either side of the tenth. The twenty after that show it is sent
  // once.
  ui->Step(9);
  EXPECT_EQ(sent, 0);
  ui->Step(2);
  EXPECT_EQ(sent, 1);
  ui->Step(20);
  EXPECT_EQ(sent, 1);
  ui->Tap(*Item(0).gameObject());
  ASSERT_NE(Hand().cur_selected(), nullptr);
  Hand().PlayUIAnimation(2);
  // Animation 2 is the end one. It drops the selection and the floating copy within the call, with
  // no step needed.
  EXPECT_EQ(Hand().cur_selected(), nullptr);
  EXPECT_EQ(Hand().shown_copy(), nullptr);
  // The callback refers to a local of this test, so it is taken off before that local goes away.
  Hand().send_match_ready = nullptr;
}

TEST_F(HandSlotsTest, TheHandAtFrame250OfTheSampleMatch) {
  ASSERT_TRUE(ui->StepUntil([&] { return match->frame() >= 250; }, 400));
  EXPECT_TRUE(Item(0).tr_population->activeSelf());
  ui->Screenshot("battle_hand_frame_250");
}

// The boards around the slots by the kind of match: the first case that applies wins.
TEST_F(HandSlotsTest, EachKindOfMatchSizesTheBoardsAroundTheSlots) {
  struct Case {
    const char* name;
    int32_t type;
    bool map_3v3;
    bool hero_base, keep_hero_base;
    float base_x, base_width, root_x, count_x;
    bool pop_box;
    float outline;
    bool labels;
  };
  const Case cases[] = {
      {"single", 9, false, true, true, -25.4f, 180.0f, -51.8f, 28.8f, false, 1796.0f, false},
      {"challenge", 8, false, false, false, -14.0f, 196.0f, -51.8f, 28.8f, false, 1796.0f, false},
      {"team", 12, true, false, false, -14.0f, 196.0f, 18.0f, 113.14f, false, 1516.0f, true},
      {"other on a team map", 1, true, false, false, -1.639999f, 150.85f, 18.0f, 113.14f, true, 1796.0f, true},
      {"other", 2, false, true, false, -86.575f, 118.35f, -51.8f, 28.8f, true, 1796.0f, false},
  };
  for (const Case& c : cases) {
    // The match kind is decided before the map. The team case has the team map flag set and still
    // gets a base width of 196, not the 150.85 of another kind on such a map.
    const UICardDeck::Boards b = UICardDeck::BoardsFor(c.type, c.map_3v3);
    EXPECT_EQ(b.hero_board_base, c.hero_base) << c.name;
    EXPECT_EQ(b.keep_hero_board_base, c.keep_hero_base) << c.name;
    EXPECT_FLOAT_EQ(b.pop_base_x, c.base_x) << c.name;
    EXPECT_FLOAT_EQ(b.pop_base_width, c.base_width) << c.name;
    EXPECT_FLOAT_EQ(b.pop_root_x, c.root_x) << c.name;
    EXPECT_FLOAT_EQ(b.pop_count_x, c.count_x) << c.name;
    EXPECT_EQ(b.pop_box, c.pop_box) << c.name;
    EXPECT_FLOAT_EQ(b.outline_width, c.outline) << c.name;
    EXPECT_EQ(b.labels, c.labels) << c.name;
  }
  // Through the screen: the player's population count stands in the hand's box.
  UIPlayerStatus& panel = *UIPlayerStatus::instance();
  ASSERT_EQ(panel.population_base->transform().parent(), &Hand().rt_pop_count_root->transform());
  // The count sits inside the hand's box and is hidden along with it, so it is asked for its state
  // in the hierarchy; its own flag need not change.
  EXPECT_TRUE(panel.population_base->activeInHierarchy());
  // The sample match falls under the last row of the table, "other", which is where 118.35 and
  // 1796 come from.
  EXPECT_FLOAT_EQ(Hand().rt_pop_base->size().x, 118.35f);
  EXPECT_FLOAT_EQ(Hand().rt_effect_outline->size().x, 1796.0f);
  EXPECT_TRUE(Hand().rt_hero_board_base->gameObject()->activeSelf());
  for (engine::GameObject* label : Hand().array_tr_text) EXPECT_FALSE(label->activeSelf());
  ui->Screenshot("battle_hand_boards");
  Restart(8);
  EXPECT_FALSE(Hand().rt_hero_board_base->gameObject()->activeSelf());
  EXPECT_FALSE(panel.population_base->activeInHierarchy());
  EXPECT_FLOAT_EQ(Hand().rt_pop_base->size().x, 196.0f);
  // A single-player match has no hero: its board's background hides with it.
  Restart(2);
  EXPECT_TRUE(Hand().rt_hero_board_base->gameObject()->activeSelf());
  Restart(9);
  EXPECT_FALSE(Hand().rt_hero_board_base->gameObject()->activeSelf());
  Restart(12);
  // The sample's map is not a team map, as the base width of 118.35 above shows, so the match kind
  // alone narrows the outline.
  EXPECT_FLOAT_EQ(Hand().rt_effect_outline->size().x, 1516.0f);
}

// The hero's board by the kind of match: a team hand's hero stands on the
// deck board with the return button before it, elsewhere the button comes
// after it; the skill rises beside the hero. In the row the places keep
// their distances from the hero at the board's scale, and no two of the
// hero, skill, return and upgrade overlap.
TEST_F(HandSlotsTest, TheHerosBoardStandsByItsTableInEachKindOfMatch) {
  struct Case {
    const char* name;
    int32_t type;
    Vector2f hero, skill;
    float return_x, builtin_x;
  };
  const Case cases[] = {
      {"team", 12, {149.195f, 0.0f}, {171.095f, 52.0f}, 87.0f, -80.0f},
      {"single", 9, {113.5f, 14.8f}, {135.4f, 66.0f}, 182.7191f, 31.6f},
      {"challenge", 8, {113.5f, 14.8f}, {135.4f, 66.0f}, 182.7191f, -80.0f},
      {"ranked", 1, {113.5f, 14.8f}, {135.4f, 66.0f}, 182.7191f, -80.0f},
  };
  for (const Case& c : cases) {
    const UICardDeck::HeroPlaces p = UICardDeck::HeroPlacesFor(c.type);
    EXPECT_EQ(p.hero, c.hero) << c.name;
    EXPECT_EQ(p.skill, c.skill) << c.name;
    EXPECT_FLOAT_EQ(p.return_x, c.return_x) << c.name;
    EXPECT_FLOAT_EQ(p.builtin_x, c.builtin_x) << c.name;
  }
  // Corners 0 and 2 lie opposite each other. Taking the smaller and larger of each coordinate
  // gives left, bottom, right and top whichever way the axes run.
  const auto rect_of = [](const engine::GameObject& o) {
    const auto corners = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return std::array<float, 4>{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                                std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
  };
  const auto overlap = [&](const engine::GameObject& a, const engine::GameObject& b) {
    const auto r = rect_of(a), q = rect_of(b);
    // The comparisons are strict, so pieces that only touch do not overlap: for spans 0 to 10 and
    // 10 to 20, 10 < 10 is false.
    return r[0] < q[2] && q[0] < r[2] && r[1] < q[3] && q[1] < r[3];
  };
  for (const int32_t type : {1, 12}) {
    Restart(type);
    const UICardDeck::HeroPlaces p = UICardDeck::HeroPlacesFor(type);
    const Vector3f hero = Item(UICardDeck::kHeroItem).transform().localPosition();
    const Vector3f skill = Item(UICardDeck::kSkillItem).transform().localPosition();
    const Vector3f back = Hand().btn_return->transform().localPosition();
    // Only distances from the hero are compared, because the row decides where the board as a
    // whole stands. In a ranked match the skill lies 135.4 - 113.5 = 21.9 to the right and 66.0 -
    // 14.8 = 51.2 up, both times the board's scale. The return button lies 69.2191 to the right
    // there, and 62.195 to the left in a team match.
    EXPECT_NEAR(skill.x - hero.x, (p.skill.x - p.hero.x) * UICardDeck::kBoardScale, 0.01f) << type;
    EXPECT_NEAR(skill.y - hero.y, (p.skill.y - p.hero.y) * UICardDeck::kBoardScale, 0.01f) << type;
    EXPECT_NEAR(back.x - hero.x, (p.return_x - p.hero.x) * UICardDeck::kBoardScale, 0.01f) << type;
    const Vector3f row = Item(0).transform().localPosition();
    // The hero's height in the table is measured from the line of the card row, so the first
    // card's position serves as zero.
    EXPECT_NEAR(hero.y - row.y, p.hero.y * UICardDeck::kBoardScale, 0.01f) << type;
    EXPECT_NEAR(back.y, row.y, 0.01f) << "the return button stands on the row's line";
    const std::vector<const engine::GameObject*> board = {
        Item(UICardDeck::kHeroItem).gameObject(), Item(UICardDeck::kSkillItem).gameObject(),
        Hand().btn_return->gameObject(), Hand().upgrade->gameObject(), Item(3).gameObject(),
        Item(UICardDeck::kMineItem + 1).gameObject(), Item(UICardDeck::kFocusItem).gameObject()};
    for (size_t i = 0; i < board.size(); ++i) {
      for (size_t j = i + 1; j < board.size(); ++j) {
        // Each pair is looked at once. A piece that this kind of match hides still has a
        // rectangle, so a pair counts only when both are on show.
        if (!board[i]->activeInHierarchy() || !board[j]->activeInHierarchy()) continue;
        EXPECT_FALSE(overlap(*board[i], *board[j])) << type << ": " << board[i]->name() << " over " << board[j]->name();
      }
    }
    // Every piece within the screen's width.
    for (const engine::GameObject* o : board) {
      if (!o->activeInHierarchy()) continue;
      const auto r = rect_of(*o);
      EXPECT_GE(r[0], 0.0f) << o->name();
      EXPECT_LE(r[2], static_cast<float>(ui->engine().screen().width)) << o->name();
    }
    if (type == 12) {
      EXPECT_LT(back.x, hero.x) << "a team hand's return button stands before its hero";
      EXPECT_FALSE(Item(4).gameObject()->activeSelf());
      EXPECT_FALSE(Item(5).gameObject()->activeSelf());
    } else {
      EXPECT_GT(back.x, hero.x);
    }
    ui->Step(2);
    ui->Screenshot(type == 12 ? "battle_hand_team_board" : "battle_hand_1v1_board");
  }
}

// The hall's own effect shows through the hand, and the button plays its start until the tier is reached.
TEST_F(HandSlotsTest, ATierUpStartShowsTheHallsEffectAndTheButtonsStart) {
  UICardDeck_Upgrade& button = *Hand().upgrade;
  ASSERT_EQ(AddCard(101), 2);
  ASSERT_TRUE(ui->StepUntil([&] { return player().Check_UpgradeTownHall_UnlockCondition(); }, 300));
  player().AddMana(IntFloat(100), 0);
  ASSERT_TRUE(ui->StepUntil([&] { return button.available(); }, 50));
  const auto* hall = dynamic_cast<const TownHall*>(player().town_hall_actor());
  ASSERT_NE(hall, nullptr);
  // Both effects are checked to be off before the tap, so that finding them on afterwards can be
  // put down to the start of the upgrade.
  EXPECT_FALSE(hall->upgrade_effect_shown());
  EXPECT_FALSE(button.ps_start->activeSelf());
  ui->Tap(*button.gameObject());
  ASSERT_TRUE(ui->StepUntil([&] { return button.state() == UICardDeck_Upgrade::State_WaitUpgradeTime; }, 50));
  EXPECT_TRUE(hall->upgrade_effect_shown());
  EXPECT_TRUE(button.ps_start->activeSelf());
  ASSERT_TRUE(ui->StepUntil([&] { return player().tier() == 2; }, 600));
  // The tier changes in the match; one more step lets the button notice it and end its start
  // effect.
  ui->Step();
  EXPECT_FALSE(button.ps_start->activeSelf());
}

// A heal redraws the box, seen in a challenge, unseen in other matches.
TEST_F(HandSlotsTest, AHealOfThePlayersHallRedrawsTheCastleBox) {
  Restart(8);
  auto* hall = dynamic_cast<TownHall*>(player().town_hall_actor());
  ASSERT_NE(hall, nullptr);
  hall->AddDamage(nullptr, hall->hp_max() * IntFloat(0.3f), 0, false);
  // Draws the damaged figure explicitly, so that `hurt` is the reading just before the heal and
  // not the full one.
  Hand().RefreshCastleHpGauge();
  const std::string hurt = Hand().text_castle_hp->text();
  ASSERT_NE(hurt, "100.0%");
  hall->Heal(hall->hp_max() * IntFloat(0.1f));
  const float percent = static_cast<float>(hall->hp()) / static_cast<float>(hall->hp_max()) * 100.0f;
  // Neither a step nor a refresh comes after the heal, so the new text shows that healing itself
  // redraws the box.
  EXPECT_NE(Hand().text_castle_hp->text(), hurt);
  EXPECT_EQ(Hand().text_castle_hp->text(), NumberFormat::Format(percent, "F1") + "%");
  EXPECT_FLOAT_EQ(Hand().gauge_castle_hp->fillAmount(), hall->hp_ratio());
  // The opponent's hall healed: the player's box is left alone.
  auto* other = dynamic_cast<TownHall*>(match->computer().town_hall_actor());
  ASSERT_NE(other, nullptr);
  // A marker that no redraw would write. It shows even a redraw that would have produced the same
  // percentage as before.
  Hand().text_castle_hp->set_text("untouched");
  other->AddDamage(nullptr, other->hp_max() * IntFloat(0.3f), 0, false);
  other->Heal(other->hp_max() * IntFloat(0.1f));
  EXPECT_EQ(Hand().text_castle_hp->text(), "untouched");
}

// A live team match on its own map: the labels of a team-style map show,
// the outline narrows, and the compact block counts the population.
class TeamHandTest : public BattleFixture {
 protected:
  // The map is chosen through the options, so the match really starts on a team map; Restart(12)
  // above changes only the kind and keeps the sample's map.
  void Adjust(HeadlessMatchOptions& o) const override { o.map_id = 300; }
  MatchScript Script() const override { return LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt"); }
  bool FindsHome() const override { return false; }
};

TEST_F(TeamHandTest, ATeamMapsHandShowsItsLabelsAroundANarrowerOutline) {
  // This fixture has no SetUp of its own, so the hand is installed and stepped here before
  // anything is read from it.
  BattleHand::Install(screen.hand);
  ui->Step();
  UICardDeck& hand = *screen.hand;
  ASSERT_TRUE(MatchManager::instance()->is_3v3_map_style());
  ASSERT_EQ(hand.array_tr_text.size(), 2u);
  for (engine::GameObject* label : hand.array_tr_text) EXPECT_TRUE(label->activeSelf());
  // These are the values of the "team" row in the boards' table: the narrow outline, no population
  // box, no background for the hero's board, and the labels on.
  EXPECT_FLOAT_EQ(hand.rt_effect_outline->size().x, 1516.0f);
  EXPECT_FALSE(hand.rt_pop_root->gameObject()->activeSelf());
  EXPECT_FALSE(hand.rt_hero_board_base->gameObject()->activeSelf());
  // The hero's caption stands over the hero's slot.
  EXPECT_FLOAT_EQ(hand.array_tr_text[1]->transform().localPosition().x,
                  hand.items[UICardDeck::kHeroItem]->transform().localPosition().x);
  ui->Screenshot("battle_hand_team_map");
}

}  // namespace
}  // namespace battle_test
