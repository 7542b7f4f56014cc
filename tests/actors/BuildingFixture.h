/*
 * Builds a two-sided match on top of ActorTest, where buildings and units run on rows written by
 * the test. A spawn helper leaves the row in a static pointer, the class table callback copies it
 * into the component while the actor is being created, and CardRefData then serves it in place of
 * the card's row. Units and buildings use separate pointers, so spawning one kind does not change
 * the row of the other. Reports from the buildings end in the vectors of Match, and mana gains in
 * the counters of Brain. Managers and pools that outlive a test are reset around it.
 */
#pragma once
// Two members on the standard grid, the fog all revealed, and the building
// classes run on rows the test writes: towers that shoot real projectiles,
// town halls, mines and plain buildings, beside walking target units. The
// session records what the buildings report to it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/ActorFixture.h"
#include "actors/buildings/Building.h"
#include "actors/buildings/Mine.h"
#include "actors/buildings/TownHall.h"
#include "actors/buildings/TownHall_Orc.h"
#include "actors/buildings/TurretTower.h"
#include "actors/buildings/Wall.h"
#include "actors/projectiles/ProjectileManager.h"
#include "actors/spells/AuraFieldManager.h"
#include "engine/scene/GameObjectCache.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/match/RefMatchConfig.h"

namespace buildings_test {

using actors_test::P;
using actors_test::TestCard;
using actors_test::TestUnit;
using RVO::Vector2;

// A building class run on the row the test gives.
template <class Base>
class Rowed : public Base {
 public:
  // Not owned: it points into the fixture's rows, whose objects stay put as more are added. With
  // null the actor uses the row of its card.
  const RefActor* row = nullptr;
  void SetHp(IntFloat hp) { this->_hp = hp; }
  void SetStunned(bool s) { this->_is_stunned = s; }
  // Team and id are stored beside the pointer, so the three must be set together. The attacker may
  // not be null.
  void SetLastAttacker(BaseActor* a) {
    this->last_attacked_actor = a;
    this->last_attacked_actor_team_type = a->team_type();
    this->last_attacked_actor_id = a->id();
  }
  void SetTarget(BaseActor* t) { this->_attack_target = t; }

 protected:
  // The fallback names BaseActor directly, so an override in the building class between the two
  // would be skipped.
  const RefActor* CardRefData(const MatchCard* card) const override {
    return row != nullptr ? row : BaseActor::CardRefData(card);
  }
};
using TestTower = Rowed<ArcherTower>;
using TestHall = Rowed<TownHall>;
using TestOrcHall = Rowed<TownHall_Orc>;
using TestMine = Rowed<Mine>;
using TestWall = Rowed<Wall>;
using TestBuilding = Rowed<Building>;

class Brain : public actors_test::TestBrain {
 public:
  void SetHall(BaseActor* hall) { _town_hall_actor = hall; }
  void SetMember(int id) { _member_id = id; }
  void SetTier(int tier) { _tier = tier; }
  IntFloat gained;
  int gains = 0;
  // The template its relics are made of (none: the card's own).
  ActorData* relic_source = nullptr;
  // This override would hide the base's other overloads of the name, hence the using line below
  // it.
  ActorData* GetActorDataSource(const MatchCard& card) const override {
    return relic_source != nullptr ? relic_source : MatchBrain::GetActorDataSource(card);
  }
  using MatchBrain::GetActorDataSource;
  // Records the gain without passing it to the base, so a test reads the sum and the number of
  // calls here.
  void AddMana(IntFloat d, int32_t gain_type) override {
    (void)gain_type;
    gained = gained + d;
    ++gains;
  }
};

class Match : public MatchManager {
 public:
  // The order matters: the first brain becomes the local player and the second the opponent.
  // SetInstance makes this the match that MatchManager::instance() returns.
  Match(Brain* a, Brain* b) {
    _brains = {a, b};
    _player = a;
    _opponent = b;
    SetInstance(this);
    _config_building_startup_hp_ratio = IntFloat(0.5);
    _config_building_reveal_fog_at_activating = IntFloat(1);
    // At 0.1 s a frame this is 10000 seconds, which keeps the start of a test far from the end of
    // the match.
    _match_remain_frame = 100000;
  }
  // The brains are members of the fixture, so the list is emptied before the base destructor runs.
  ~Match() override { _brains.clear(); }
  void RevealAll() {
    // The size is that of the fixture's grid: 25 x 14.496 = 362.4 and 45 x 12.4666, about 561.
    domination().Setup(25, 45, Vector2(IntFloat(362.4), IntFloat(561)));
    match_fog().Init(domination(), 0);
    // Runs after Init because it keeps the size the fog data has at that moment. A cell of 0 is
    // revealed.
    match_fog().player_data.fog_data.assign(match_fog().player_data.fog_data.size(), 0);
    match_fog().opponent_data.fog_data.assign(match_fog().opponent_data.fog_data.size(), 0);
  }
  void SetBoost(int boost1, int boost2, int remain) {
    _config_boost_time = boost1;
    _config_boost_time2 = boost2;
    _match_remain_frame = remain;
  }
  void SetSuddenDeathTime(int frames) { _config_sudden_death_time = frames; }
  void SetSuddenDeath(bool on) { _sudden_death_mode = on; }
  // Every cell of both sides' fog hidden, or all revealed again.
  void HideAll(bool hidden) {
    for (auto* fog : {&match_fog().player_data.fog_data, &match_fog().opponent_data.fog_data}) {
      fog->assign(fog->size(), hidden ? MatchFog::ALL : 0);
    }
    // The cells were written directly, so the revision is raised by hand to mark the fog as
    // changed.
    ++match_fog().revision;
  }
  std::vector<Building*> activated;
  std::vector<std::pair<Building*, BaseActor*>> destroyed;
  std::vector<std::pair<TownHall*, int>> upgraded;
  void OnBuildingActivated(Building* b) override { activated.push_back(b); }
  void OnBuildingDestroyed(Building* b, BaseActor* attacker) override { destroyed.emplace_back(b, attacker); }
  // Besides noting the upgrade it gives the owner the new tier, so later reads of the brain's tier
  // see it. The cast relies on owners being this fixture's Brain; a hall without an owner is only
  // noted.
  void OnTownHallUpgraded(TownHall* hall, int32_t tier) override {
    upgraded.emplace_back(hall, tier);
    if (hall->owner_brain() != nullptr) static_cast<Brain*>(hall->owner_brain())->SetTier(tier);
  }
};

// Sets a match rule for the test's life and puts the old value back after.
class ConfigValue {
 public:
  // Writes into the reference data itself, which is loaded once and shared by later tests, hence
  // the restore on destruction. An unknown key gives a null row and changes nothing.
  ConfigValue(std::string_view key, float value)
      : row_(const_cast<RefMatchConfig*>(RefMatchConfig::GetConfig(key))), old_(row_ != nullptr ? row_->value : 0) {
    if (row_ != nullptr) row_->value = value;
  }
  ~ConfigValue() {
    if (row_ != nullptr) row_->value = old_;
  }

