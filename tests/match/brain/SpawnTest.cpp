// Card plays turned into actors: the pending cost of the input side, the
// checks and costs of the applying side, buildings on the territory grid
// with their builders, units from the deck and bought, the ring, the hero,
// the town halls, and forged events that every client refuses alike.

#include "match/SpawnFixture.h"

#include <cmath>

#include "actors/buildings/Barracks.h"
#include "actors/buildings/Building.h"
#include "actors/spells/UpgradeTypeActor.h"
#include "actors/units/air/CarrierShip.h"
#include "actors/units/air/DropShip.h"
#include "actors/units/Hero.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/stats/MatchFieldRecord.h"
#include "refdata/actors/RefActorLevelConfig.h"

namespace spawn_test {
namespace {

TEST_F(SpawnTest, TownHallsStandAtTheirCellsOnASmallMap) {
  session->SpawnTownHallsNow();
  ASSERT_NE(brains[0].town_hall_actor(), nullptr);
  ASSERT_NE(brains[1].town_hall_actor(), nullptr);
  EXPECT_EQ(brains[0].town_hall_actor()->CellPosition(), IntVector2(12, 2));
  EXPECT_EQ(brains[1].town_hall_actor()->CellPosition(), IntVector2(12, 42));
  EXPECT_EQ(brains[1].town_hall_actor()->Position(), CellCentre(12, 42));
  EXPECT_EQ(session->domination().GetCell(14, 44)->team_type, 1);
  // Ids are member id + counter x 10 + 10.
  EXPECT_EQ(brains[0].town_hall_actor()->id(), 10);
  EXPECT_EQ(brains[1].town_hall_actor()->id(), 11);
}

TEST_F(SpawnTest, BuildingPlaysCountPendingManaAndTakeABuilderAndTheFootprint) {
  BuildTime slow(Const::ActorID_Camp, IntFloat(10));
  MatchCard* camp = brains[0].card_deck()->FindRealCard(Const::ActorID_Camp, 0);
  ASSERT_NE(camp, nullptr);
  const int cost = camp->ref_card()->total_training_cost();
  brains[0].SetMana(cost);
  ASSERT_TRUE(brains[0].TrySpawnCard(*camp, {6, 10}, 1, Vector2(), Vector2()));
  EXPECT_FALSE(brains[0].TrySpawnCard(*camp, {16, 10}, 1, Vector2(), Vector2()));  // the first is still pending
  ASSERT_EQ(brains[0].req_play_events().size(), 1u);
  const PlayEvent e = brains[0].req_play_events()[0];
  EXPECT_EQ(e.param_i, Const::ActorID_Camp * 10 + 1);
  EXPECT_EQ(e.param_v, IntVector2(6, 10));
  const int builders = brains[0].builder_remain();
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(e), 0);
  EXPECT_EQ(brains[0].pending_mana(), 0);
  EXPECT_EQ(brains[0].builder_remain(), builders - 1);
  EXPECT_EQ(brains[0].mana(), 0.0f);
  std::vector<BaseActor*> camps = Actors(0, Const::ActorID_Camp);
  ASSERT_EQ(camps.size(), 1u);
  EXPECT_EQ(camps[0]->Position(), CellCentre(6, 10));
  EXPECT_EQ(session->domination().GetCell(7, 11)->weight, 2);
  // Destroyed while still being built: the builder and the cells come back.
  auto* building = dynamic_cast<Building*>(camps[0]);
  ASSERT_NE(building, nullptr);
  ASSERT_TRUE(building->is_activating());
  brains[0].OnBuildingDestroyed(building, nullptr);
  EXPECT_EQ(brains[0].builder_remain(), builders);
  EXPECT_EQ(session->domination().GetCell(7, 11)->weight, 0);
  EXPECT_EQ(session->domination().GetCell(6, 10)->team_type, -1);
}

TEST_F(SpawnTest, BuildingRefusalsTheirCodesAndNothingSpent) {
  MatchCard* barracks = Slot(0, 0, Const::ActorID_Barracks);
  ASSERT_NE(barracks, nullptr);
  brains[0].SetBuilders(9);
  brains[0].SetMana(1000);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 21, {4 + 4 * i, 12})), 0) << i;
  }
  ASSERT_EQ(Actors(0, Const::ActorID_Barracks).size(), 3u);
  // A fourth is refused on both sides.
  EXPECT_FALSE(brains[0].CanSpawnCard(barracks, true));
  const float mana = brains[0].mana();
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 21, {16, 12})), 3);
  EXPECT_EQ(brains[0].mana(), mana);
  MatchCard* camp = brains[0].card_deck()->FindRealCard(Const::ActorID_Camp, 0);
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 51, {4, 12})), 5);   // cells taken
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 51, {0, 12})), 5);   // footprint leaves the grid
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 51, {4, 12})), 5);
  brains[0].SetBuilders(0);
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 51, {4, 30})), 4);
  brains[0].SetBuilders(2);
  brains[0].SetMana(camp->ref_card()->total_training_cost() - 1);
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 51, {4, 30})), 2);
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 9991, {4, 30})), 6);
  EXPECT_EQ(Actors(0, Const::ActorID_Camp).size(), 0u);
}

