// The opponent's deck view in the sample match: which slots show a card,
// the unknown face or nothing, a redraw keeping revealed cards idle, the
// random hero kept hidden, and the view drawn over the bar.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchCard_Spell.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchOpponentDeckWatcher.h"
#include "refdata/actors/RefActor.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "userdata/LocalPref.h"
#include "ui/battle/status/UIOpponentDeckSlot.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace battle_test {
namespace {

using Face = UIOpponentDeck::Face;

// A deck of eight different cards, none seen yet: the player's, filled up
// and watched afresh (the computer has shown cards by now).
class OpponentDeckTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    const std::vector<int32_t>& cards = SampleScript().player.cards;
    for (int32_t i = 0; i < 8; ++i) {
      if (opponent().card_deck()->card(i) == nullptr) {
        opponent().card_deck()->AddDeck(i, {cards[static_cast<size_t>(i)], 1, 0}, false);
      }
    }
    opponent().deck_watcher().Init(opponent().card_deck());
    view().InitBattle(&opponent(), 1);
  }
  MatchBrain& opponent() { return player(); }
  UIOpponentDeck& view() { return *screen.status->opponent_deck; }
  int32_t RefAt(int32_t slot) { return opponent().card_deck()->card(slot)->ref_real_card()->id; }
};

TEST_F(OpponentDeckTest, SlotsShowSeenCardsUnknownBeforeTheLastSeenAndBareAfter) {
  const MatchCardDeck& deck = *opponent().card_deck();
  ASSERT_GE(deck.cards().size(), 8u);
  MatchOpponentDeckWatcher watcher;
  watcher.Init(&deck);
  UIOpponentDeck::Faces faces{};
  ASSERT_EQ(UIOpponentDeck::ComputeFaces(deck, watcher, 8, faces), 8);
  for (Face f : faces) EXPECT_EQ(f, Face::Bare);

  watcher.ActorRevealed(RefAt(2));
  watcher.ActorRevealed(RefAt(5));
  UIOpponentDeck::ComputeFaces(deck, watcher, 8, faces);
  const UIOpponentDeck::Faces expected = {Face::Unknown, Face::Unknown, Face::Card,  Face::Unknown,
                                          Face::Unknown, Face::Card,    Face::Bare, Face::Bare};
  EXPECT_EQ(faces, expected);
  // A 3v3 view draws four.
  EXPECT_EQ(UIOpponentDeck::ComputeFaces(deck, watcher, UIOpponentDeck::kTeamDeckCount, faces), 4);
  EXPECT_EQ(faces[1], Face::Unknown);
  EXPECT_EQ(faces[3], Face::Bare);
  EXPECT_EQ(faces[4], Face::Bare);
}

TEST_F(OpponentDeckTest, TheViewFollowsTheWatcherAndRedrawsRevealedCardsIdle) {
  ASSERT_EQ(view().brain(), &opponent());
  ASSERT_EQ(view().faces()[0], Face::Bare);
  opponent().deck_watcher().ActorRevealed(RefAt(2));
  ui->Step(2);
  EXPECT_EQ(view().faces()[2], Face::Card);
  EXPECT_EQ(view().faces()[0], Face::Unknown);
  EXPECT_EQ(view().slot_icons[2]->sprite(), opponent().card_deck()->card(2)->ref_card()->icon);
  EXPECT_TRUE(view().slot_animators[2]->IsTriggerSet(engine::NameHash("unlock")));
  view().slot_animators[2]->Rebind();
  view().UpdateDeck();
  EXPECT_TRUE(view().slot_animators[2]->IsTriggerSet(engine::NameHash("unlock_idle")));
}

