// The player's panel over the sample match: the mana counted to its whole
// part, the population font by its limit, no population in a challenge.

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "match/cards/MatchCardDeck.h"

namespace battle_test {
namespace {

class PlayerStatusTest : public BattleFixture {
 protected:
  UIPlayerStatus& Panel() { return *UIPlayerStatus::instance(); }
  void SetMana(float mana) {
    player().ConsumeMana(0, static_cast<int32_t>(player().mana()));
    player().AddMana(IntFloat(mana) - player().mana_ifloat(), 0);
  }
};

TEST_F(PlayerStatusTest, TheManaCountsToItsWholePartAndTheFirstTierDrawPlaysNothing) {
  match->engine().time().setTimeScale(0.0f);  // no refill meanwhile
  SetMana(3.0f);
  match->engine().Tick(0.02);
  EXPECT_EQ(Panel().mana_shown(), 3);
  SetMana(7.9f);
  match->engine().Tick(0.02);
  // The count heads for the whole part and sets off from the last value
  // (it runs on game time, held still here).
  EXPECT_EQ(Panel().mana_shown(), 7);
  EXPECT_EQ(Panel().txt_mana->text(), "3");
  EXPECT_EQ(Panel().tier_up_plays(), 0);
  EXPECT_EQ(Panel().txt_tier->text(), "Castle Tier 1");
}

TEST_F(PlayerStatusTest, ThePopulationFontShrinksFromALimitOf100AndAChallengeHidesIt) {
  EXPECT_EQ(UIPlayerStatus::PopulationFont(IntFloat(99)), 26);
  EXPECT_EQ(UIPlayerStatus::PopulationFont(IntFloat(100)), 20);
  EXPECT_TRUE(Panel().population_base->activeSelf());
  MatchManager::instance()->SetMatchType(8);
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
  EXPECT_EQ(Panel().txt_popula_3v3->text().find("<size=10><color=#ADADADFF>/</color></size>") != std::string::npos, true);
  EXPECT_EQ(Panel().txt_popula_3v3->fontSize(), UIPlayerStatus::PopulationFont3v3(player().card_deck()->population_max()));
  EXPECT_EQ(Panel().txt_popula_3v3_max->fontSize(), UIPlayerStatus::kLimitFont3v3);
  ui->Screenshot("player_panel_3v3");
  // Back to a normal match: the normal block again.
  MatchManager::instance()->SetMatchType(1);
  Panel().PrepareBattle();
  EXPECT_TRUE(Panel().normal_root->activeSelf());
  EXPECT_FALSE(Panel().root_3v3->activeSelf());
}

}  // namespace
}  // namespace battle_test
