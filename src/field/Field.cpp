#include "field/Field.h"

#include <algorithm>

#include "actors/BaseActor.h"
#include "actors/buildings/Camp.h"
#include "actors/buildings/Mine.h"
#include "actors/projectiles/ProjectileManager.h"
#include "actors/spells/AuraFieldManager.h"
#include "actors/effects/Effect_Single.h"
#include "actors/units/archers/LichGroups.h"
#include "actors/units/melee/PaladinHealCycle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "field/FieldBackground.h"
#include "field/FieldViews.h"
#include "field/ShownField.h"
#include "field/desync/SyncDebugger.h"
#include "field/navigation/meshing/NavMesh2D_BuildParam.h"
#include "field/navigation/crowd/NavMesh2D_SimulatorParam.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"

namespace {

// The frame and member a desync record is written for.
int RecordFrame() { return MatchManager::instance() != nullptr ? MatchManager::instance()->frame() : 0; }
int RecordMember(const BaseActor& actor) {
  return actor.owner_brain() != nullptr ? actor.owner_brain()->member_id() : -1;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
bool EraseFirst(std::vector<T>& list, const T& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

Field::Field() : _nav_mesh_simulator(std::make_unique<Pathfind::NavMesh2D_Simulator>()) {}

Field::~Field() {
  ReleaseInput();
  if (_instance == this) _instance = nullptr;
}

// The touch input must not keep this field's mesh or rectangle once they go.
void Field::ReleaseInput() {
  if (ShownField::nav_mesh() == &nav_mesh()) ShownField::set_nav_mesh(nullptr);
  if (_rt != nullptr && ShownField::rt_field() == _rt) ShownField::changeFieldTransform(nullptr, IntFloat::zero);
}

void Field::Awake() {
  _instance = this;
  _rt = GetComponent<engine::RectTransform>();
  if (_rt == nullptr) _rt = gameObject()->AddComponent<engine::RectTransform>();
  if (editor_root != nullptr) editor_root->SetActive(false);
  Vector3f local = transform().localPosition();
  _field_position = {local.x, local.y};
  _field_size = _rt->size();
  if (field_background != nullptr) field_background->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

void Field::OnDestroy() {
  ReleaseInput();
  if (_instance == this) _instance = nullptr;
}

FieldViews& Field::views() const {
  static FieldViews none;
  return _views != nullptr ? *_views : none;
}

PaladinHealCycle& Field::paladin_heal_cycle() {
  if (_paladin_heal_cycle == nullptr) _paladin_heal_cycle = std::make_unique<PaladinHealCycle>();
  return *_paladin_heal_cycle;
}

LichGroups& Field::lich_groups() {
  if (_lich_groups == nullptr) _lich_groups = std::make_unique<LichGroups>();
  return *_lich_groups;
}

void Field::Setup(const FieldData& field_data) { _data = std::make_unique<FieldData>(field_data); }

void Field::Reset() {
  int map_id = field_background != nullptr ? field_background->current_map_id() : -1;
  _field_size = {map_id >= 300 ? kLargeFieldWidth : kFieldWidth, kFieldHeight};
  _rt->SetSize(_field_size);
  purgeField();
  views().OnFieldReset();
}

void Field::purgeField() {
  _simulated_frame = 0;
  const ActorList everyone = _actors;
  for (BaseActor* actor : everyone) RemoveActorNow(actor);
  _actors.clear();
  for (auto& list : _team_actors) list.clear();
  ++_team_revision;
  // Room for a crowd's worth, made between matches, so that spawning the
  // largest armies of a match does not grow the lists in its frames.
  constexpr size_t kActorRoom = 512;
  if (_actors.capacity() < kActorRoom) _actors.reserve(kActorRoom);
  if (_removed_actor_list.capacity() < kActorRoom) _removed_actor_list.reserve(kActorRoom);
  for (auto& list : _team_actors) {
    if (list.capacity() < kActorRoom / 2) list.reserve(kActorRoom / 2);
  }
  // The team grid's first build may come late in a match (a tower's first
  // guard search): its room is made here, with the lists'.
  _team_grid.Reserve({&_team_actors[0], &_team_actors[1], &_team_actors[2]});
  for (auto& map : _team_actors_map) map.clear();
  _removed_actor_list.clear();
  if (_removed_actor_list.capacity() < kActorRoom) _removed_actor_list.reserve(kActorRoom);
  _change_team_type_list.clear();
  // Halls and camps that change sides in a frame (a team match's captures).
  constexpr size_t kTeamChangeRoom = 64;
  if (_change_team_type_list.capacity() < kTeamChangeRoom) _change_team_type_list.reserve(kTeamChangeRoom);
  potential_actor_list.Reset();
  views().OnFieldPurged();
  ProjectileManager::instance().Reset();
  AuraFieldManager::instance().Reset();
  if (_paladin_heal_cycle != nullptr) _paladin_heal_cycle->Reset();
  if (_lich_groups != nullptr) _lich_groups->Reset();
  // Actors made under the field but never spawned (previews, relics) go back too.
  for (BaseActor* leftover : gameObject()->GetComponentsInChildren<BaseActor>(true)) {
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&leftover->transform()));
  }
  // So do the effects still on the board (sparks, construction sites, hall
  // fires, gauges, relics): a lasting one would otherwise stay out of its
  // pool and on show into the next match.
  // Parts of another effect go back with it, as a piece of its clone.
  for (Effect_Single* effect : gameObject()->GetComponentsInChildren<Effect_Single>(true)) {
    engine::GameObject* above = effect->gameObject()->parent();
    if (above == nullptr || above->GetComponentInParent<Effect_Single>() == nullptr) effect->Return();
  }
  // Actors, shots and effects stand under the field while out of their
  // pools, so every clone the pools made may be its child at once: room for
  // them all (a crowd's worth at least), made between matches, so that a
  // match's peak does not grow the child list in its frames.
  const size_t children = static_cast<size_t>(gameObject()->childCount()) + GameObjectCache::CloneCount();
  gameObject()->ReserveChildren(std::max(kActorRoom, children));
}

Pathfind::NavMesh2D_Simulator::FieldCorners Field::FieldCorners() const {
  // The rectangle in the field's own space, from the size Reset chose and the
  // pivot: actors stand at local positions, so neither the screen nor the
  // field's placement on it enters the mesh.
  const Vector2f pivot = _rt->pivot();
  const float x0 = -pivot.x * _field_size.x, x1 = x0 + _field_size.x;
  const float y0 = -pivot.y * _field_size.y, y1 = y0 + _field_size.y;
  return {Vector3f{x0, y0, 0}, Vector3f{x0, y1, 0}, Vector3f{x1, y1, 0}, Vector3f{x1, y0, 0}};
}

void Field::PrepareField(bool mirror, IntFloat interval, RVO::Vector2 field_begin, RVO::Vector2 grid_size,
                         IntVector2 grid_count, const std::vector<NavMesh2D_Obstacle>& static_field_obstacles,
                         const std::vector<NavMesh2D_Obstacle>& static_field_obstacles_for_sky) {
  if (_data == nullptr) {
    engine::LogError("data is null");
    return;
  }
  Reset();
  _mirror = mirror;

  Pathfind::NavMesh2D_Agent::_axis_aspect = grid_size.x / grid_size.y;
  BaseActor::_grid_size = grid_size;
  Pathfind::NavMesh2D_Agent::_rvo_max_radius = grid_size.x * IntFloat(10);

  NavMesh2D_BuildParam build_param;
  build_param.field_corner_offset = Const::NavMesh_FieldOffset;
  build_param.obstacle_offset = static_cast<int>(grid_size.x / IntFloat::three);
  build_param.field_begin = field_begin;
  build_param.grid_size = grid_size;
  build_param.grid_count_x = grid_count.x;
  build_param.grid_count_y = grid_count.y;

  Pathfind::NavMesh2D_SimulatorParam param;
  param.neighborDist = grid_size.x * IntFloat::three;
  param.maxNeighbors = 6;
  param.timeHorizon = IntFloat::half;
  param.timeHorizonObst = IntFloat::half;
  param.radius = IntFloat(15);
  param.radius_for_obstacle = grid_size.x / IntFloat::three;
  param.maxSpeed = grid_size.x * IntFloat::three;

  _nav_mesh_simulator->Setup(FieldCorners(), interval, build_param, param, _mirror);
  for (const NavMesh2D_Obstacle& obstacle : static_field_obstacles) {
    _nav_mesh_simulator->AddNaVMeshObstacles(obstacle);
  }
  for (const NavMesh2D_Obstacle& obstacle : static_field_obstacles_for_sky) {
    _nav_mesh_simulator->AddNaVMeshObstaclesForSky(obstacle);
  }

  MatchManager* match = MatchManager::instance();
  _domination = match != nullptr ? &match->domination() : nullptr;
  _match_fog = match != nullptr ? &match->match_fog() : nullptr;
  Show();
}

void Field::Show() {
  if (field_background != nullptr) {
    if (MatchManager* match = MatchManager::instance()) field_background->Setup(match->field_index());
    field_background->gameObject()->SetActive(true);
  }
  gameObject()->SetActive(true);
  // View only: touches map onto this rectangle, half a cell inside its edge.
  ShownField::changeFieldTransform(_rt, BaseActor::_grid_size.x * IntFloat::half);
  ShownField::set_nav_mesh(&nav_mesh());
  ShownField::set_is_castle(false);
}

void Field::Hide() {
  if (field_background != nullptr) field_background->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
  views().OnFieldHidden();
}

BaseActor* Field::SpawnActor(ActorData* actor_data, MatchCard* card, RVO::Vector2 position,
                             IntVector2 cell_position, int team_type, int id) {
  BaseActor* actor = BaseActor::CreateActor(actor_data, card, &transform(), team_type, id);
  if (actor == nullptr) return nullptr;
  actor->Spawn(&nav_mesh(), position, cell_position);
  _actors.push_back(actor);
  if (SyncDebugger::IsEnabled() && id != 0) {
    SyncWriter& writer = SyncDebugger::GetWriter();
    writer.write(RecordFrame(), RecordMember(*actor), "spawn", id, position, actor->ref_id());
    writer.writeLine();
  }
  const int index = TeamIndex(actor->team_type());
  _team_actors[index].push_back(actor);
  ++_team_revision;
  // Each actor may hold a timed reveal (its hits reveal it): room for one more.
  if (_match_fog != nullptr) _match_fog->ReserveRevealRoom(_actors.size() + MatchFog::kUsualReveals);
  if (id != 0) {
    auto& map = _team_actors_map[index];
    auto it = map.find(id);
    if (it != map.end()) {
      map.erase(it);
      engine::LogError("** Same actor.id(_team_actor_map) - RefID : {}", actor->ref_id());
    }
    map.emplace(id, actor);
  }
  ++_actor_revision;
  if (_callback_add_actor) _callback_add_actor(actor);
  return actor;
}

void Field::RemoveActor(BaseActor* actor) {
  if (actor != nullptr) _removed_actor_list.push_back({actor, actor->id()});
}

bool Field::StillNames(BaseActor* actor, int actor_id) const {
  return IsOnField(actor) && actor->id() == actor_id;
}

bool Field::IsOnField(const BaseActor* actor) const {
  return actor != nullptr && Contains(_actors, const_cast<BaseActor*>(actor));
}

void Field::RemoveFromTeam(BaseActor* actor, int index) {
  ++_team_revision;
  // The list of the actor's team index holds it; should a team change have
  // moved an actor that kept its team type, another list does: no list may
  // keep a released actor.
  if (!EraseFirst(_team_actors[index], actor)) {
    for (auto& list : _team_actors) {
      if (EraseFirst(list, actor)) break;
    }
  }
  if (actor->id() == 0) return;
  // An id leaves a map only while it names this actor, so removing the older
  // of two actors with one id never hides the newer.
  for (auto& map : _team_actors_map) {
    auto it = map.find(actor->id());
    if (it != map.end() && it->second == actor) map.erase(it);
  }
}

void Field::RemoveActorNow(BaseActor* actor) {
  if (!IsOnField(actor)) return;
  actor->Despawn();
  EraseFirst(_actors, actor);
  if (SyncDebugger::IsEnabled() && actor->id() != 0) {
    SyncWriter& writer = SyncDebugger::GetWriter();
    writer.write(RecordFrame(), RecordMember(*actor), "remove", actor->id());
    writer.writeLine();
  }
  RemoveFromTeam(actor, TeamIndex(actor->team_type()));
  ++_actor_revision;
  if (_callback_remove_actor) _callback_remove_actor(actor);
  BaseActor::DestroyActor(actor);
}

void Field::changeActorTeamType(BaseActor* actor, int team_type) {
  if (actor != nullptr) _change_team_type_list.push_back({actor, team_type, actor->id()});
}

void Field::RemoveActorState(BaseActor* actor) {
  if (_callback_remove_actor) _callback_remove_actor(actor);
}

void Field::doStep(int simulated_frame) {
  _simulated_frame = simulated_frame;
  ProjectileManager::instance().doStep();
  AuraFieldManager::instance().doStep();
  StepActors();
  ApplyRemovals();
  ApplyTeamChanges();
  _nav_mesh_simulator->doStep();
  views().OnFieldStepped();
}

void Field::StepActors() {
  // By index, re-reading the count: actors spawned now step this frame.
  // The first line of an actor a few ahead is asked for, so that the call
  // through its class does not wait for it (a step asks for its other lines
  // itself).
  constexpr size_t kAhead = 2;
  for (size_t i = 0; i < _actors.size(); ++i) {
    if (i + kAhead < _actors.size()) __builtin_prefetch(_actors[i + kAhead]);
    _actors[i]->doStep();
  }
}

void Field::OnMatchFogUpdated() { views().OnMatchFogUpdated(); }

void Field::ApplyRemovals() {
  if (_removed_actor_list.empty()) return;
  // Removals queued by a removal are handled in the same pass.
  // An entry whose actor was released and handed out again as another actor
  // (a death that spawns) no longer names it, and is skipped.
  for (size_t i = 0; i < _removed_actor_list.size(); ++i) {
    const QueuedRemoval entry = _removed_actor_list[i];
    if (StillNames(entry.actor, entry.actor_id)) RemoveActorNow(entry.actor);
  }
  _removed_actor_list.clear();
}

void Field::ApplyTeamChanges() {
  if (_change_team_type_list.empty()) return;
  for (size_t i = 0; i < _change_team_type_list.size(); ++i) ApplyTeamChange(_change_team_type_list[i]);
  _change_team_type_list.clear();
}

void Field::ApplyTeamChange(const ChangeTeamType& change) {
  BaseActor* actor = change.actor;
  // An actor removed earlier in the frame is released: it must not come back,
  // nor may its pooled object, handed out again as another actor, change team.
  if (!StillNames(actor, change.actor_id)) return;
  const int source = TeamIndex(actor->team_type());
  const int target = TeamIndex(change.team_type);
  if (target == source) {
    engine::LogWarning("ChangeTeamType : source_team_type[{0}] == target_team_type[{1}]", change.team_type,
                       change.team_type);
    return;
  }
  const int id = actor->id();
  ++_team_revision;
  EraseFirst(_team_actors[source], actor);
  if (id != 0) {
    auto& source_map = _team_actors_map[source];
    auto it = source_map.find(id);
    if (it != source_map.end() && it->second == actor) {
      source_map.erase(it);
    } else {
      engine::LogWarning("ChangeTeamType : can't find actor id[{0}]", id);
    }
  }
  if (!Contains(_team_actors[target], actor)) _team_actors[target].push_back(actor);
  if (id != 0) {
    auto& target_map = _team_actors_map[target];
    if (target_map.find(id) != target_map.end()) {
      engine::LogWarning("ChangeTeamType : already added actor id[{0}]", id);
    } else {
      target_map.emplace(id, actor);
    }
  }
  actor->changeTeamType(change.team_type);
  if (SyncDebugger::IsEnabled() && id != 0) {
    SyncWriter& writer = SyncDebugger::GetWriter();
    writer.write(RecordFrame(), RecordMember(*actor), change.team_type);
    writer.writeLine();
  }
}

TeamGrid::Candidates Field::TeamCandidates(int team_index, RVO::Vector2 center, IntFloat radius) const {
  const std::array<const ActorList*, 3> lists{&_team_actors[0], &_team_actors[1], &_team_actors[2]};
  return _team_grid.Find(lists, _team_revision, team_index, center, radius);
}

TeamGrid::Area Field::TeamArea(int team_index, RVO::Vector2 center, IntFloat radius) const {
  const std::array<const ActorList*, 3> lists{&_team_actors[0], &_team_actors[1], &_team_actors[2]};
  return _team_grid.FindArea(lists, _team_revision, team_index, center, radius);
}

BaseActor* Field::FindActor(int team_type, int id) const {
  const auto& map = _team_actors_map[TeamIndex(team_type)];
  auto it = map.find(id);
  return it != map.end() ? it->second : nullptr;
}

BaseActor* Field::FindActor_ActorID(int team_type, int ref_id) const {
  for (BaseActor* actor : GetActorList(team_type)) {
    if (actor->ref_id() == ref_id) return actor;
  }
  return nullptr;
}

std::optional<std::vector<Camp*>> Field::GetCampList(int team_type) const {
  if (TeamIndex(team_type) == 2) return std::nullopt;
  std::vector<Camp*> camps;
  for (BaseActor* actor : GetActorList(team_type)) {
    if (auto* camp = dynamic_cast<Camp*>(actor)) camps.push_back(camp);
  }
  return camps;
}

std::optional<std::vector<Mine*>> Field::GetMineList(int team_type) const {
  if (TeamIndex(team_type) == 2) return std::nullopt;
  std::vector<Mine*> mines;
  for (BaseActor* actor : GetActorList(team_type)) {
    if (auto* mine = dynamic_cast<Mine*>(actor)) mines.push_back(mine);
  }
  return mines;
}

int Field::GetActorCountByRefID(int team_type, int ref_id) const {
  const ActorList& list = GetActorList(team_type);
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [ref_id](const BaseActor* a) { return a->ref_id() == ref_id; }));
}
