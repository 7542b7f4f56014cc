// Barracks training queues: binding barracks to slots, the training
// countdown with its population, cancels and refunds, a fallen barracks.

#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "actors/buildings/Barracks.h"
#include "engine/scene/GameObject.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"

namespace match_test {
namespace {

// Exercises the player's card builder on a started match, with real barracks components and two
// cards: a goblin that takes population and training time, and a spell that takes neither.
// Barracks have to be bound before a build is reserved, since a slot without one ignores the
// reservation. Reserving only queues a card; training starts, counts down and finishes inside the
// builder's doStep, which Steps calls directly. Population is held by the deck, so the tests read
// it there to see what the builder has taken or given back.
class CardBuilderTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    Start();
    brain = m().player();
    deck = brain->card_deck();
    goblin = deck->AddDeck(0, {100, 1, 0}, false);  // population 0.5 x 4, 60 frames, cost 15
    spell = deck->AddDeck(1, {400, 1, 0}, false);   // no population, no training time
  }
  Barracks* NewBarracks() { return engine_->CreateGameObject("barracks")->AddComponent<Barracks>(); }
  MatchCardBuilder& builder() { return brain->card_builder(); }
  MatchCardBuild_Slot& slot0() { return *builder().slot(0); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) builder().doStep();
  }

  MatchBrain* brain = nullptr;
  MatchCardDeck* deck = nullptr;
  MatchCard* goblin = nullptr;
  MatchCard* spell = nullptr;
};

TEST_F(CardBuilderTest, BarracksBindToFreeSlotsInOrderAndAFourthStaysUnbound) {
  engine::LogCapture log;
  std::vector<Barracks*> b = {NewBarracks(), NewBarracks(), NewBarracks(), NewBarracks()};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(builder().OnAddBarracks(b[i]));
    EXPECT_EQ(b[i]->build_slot(), builder().slot(i));
    EXPECT_TRUE(builder().slot(i)->is_available());
  }
  EXPECT_FALSE(builder().OnAddBarracks(b[3]));
  EXPECT_EQ(b[3]->build_slot(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "can't find empty slot"));
  EXPECT_EQ(builder().barracks_count(), 3);

  // Removing a barracks that never got a slot is reported as an error and must not lower the count
  // of the three bound ones.
  EXPECT_EQ(builder().OnRemoveBarracks(b[3]), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "barracks is not assigned build_slot"));
  EXPECT_EQ(builder().barracks_count(), 3);
  builder().OnRemoveBarracks(b[1]);
  EXPECT_EQ(b[1]->build_slot(), nullptr);
  EXPECT_FALSE(builder().slot(1)->is_available());
  EXPECT_FALSE(builder().CanReserve(1));
  // The freed slot takes the next barracks.
  EXPECT_TRUE(builder().OnAddBarracks(b[3]));
  EXPECT_EQ(b[3]->build_slot(), builder().slot(1));
}

TEST_F(CardBuilderTest, ATrainingEndsInItsNthStepAndTheNextCardStartsInTheSameStep) {
  builder().OnAddBarracks(NewBarracks());
  builder().ReserveBuild(*goblin, 0);
  builder().ReserveBuild(*goblin, 0);
  // Read after both reservations, so the differences below come from training starts alone: each
  // goblin adds 0.5 x 4 = 2.
  const IntFloat before = deck->population();
  Steps(1);  // starts
  EXPECT_EQ(slot0().cur_build_card(), goblin);
  // The step that starts a training does not count down. 30 more steps leave 30 frames, 29 more
  // leave 1, and the next one finishes the card.
  EXPECT_EQ(slot0().remain_frame(), IntFloat(60));
  EXPECT_EQ(deck->population(), before + IntFloat(2));
  Steps(30);
  EXPECT_FLOAT_EQ(slot0().build_amount_ratio(), 0.5f);
  EXPECT_EQ(slot0().remain_seconds(), 3);
  Steps(29);
  EXPECT_EQ(slot0().remain_frame(), IntFloat(1));
  EXPECT_EQ(slot0().build_queue().size(), 2u);
  Steps(1);
  // Done: the finished card leaves the queue, its population stays, the
  // next one starts with the full time.
  EXPECT_EQ(slot0().build_queue().size(), 1u);
  EXPECT_EQ(slot0().cur_build_card(), goblin);
  EXPECT_EQ(slot0().remain_frame(), IntFloat(60));
  EXPECT_EQ(deck->population(), before + IntFloat(4));
}

