// Upgrade cards on a 1v1 field: the black mine on mines that stand and on
// mines finished later, the forest blessing's healing and its pause while the
// hall is down, and the hero arousal on the hero card; then their looks: the
// auras over the buildings and the marker on the card's hand slot.
#include <gtest/gtest.h>

#include <memory>

#include "actors/BattleServices.h"
#include "actors/BuildingFixture.h"
#include "actors/spells/UpgradeTypeActor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/actors/RefActorBasePower.h"
#include "userdata/match/BattleCardItem.h"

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
  ActorData* UseCard(const char* class_name) {
    ActorData* tmpl = MakeTemplate("Actor/test_card", class_name);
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
    return tmpl;
  }

  // A linked scene object of the card's template, marked by a child `mark`.
  engine::GameObject* AddLink(ActorData* tmpl, const char* link, const char* mark) {
    engine::GameObject* object = engine.CreateGameObject(link, tmpl->gameObject());
    engine.CreateGameObject(mark, object);
    tmpl->link_datas.push_back({link, object, nullptr, nullptr});
    return object;
  }
  static std::string Mark(const engine::Transform* clone) {
    return clone != nullptr && clone->childCount() > 0 ? clone->GetChild(0)->gameObject()->name() : "";
  }

  template <class T>
  Powered<T>* Play(double p1, double p2 = 0, double p3 = 0, int id = 40, int team = 0, int ref = 0) {
    auto p = std::make_unique<RefActorBasePower>();
    p->param1 = IntFloat(p1);
    p->param2 = IntFloat(p2);
    p->param3 = IntFloat(p3);
    powers.push_back(std::move(p));
    card_row = Row(ref != 0 ? ref : 600 + id, 6);
    card_power = powers.back().get();
    BaseActor* a = field->SpawnActor(Template("Actor/test_card"), CardOf(team, IntFloat(10), IntFloat::zero),
                                     P(0, -100), IntVector2(), team, id);
    return dynamic_cast<Powered<T>*>(a);
  }

  TestMine* PlaceMine(Vector2 pos, int id, IntFloat training = IntFloat::zero, int team = 0) {
    RefActor* row = BuildingRow(3, 3);
    row->training_time = training;
    extra_cards.push_back(std::make_unique<ExtraCard>(&decks[team], -1, 3, 1));
    extra_cards.back()->hp = IntFloat(600);
    pending_building = row;
    return dynamic_cast<TestMine*>(
        field->SpawnActor(Template("Actor/test_mine"), extra_cards.back().get(), pos, IntVector2(12, 10), team, id));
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

// The aura of the mine's side sits on each boosted mine, one however often
// the mine is told, and goes back to its pool with the mine.
TEST_F(UpgradeCardTest, ABlackMineAuraSitsOnEachBoostedMineUntilItFalls) {
  ActorData* tmpl = UseCard<BlackMine>("BlackMine");
  AddLink(tmpl, "effect_aura_blue", "blue");
  AddLink(tmpl, "effect_aura_red", "red");
  TestMine* own = PlaceMine(P(-40, 0), 5);
  TestMine* later = PlaceMine(P(40, 0), 6, IntFloat(1.0));
  TestMine* theirs = PlaceMine(P(0, 80), 7, IntFloat::zero, 1);
  auto* card = Play<BlackMine>(2.0, 3.0, 200.0);
  auto* their_card = Play<BlackMine>(2.0, 3.0, 200.0, 41, 1);
  ASSERT_NE(card, nullptr);
  ASSERT_NE(their_card, nullptr);
  engine::Transform* aura = own->extra_effect();
  ASSERT_NE(aura, nullptr);
  EXPECT_EQ(Mark(aura), "blue");
  EXPECT_TRUE(aura->gameObject()->activeSelf());
  EXPECT_EQ(aura->parent(), &card->transform());
  EXPECT_FLOAT_EQ(aura->position().x, own->transform().position().x);
  EXPECT_FLOAT_EQ(aura->position().y, own->transform().position().y);
  EXPECT_EQ(Mark(theirs->extra_effect()), "red") << "the other side's look";
  EXPECT_EQ(later->extra_effect(), nullptr) << "not while it is building";
  for (int i = 0; i < 12 && later->is_activating(); ++i) Step();
  ASSERT_NE(later->extra_effect(), nullptr);

  card->OnActorActivated(own);  // told again: one aura, the old one back in its pool
  EXPECT_NE(own->extra_effect(), aura);
  EXPECT_FALSE(aura->gameObject()->activeSelf());
  engine::Transform* now = own->extra_effect();
  own->Start_Dead(nullptr);
  EXPECT_EQ(own->extra_effect(), nullptr);
  EXPECT_FALSE(now->gameObject()->activeSelf());
  EXPECT_NE(now->parent(), &card->transform());
}

// The blessing's aura shows on a building it heals and still below full,
// rests once it is full, and goes with the building and with the card.
TEST_F(UpgradeCardTest, TheBlessingAuraShowsWhileAHealedBuildingIsBelowFull) {
  ActorData* tmpl = UseCard<BlessOfForest>("BlessOfForest");
  AddLink(tmpl, "effect_aura", "leaves");
  TestHall* hall = SpawnHall(BuildingRow(1, 1), P(0, 100), 0, 1);
  TestMine* hurt = PlaceMine(P(-40, 0), 5);
  TestMine* nearly = PlaceMine(P(40, 0), 6);
  TestMine* whole = PlaceMine(P(0, 40), 7);
  ASSERT_NE(hall, nullptr);
  hurt->SetHp(IntFloat(300));
  nearly->SetHp(IntFloat(590));
  auto* card = Play<BlessOfForest>(20.0, 0, 0, 40, 0, 600);  // the row buildings look for
  ASSERT_NE(card, nullptr);
  Step(9);
  EXPECT_EQ(card->aura_of(hurt), nullptr) << "only once healed";
  Step();
  engine::Transform* aura = card->aura_of(hurt);
  ASSERT_NE(aura, nullptr);
  EXPECT_EQ(Mark(aura), "leaves");
  EXPECT_EQ(aura->parent(), &hurt->transform());
  EXPECT_TRUE(aura->gameObject()->activeSelf());
  ASSERT_NE(card->aura_of(nearly), nullptr);
  EXPECT_FALSE(card->aura_of(nearly)->gameObject()->activeSelf()) << "healed to full";
  EXPECT_EQ(card->aura_of(whole), nullptr);

  hurt->SetHp(hurt->hp_max());
  Step(10);
  EXPECT_FALSE(aura->gameObject()->activeSelf()) << "full again";
  hurt->SetHp(IntFloat(100));
  Step(10);
  EXPECT_EQ(card->aura_of(hurt), aura) << "the same clone, on again";
  EXPECT_TRUE(aura->gameObject()->activeSelf());

  hurt->Start_Dead(nullptr);
  EXPECT_EQ(card->aura_of(hurt), nullptr);
  EXPECT_NE(aura->parent(), &hurt->transform());
  engine::Transform* other = card->aura_of(nearly);
  card->gameObject()->SetActive(false);
  EXPECT_EQ(card->aura_of(nearly), nullptr);
  EXPECT_NE(other->parent(), &nearly->transform());
}

// The local player's card marks its hand slot: smaller on a narrow screen,
// its own scales back when the card goes; none for the other side's card.
class HandSlots : public BattleServices {
 public:
  engine::Transform* slot = nullptr;
  int asked = 0;
  engine::Transform* card_hand_slot(int card_ref_id) override {
    asked = card_ref_id;
    return slot;
  }
};

TEST_F(UpgradeCardTest, TheCardMarksItsHandSlotScaledToTheScreen) {
  struct Case {
    int width, height, team;
    bool marked, scaled;
  };
  for (const Case& c : {Case{1080, 1920, 0, true, false}, Case{1080, 2340, 0, true, true},
                        Case{1080, 2340, 1, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " team " << c.team);
    ActorData* tmpl = UseCard<BlackMine>("BlackMine");
    engine::GameObject* marker = AddLink(tmpl, "effect_ui_slot", "frame");
    marker->AddComponent<engine::RectTransform>();
    marker->transform().GetChild(0)->gameObject()->AddComponent<engine::RectTransform>();
    marker->transform().GetChild(0)->SetLocalScale({2.0f, 2.0f, 2.0f});
    HandSlots slots;
    slots.slot = &engine.CreateGameObject("slot")->transform();
    BattleServices::Install(&slots);
    engine.screen() = {c.width, c.height};
    auto* card = Play<BlackMine>(0, 0, 0, 40 + c.team, c.team);
    BattleServices::Install(nullptr);
    ASSERT_NE(card, nullptr);
    engine::Transform* shown = card->hand_slot_marker();
    ASSERT_EQ(shown != nullptr, c.marked);
    if (shown != nullptr) {
      EXPECT_EQ(slots.asked, card->ref_id());
      EXPECT_EQ(shown->parent(), slots.slot);
      EXPECT_EQ(Mark(shown), "frame");
      const float own = c.scaled ? UpgradeTypeActor::kNarrowMarkerScale : 1.0f;
      const float child = c.scaled ? UpgradeTypeActor::kNarrowMarkerScale : 2.0f;
      EXPECT_FLOAT_EQ(shown->localScale().x, own);
      EXPECT_FLOAT_EQ(shown->GetChild(0)->localScale().z, child);
      card->gameObject()->SetActive(false);
      EXPECT_EQ(card->hand_slot_marker(), nullptr);
      EXPECT_NE(shown->parent(), slots.slot) << "back in its pool";
      EXPECT_FLOAT_EQ(shown->localScale().x, 1.0f);
      EXPECT_FLOAT_EQ(shown->GetChild(0)->localScale().y, 2.0f);
    }
    field->purgeField();
    engine.Destroy(slots.slot->gameObject());
    overrides.clear();
    engine.templates().Remove("Actor/test_card");
  }
}

}  // namespace
}  // namespace buildings_test
