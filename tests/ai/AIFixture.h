#pragma once
// An offline match on the sample data whose second member is the computer
// (bot 1 unless a test asks for another), with a battlefield the tests can
// put small actors on, and a recording way to the member's inputs: what
// the computer asks for is checked here, not what the rules make of it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/buildings/Camp.h"
#include "actors/buildings/Mine.h"
#include "ai/brain/AIInput.h"
#include "ai/commands/AICommand.h"
#include "ai/tactics/AITactic.h"
#include "field/Field.h"
#include "field/FieldData.h"
#include "field/FieldFixture.h"
#include "foundation/FrameTime.h"
#include "foundation/random/SharedRandom.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/MatchFixture.h"

namespace ai_test {

using RVO::Vector2;

// What the computer asked its member to do.
struct Request {
  std::string what;
  int32_t a = 0;  // card id, slot, skill or emotion type
  int32_t b = 0;  // count, emotion id
  IntVector2 cell;
  Vector2 pos;
  Vector2f fpos;
};

class RecordingInput : public AIInput {
 public:
  explicit RecordingInput(MatchBrain* brain) : AIInput(brain) {}

  bool SpawnCard(MatchCard& card, IntVector2 cell, int32_t count, Vector2 field_pos, Vector2 drop) override {
    (void)drop;
    requests.push_back({"spawn", card.ref_id(), count, cell, field_pos, {}});
    return true;
  }
  bool AddDeckItem(int32_t slot_index, const BattleCardItem& item) override {
    requests.push_back({"add_deck", item.ref_id, slot_index, {}, {}, {}});
    return true;
  }
  void TownHallUpgrade() override { requests.push_back({"upgrade", 0, 0, {}, {}, {}}); }
  void ControlHero(int32_t type, Vector2f position, int32_t extra) override {
    requests.push_back({"hero", type, extra, {}, {}, position});
  }
  void SendEmotion(int32_t e_type, int32_t sub) override { requests.push_back({"emotion", e_type, sub, {}, {}, {}}); }
  int32_t ReturnCost() const override { return return_cost; }
  bool UpgradeTownHallUnlocked() const override { return upgrade_unlocked; }
  bool TownHallUpgrading() const override { return false; }
  bool CellRevealedForBuilding(int32_t team, int32_t x, int32_t y) const override {
    (void)team;
    return free(x, y);
  }
  bool CellAcceptsUnit(int32_t x, int32_t y, bool air) const override { return (void)air, free(x, y); }
  bool CellAcceptsBuilding(int32_t x, int32_t y, int32_t team, int32_t type, int32_t w, int32_t mi) const override {
    (void)team, (void)type, (void)w, (void)mi;
    return free(x, y);
  }
  void Footprint(int32_t type, int32_t& x0, int32_t& x1, int32_t& y0, int32_t& y1) const override {
    (void)type;
    x0 = x1 = y0 = y1 = 0;
  }

  bool free(int32_t x, int32_t y) const { return !is_free || is_free(x, y); }

  std::vector<Request> requests;
  std::function<bool(int32_t, int32_t)> is_free;
  int32_t return_cost = 0;
  bool upgrade_unlocked = true;
};

// A tactic whose analysis and command the test sets.
template <class Base>
class ScriptedTactic : public Base {
 public:
  void Analyze() override {
    this->Reset();
    this->_desirity = next;
  }
  bool AnalyzeCustom() override {
    ++custom_calls;
    this->_desirity = next;
    return keep;
  }
  AICommand* MakeCommand() override {
    ++made;
    return command;
  }
  int32_t next = 0;
  bool keep = true;
  AICommand* command = nullptr;
  int made = 0;
  int custom_calls = 0;
};

// A unit or building on the test field with the figures the analysis reads.
template <class Base>
class FieldActor : public field_test::Scripted<Base> {
 public:
  void set_attack_power(IntFloat p) { this->_attack_power = p; }
  void set_attack_target(BaseActor* t) { this->_attack_target = t; }
  void kill() { this->_hp = IntFloat::zero; }
};
using TestUnit = FieldActor<BaseActor>;
using TestMine = FieldActor<Mine>;
using TestBuilding = FieldActor<Camp>;

class AIFixture : public match_test::MatchFixture {
 public:
  void SetUp() override {
    MatchFixture::SetUp();
    SharedRandom::Seed(7);
    engine::GameObject* field_object = engine_->CreateGameObject("Field");
    field_ = field_object->AddComponent<Field>();
    FieldData data;
    data.Create(Field::kFieldWidth, Field::kFieldHeight);
    field_->Setup(data);
  }