// Viking: 10 mana and 1 population a unit.
TEST_F(SpawnTest, UnitEventsTakeFromTheDeckThenBuyWhatManaAndPopulationAllow) {
  struct Case {
    int in_deck, asked, mana, room;
    int code, spawned, spent;
  };
  const Case cases[] = {
      {3, 3, 100, 10, 0, 3, 0},  // all three from the deck, nothing bought
      {3, 2, 100, 10, 0, 2, 0},  // fewer than the deck holds
      {1, 3, 100, 10, 0, 3, 20}, // one from the deck, two bought
      {0, 5, 25, 10, 0, 2, 20},  // mana for two
      {0, 5, 100, 1, 0, 1, 10},  // room for one
      {0, 5, 5, 10, 7, 0, 0},    // nothing affordable
      {0, 5, 100, 0, 8, 0, 0},   // no room
  };
  for (const Case& c : cases) {
    SetUp();
    MatchCard* viking = Slot(0, 0, 101);
    MatchCardDeck* deck = brains[0].card_deck();
    viking->set_amount_in_deck(c.in_deck);
    deck->set_population(deck->population_max() - IntFloat(c.room));
    brains[0].SetMana(c.mana);
    const int code = brains[0].ProcessSync_Event_SpawnActor(Event(0, 1010 + c.asked, {0, -100}));
    EXPECT_EQ(code, c.code) << c.in_deck << " " << c.asked << " " << c.mana << " " << c.room;
    EXPECT_EQ(Actors(0, 101).size(), static_cast<size_t>(c.spawned)) << c.in_deck << " " << c.asked;
    EXPECT_EQ(static_cast<int>(brains[0].mana()), c.mana - c.spent) << c.in_deck << " " << c.asked;
    TearDown();
  }
  SetUp();
}

// A class name templates may carry that this build runs no actor for.
std::string UnbuiltClass() {
  for (std::string_view name : Const::actor_classes) {
    if (ActorClassTable::Find(name) == nullptr) return std::string(name);
  }
  return "";
}

