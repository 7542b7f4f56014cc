#pragma once
// The battlefield: owns every actor of a match, keeps them in spawn order and
// per team, and runs the fixed order of one simulation frame: projectiles,
// auras, every actor, the queued removals, the queued team changes, then the
// navigation step and the territory view.
//
// Teams 0 and 1 are the two sides; every team type of 2 or more is neutral
// and shares index 2. Changes during a frame are queued and applied after
// all actors have stepped, so the step never changes the list it walks.
// Id maps are lookups only; nothing iterates them.
//
// The field rectangle, mirror flag and display are view state; the cell size
// comes from the rectangle size that Reset chooses from the map, never from
// the screen.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "actors/targeting/PickActorDataList.h"
#include "actors/RangeHitData.h"
#include "engine/scene/Component.h"
#include "field/lookup/ActorIdMap.h"
#include "field/FieldData.h"
#include "field/lookup/TeamGrid.h"
#include "field/navigation/meshing/NavMesh2D_Obstacle.h"
#include "field/navigation/crowd/NavMesh2D_Simulator.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/maths/IntVector2.h"
#include "foundation/rvo/Vector2.h"

class ActorData;
class BaseActor;
class Camp;
class DominationData;
class FieldBackground;
class FieldViews;
class PaladinHealCycle;
class LichGroups;
class MatchCard;
class MatchFog;
class Mine;
class NavMesh2D;

namespace engine {
class RectTransform;
}

// One queued team change. The actor's id is kept with the pointer: should the
// actor be released and its pooled object handed out again before the queue
// is applied, the entry no longer names it.
struct ChangeTeamType {
  BaseActor* actor = nullptr;
  int team_type = 0;
  int actor_id = 0;
};

// One queued removal, with the id the actor had when it was queued.
struct QueuedRemoval {
  BaseActor* actor = nullptr;
  int actor_id = 0;
};

class Field : public engine::Component {
 public:
  using ActorList = std::vector<BaseActor*>;
  using ActorCallback = std::function<void(BaseActor*)>;

  // The rectangle of a normal and of a large map (id 300 or more).
  static constexpr float kFieldWidth = 362.4f;
  static constexpr float kLargeFieldWidth = 543.6f;
  static constexpr float kFieldHeight = 561.0f;

  Field();
  Field(const Field&) = delete;
  ~Field() override;

  // The live battlefield, or none.
  static Field* instance() { return _instance; }
  // The team index of a team type: 0 and 1 themselves, every other type 2.
  static int TeamIndex(int team_type) { return (team_type == 0 || team_type == 1) ? team_type : 2; }

  void Awake() override;
  void OnDestroy() override;

  // --- Life cycle and view ---
  void Setup(const FieldData& field_data);
  void Reset();
  void purgeField();
  void PrepareField(bool mirror, IntFloat interval, RVO::Vector2 field_begin, RVO::Vector2 grid_size,
                    IntVector2 grid_count, const std::vector<NavMesh2D_Obstacle>& static_field_obstacles,
                    const std::vector<NavMesh2D_Obstacle>& static_field_obstacles_for_sky);
  void Show();
  void Hide();
  void doStep(int simulated_frame);
  // The actors' part of a frame: every actor's step in list order (an actor
  // spawned meanwhile steps in the same frame, after those before it).
  void StepActors();
  // The match fog was rebuilt (and, the first time, the match's grid is set
  // up): the views may take the grid and start their builds. Views only.
  void OnMatchFogUpdated();