 private:
  // Must stay declared before old_, whose initial value is read through it.
  RefMatchConfig* row_;
  float old_;
};

class BuildingTest : public actors_test::ActorTest {
 protected:
  BuildingTest() {
    // The index into brains and decks is also the team number, and the spawn helpers rely on that:
    // they take team 0 or 1.
    brains[0].Set(0, 1);
    brains[1].Set(1, 1);
    brains[1].SetMember(1);
    decks[0].Init(&brains[0]);
    decks[1].Init(&brains[1]);
    match = engine.CreateGameObject("Match")->AddComponent<Match>(&brains[0], &brains[1]);
    match->RevealAll();
    arrow = MakeTemplate("Actor/test_arrow", "Projectile");
    // The class name decides which Rowed type is added, so both of these templates make a
    // TestTower.
    for (const char* name : {"Actor/test_tower", "Actor/test_building"}) MakeTemplate(name, "ArcherTower");
    MakeTemplate("Actor/test_hall", "TownHall");
    MakeTemplate("Actor/test_orc_hall", "TownHall_Orc");
    MakeTemplate("Actor/test_mine", "Mine");
    MakeTemplate("Actor/test_wall", "Wall");
    MakeTemplate("Actor/test_plain", "Camp");
    ProjectileManager::instance().Reset();
    AuraFieldManager::instance().Reset();
  }
  // This body runs before the members and the base fixture are destroyed, so brains, cards, rows
  // and class overrides still exist while the field is purged. The match is destroyed only if it
  // is still the current one, as a test may have removed it already.
  ~BuildingTest() override {
    ProjectileManager::instance().Reset();
    AuraFieldManager::instance().Reset();
    field->purgeField();
    if (MatchManager::instance() == match) engine.Destroy(match->gameObject());
    // Pools outlive the engine: clones of this test's templates must not
    // serve the next test's templates.
    GameObjectCache::purgeCacheByType(1);
    GameObjectCache::purgeCacheByType(3);
  }

  ActorData* MakeTemplate(const char* name, const char* cls) {
    ActorData* d = engine.templates().Create(name)->AddComponent<ActorData>();
    d->set_actor_class(cls);
    return d;
  }

  RefActor* UnitRow(int id) {
    RefActor* r = Row(id, 2);
    r->can_attack_ground_unit = true;
    r->sight_range = IntFloat(5);
    r->attack_duration = IntFloat(1);
    r->attack_cool_time = IntFloat(1);
    r->hit_time = IntFloat(0.5);
    r->ai_type = Const::AIType_Normal;
    // Row gives a speed of 1; here the unit stands still unless the test sets a speed.
    r->move_speed = IntFloat::zero;
    return r;
  }