TEST_F(CardBuilderTest, ACardThatDoesNotFitWaitsAtTheHeadAndAZeroPopulationCardNeverWaits) {
  builder().OnAddBarracks(NewBarracks());
  builder().OnAddBarracks(NewBarracks());
  // Leaves room for 1 while the goblin needs 2, so it stays queued without becoming the current
  // card.
  deck->set_population(deck->population_max() - IntFloat(1));
  builder().ReserveBuild(*goblin, 0);
  Steps(3);
  EXPECT_EQ(slot0().cur_build_card(), nullptr);
  EXPECT_EQ(slot0().build_queue().size(), 1u);
  // Each slot has its own queue, so the goblin waiting in slot 0 does not hold back slot 1.
  builder().ReserveBuild(*spell, 1);
  Steps(1);
  EXPECT_EQ(builder().slot(1)->cur_build_card(), spell);  // over the limit, yet it starts
  deck->set_population(IntFloat::zero);
  Steps(1);
  EXPECT_EQ(slot0().cur_build_card(), goblin);
  // The full 60 frames remain: the steps spent waiting did not count as training.
  EXPECT_EQ(slot0().remain_frame(), IntFloat(60));
}

TEST_F(CardBuilderTest, CancelsRefundTheTrainingCostAndThePopulationOfTheCardInTraining) {
  builder().OnAddBarracks(NewBarracks());
  for (int i = 0; i < 3; ++i) builder().ReserveBuild(*goblin, 0);
  const IntFloat before = deck->population();
  Steps(1);
  struct Case {
    int32_t slot, sub;
    int32_t refund;
    IntFloat population;
    size_t queue;
  };
  // The cases run in order on one queue, so each builds on the one before. The four refused
  // cancels leave all 3 cards, removing index 2 leaves 2, and removing index 0 leaves 1. Only the
  // first goblin has started, hence the population of 2 that the last case gives back.
  const std::vector<Case> cases = {
      {0, 5, 0, before + IntFloat(2), 3},   // past the end
      {0, -1, 0, before + IntFloat(2), 3},  // negative index
      {-1, 0, 0, before + IntFloat(2), 3},  // negative slot
      {3, 0, 0, before + IntFloat(2), 3},   // no such slot
      {0, 2, 15, before + IntFloat(2), 2},  // a waiting card: its cost only
      {0, 0, 15, before, 1},                // the card in training: cost and population
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << "/" << c.sub);
    EXPECT_EQ(builder().CancelBuild(c.slot, c.sub), c.refund);
    EXPECT_EQ(deck->population(), c.population);
    EXPECT_EQ(slot0().build_queue().size(), c.queue);
  }
  // One goblin is still queued, but a cancel does not start it; the slot stays idle until a later
  // step.
  EXPECT_EQ(slot0().cur_build_card(), nullptr);
  EXPECT_EQ(slot0().remain_frame(), IntFloat::zero);
}

TEST_F(CardBuilderTest, AFallenBarracksEmptiesItsQueueWithoutRefundAndKeepsThePopulation) {
  Barracks* barracks = NewBarracks();
  builder().OnAddBarracks(barracks);
  builder().ReserveBuild(*goblin, 0);
  builder().ReserveBuild(*goblin, 0);
  // The first step starts a goblin and the other four count down, so the barracks falls in
  // mid-training with a second goblin waiting.
  Steps(5);
  const IntFloat reserved = deck->population();
  const int32_t queue_revision = slot0().queue_revision();
  // The result is the refund: 0 here, although a cancel pays back 15 for a queued goblin.
  EXPECT_EQ(builder().OnRemoveBarracks(barracks), 0);
  EXPECT_TRUE(slot0().build_queue().empty());
  EXPECT_EQ(slot0().cur_build_card(), nullptr);
  EXPECT_EQ(deck->population(), reserved);
  EXPECT_GT(slot0().queue_revision(), queue_revision);
  // Unavailable now: a build is ignored.
  builder().ReserveBuild(*goblin, 0);
  EXPECT_TRUE(slot0().build_queue().empty());
}

}  // namespace
}  // namespace match_test