  // --- Actors ---
  // Creates, places and registers an actor on this field's mesh; none (and
  // nothing registered) when the actor cannot be created.
  BaseActor* SpawnActor(ActorData* actor_data, MatchCard* card, RVO::Vector2 position, IntVector2 cell_position,
                        int team_type, int id);
  // Queues the actor; it leaves in this or the next doStep, after the actors' step.
  void RemoveActor(BaseActor* actor);
  // Removes the actor at once (never while the actors step). An actor no
  // longer on the field is left alone, so a second removal does nothing.
  void RemoveActorNow(BaseActor* actor);
  // Queues a team change, applied in the next doStep after the removals.
  void changeActorTeamType(BaseActor* actor, int team_type);
  // Carries out the queued removals now (never while the actors step): the
  // town hall's destruction sequence after the match.
  void FlushRemovedActors() { ApplyRemovals(); }
  // Only tells the remove callback (the actor stays on the field).
  void RemoveActorState(BaseActor* actor);

  // --- Lookups ---
  BaseActor* FindActor(int team_type, int id) const;
  BaseActor* FindActor_ActorID(int team_type, int ref_id) const;
  // The live list itself: callers must not change it.
  const ActorList& GetActorList(int team_type) const { return _team_actors[TeamIndex(team_type)]; }
  const ActorList& GetOpponentActorList(int team_type) const {
    return _team_actors[getOpponentTeamType(team_type)];
  }
  static int getOpponentTeamType(int team_type) { return team_type == 0 ? 1 : 0; }
  // Two different values are enemies, also two different neutral types.
  static bool IsEnemyTeam(int team_type_1, int team_type_2) { return team_type_1 != team_type_2; }
  // None for neutral team types; else a new list of that team's camps (mines).
  std::optional<std::vector<Camp*>> GetCampList(int team_type) const;
  std::optional<std::vector<Mine*>> GetMineList(int team_type) const;
  int GetActorCountByRefID(int team_type, int ref_id) const;

  const ActorList& actors() const { return _actors; }
  int actor_revision() const { return _actor_revision; }
  // Grows with every change of a team list (an actor joins, leaves or changes team).
  uint64_t team_revision() const { return _team_revision; }
  // The candidates of team index `team_index`'s list for a circle search
  // (field/lookup/TeamGrid.h); none means the whole list.
  TeamGrid::Candidates TeamCandidates(int team_index, RVO::Vector2 center, IntFloat radius) const;
  // The same circle's buckets (unusable: the whole list).
  TeamGrid::Area TeamArea(int team_index, RVO::Vector2 center, IntFloat radius) const;
  int simulated_frame() const { return _simulated_frame; }
  Vector2f position() const { return _field_position; }
  Vector2f size() const { return _field_size; }
  const FieldData* data() const { return _data.get(); }
  // The field's own rectangle, parent of the actors (of the live field).
  static engine::RectTransform* rt() { return _instance != nullptr ? _instance->_rt : nullptr; }
  bool mirror() const { return _mirror; }
  NavMesh2D& nav_mesh() { return _nav_mesh_simulator->nav_mesh(); }
  Pathfind::NavMesh2D_Simulator& nav_mesh_simulator() { return *_nav_mesh_simulator; }
  const ActorCallback& callback_add_actor() const { return _callback_add_actor; }
  void set_callback_add_actor(ActorCallback callback) { _callback_add_actor = std::move(callback); }
  const ActorCallback& callback_remove_actor() const { return _callback_remove_actor; }
  void set_callback_remove_actor(ActorCallback callback) { _callback_remove_actor = std::move(callback); }

