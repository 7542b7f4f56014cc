/*
 * Builds a two-sided match around the actor fixture and swaps test subclasses of the walking unit
 * and the town hall into the actor class table, so that spawned actors run the real code on rows a
 * test supplies. A spawn helper first leaves the row in a static slot, then asks the field for the
 * actor; the table's callbacks run inside that spawn and copy the slot into the actor. The slot
 * must therefore be set before each spawn, and it keeps its value until the next one. Cards come
 * from a deck tied to the member, and halls are handed to the member's brain as its town hall.
 */
#pragma once
// Two members on the standard field with their town halls, the fog all
// revealed, and walking units run by the real Character on rows the test
// writes: scenes for damage, target choice and the unit commands.

#include <gtest/gtest.h>

#include "actors/ActorFixture.h"
#include "actors/buildings/TownHall.h"
#include "actors/units/Character.h"
#include "match/session/MatchManager.h"

namespace combat_test {

using actors_test::P;
using actors_test::TestCard;
using RVO::Vector2;

// A Character whose row the test gives.
class Unit : public Character {
 public:
  // Null means that the data comes from the card through the base class, which is how the sample
  // units get their rows.
  const RefActor* row = nullptr;
  void SetHp(IntFloat hp) { _hp = hp; }
  void SetShield(IntFloat s) { _shield = s; }
  IntFloat shield_now() const { return _shield; }
  BuffManager& buffs() { return _buff_manager; }
  void SetTarget(BaseActor* t) { _attack_target = t; }
  void SetAir(bool air) { _is_air_unit = air; }
  bool shield_broken = false;
  void onBrokenShield() override { shield_broken = true; }

 protected:
  const RefActor* CardRefData(const MatchCard* card) const override {
    return row != nullptr ? row : BaseActor::CardRefData(card);
  }
};

class Hall : public TownHall {
 public:
  const RefActor* row = nullptr;

 protected:
  const RefActor* CardRefData(const MatchCard* card) const override {
    return row != nullptr ? row : BaseActor::CardRefData(card);
  }
};

class Brain : public actors_test::TestBrain {
 public:
  void SetHall(BaseActor* hall) { _town_hall_actor = hall; }
  void SetMember(int id) { _member_id = id; }
  // Counts finished returns, whether the unit arrived or ran out of time, so tests compare it with
  // an earlier reading.
  int returned = 0;
  void OnReturnCompleted(BaseActor* actor) override {
    (void)actor;
    ++returned;
  }
};

class TestMatch : public MatchManager {
 public:
  // Registers itself as the current match, because the actors reach the match through the
  // singleton.
  TestMatch(Brain* a, Brain* b) {
    _brains = {a, b};
    _player = a;
    _opponent = b;
    SetInstance(this);
  }
  // The brains belong to the fixture's array, so the list is emptied before the base destructor
  // runs.
  ~TestMatch() override { _brains.clear(); }
  // Init comes first because it gives the fog arrays their size; the fills then keep that size and
  // set each cell to 0, the seen state. Tests hide cells again by filling them with MatchFog::ALL.
  void RevealAll() {
    domination().Setup(25, 45, Vector2(IntFloat(362.4), IntFloat(561)));
    match_fog().Init(domination(), 0);
    match_fog().player_data.fog_data.assign(match_fog().player_data.fog_data.size(), 0);
    match_fog().opponent_data.fog_data.assign(match_fog().opponent_data.fog_data.size(), 0);
  }
  bool replay = false;
  bool is_replay() const override { return replay; }
  int deaths = 0;
  // Counts the report, then passes it on so that the real handling still runs.
  void OnCharacterDead(BaseActor* actor, BaseActor* attacker) override {
    ++deaths;
    MatchManager::OnCharacterDead(actor, attacker);
  }
};

class CombatTest : public actors_test::ActorTest {
 protected:
  CombatTest() {
    brains[0].Set(0, 1);
    brains[1].Set(1, 1);
    brains[1].SetMember(1);
    decks[0].Init(&brains[0]);
    decks[1].Init(&brains[1]);
    match = engine.CreateGameObject("Match")->AddComponent<TestMatch>(&brains[0], &brains[1]);
    match->RevealAll();
    ActorData* hall = engine.templates().Create("Actor/test_hall")->AddComponent<ActorData>();
    hall->set_actor_class("TownHall");
  }
  // Destroys the match only while it is still the current one. The body runs before the members
  // go, so the brains that the match points to are still alive.
  ~CombatTest() override {
    if (MatchManager::instance() == match) engine.Destroy(match->gameObject());
  }

