// Upgrade cards on a 1v1 field: the black mine on mines that stand and on
// mines finished later, the forest blessing's healing and its pause while the
// hall is down, and the hero arousal on the hero card.
#include <gtest/gtest.h>

#include <memory>

#include "actors/BuildingFixture.h"
#include "actors/spells/UpgradeTypeActor.h"
#include "match/MatchCard_Hero.h"
#include "refdata/RefActorBasePower.h"
#include "userdata/BattleCardItem.h"

namespace buildings_test {
namespace {

// An upgrade card on the base-power parameters of the test.
template <class T>
class Powered : public T {
 public:
  const RefActor* row = nullptr;
  const RefActorBasePower* power = nullptr;
  void RecalcStats() override {
    T::RecalcStats();
    if (power != nullptr) this->_ref_base_power = power;
  }

 protected:
  const RefActor* CardRefData(const MatchCard* card) const override {
    return row != nullptr ? row : BaseActor::CardRefData(card);
  }
};

// A card whose hit points include the extra an upgrade card gives.
class ExtraCard : public TestCard {
 public:
  using TestCard::TestCard;
  IntFloat CalcHp() const override { return hp + _extra_add_hp; }
};

class UpgradeCardTest : public BuildingTest {
 protected:
  template <class T>
  void UseCard(const char* class_name) {
    MakeTemplate("Actor/test_card", class_name);
    overrides.push_back(std::make_unique<ActorClassTable::Override>(ActorClassEntry{
        class_name,
        [](engine::GameObject& o) -> BaseActor* {
          auto* c = o.GetComponent<Powered<T>>();
          if (c != nullptr) c->row = card_row, c->power = card_power;
          return c;
        },
        [](engine::GameObject& o) -> BaseActor* {
          auto* c = o.AddComponent<Powered<T>>();
          c->row = card_row, c->power = card_power;
          return c;
        }}));
  }

  template <class T>
  Powered<T>* Play(double p1, double p2 = 0, double p3 = 0, int id = 40) {
    auto p = std::make_unique<RefActorBasePower>();
    p->param1 = IntFloat(p1);
    p->param2 = IntFloat(p2);
    p->param3 = IntFloat(p3);
    powers.push_back(std::move(p));
    card_row = Row(600 + id, 6);
    card_power = powers.back().get();
    BaseActor* a = field->SpawnActor(Template("Actor/test_card"), CardOf(0, IntFloat(10), IntFloat::zero),
                                     P(0, -100), IntVector2(), 0, id);
    return dynamic_cast<Powered<T>*>(a);
  }

  TestMine* PlaceMine(Vector2 pos, int id, IntFloat training = IntFloat::zero) {
    RefActor* row = BuildingRow(3, 3);
    row->training_time = training;
    extra_cards.push_back(std::make_unique<ExtraCard>(&decks[0], -1, 3, 1));
    extra_cards.back()->hp = IntFloat(600);
    pending_building = row;
    return dynamic_cast<TestMine*>(
        field->SpawnActor(Template("Actor/test_mine"), extra_cards.back().get(), pos, IntVector2(12, 10), 0, id));
  }

  static inline const RefActor* card_row = nullptr;
  static inline const RefActorBasePower* card_power = nullptr;
  std::vector<std::unique_ptr<RefActorBasePower>> powers;
  std::vector<std::unique_ptr<ExtraCard>> extra_cards;
  std::vector<std::unique_ptr<ActorClassTable::Override>> overrides;
};

// 300 of 600 with 200 more is 400 of 800; a mine still building is left
// until its activation ends, then gets the same.
TEST_F(UpgradeCardTest, ABlackMineBoostsStandingMinesAndEachMineFinishedLater) {
  UseCard<BlackMine>("BlackMine");
  TestMine* standing = PlaceMine(P(-40, 0), 5);
  TestMine* building = PlaceMine(P(40, 0), 6, IntFloat(1.0));
  ASSERT_NE(standing, nullptr);
  ASSERT_NE(building, nullptr);
  standing->SetHp(IntFloat(300));
  const IntFloat refill = standing->current_refill_amount();
  auto* card = Play<BlackMine>(2.0, 3.0, 200.0);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(standing->hp(), IntFloat(400));
  EXPECT_EQ(standing->hp_max(), IntFloat(800));
  EXPECT_EQ(standing->current_refill_amount(), refill + IntFloat(2));
  EXPECT_EQ(building->hp_max(), IntFloat(600)) << "not while it is building";
  for (int i = 0; i < 12 && building->is_activating(); ++i) Step();
  ASSERT_FALSE(building->is_activating());
  EXPECT_EQ(building->current_refill_amount(), refill + IntFloat(2));
  EXPECT_EQ(building->hp_max(), IntFloat(800));
  EXPECT_FALSE(card->AddDamage(standing, IntFloat(50), Const::DamageType_Melee, false));
  EXPECT_FALSE(card->can_pick());
}

// param1 every 10 steps to finished structures below full, never past the
// maximum; while the hall is down nothing and the countdown stands.
TEST_F(UpgradeCardTest, TheBlessingHealsEveryTenStepsWhileTheHallStands) {
  UseCard<BlessOfForest>("BlessOfForest");
  TestHall* hall = SpawnHall(BuildingRow(1, 1), P(0, 100), 0, 1);
  TestMine* hurt = PlaceMine(P(-40, 0), 5);
  TestMine* nearly = PlaceMine(P(40, 0), 6);
  ASSERT_NE(hall, nullptr);
  hurt->SetHp(IntFloat(300));
  nearly->SetHp(IntFloat(590));
  auto* card = Play<BlessOfForest>(20.0);
  ASSERT_NE(card, nullptr);
  Step(9);
  EXPECT_EQ(hurt->hp(), IntFloat(300));
  Step();
  EXPECT_EQ(hurt->hp(), IntFloat(320));
  EXPECT_EQ(nearly->hp(), IntFloat(600));
  Step(10);
  EXPECT_EQ(hurt->hp(), IntFloat(340));
  hall->SetHp(IntFloat::zero);
  const int countdown = card->next_refresh_frame();
  Step(30);
  EXPECT_EQ(hurt->hp(), IntFloat(340));
  EXPECT_EQ(card->next_refresh_frame(), countdown);
}

// The hero card's hit points grow by param1 and keep their ratio.
TEST_F(UpgradeCardTest, TheArousalGrowsTheHeroCard) {
  UseCard<ArousalHero>("ArousalHero");
  brains[0].setupDeck({BattleCardItem(1009, 1, 0)});
  MatchCard_Hero* hero = brains[0].hero();
  ASSERT_NE(hero, nullptr);
  const IntFloat before = hero->max_hp();
  ASSERT_GT(before, IntFloat::zero);
  Play<ArousalHero>(100.0, 0.1);
  EXPECT_EQ(hero->max_hp(), before + IntFloat(100));
  EXPECT_EQ(hero->hp(), hero->max_hp());
}

}  // namespace
}  // namespace buildings_test
