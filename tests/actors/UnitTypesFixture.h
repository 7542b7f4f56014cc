#pragma once
// The 1v1 field of the combat tests with the real unit classes: each type
// runs under its own class name, on a row the test gives (or the sample
// row) and the sample template, so a scenario row names a class, a row and
// the positions of shooter and target.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "actors/CombatFixture.h"
#include "actors/projectiles/DelayedProjectileData.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/projectiles/ProjectileManager.h"

namespace unit_types_test {

using combat_test::Unit;
using RVO::Vector2;

// A unit type on the row the test gives (the sample row when none).
template <class T>
class Rowed : public T {
 public:
  const RefActor* row = nullptr;
  void SetHp(IntFloat hp) { this->_hp = hp; }
  void SetTarget(BaseActor* t) { this->_attack_target = t; }
  HitDelayTimes& delays() { return this->_hit_delay_times; }
  BuffManager& buffs() { return this->_buff_manager; }

 protected:
  const RefActor* CardRefData(const MatchCard* card) const override {
    return row != nullptr ? row : BaseActor::CardRefData(card);
  }
};

class UnitTypesTest : public combat_test::CombatTest {
 protected:
  UnitTypesTest() {
    // The shared row of the fixture's plain units may be an earlier test's:
    // units the rules spawn here take their sample rows.
    pending_unit = nullptr;
    FrameTime::frame = 1;
    ProjectileManager::instance().Reset();
  }
  ~UnitTypesTest() override { ProjectileManager::instance().Reset(); }

  // Runs class `name` as Rowed<T> for the rest of the test.
  template <class T>
  void Use(const std::string& class_name) {
    // The table keeps a view of the name: it lives as long as the test.
    const std::string& name = names.emplace_back(class_name);
    overrides.push_back(std::make_unique<ActorClassTable::Override>(ActorClassEntry{
        name,
        [](engine::GameObject& o) -> BaseActor* {
          auto* u = o.GetComponent<Rowed<T>>();
          if (u != nullptr) u->row = pending_typed;
          return u;
        },
        [](engine::GameObject& o) -> BaseActor* {
          auto* u = o.AddComponent<Rowed<T>>();
          u->row = pending_typed;
          return u;
        }}));
  }

  // A Rowed<T> from template `tmpl` (whose class Use<T> took over) on `row`
  // (the sample row of ref_id when none).
  template <class T>
  Rowed<T>* SpawnTyped(const std::string& tmpl, int ref_id, const RefActor* row, Vector2 pos, int team, int id,
                       IntFloat hp = IntFloat(100), IntFloat attack = IntFloat(10)) {
    pending_typed = row;
    BaseActor* a = field->SpawnActor(Template(tmpl), CardOf(team, hp, attack, ref_id), pos, IntVector2(), team, id);
    pending_typed = nullptr;
    return dynamic_cast<Rowed<T>*>(a);
  }

  // A plain melee target that only stands (no sight, no attack).
  Unit* Dummy(Vector2 pos, int team, int id, IntFloat hp = IntFloat(1000), bool air = false) {
    RefActor* r = UnitRow(950 + id, IntFloat::zero);
    r->sight_range = IntFloat::zero;
    r->move_speed = IntFloat::zero;
    r->can_attack_ground_unit = false;
    Unit* u = SpawnUnit(r, pos, team, id, hp);
    if (u != nullptr) u->SetAir(air);
    return u;
  }

  const std::vector<DelayedProjectileData*>& reserved() const {
    return ProjectileManager::instance().reserved_list();
  }

  static inline const RefActor* pending_typed = nullptr;
  std::deque<std::string> names;
  std::vector<std::unique_ptr<ActorClassTable::Override>> overrides;
};

}  // namespace unit_types_test
