// Town-hall tiers: the upgrade event only to the next tier once enough cards
// are unlocked, its cost, a second upgrade while one runs, and the tier's
// bonuses when the hall has finished.

#include "match/SpawnFixture.h"

#include "actors/buildings/TownHall.h"

namespace spawn_test {
namespace {

// Feeds upgrade events and the finished-upgrade callback straight to brain 0, so no test waits for
// a hall to complete its upgrade. SetUp spawns the town halls first, because the hall pointer is
// taken from the brain afterwards. UnlockCards then fills slots from 0 upwards and steps the deck
// once, and the tests compare each event's result with the mana, the tier and the hall's upgrading
// state.
class TierTest : public SpawnTest {
 protected:
  void SetUp() override {
    SpawnTest::SetUp();
    session->SpawnTownHallsNow();
    hall = dynamic_cast<TownHall*>(brains[0].town_hall_actor());
    ASSERT_NE(hall, nullptr);
  }
  void UnlockCards(int n) {
    const int ids[] = {101, 100, 302, 400, 408};
    for (int i = 0; i < n; ++i) Slot(0, i, ids[i]);
    brains[0].card_deck()->doStep();
  }
  TownHall* hall = nullptr;
};

TEST_F(TierTest, UpgradeEventsGoOnlyToTheNextTierOnceUnlocked) {
  struct Case {
    int unlocked, target, result;
  };
  const Case cases[] = {
      {2, 2, -1},  // two cards unlocked, three needed
      {3, 3, -1},  // skips a tier
      {3, 4, -1},
      {3, 0, -1},
      {3, 2, 0},
  };
  for (const Case& c : cases) {
    // The cases need a fresh match each: cards unlocked or an upgrade begun by one case would
    // otherwise carry over into the next.
    TearDown();
    SetUp();
    UnlockCards(c.unlocked);
    const float mana = brains[0].mana();
    EXPECT_EQ(brains[0].ProcessSync_Event_UpgradeTownHall(Event(3, c.target)), c.result) << c.unlocked << " " << c.target;
    EXPECT_EQ(brains[0].mana(), c.result == 0 ? mana - 30.0f : mana);
    EXPECT_EQ(hall->is_upgrading(), c.result == 0);
  }
}

TEST_F(TierTest, ASecondUpgradeWhileOneRunsIsDroppedAndCostsNothing) {
  UnlockCards(3);
  ASSERT_EQ(brains[0].ProcessSync_Event_UpgradeTownHall(Event(3, 2)), 0);
  const float mana = brains[0].mana();
  EXPECT_EQ(brains[0].ProcessSync_Event_UpgradeTownHall(Event(3, 2)), -1);
  EXPECT_EQ(brains[0].mana(), mana);
  brains[0].SetMana(10);
  // The accepted event has only begun the upgrade, so the tier is still 1.
  EXPECT_EQ(brains[0].tier(), 1);
}

TEST_F(TierTest, NotEnoughManaRefusesOnBothSides) {
  UnlockCards(3);
  // One short of the cost of 30: the request side queues no event, and the event handler refuses
  // on its own check. Exactly 30 is enough.
  brains[0].SetMana(29);
  brains[0].TryTownHallUpgrade();
  EXPECT_TRUE(brains[0].req_play_events().empty());
  EXPECT_EQ(brains[0].ProcessSync_Event_UpgradeTownHall(Event(3, 2)), -1);
  brains[0].SetMana(30);
  brains[0].TryTownHallUpgrade();
  ASSERT_EQ(brains[0].req_play_events().size(), 1u);
  EXPECT_EQ(brains[0].req_play_events()[0].param_i, 2);
}

TEST_F(TierTest, TheFinishedUpgradeSetsTheTierAndItsBonusesOnce) {
  const int revision = brains[0].revision();
  // Reporting the tier the brain already has changes nothing, so the revision stays.
  brains[0].OnTownHallUpgraded(hall, 1);
  EXPECT_EQ(brains[0].revision(), revision);
  brains[0].OnTownHallUpgraded(hall, 2);
  EXPECT_EQ(brains[0].tier(), 2);
  EXPECT_EQ(brains[0].mana_max(), 75.0f);
  EXPECT_EQ(brains[0].hp_bonus(), IntFloat(0.2));
  EXPECT_EQ(brains[0].attack_power_bonus(), IntFloat(0.1));
  EXPECT_EQ(brains[0].GetTownHallUpgradeCost(), 50);
}

}  // namespace
}  // namespace spawn_test
