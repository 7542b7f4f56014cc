#pragma once
// A battlefield on the standard 25 x 45 grid (cells 14.496 x 12.4666 from
// (-181.2, -280.5)) in an engine on a manual clock, with small actor classes
// run through the actor class table: a scripted unit (walker or flyer), a
// camp that can change sides, and reference rows the tests make themselves.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/templates/ActorClassTable.h"
#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/buildings/Camp.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "refdata/actors/RefActor.h"

namespace field_test {

using RVO::Vector2;

inline const Vector2 kGridSize(IntFloat(14.496), IntFloat(12.4666));
inline const Vector2 kFieldBegin(IntFloat(-181.2), IntFloat(-280.5));
inline const IntVector2 kGridCount(25, 45);

inline Vector2 P(double x, double y) { return Vector2(IntFloat(x), IntFloat(y)); }
// A point `cells` cell heights above (or below) the origin.
inline Vector2 CellsUp(int cells) { return Vector2(IntFloat::zero, kGridSize.y * IntFloat(cells)); }

// The template descriptor of a test actor: its reference row travels with
// the clone.
class TestActorData : public ActorData {
 public:
  const RefActor* ref = nullptr;
};

// Runs an optional script in its step and notes its id in the step journal.
template <class Base>
class Scripted : public Base {
 public:
  Scripted() { this->_hp_max = IntFloat(100); }

  void doStep() override {
    if (journal != nullptr) journal->push_back(this->id());
    if (on_step) {
      auto step = on_step;  // the script may replace or drop itself
      step(*this);
    }
  }
  void changeTeamType(int target_team_type) override {
    ++team_changes;
    Base::changeTeamType(target_team_type);
  }
  void set_air(bool air) { this->_is_air_unit = air; }
  void set_invisible(bool invisible) { this->_is_invisible = invisible; }

  std::function<void(Scripted&)> on_step;
  std::vector<int>* journal = nullptr;
  int team_changes = 0;

 protected:
  const RefActor* CardRefData(const MatchCard*) const override {
    auto* data = dynamic_cast<TestActorData*>(this->actor_data());
    return data != nullptr ? data->ref : nullptr;
  }
};

using Unit = Scripted<BaseActor>;

// A camp that takes the team it is given.
class SwitchingCamp : public Scripted<Camp> {
 public:
  void changeTeamType(int target_team_type) override {
    ++team_changes;
    _team_type = target_team_type;
  }
};

class FieldTest : public ::testing::Test {
 protected:
  FieldTest() {
    FrameTime::frame = 0;
    FrameTime::interval = 0.1f;
    FrameTime::interval_ifloat = IntFloat(0.1f);
    field_object = engine.CreateGameObject("Field");
    field = field_object->AddComponent<Field>();
    FieldData data;
    data.Create(Field::kFieldWidth, Field::kFieldHeight);
    field->Setup(data);
  }

  void Prepare() {
    field->PrepareField(false, IntFloat(0.1f), kFieldBegin, kGridSize, kGridCount, {}, {});
  }

  // A reference row: type 2 is a unit, 1 a building; radius in cells.
  const RefActor* Row(int id, int type = 2, int mass = 1, double radius = 0.2) {
    auto row = std::make_unique<RefActor>();
    row->id = id;
    row->type = type;
    row->mass = mass;
    row->radius = IntFloat(radius);
    rows.push_back(std::move(row));
    return rows.back().get();
  }

  // A template of the named registered class carrying component T.
  template <class T>
  ActorData* Template(const std::string& actor_class, const RefActor* ref) {
    engine::GameObject* object = engine.templates().Create("tmpl" + std::to_string(templates_made++));
    auto* data = object->AddComponent<TestActorData>();
    data->_actor_class = actor_class;
    data->ref = ref;
    object->AddComponent<T>();
    return data;
  }

  ActorData* UnitTemplate(const RefActor* ref) { return Template<Unit>("Character", ref); }

  Unit* SpawnUnit(ActorData* data, Vector2 pos, int team, int id) {
    auto* actor = static_cast<Unit*>(field->SpawnActor(data, nullptr, pos, IntVector2(), team, id));
    if (actor != nullptr) actor->journal = &journal;
    return actor;
  }

  engine::ManualClock clock;
  engine::Engine engine{[this] {
    engine::EngineOptions options;
    options.clock = &clock;
    return options;
  }()};
  ActorClassTable::Override units{ActorClassEntry::Of<Unit>("Character")};
  ActorClassTable::Override camps{ActorClassEntry::Of<SwitchingCamp>("Camp_3v3")};
  engine::GameObject* field_object = nullptr;
  Field* field = nullptr;
  std::vector<std::unique_ptr<RefActor>> rows;
  std::vector<int> journal;
  int templates_made = 0;
};

}  // namespace field_test