// A newly seen card's face and effect wait for the reveal's event; the
// unknown faces before it reveal too; a redraw shows the card at once.
TEST_F(OpponentDeckTest, AFaceShowsAtTheRevealsEventAndARedrawShowsItIdle) {
  opponent().deck_watcher().ActorRevealed(RefAt(2));
  ui->Step(1);
  ASSERT_EQ(view().faces()[2], Face::Card);
  engine::GameObject* icon = view().slot_icons[2]->gameObject();
  engine::ParticleSystem* effect = view().slot_parts[2]->effect;
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_FALSE(view().slot_icons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  ui->Step(3);
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_TRUE(view().slot_icons[0]->gameObject()->activeSelf());
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  EXPECT_EQ(effect->play_count(), 1);
  view().UpdateDeck();
  EXPECT_TRUE(icon->activeSelf());
  ui->Step(3);
  EXPECT_EQ(effect->play_count(), 1) << "no second reveal";
}

// The hero slot's level shows with the enemy-level option in ranked and
// training matches, and only while the hero card is shown.
TEST_F(OpponentDeckTest, TheHeroLevelShowsWithTheCardLevels) {
  LocalPref::InitSingleton(*match->engine().CreateGameObject("LocalPref"));
  const MatchCard& hero = *opponent().card_deck()->hero();
  const std::string level = StringManager::GetActorGrowthLevel(hero.ref_card()->rarity, hero.level());
  ASSERT_FALSE(level.empty());
  struct Case {
    int32_t match_type;
    bool option;
    bool random_hidden;
    bool shown;
  };
  for (const Case& c : {Case{1, true, false, true}, Case{4, true, false, true}, Case{2, true, false, false},
                        Case{1, false, false, false}, Case{1, true, true, false}}) {
    SCOPED_TRACE(c.match_type);
    LocalPref::setBoolPrivate(Const::PrefID_ShowEnemyLevel_New, c.option);
    opponent().user_data().random_hero = c.random_hidden;
    view().InitBattle(&opponent(), c.match_type);
    EXPECT_EQ(view().hero_level->text(), c.shown ? level : std::string());
  }
  // The option switched in the match follows at once.
  LocalPref::setBoolPrivate(Const::PrefID_ShowEnemyLevel_New, false);
  opponent().user_data().random_hero = false;
  view().InitBattle(&opponent(), 1);
  LocalPref::setBoolPrivate(Const::PrefID_ShowEnemyLevel_New, true);
  view().RefreshLevelInfo();
  EXPECT_EQ(view().hero_level->text(), level);
}

// The hero gauge drops at once and eases up on a heal.
TEST_F(OpponentDeckTest, TheHeroGaugeDropsAtOnceAndRisesOverFrames) {
  MatchCard_Hero& hero = *opponent().card_deck()->hero();
  hero.OnHeroReturn(IntFloat::zero);
  ui->Step(1);
  const float low = hero.hp_ratio();
  ASSERT_LT(low, 0.9f);
  EXPECT_FLOAT_EQ(view().hero_gauge->fillAmount(), low);
  hero.OnHeroReturn(hero.max_hp());
  ui->Step(1);
  EXPECT_GT(view().hero_gauge->fillAmount(), low);
  EXPECT_LT(view().hero_gauge->fillAmount(), 1.0f);
  ui->Step(30);
  EXPECT_FLOAT_EQ(view().hero_gauge->fillAmount(), 1.0f);
}

TEST_F(OpponentDeckTest, ARandomHeroStaysHiddenUntilSeen) {
  opponent().user_data().random_hero = true;
  view().InitBattle(&opponent(), 1);
  EXPECT_EQ(view().hero_icon->sprite(), "hero_random");
  opponent().deck_watcher().ActorRevealed(opponent().card_deck()->hero()->ref_real_card()->id);
  ui->Step(2);
  EXPECT_EQ(view().hero_icon->sprite(), opponent().card_deck()->hero()->ref_card()->icon);
}

// The local team's slots show a card's unlock time and a spell's cool-down;
// another side's never (its cool-down is not this client's to show).
TEST_F(OpponentDeckTest, CoolDownsAndUnlockTimesShowOnTheLocalTeamsSlotsOnly) {
  auto spell_in = [](MatchBrain& brain) -> int32_t {
    for (int32_t i = 0; i < 8; ++i) {
      if (dynamic_cast<MatchCard_Spell*>(brain.card_deck()->card(i)) != nullptr) return i;
    }
    return -1;
  };
  for (MatchBrain* brain : {&player(), &match->computer()}) {
    SCOPED_TRACE(brain == &player() ? "own team" : "other side");
    const int32_t i = spell_in(*brain);
    ASSERT_GE(i, 0) << "the sample deck holds a spell";
    auto& spell = *dynamic_cast<MatchCard_Spell*>(brain->card_deck()->card(i));
    brain->deck_watcher().Init(brain->card_deck());
    spell.set_unlock_remain_frame(45);
    view().InitBattle(brain, 1);
    brain->deck_watcher().ActorRevealed(spell.ref_real_card()->id);
    ui->Step(1);
    const auto at = static_cast<size_t>(i);
    ASSERT_EQ(view().faces()[at], Face::Card);
    const bool mine = brain == &player();
    // Whole seconds left, the card drawn faded meanwhile.
    const std::string& unlock_text = view().slot_unlock_sec[at]->text();
    EXPECT_EQ(unlock_text.empty(), !mine);
    if (mine) {
      EXPECT_LE(std::stoi(unlock_text), std::lround(FrameTime::FrameToTime(45)));
    }
    EXPECT_EQ(view().slot_icons[at]->color().a, mine ? 0.5f : 1.0f);
    spell.set_unlock_remain_frame(0);
    ui->Step(1);
    EXPECT_EQ(view().slot_unlock_sec[at]->text(), "");
    spell.Use();
    spell.set_revision(spell.revision() + 1);
    ui->Step(1);
    ASSERT_GT(spell.cool_time(), 0);
    EXPECT_EQ(view().slot_cooltime[at]->fillAmount() > 0.0f, mine);
    EXPECT_EQ(view().slot_unlock_sec[at]->text().empty(), !mine);
    if (mine) ui->Screenshot("deck_view_team_spell_cooldown");
  }
}

// The profile icon is the player's icon row's sprite; an id without a row
// leaves it as it was.
TEST_F(OpponentDeckTest, TheProfileIconFollowsThePlayersIconRow) {
  ASSERT_NE(view().icon_profile, nullptr);
  struct Case {
    int32_t icon_id;
    const char* sprite;
  };
  const Case cases[] = {{3, "icon_profile_03"}, {99, "icon_profile_03"}, {6, "icon_profile_06"}, {0, "icon_profile_06"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon_id);
    opponent().set_player_icon(c.icon_id);
    view().InitBattle(&opponent(), 1);
    EXPECT_EQ(view().icon_profile->sprite(), c.sprite);
  }
  ui->Step(1);
  ui->Screenshot("deck_view_profile_icon");
}

TEST_F(OpponentDeckTest, NoBrainHidesTheView) {
  view().InitBattle(nullptr, 1);
  EXPECT_FALSE(view().gameObject()->activeSelf());
  ui->Step(2);
}

}  // namespace
}  // namespace battle_test
