// Random-card prices by match type and slot, and the card slots filled
// during the match: event encodings, refusals and the random spell.

#include "match/SpawnFixture.h"

#include "match/cards/MatchCard_Spell.h"
#include "match/cards/MatchConfig.h"

namespace spawn_test {
namespace {

TEST(RandomCardConfig, CasualMatchesTakeTheirTableForEvenSlots) {
  match_test::LoadSampleData();
  struct Case {
    int match_type, slot, tier;
    float time;
  };
  // The sample's normal times are 4, 8, 12 s; the casual ones 3, 6, 9 s.
  const Case cases[] = {
      {2, 1, 1, 4.0f}, {2, 0, 1, 3.0f}, {7, 2, 2, 6.0f}, {1, 0, 3, 12.0f}, {2, 0, 4, 0.0f}, {7, -2, 3, 9.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchConfig::getRandomCardTime(c.match_type, c.slot, c.tier), c.time)
        << c.match_type << " " << c.slot << " " << c.tier;
  }
  EXPECT_EQ(MatchConfig::getRandomCardCost(2, 0, 2, 1), 30);
  EXPECT_EQ(MatchConfig::getRandomCardCost(2, 0, 2, 0), 30);
  EXPECT_EQ(MatchConfig::getRandomCardLeague(1, 0, 3), 3);
  EXPECT_TRUE(MatchConfig::canUseRandomCard(1, 0, 2, 2));
  EXPECT_FALSE(MatchConfig::canUseRandomCard(1, 0, 2, 1));
}

TEST_F(SpawnTest, SlotEventsTravelAsIndexTimesTenPlusSlot) {
  ASSERT_GT(brains[0].deck_list().size(), 2u);
  ASSERT_TRUE(brains[0].TryAddDeckItem(3, brains[0].deck_list()[2]));
  brains[0].AddEvent_Selected_RandomSpell(6, 405, false);
  ASSERT_EQ(brains[0].req_play_events().size(), 2u);
  EXPECT_EQ(brains[0].req_play_events()[0].param_i, 23);
  EXPECT_EQ(brains[0].req_play_events()[1].param_i, 4056);
  EXPECT_EQ(brains[0].req_play_events()[1].type, SyncConst::Event_Changed_RandomSpell);
  // A copy of an item is not in the list.
  const BattleCardItem copy = brains[0].deck_list()[2];
  EXPECT_FALSE(brains[0].TryAddDeckItem(3, copy));
}

TEST_F(SpawnTest, AddDeckItemRefusalsByCode) {
  struct Case {
    int card_index, slot, code;
  };
  Slot(0, 1, 101);
  const Case cases[] = {
      {-1, 0, 1}, {99, 0, 1}, {2, -1, 2}, {2, 8, 2}, {2, 1, 3}, {1, 2, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(brains[0].canAddDeck(c.card_index, c.slot), c.code) << c.card_index;
  brains[0].SetMana(0);
  EXPECT_EQ(brains[0].canAddDeck(2, 2), 5);
  brains[0].SetMana(100);
  EXPECT_EQ(brains[0].canAddDeck(2, 2), 0);
  // Negative event values spend nothing and fill nothing.
  brains[0].ProcessSync_Event_AddDeckItem(Event(9, -7));
  brains[0].ProcessSync_Event_AddDeckItemRandom(Event(8, -7));
  EXPECT_EQ(brains[0].mana(), 100.0f);
  brains[0].ProcessSync_Event_AddDeckItem(Event(9, 22));
  ASSERT_NE(brains[0].card_deck()->card(2), nullptr);
  EXPECT_EQ(brains[0].card_deck()->card(2)->ref_id(), brains[0].deck_list()[2].ref_id);
}

TEST_F(SpawnTest, RandomCardEventsRerunTheirEligibility) {
  const float mana = brains[0].mana();
  // The deck already holds the card; the hero, a built-in card and the seer are never random cards.
  Slot(0, 1, 101);
  brains[0].ProcessSync_Event_AddDeckItemRandom(Event(8, 1 * 10 + 2));
  brains[0].ProcessSync_Event_AddDeckItemRandom(Event(8, 0 * 10 + 2));
  brains[0].ProcessSync_Event_AddDeckItemRandom(Event(8, 3 * 10 + 2));
  brains[0].ProcessSync_Event_AddDeckItemRandom(Event(8, 9 * 10 + 2));
  EXPECT_EQ(brains[0].card_deck()->card(2), nullptr);
  EXPECT_EQ(brains[0].mana(), mana);
  std::vector<const BattleCardItem*> tier1;
  brains[0].pickAvailableCardsForRandom(1, tier1);
  for (const BattleCardItem* item : tier1) {
    EXPECT_NE(item->ref_id, 101);
    EXPECT_NE(item->ref_id, 1000);
    EXPECT_NE(item->ref_id, Const::ActorID_Spell_Seer);
    EXPECT_FALSE(item->is_builtin());
  }
  brains[0].ProcessSync_Event_AddDeckItemRandom(Event(8, 2 * 10 + 2));  // goblin, tier 1: 20 mana
  ASSERT_NE(brains[0].card_deck()->card(2), nullptr);
  EXPECT_EQ(brains[0].mana(), mana - 20.0f);
}

TEST_F(SpawnTest, TheRandomSpellTakesOnlyAKnownSpell) {
  Slot(0, 3, 400);
  MatchCard* random = Slot(0, 5, Const::ActorID_Spell_Random);
  ASSERT_NE(random, nullptr);
  brains[0].ProcessSync_Event_ChangedRandomSpell(Event(13, 9999 * 10 + 5), false);
  EXPECT_EQ(random->ReplaceActor_ID(), 0);
  brains[0].ProcessSync_Event_ChangedRandomSpell(Event(13, 400 * 10 + 9), false);
  EXPECT_EQ(random->ReplaceActor_ID(), 0);
  // Whichever slot the event names, the first random spell changes.
  brains[0].ProcessSync_Event_ChangedRandomSpell(Event(14, 400 * 10 + 1), true);
  EXPECT_EQ(random->ReplaceActor_ID(), 400);
  EXPECT_FALSE(dynamic_cast<MatchCard_Spell*>(random)->CanUse());
}

}  // namespace
}  // namespace spawn_test
