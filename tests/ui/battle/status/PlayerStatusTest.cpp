// The player's panel over the sample match: the mana counted to its whole
// part, the population font by its limit, no population in a challenge.

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "match/cards/MatchCardDeck.h"

namespace battle_test {
namespace {

// Every test reaches the panel through its singleton and drives it from the match side: change the
// player, the deck or the match type, then let a tick, a step or PrepareBattle carry the change
// into the panel before reading it.
class PlayerStatusTest : public BattleFixture {
 protected:
  UIPlayerStatus& Panel() { return *UIPlayerStatus::instance(); }
  void SetMana(float mana) {
    // Only whole mana is consumed here, so a fraction may stay behind. The next line adds the
    // target minus whatever is left, which lands on the target either way: from 3.4 to 7.9 it
    // consumes 3, keeps 0.4 and adds 7.5.
    player().ConsumeMana(0, static_cast<int32_t>(player().mana()));
    player().AddMana(IntFloat(mana) - player().mana_ifloat(), 0);
  }
};

TEST_F(PlayerStatusTest, TheManaCountsToItsWholePartAndTheFirstTierDrawPlaysNothing) {
  match->engine().time().setTimeScale(0.0f);  // no refill meanwhile
  SetMana(3.0f);
  match->engine().Tick(0.02);
  EXPECT_EQ(Panel().mana_shown(), 3);
  // 7.9 tells truncation from rounding: the whole part is 7, while rounding would head for 8.
  SetMana(7.9f);
  match->engine().Tick(0.02);
  // The count heads for the whole part and sets off from the last value
  // (it runs on game time, held still here).
  EXPECT_EQ(Panel().mana_shown(), 7);
  // mana_shown() is where the count is going, the text is where it stands. With the time scale at
  // 0 the two stay apart, so both can be checked.
  EXPECT_EQ(Panel().txt_mana->text(), "3");
  EXPECT_EQ(Panel().tier_up_plays(), 0);
  EXPECT_EQ(Panel().txt_tier->text(), "Castle Tier 1");
}

TEST_F(PlayerStatusTest, ThePopulationFontShrinksFromALimitOf100AndAChallengeHidesIt) {
  // 99 and 100 pin the threshold from both sides: the smaller font starts at exactly 100, not
  // above it.
  EXPECT_EQ(UIPlayerStatus::PopulationFont(IntFloat(99)), 26);
  EXPECT_EQ(UIPlayerStatus::PopulationFont(IntFloat(100)), 20);
  EXPECT_TRUE(Panel().population_base->activeSelf());
  MatchManager::instance()->SetMatchType(8);
  // The panel takes up a changed match type in PrepareBattle, so each SetMatchType in these tests
  // is followed by it.
  Panel().PrepareBattle();
  EXPECT_FALSE(Panel().population_base->activeSelf());
}

TEST_F(PlayerStatusTest, A3v3MatchShowsTheCompactBlockWithItsOwnFonts) {
  EXPECT_EQ(UIPlayerStatus::PopulationFont3v3(IntFloat(99)), 18);
  EXPECT_EQ(UIPlayerStatus::PopulationFont3v3(IntFloat(100)), 14);
  MatchManager::instance()->SetMatchType(12);
  Panel().PrepareBattle();
  EXPECT_FALSE(Panel().normal_root->activeSelf());
  ASSERT_TRUE(Panel().root_3v3->activeSelf());
  player().AddMana(IntFloat(1), 0);
  match->engine().Tick(0.02);
  // Only the small grey slash is looked for, so the check does not depend on the numbers written
  // around it.
  EXPECT_EQ(Panel().txt_popula_3v3->text().find("<size=10><color=#ADADADFF>/</color></size>") != std::string::npos, true);
  // The count's font follows the population limit, while the limit's own text keeps one fixed
  // size.
  EXPECT_EQ(Panel().txt_popula_3v3->fontSize(), UIPlayerStatus::PopulationFont3v3(player().card_deck()->population_max()));
  EXPECT_EQ(Panel().txt_popula_3v3_max->fontSize(), UIPlayerStatus::kLimitFont3v3);
  ui->Screenshot("player_panel_3v3");
  // Back to a normal match: the normal block again.
  MatchManager::instance()->SetMatchType(1);
  // The same panel object serves both layouts, so preparing again has to switch the 3v3 block off
  // as well as the normal one on.
  Panel().PrepareBattle();
  EXPECT_TRUE(Panel().normal_root->activeSelf());
  EXPECT_FALSE(Panel().root_3v3->activeSelf());
}

// Grade 2 has an operator row; 77 has none.
TEST_F(PlayerStatusTest, AnOperatorsGradeBadgeStandsInThePlaceOfTheMatchKind) {
  struct Case {
    int32_t grade;
    int32_t match_type;
    bool normal, team;
  };
  // Pivot 0 belongs to the normal layout and pivot 1 to the 3v3 one. The order matters: grade 77
  // comes right after a case that left pivot 1 on, so it also proves that a badge is taken away
  // again.
  for (const Case& c : {Case{0, 1, false, false}, Case{2, 1, true, false}, Case{2, 12, false, true},
                        Case{77, 1, false, false}}) {
    player().user_data().user_grade = c.grade;
    MatchManager::instance()->SetMatchType(c.match_type);
    Panel().PrepareBattle();
    EXPECT_EQ(Panel().tr_user_grade_pivot[0]->activeSelf(), c.normal) << c.grade << " " << c.match_type;
    EXPECT_EQ(Panel().tr_user_grade_pivot[1]->activeSelf(), c.team) << c.grade << " " << c.match_type;
    if (c.normal || c.team) {
      EXPECT_EQ(Panel().icon_user_grade->sprite(), "icon_gm_2");
      // There is one label for both layouts, moved under whichever pivot is in use, so its parent
      // is checked and not just its visibility.
      EXPECT_EQ(Panel().txt_user_grade->transform().parent(),
                &Panel().tr_user_grade_pivot[c.team ? 1 : 0]->transform());
    }
  }
}

TEST_F(PlayerStatusTest, ANewLimitIsWrittenAtTheEndOfTheHandsAnimationAndTheMaximumIsMarked) {
  MatchCardDeck& deck = *player().card_deck();
  // One step first, so that the text recorded below is the limit already drawn.
  ui->Step();
  const std::string before = Panel().txt_population_max_count->text();
  EXPECT_FALSE(before.empty());
  EXPECT_FALSE(Panel().txt_population_max->activeSelf());
  const IntFloat limit = deck.population_max();
  deck.OnAddCamp(0);
  // Without a real change of the limit, the checks below for a held text would prove nothing.
  ASSERT_NE(deck.population_max(), limit);
  ui->Step();
  // Held until the hand's "increase_pop" has played.
  EXPECT_TRUE(screen.hand->increase_pop_running());
  EXPECT_EQ(Panel().txt_population_max_count->text(), before);
  // The panel knows the new limit at once; only the written text waits for the hand's animation.
  EXPECT_EQ(Panel().cur_populuation_max(), deck.population_max());
  ASSERT_TRUE(ui->StepUntil([&] { return !screen.hand->increase_pop_running(); }, 20));
  EXPECT_NE(Panel().txt_population_max_count->text(), before);
  // Camps up to the match's maximum: the marker shows.
  const IntFloat most = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Population_Max);
  // The cap of 40 keeps a limit that stops growing from looping forever; the assertion after the
  // loop then reports it.
  for (int i = 0; i < 40 && deck.population_max() < most; ++i) deck.OnAddCamp(0);
  ASSERT_GE(deck.population_max(), most);
  ui->Step();
  EXPECT_TRUE(Panel().txt_population_max->activeSelf());
}

TEST_F(PlayerStatusTest, TheEmotionButtonTogglesTheBoardClosesTheMenuAndRestsAfterASend) {
  UIEmotionBoard& board = *screen.emotion_board;
  ui->Tap(*Panel().btn_emotion);
  ASSERT_TRUE(board.gameObject()->activeSelf());
  ui->Tap(*Panel().btn_emotion);
  EXPECT_FALSE(board.gameObject()->activeSelf());
  screen.menu->Show();
  ASSERT_TRUE(screen.menu->shown());
  // The second tap left the board closed, so this one opens it and closes the menu in the same
  // press.
  ui->Tap(*Panel().btn_emotion);
  EXPECT_FALSE(screen.menu->shown());
  EXPECT_TRUE(board.gameObject()->activeSelf());
  // A sent emotion rests the button for a second.
  ASSERT_TRUE(board.OnSelectEmotion(1));
  EXPECT_FALSE(Panel().emotion_button->interactable());
  // Still resting after 5 steps and usable after 11 in all, so the end of the rest is bracketed
  // rather than pinned to one frame.
  ui->Step(5);
  EXPECT_FALSE(Panel().emotion_button->interactable());
  ui->Step(6);
  EXPECT_TRUE(Panel().emotion_button->interactable());
}

}  // namespace
}  // namespace battle_test