  RefActor* UnitRow(int id, IntFloat attack_range = IntFloat::zero) {
    RefActor* r = Row(id, 2);
    r->can_attack_ground_unit = true;
    r->sight_range = IntFloat(5);
    r->attack_range = attack_range;
    r->attack_duration = IntFloat(1);
    r->attack_cool_time = IntFloat(1);
    r->hit_time = IntFloat(0.5);
    r->ai_type = Const::AIType_Normal;
    return r;
  }

  // The fixture owns the card; the pointer stays valid as the list grows, since only the owning
  // pointers move.
  TestCard* CardOf(int team, IntFloat hp = IntFloat(100), IntFloat attack = IntFloat(10), int ref_id = 100) {
    // Neutral teams have no member: their cards belong to no deck.
    cards.push_back(std::make_unique<TestCard>(team == 0 || team == 1 ? &decks[team] : nullptr, -1, ref_id, 1));
    cards.back()->hp = hp;
    cards.back()->attack = attack;
    return cards.back().get();
  }

  // The row given here decides the unit's data, whatever row id the card carries.
  Unit* SpawnUnit(const RefActor* row, Vector2 pos, int team, int id, IntFloat hp = IntFloat(100),
                  IntFloat attack = IntFloat(10)) {
    pending_unit = row;
    return static_cast<Unit*>(field->SpawnActor(Template("Actor/viking"), CardOf(team, hp, attack), pos,
                                                IntVector2(), team, id));
  }

  // A unit on the sample row ref_id and the template that row names.
  Unit* SpawnSample(int ref_id, Vector2 pos, int team, int id, IntFloat hp = IntFloat(100),
                    IntFloat attack = IntFloat(10)) {
    // A null slot makes the unit fall back on its card's row, so the card must carry ref_id.
    pending_unit = nullptr;
    const RefActor* sample = RefActor::GetActor(ref_id, false);
    if (sample == nullptr) return nullptr;
    return static_cast<Unit*>(field->SpawnActor(Template("Actor/" + sample->actor_data), CardOf(team, hp, attack, ref_id),
                                                pos, IntVector2(), team, id));
  }

  // The sample town hall: a navigation obstacle with its collision box.
  Hall* SpawnSampleHall(Vector2 pos, int team, int id) {
    pending_hall = nullptr;
    auto* h = static_cast<Hall*>(field->SpawnActor(Template("Actor/townhall"), CardOf(team, IntFloat(1000), IntFloat(10), 1),
                                                   pos, IntVector2(), team, id));
    brains[team].SetHall(h);
    return h;
  }

  // Team must be 0 or 1, as it indexes the brains. A second hall for one team replaces the first
  // as that member's town hall.
  Hall* SpawnHall(Vector2 pos, int team, int id, int ref_id = 1, IntFloat attack = IntFloat(10)) {
    RefActor* r = Row(ref_id, 1);
    r->radius = IntFloat(1);
    r->mass = 20000;
    r->move_speed = IntFloat::zero;
    pending_hall = r;
    auto* h = static_cast<Hall*>(field->SpawnActor(Template("Actor/test_hall"), CardOf(team, IntFloat(1000), attack), pos,
                                                   IntVector2(), team, id));
    brains[team].SetHall(h);
    return h;
  }

  // Static because the callbacks below capture nothing and so cannot reach the fixture object.
  static inline const RefActor* pending_unit = nullptr;
  static inline const RefActor* pending_hall = nullptr;
  ActorClassTable::Override unit_class{ActorClassEntry{
      "Character",
      [](engine::GameObject& o) -> BaseActor* {
        auto* u = o.GetComponent<Unit>();
        // A reused object still holds its former actor's row, so the row is written on this path
        // too.
        if (u != nullptr) u->row = pending_unit;
        return u;
      },
      [](engine::GameObject& o) -> BaseActor* {
        auto* u = o.AddComponent<Unit>();
        u->row = pending_unit;
        return u;
      }}};
  ActorClassTable::Override hall_class{ActorClassEntry{
      "TownHall",
      [](engine::GameObject& o) -> BaseActor* {
        auto* h = o.GetComponent<Hall>();
        if (h != nullptr) h->row = pending_hall;
        return h;
      },
      [](engine::GameObject& o) -> BaseActor* {
        auto* h = o.AddComponent<Hall>();
        h->row = pending_hall;
        return h;
      }}};
  // Declared before the decks, which are set up with pointers to them, and so destroyed after
  // them.
  Brain brains[2];
  MatchCardDeck decks[2];
  TestMatch* match = nullptr;
};

}  // namespace combat_test