// A play whose card makes no actor (its asset missing, or its asset of a
// class this build does not run) is refused before anything is paid, and
// the card is logged once however often it is played.
TEST_F(SpawnTest, APlayThatMakesNoActorIsRefusedBeforeAnythingIsPaid) {
  const std::string unbuilt = UnbuiltClass();
  ASSERT_FALSE(unbuilt.empty());
  struct Case {
    const char* what;
    int ref_id;
    int param_i;
    IntVector2 at;
    bool class_missing;
  };
  const Case cases[] = {
      {"unit, no asset", 101, 1013, {0, -100}, false},
      {"unit, no class", 101, 1013, {0, -100}, true},
      {"spell, no asset", 400, 4001, {0, -100}, false},
      {"building, no asset", Const::ActorID_Camp, Const::ActorID_Camp * 10 + 1, {6, 10}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Slot(0, 0, 101);
    Slot(0, 1, 400);
    MatchCard* card = brains[0].card_deck()->FindRealCard(c.ref_id, c.param_i % 10);
    ASSERT_NE(card, nullptr) << c.what;
    ActorData* asset = brains[0].GetActorDataSource(*card);
    if (c.class_missing) {
      ASSERT_NE(asset, nullptr) << c.what;
      asset->set_actor_class(unbuilt);
    } else {
      engine.templates().Remove("Actor/" + card->ref_card()->actor_data);
      engine.templates().Remove(card->ref_card()->actor_data);
      ASSERT_EQ(brains[0].GetActorDataSource(*card), nullptr) << c.what;
    }
    MatchCardDeck& deck = *brains[0].card_deck();
    const IntFloat population = deck.population();
    const int builders = brains[0].builder_remain();
    engine::LogCapture log;
    for (int play = 0; play < 2; ++play) {
      EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, c.param_i, c.at)), 12) << c.what;
    }
    EXPECT_EQ(brains[0].mana(), 100.0f) << c.what;
    EXPECT_EQ(deck.population(), population) << c.what;
    EXPECT_EQ(brains[0].builder_remain(), builders) << c.what;
    if (auto* spell = dynamic_cast<MatchCard_Spell*>(card)) {
      EXPECT_TRUE(spell->CanUse()) << c.what;
    }
    EXPECT_TRUE(field->GetActorList(0).empty()) << c.what;
    int logged = 0;
    for (const std::string& line : log.texts(engine::LogLevel::kWarning)) {
      if (line.find("makes no actor") != std::string::npos) ++logged;
    }
    EXPECT_EQ(logged, 1) << c.what;
    TearDown();
  }
  SetUp();
}

// An unlocked artifact stands at its owner's town hall, run by its class.
TEST_F(SpawnTest, AnUnlockedArtifactSpawnsAtTheTownHall) {
  session->SpawnTownHallsNow();
  MatchCard* artifact = brains[0].card_deck()->AddDeck(0, BattleCardItem(600, 1, 0), false);
  ASSERT_NE(artifact, nullptr);
  ASSERT_TRUE(artifact->is_artifact());
  brains[0].SpawnCardAtTownHall(*artifact);
  const std::vector<BaseActor*> placed = Actors(0, 600);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_NE(dynamic_cast<BlessOfForest*>(placed[0]), nullptr);
  EXPECT_EQ(placed[0]->Position(), brains[0].town_hall_actor()->Position());
  // It came on as it unlocked: a play of it is refused where it is asked
  // and where it is applied, with its reason, and makes nothing.
  EXPECT_FALSE(brains[0].CanSpawnCard(artifact, false));
  const float mana = brains[0].mana();
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 6001, {0, -100})), 13);
  EXPECT_EQ(Actors(0, 600).size(), 1u);
  EXPECT_EQ(brains[0].mana(), mana);
  const MatchFieldRecord& r = brains[0].field_record();
  EXPECT_EQ(r.plays_refused[static_cast<size_t>(MatchFieldRecord::Refusal::kArtifact)], 1);
  EXPECT_EQ(r.plays_applied, 0);
}