  // A building row: no training time, no lifetime, unless the test says.
  RefActor* BuildingRow(int id, int domination_type = 2) {
    RefActor* r = Row(id, 1);
    r->radius = IntFloat(1);
    r->mass = 20000;
    r->move_speed = IntFloat::zero;
    r->domination_type = domination_type;
    return r;
  }

  // Sight reaches 8 and attack 6, so a target can be seen before it can be shot.
  RefActor* TowerRow(int id) {
    RefActor* r = BuildingRow(id);
    r->can_attack_ground_unit = true;
    r->can_attack_air_unit = true;
    r->sight_range = IntFloat(8);
    r->attack_range = IntFloat(6);
    r->attack_duration = IntFloat(1);
    r->attack_cool_time = IntFloat(1);
    r->hit_time = IntFloat(0.3);
    r->projectile_speed = IntFloat(10);
    r->ai_type = Const::AIType_Normal;
    return r;
  }

  TestCard* CardOf(int team, IntFloat hp, IntFloat attack) {
    cards.push_back(std::make_unique<TestCard>(&decks[team], -1, 100, 1));
    cards.back()->hp = hp;
    cards.back()->attack = attack;
    return cards.back().get();
  }

  TestUnit* SpawnUnit(const RefActor* row, Vector2 pos, int team, int id, IntFloat hp = IntFloat(100)) {
    pending_row = row;
    return static_cast<TestUnit*>(
        field->SpawnActor(Template("Actor/viking"), CardOf(team, hp, IntFloat(10)), pos, IntVector2(), team, id));
  }

  template <class T>
  T* SpawnRowed(const char* tmpl, const RefActor* row, Vector2 pos, int team, int id, IntFloat hp = IntFloat(1000),
                IntFloat attack = IntFloat(10), IntVector2 cell = IntVector2(12, 10)) {
    // Must be set before SpawnActor, which runs the callbacks that read it. It is not cleared, so
    // a building of these classes spawned later by the game code runs on the last row set here.
    pending_building = row;
    // Gives null when the template's class does not make a T, as well as when the spawn fails.
    // Position and cell are passed on separately; neither is worked out from the other.
    return dynamic_cast<T*>(field->SpawnActor(Template(tmpl), CardOf(team, hp, attack), pos, cell, team, id));
  }

  TestTower* SpawnTower(const RefActor* row, Vector2 pos, int team, int id, IntFloat attack = IntFloat(10)) {
    auto* t = SpawnRowed<TestTower>("Actor/test_tower", row, pos, team, id, IntFloat(1000), attack);
    if (t != nullptr) t->set_projectile_template(arrow);
    return t;
  }

  TestHall* SpawnHall(const RefActor* row, Vector2 pos, int team, int id) {
    auto* h = SpawnRowed<TestHall>("Actor/test_hall", row, pos, team, id);
    if (h != nullptr) {
      h->set_projectile_template(arrow);
      // The brain keeps one hall, so a second one for the same team replaces the first. Halls made
      // through SpawnRowed are not registered and get no arrow.
      brains[team].SetHall(h);
    }
    return h;
  }

  // Runs the engine's frame callbacks (the projectiles' pictures and their
  // return to the pool) after a simulation step.
  void StepAndShow(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Step();
      // The tick is as long as one simulation frame, which keeps the two clocks together.
      engine.Tick(0.1);
    }
  }

  template <class T>
  static ActorClassTable::Override RowedClass(const char* name) {
    return ActorClassTable::Override{ActorClassEntry{
        name,
        [](engine::GameObject& o) -> BaseActor* {
          // Finds the component on a reused clone, while the second callback adds one to a new
          // clone. Both set the row, or a reused building would keep that of its previous life.
          auto* b = o.GetComponent<T>();
          if (b != nullptr) b->row = pending_building;
          return b;
        },
        [](engine::GameObject& o) -> BaseActor* {
          auto* b = o.AddComponent<T>();
          b->row = pending_building;
          return b;
        }}};
  }

  static inline const RefActor* pending_building = nullptr;
  // These overrides are in place before the constructor body runs, so they already hold when a
  // test spawns its first building.
  ActorClassTable::Override tower_class = RowedClass<TestTower>("ArcherTower");
  ActorClassTable::Override hall_class = RowedClass<TestHall>("TownHall");
  ActorClassTable::Override orc_class = RowedClass<TestOrcHall>("TownHall_Orc");
  ActorClassTable::Override mine_class = RowedClass<TestMine>("Mine");
  ActorClassTable::Override wall_class = RowedClass<TestWall>("Wall");
  ActorClassTable::Override plain_class = RowedClass<TestBuilding>("Camp");
  Brain brains[2];
  MatchCardDeck decks[2];
  Match* match = nullptr;
  ActorData* arrow = nullptr;
};

}  // namespace buildings_test
