#pragma once
// A battlefield on the standard 25 x 45 grid with the sample reference data
// and the sample template catalogue loaded, and a small unit class run
// through the actor class table under "Character": it can take a scripted
// attack-move command and exposes what the tests set and read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/templates/ActorClassTable.h"
#include "actors/templates/ActorData.h"
#include "actors/templates/ActorTemplateLoader.h"
#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

namespace actors_test {

using RVO::Vector2;

inline const Vector2 kGridSize(IntFloat(14.496), IntFloat(12.4666));
inline const Vector2 kFieldBegin(IntFloat(-181.2), IntFloat(-280.5));

inline Vector2 P(double x, double y) { return Vector2(IntFloat(x), IntFloat(y)); }

inline void LoadSampleData() {
  static bool loaded = false;
  if (loaded) return;
  engine::LogCapture quiet;
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")));
  loaded = true;
}

// A card whose hit points and attack power the test sets; it notes the
// power row it is told of.
class TestCard : public MatchCard {
 public:
  using MatchCard::MatchCard;
  IntFloat CalcHp() const override { return hp; }
  IntFloat CalcAttackPower() const override { return attack; }
  void SetExternalActorBasePower(const RefActorBasePower* row) override { external = row; }
  IntFloat hp = IntFloat(100);
  IntFloat attack = IntFloat(10);
  const RefActorBasePower* external = nullptr;
};

// A rules state with the bonuses, tier and team the test gives it.
class TestBrain : public MatchBrain {
 public:
  void Set(int team, int tier, IntFloat hp_bonus = IntFloat::zero, IntFloat attack_bonus = IntFloat::zero) {
    _team_type = team;
    _tier = tier;
    _hp_bonus = hp_bonus;
    _attack_power_bonus = attack_bonus;
  }
};

class TestUnit : public BaseActor {
 public:
  // The row the actor runs on when the test gives one (else the card's).
  const RefActor* row = nullptr;
  int command_steps = 0;

  void StartCommand_AttackMove() override {
    SetCommand(Command::Create(Const::CommandType::AttackMove, 0), CommandHandle::Bind(this, &TestUnit::UpdateMove));
  }
  void UpdateMove() {
    ++command_steps;
    if (_cur_command != nullptr) _cur_command->process_step = 7;
    RecordSyncDebugInfo(Const::CommandType::AttackMove, 7);
  }
  void SetAttackTarget(BaseActor* t) { _attack_target = t; }
  void SetHp(IntFloat hp) { _hp = hp; }
  void SetPredicted(IntFloat d) { _predicted_damage = d; }
  void SetAir(bool air) { _is_air_unit = air; }
  BuffManager& buffs() { return _buff_manager; }

 protected:
  const RefActor* CardRefData(const MatchCard* card) const override {
    return row != nullptr ? row : BaseActor::CardRefData(card);
  }
};

class ActorTest : public ::testing::Test {
 protected:
  ActorTest() {
    LoadSampleData();
    FrameTime::frame = 0;
    FrameTime::interval = 0.1f;
    FrameTime::interval_ifloat = IntFloat(0.1f);
    {
      engine::LogCapture quiet;
      ActorTemplateLoader::LoadDirectory(PROJECT_DATA_DIR "/templates", engine.templates());
    }
    field = engine.CreateGameObject("Field")->AddComponent<Field>();
    FieldData data;
    data.Create(Field::kFieldWidth, Field::kFieldHeight);
    field->Setup(data);
    field->PrepareField(false, IntFloat(0.1f), kFieldBegin, kGridSize, IntVector2(25, 45), {}, {});
    deck.Init(&brain);
    brain.Set(0, 1);
  }

  ActorData* Template(const std::string& name) {
    engine::GameObject* t = engine.templates().Find(name);
    return t != nullptr ? t->GetComponent<ActorData>() : nullptr;
  }

  // A row of the test's own; deploy 0 so the unit acts at once.
  RefActor* Row(int id, int type = 2) {
    auto row = std::make_unique<RefActor>();
    row->id = id;
    row->type = type;
    row->mass = 1;
    row->radius = IntFloat(0.2);
    row->scale = IntFloat::one;
    row->move_speed = IntFloat(1);
    rows.push_back(std::move(row));
    return rows.back().get();
  }

  TestCard* Card(int ref_id, bool owned = true) {
    cards.push_back(std::make_unique<TestCard>(owned ? &deck : nullptr, -1, ref_id, 1));
    return cards.back().get();
  }

  // Spawns a TestUnit from the template on the field at pos.
  TestUnit* Spawn(const std::string& tmpl, MatchCard* card, const RefActor* row, Vector2 pos, int team, int id) {
    pending_row = row;
    auto* actor = static_cast<TestUnit*>(field->SpawnActor(Template(tmpl), card, pos, IntVector2(), team, id));
    return actor;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ++FrameTime::frame;
      field->doStep(FrameTime::frame);
    }
  }

  engine::Engine engine;
  // The row travels through a set-up hook: TestUnit reads `row`, which the
  // class entry's add/find cannot pass, so the entry sets it on the way.
  static inline const RefActor* pending_row = nullptr;
  ActorClassTable::Override units{ActorClassEntry{
      "Character",
      [](engine::GameObject& o) -> BaseActor* {
        auto* u = o.GetComponent<TestUnit>();
        if (u != nullptr) u->row = pending_row;
        return u;
      },
      [](engine::GameObject& o) -> BaseActor* {
        auto* u = o.AddComponent<TestUnit>();
        u->row = pending_row;
        return u;
      }}};
  Field* field = nullptr;
  TestBrain brain;
  MatchCardDeck deck;
  std::vector<std::unique_ptr<RefActor>> rows;
  std::vector<std::unique_ptr<TestCard>> cards;
};

}  // namespace actors_test