// A skinned card names its skin's asset (never for the town hall, whose
// skin is a castle picture) and falls back to its actor's own asset where
// the skin's does not exist.
TEST_F(SpawnTest, ASkinnedCardSpawnsItsSkinsAssetWhereItExists) {
  struct Case {
    BattleCardItem item;
    std::string skin_asset, castle;  // empty: the actor's own
  };
  const Case cases[] = {
      {{101, 1, 0}, "", ""},
      {{1000, 1, 2}, "hero_dereze_winter", "hero_dereze_winter"},
      {{1000, 1, 999}, "", "portrait_hero_dereze"},  // no such skin
      {{1, 1, 4}, "", "castle_stone"},               // the hall's skin is a castle
  };
  engine::LogCapture quiet;
  for (const Case& c : cases) {
    const std::string expected = c.skin_asset.empty() ? c.item.ref_data()->actor_data : c.skin_asset;
    EXPECT_EQ(c.item.actor_data(), expected) << c.item.ref_id << " " << c.item.skin_id;
    EXPECT_EQ(c.item.actor_data_origin(), c.item.ref_data()->actor_data) << c.item.ref_id;
    if (!c.castle.empty()) {
      EXPECT_EQ(c.item.actor_data_castle(), c.castle) << c.item.ref_id << " " << c.item.skin_id;
    }
  }
  // The level texts: the card level, or the top one at the top growth level.
  const BattleCardItem viking(101, 1, 0);
  EXPECT_EQ(viking.str_level(), "Lv.1");
  EXPECT_EQ(viking.growth_level(), RefActorLevelConfig::GetCardGrowthLevel(viking.ref_data()->rarity, 1));
  EXPECT_EQ(BattleCardItem(101, RefActorLevelConfig::Card_Max_Level, 0).str_level(), "Max Lv");
  MatchCard winter(brains[0].card_deck(), -1, BattleCardItem(1000, 1, 2));
  ActorData* base = brains[0].GetActorDataSource(*RefActor::GetActor(1000, false));
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(brains[0].GetActorDataSource(winter), base);  // the winter asset is not in the sample
  engine::GameObject* other = engine.templates().Find("Actor/hero_zoro");
  engine.templates().Register("Actor/hero_dereze_winter", other);
  EXPECT_EQ(brains[0].GetActorDataSource(winter), other->GetComponent<ActorData>());
}

TEST_F(SpawnTest, ARingOfFourAroundTheFirstUnitAtAnglesTakenAsRadians) {
  MatchCard* viking = Slot(0, 0, 101);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1014, {0, -100})), 0);
  std::vector<BaseActor*> units = Actors(0, 101);
  ASSERT_EQ(units.size(), 4u);
  const float r = brains[0].GetActorDataSource(*viking)->radius;
  const int angles[] = {0, 90, 180};
  EXPECT_EQ(units[0]->CellPosition(), IntVector2(0, -100));
  for (int k = 0; k < 3; ++k) {
    const IntVector2 offset(static_cast<int>(std::ceil(r * 2.5f * std::cos(static_cast<float>(angles[k])))),
                            static_cast<int>(std::ceil(r * 2.5f * std::sin(static_cast<float>(angles[k])))));
    EXPECT_EQ(units[static_cast<size_t>(k + 1)]->CellPosition(), IntVector2(offset.x, -100 + offset.y)) << k;
  }
}

TEST_F(SpawnTest, HeroEventsAndTheReleasedPendingCost) {
  MatchCard_Hero* hero = brains[0].hero();
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 10001, {0, -150}, {}, 50.0f)), 0);
  ASSERT_NE(brains[0].hero_actor(), nullptr);
  EXPECT_EQ(brains[0].hero_actor()->hp(), IntFloat(50));
  // The hero lives: a second event is refused with 7 and its pending cost released.
  brains[0].card_deck()->FindRealCard(101);
  Slot(0, 0, 101);
  ASSERT_TRUE(brains[0].TrySpawnCard(*brains[0].card_deck()->card(0), {}, 1, Vector2(), Vector2()));
  EXPECT_GT(brains[0].pending_mana(), 0);
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 10001, {0, -150}, {}, 50.0f)), 7);
  EXPECT_EQ(brains[0].pending_mana(), 0);
  EXPECT_EQ(brains[0].pending_population(), IntFloat::zero);
}

// The side's field record counts each play once, applied or refused, with
// the reason the code means for that kind of card (7 is the mana for a
// unit but a living hero for the hero).
TEST_F(SpawnTest, TheFieldRecordCountsPlaysByOutcomeAndReason) {
  using R = MatchFieldRecord::Refusal;
  Slot(0, 0, 101);
  brains[0].SetMana(5);
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1011, {0, -100})), 7);
  brains[0].SetMana(100);
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 10001, {0, -150}, {}, 50.0f)), 0);
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 10001, {0, -150}, {}, 50.0f)), 7);
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1011, {100000, 0})), 11);
  {
    engine::LogCapture quiet;
    EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 9991, {4, 30})), 6);
  }
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1012, {0, -100})), 0);
  const MatchFieldRecord& r = brains[0].field_record();
  EXPECT_EQ(r.plays_applied, 2);
  EXPECT_EQ(r.plays_refused_total(), 4);
  for (R why : {R::kMana, R::kHeroAlive, R::kOutsideField, R::kNoCard}) {
    EXPECT_EQ(r.plays_refused[static_cast<size_t>(why)], 1) << MatchFieldRecord::RefusalText(why);
  }
  EXPECT_EQ(r.units_spawned, 3);  // the hero and two vikings
  EXPECT_EQ(brains[1].field_record().plays_applied + brains[1].field_record().plays_refused_total(), 0);
}