  // Starts the offline match; the computer's inputs are recorded.
  MatchBrain_AI& StartAI(int32_t field = 1, int32_t bot_id = 1) {
    MatchManager* match = MatchManager::InitSingleton();
    match->SetMatchType(4);
    match->SetTrainingOption(field, 1002, bot_id, 0);
    match->PrepareMatch(1, 1, "127.0.0.1", 0);
    std::vector<MatchStartMember> members = {match_test::Member(0, 1001, 0, 1000), match_test::Member(1, 0, 1, 1009)};
    members[1].bot_id = bot_id;
    EXPECT_TRUE(match->StartGame(match_test::StartRecord(members)));
    ai_ = static_cast<MatchBrain_AI*>(m().opponent());
    auto input = std::make_unique<RecordingInput>(ai_);
    input_ = input.get();
    ai_->set_input(std::move(input));
    return *ai_;
  }

  template <class T>
  ScriptedTactic<T>* Script(MatchBrain_AI::AITacticType type) {
    auto t = std::make_unique<ScriptedTactic<T>>();
    auto* p = t.get();
    ai_->ReplaceTactic(type, std::move(t));
    p->Init(ai_);
    return p;
  }

  void SetMana(double mana) { ai_->AddMana(IntFloat(mana) - ai_->mana_ifloat(), 0); }

  // A reference row made by the test: type 1 building, 2 unit, 3 hero.
  RefActor* Row(int32_t id, int32_t type, int32_t cost = 0) {
    auto row = std::make_unique<RefActor>();
    row->id = id;
    row->type = type;
    row->mass = 1;
    row->radius = IntFloat(0.2);
    row->training_cost = cost;
    row->training_count = 1;
    rows_.push_back(std::move(row));
    return rows_.back().get();
  }

  // Puts an actor of that row on the field; `card` decides its owner (none:
  // the local player's side).
  template <class T = TestUnit>
  T* Put(const RefActor* row, Vector2 pos, MatchCard* card, IntVector2 cell = IntVector2()) {
    engine::GameObject* object = engine_->templates().Create("tmpl" + std::to_string(templates_++));
    auto* data = object->AddComponent<field_test::TestActorData>();
    data->_actor_class = row->type == 1 ? (row->id == 3 ? "Mine" : "Camp") : "Character";
    data->ref = row;
    object->AddComponent<T>();
    int32_t team = card != nullptr && card->owner() != nullptr ? card->owner()->owner()->team_type() : 0;
    auto* actor = static_cast<T*>(field_->SpawnActor(data, card, pos, cell, team, ++ids_));
    return actor;
  }

  Field* field_ = nullptr;
  MatchBrain_AI* ai_ = nullptr;
  RecordingInput* input_ = nullptr;
  std::vector<std::unique_ptr<RefActor>> rows_;
  int templates_ = 0;
  int32_t ids_ = 100;
  ActorClassTable::Override units_{ActorClassEntry::Of<TestUnit>("Character")};
  ActorClassTable::Override buildings_{ActorClassEntry::Of<TestBuilding>("Camp")};
  ActorClassTable::Override mines_{ActorClassEntry::Of<TestMine>("Mine")};
};

}  // namespace ai_test