  // --- Area queries (nearest first where it matters; ties keep list order) ---
  void PickEnemyActors(RVO::Vector2 center, IntFloat radius, int team_type, bool include_actor_radius,
                       bool include_air_unit, bool include_ground_unit, PickActorDataList& actor_list) const;
  void PickEnemyActors(RVO::Vector2 center, IntFloat radius, int picker_team_type,
                       const ActorList& target_actor_list, bool include_actor_radius, bool include_air_unit,
                       bool include_ground_unit, PickActorDataList& actor_list) const;
  void PickEnemyActors_Box(RVO::Vector2 start, RVO::Vector2 end, IntFloat thickness, int team_type,
                           bool include_air_unit, bool include_ground_unit, PickActorDataList& actor_list) const;
  void PickEnemyActors_Box(RVO::Vector2 start, RVO::Vector2 end, IntFloat thickness, int picker_team_type,
                           const ActorList& target_actor_list, bool include_air_unit, bool include_ground_unit,
                           PickActorDataList& actor_list) const;
  void PickRangeHitActors(RVO::Vector2 position, IntFloat radius, int range_hit_type, int range_hit_mass,
                          int team_type, bool can_attack_air_unit, bool can_attack_ground_unit,
                          std::vector<RangeHitData>& range_hit_data) const;
  void PickRangeHitActors_Box(RVO::Vector2 start, RVO::Vector2 end, IntFloat radius, IntFloat thickness,
                              int range_hit_type, int range_hit_mass, int team_type, bool can_attack_air_unit,
                              bool can_attack_ground_unit, std::vector<RangeHitData>& range_hit_data) const;
  static void PostProcess_RangeHitData(IntFloat radius, int range_hit_type, int range_hit_mass,
                                       const PickActorDataList& potential_actor_list,
                                       std::vector<RangeHitData>& range_hit_data);
  // Whether a target is seen: revealed (check type 2), in line of sight, or
  // below the given terrain layer. False for no target or before a match.
  bool checkVisible(int picker_team_type, RVO::Vector2 center, int layer, const BaseActor* target_actor,
                    int check_visible_type) const;
  // Whether a walking start can reach the target at all (same mesh region).
  bool canFindPath(BaseActor* start, BaseActor* target);

  // Scratch candidates of the area hits; lives within one call.
  static PickActorDataList potential_actor_list;

  // The paladins' shared check cycle of this battlefield's match.
  PaladinHealCycle& paladin_heal_cycle();
  // The liches' shared bodies of this battlefield's match.
  LichGroups& lich_groups();

  // --- View parts (may be unset) ---
  engine::GameObject* editor_root = nullptr;
  FieldBackground* field_background = nullptr;
  // The local player's views over this field (field/FieldViews.h): the
  // do-nothing ones until some are set.
  FieldViews& views() const;
  // The views stay the caller's; none restores the do-nothing ones.
  void set_views(FieldViews* views) { _views = views; }

 private:
  static bool PassesFilter(const BaseActor& actor, bool include_air_unit, bool include_ground_unit);
  bool IsOnField(const BaseActor* actor) const;
  // True while the actor is on the field under the id it had when queued.
  bool StillNames(BaseActor* actor, int actor_id) const;
  void RemoveFromTeam(BaseActor* actor, int index);
  void ApplyRemovals();
  void ApplyTeamChanges();
  void ApplyTeamChange(const ChangeTeamType& change);
  void ReleaseInput();
  Pathfind::NavMesh2D_Simulator::FieldCorners FieldCorners() const;

  static inline Field* _instance = nullptr;

  std::unique_ptr<FieldData> _data;
  std::unique_ptr<PaladinHealCycle> _paladin_heal_cycle;
  std::unique_ptr<LichGroups> _lich_groups;
  engine::RectTransform* _rt = nullptr;
  ActorList _actors;
  int _actor_revision = 0;
  uint64_t _team_revision = 0;
  // Buckets of the team lists; a cache that the searches refresh.
  mutable TeamGrid _team_grid;
  std::vector<QueuedRemoval> _removed_actor_list;
  std::vector<ChangeTeamType> _change_team_type_list;
  std::array<ActorList, 3> _team_actors;
  std::array<ActorIdMap, 3> _team_actors_map;
  Vector2f _field_position;
  Vector2f _field_size{kFieldWidth, kFieldHeight};
  bool _mirror = false;
  int _simulated_frame = 0;
  ActorCallback _callback_add_actor;
  ActorCallback _callback_remove_actor;
  std::unique_ptr<Pathfind::NavMesh2D_Simulator> _nav_mesh_simulator;
  DominationData* _domination = nullptr;
  MatchFog* _match_fog = nullptr;
  FieldViews* _views = nullptr;
};