TEST_F(SpawnTest, ForgedSpawnEventsAreRefusedAndSpendNothing) {
  Slot(0, 0, 101);
  Slot(0, 1, 400);
  const float mana = brains[0].mana();
  // Positions more than a cell outside the field: no actor lands there.
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1011, {100000, 0})), 11);
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 4001, {0, -2000000000})), 11);
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 10001, {-300, 0})), 11);
  // A count of 0 asks for nothing.
  EXPECT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1010, {0, 0})), 7);
  EXPECT_EQ(brains[0].mana(), mana);
  EXPECT_TRUE(field->GetActorList(0).empty());
  // Hero hit points: an honest value passes, others are held to 1 .. the card's maximum.
  const IntFloat max_hp = brains[0].hero()->CalcHp();
  struct HpCase {
    float in;
    IntFloat out;
  };
  const HpCase hp_cases[] = {{std::nanf(""), brains[0].hero()->hp()}, {-5.0f, IntFloat::one}, {1e30f, max_hp},
                             {40.0f, IntFloat(40)}};
  for (const HpCase& c : hp_cases) {
    brains[0].ProcessSync_Event_SpawnActor(Event(0, 10001, {0, -150}, {}, c.in));
    BaseActor* h = brains[0].hero_actor();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->hp(), c.out) << c.in;
    brains[0].OnCharacterDead(h, nullptr);
    field->RemoveActorNow(h);
  }
}

TEST_F(SpawnTest, ADropIsHonouredOnlyForAShipSentThereOnce) {
  MatchCard* ship = Slot(0, 0, kDropShipRow);
  ASSERT_NE(ship, nullptr);
  // No ship was sent: refused.
  brains[0].ProcessSync_Event_DropActors(Event(4, kDropShipRow, {10, -50}));
  EXPECT_TRUE(Actors(0, ship->ref_card()->transport_actor_id).empty());
  session->SpawnTownHallsNow();
  BaseActor* hall = brains[0].town_hall_actor();
  ASSERT_NE(hall, nullptr);
  brains[0].RecordPendingDrop(*hall, kDropShipRow, Vector2(IntFloat(10), IntFloat(-50)));
  brains[0].ProcessSync_Event_DropActors(Event(4, kDropShipRow, {30, -50}));  // elsewhere
  EXPECT_TRUE(Actors(0, ship->ref_card()->transport_actor_id).empty());
  brains[0].ProcessSync_Event_DropActors(Event(4, kDropShipRow, {10, -50}));
  const std::vector<BaseActor*> dropped = Actors(0, ship->ref_card()->transport_actor_id);
  ASSERT_EQ(dropped.size(), static_cast<size_t>(ship->ref_card()->transport_actor_count));
  for (BaseActor* a : dropped) EXPECT_TRUE(a->no_population());
  brains[0].ProcessSync_Event_DropActors(Event(4, kDropShipRow, {10, -50}));  // only once
  EXPECT_EQ(Actors(0, ship->ref_card()->transport_actor_id).size(), dropped.size());
}

