#pragma once
// The base of everything on the battlefield: units, heroes, buildings and
// spell actors. It gives an actor its identity (id, team, reference row,
// card, owner), places it on the field's navigation mesh and answers the hit
// tests of the area queries, all in fixed point.
//
// Actors are pooled clones of templates: CreateActor takes a clone, resolves
// its class through the fixed actor class table and sets it up; the field
// spawns, steps, despawns and finally releases it with DestroyActor.

#include <cstdint>

#include "field/navigation/NavMesh2D_Agent.h"
#include "foundation/IntFloat.h"
#include "foundation/IntVector2.h"
#include "foundation/rvo/Vector2.h"

class ActorData;
class MatchBrain;
class MatchCard;
class NavMesh2D;
class RefActor;

namespace engine {
class Transform;
}

class BaseActor : public Pathfind::NavMesh2D_Agent {
 public:
  // The cell size of the field being played: x is the width that scales
  // ranges, y the height distances are divided by. Set by the field set-up.
  static inline RVO::Vector2 _grid_size = RVO::Vector2(1, 1);

  BaseActor() = default;
  BaseActor(const BaseActor& other) = default;
  ~BaseActor() override = default;

  // A clone of data's template under parent, run by the class the data names
  // and set up for the card. None when the data is missing or names no class
  // the program knows; the clone then goes back to its pool.
  static BaseActor* CreateActor(ActorData* data, MatchCard* card, engine::Transform* parent,
                                int team_type, int id);
  // Disables the actor and returns its scene object to the pool.
  static void DestroyActor(BaseActor* actor);
  // The actor component of the class `data` names on data's object: the one
  // already there, enabled, or a new one. None (with an error) for a name the
  // class table does not hold.
  static BaseActor* PrepareActorClass(ActorData* data);

  // --- Life cycle ---
  virtual bool SetupData(ActorData* data, MatchCard* card, int team_type, int id, ActorData* source_data);
  // Resets the per-life state; subclasses call it first.
  virtual void Init();
  virtual void RecalcStats();
  // The actor's step in a simulation frame.
  virtual void doStep() {}
  // Places the actor on `nav_mesh` (the mesh of the field that spawns it)
  // and records its cell.
  virtual void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position);
  using Pathfind::NavMesh2D_Agent::Spawn;
  // Leaves navigation and crowd; hit points become 0.
  void Despawn() override;
  // Only actors that can change sides take the new team; the base warns.
  virtual void changeTeamType(int target_team_type);

  // --- Queries ---
  virtual bool can_pick() const { return !is_dead() && !_is_invisible; }
  // An actor counts as dead as soon as the damage on its way covers its hit points.
  virtual bool is_dead() const { return _hp <= _predicted_damage; }

  // --- Hit tests (distances in cells) ---
  // Centre within circle_radius cells of center; the actor's radius is ignored.
  virtual bool InCircle(RVO::Vector2 center, IntFloat circle_radius, IntFloat& dist) const;
  // The actor's circle touches the circle: its radius counts in cell heights.
  virtual bool OverlapCircle(RVO::Vector2 center, IntFloat circle_radius, IntFloat& dist) const;
  // The actor's circle touches the rectangle of half extents `extent` (field
  // units) around center, turned by `angle` radians; dist is 0 on a miss.
  virtual bool OverlapBox(RVO::Vector2 center, IntFloat angle, RVO::Vector2 extent, IntFloat& dist) const;
  // The aspect-scaled field distance to pt is within check_radius.
  virtual bool ContainsPt(RVO::Vector2 pt, IntFloat check_radius) const;

  // The offset measured in cells: x scaled to the height of a cell first.
  static IntFloat CellDistance(RVO::Vector2 d);

  // --- Getters ---
  int id() const { return _id; }
  int team_type() const { return _team_type; }
  int ref_id() const;
  const RefActor* ref_data() const { return _ref_data; }
  ActorData* actor_data() const { return _actor_data; }
  MatchBrain* owner_brain() const { return _owner_brain; }
  MatchCard* match_card() const { return _match_card; }
  IntVector2 CellPosition() const { return _cell_position; }
  int sort_order() const { return _sort_order; }
  IntFloat hp() const { return _hp; }
  bool is_invisible() const { return _is_invisible; }
  bool is_building() const { return ref_type() == 1; }
  bool is_character() const { return ref_type() == 2; }
  bool is_hero() const { return ref_type() == 3; }
  IntFloat sight_range() const;
  IntFloat domination_range() const;
  IntFloat unit_spawn_range() const;

 protected:
  // The reference row the actor runs on: the card's current row.
  virtual const RefActor* CardRefData(const MatchCard* card) const;
  int ref_type() const;

  ActorData* _actor_data = nullptr;
  MatchCard* _match_card = nullptr;
  MatchBrain* _owner_brain = nullptr;
  const RefActor* _ref_data = nullptr;
  int _team_type = 0;
  int _id = 0;
  IntVector2 _cell_position;
  int _sort_order = 1;
  IntFloat _hp;
  IntFloat _hp_max;
  IntFloat _predicted_damage;
  bool _is_invisible = false;
  int _revision = 0;
};