TEST_F(SpawnTest, CardsBecomeActorsOfTheirClassesAndBuildersStayOffTheField) {
  session->SpawnTownHallsNow();
  Slot(0, 0, Const::ActorID_Barracks);
  Slot(0, 1, Const::ActorID_CarrierShip);
  Slot(1, 0, Const::ActorID_Barracks);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 21, {4, 12})), 0);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 10001, {0, -150}, {}, 50.0f)), 0);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 3071, {10, -50})), 0);
  Slot(0, 2, kDropShipRow);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, kDropShipRow * 10 + 1, {10, -50}, {0, -240})), 0);
  auto* barracks = dynamic_cast<Barracks*>(Actors(0, Const::ActorID_Barracks).at(0));
  ASSERT_NE(barracks, nullptr);
  EXPECT_TRUE(barracks->is_activating());  // the sample barracks takes a while to build
  EXPECT_NE(dynamic_cast<Hero*>(brains[0].hero_actor()), nullptr);
  // The carrier is an air archer placed where it was played; the drop ship
  // starts where it was sent from, bound for its point.
  auto* ship = dynamic_cast<CarrierShip*>(Actors(0, Const::ActorID_CarrierShip).at(0));
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(ship->is_air_unit());
  EXPECT_NE(ship->arrow_template(), nullptr);
  EXPECT_EQ(ship->Position(), Vector2(IntFloat(10), IntFloat(-50)));
  EXPECT_EQ(brains[0].carrier_ship_list(), std::vector<BaseActor*>{ship});
  auto* drop = dynamic_cast<DropShip*>(Actors(0, kDropShipRow).at(0));
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->Position(), Vector2(IntFloat(0), IntFloat(-240)));
  EXPECT_EQ(drop->transport_target(), Vector2(IntFloat(10), IntFloat(-50)));

  // The local member's construction shows a builder: no id, on no list.
  std::vector<Blacksmith*> builders = BuilderViews();
  ASSERT_EQ(builders.size(), 1u);
  EXPECT_EQ(builders[0]->build_target(), barracks);
  EXPECT_EQ(builders[0]->id(), 0);
  for (int team : {0, 1}) {
    EXPECT_EQ(field->GetActorCountByRefID(team, Const::ActorID_Blacksmith), 0);
    for (BaseActor* a : field->GetActorList(team)) EXPECT_NE(a, builders[0]);
  }
  // The other member's shows none (not a rookie battle).
  ASSERT_EQ(brains[1].ProcessSync_Event_SpawnActor(Event(0, 21, {4, 32})), 0);
  EXPECT_EQ(BuilderViews().size(), 1u);
  // When the building stands the figure walks back to the hall's entrance
  // and goes there.
  Blacksmith* builder = builders[0];
  const Vector2f start = builder->destination();
  builder->StepView(0.0f);
  EXPECT_FALSE(builder->returning());
  barracks->CompleteBuild();
  EXPECT_TRUE(builder->returning());
  EXPECT_FALSE(builder->destination() == start);
  for (int i = 0; i < 200 && !builder->finished(); ++i) builder->StepView(0.1f);
  EXPECT_TRUE(builder->finished());
  EXPECT_TRUE(BuilderViews().empty());
}

}  // namespace
}  // namespace spawn_test

namespace spawn_test {
namespace {

// A builder whose construction is destroyed turns back at once; its spots
// lie beside the building, on the side the board shows it.
TEST_F(SpawnTest, ABuilderTurnsBackWhenItsConstructionFallsAndStandsBesideIt) {
  session->SpawnTownHallsNow();
  Slot(0, 0, Const::ActorID_Barracks);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 21, {4, 12})), 0);
  auto* barracks = dynamic_cast<Barracks*>(Actors(0, Const::ActorID_Barracks).at(0));
  ASSERT_NE(barracks, nullptr);
  for (int i = 0; i < 50; ++i) {
    const RVO::Vector2 spot = barracks->GenerateBuilderPosition() - barracks->Position();
    const bool left = spot.x < IntFloat::zero && spot.y <= IntFloat::zero;
    const bool right = spot.x > IntFloat::zero && spot.y <= IntFloat::zero;
    EXPECT_TRUE(left || right) << spot.ToString();
  }
  std::vector<Blacksmith*> builders = BuilderViews();
  ASSERT_EQ(builders.size(), 1u);
  Blacksmith* builder = builders[0];
  builder->StepView(0.5f);
  EXPECT_FALSE(builder->returning());
  barracks->AddDamage(barracks, IntFloat(100000), Const::DamageType_Melee, false);
  EXPECT_TRUE(builder->returning());
  for (int i = 0; i < 300 && !builder->finished(); ++i) builder->StepView(0.1f);
  EXPECT_TRUE(builder->finished());
}

}  // namespace
}  // namespace spawn_test
