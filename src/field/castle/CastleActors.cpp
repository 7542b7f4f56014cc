/*
 * Runs actors outside a match by answering their ActorContext calls from storage kept here. Spawn
 * builds a card, has CreateActor make the actor with this object as its context, then places it on
 * the castle's mesh and lists it in _actors; RemoveNow takes it out again. Clones and commands are
 * recycled through free lists, while a card is built anew for each spawn. A Scope swaps the
 * process-wide clock and grid values in and out around such work.
 */
#include "field/castle/CastleActors.h"

#include <algorithm>
#include <limits>
#include <new>

#include "actors/BaseActor.h"
#include "actors/Command.h"
#include "actors/templates/ActorData.h"
#include "actors/units/Character.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "field/castle/CastleNavigation.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchCard.h"
#include "refdata/actors/RefActor.h"

// A castle actor's card, made in the castle's own storage (a card's usual
// storage is shared with the cards of matches).
struct CastleActors::CardStorage {
  // Raw aligned bytes let the card be built in place, so it lives exactly as long as this object.
  alignas(MatchCard) unsigned char bytes[sizeof(MatchCard)];
  MatchCard* card = nullptr;
  const BaseActor* actor = nullptr;

  // Placement new allocates nothing, which is why the destructor calls ~MatchCard by hand instead
  // of using delete.
  CardStorage(int32_t ref_id, int32_t level) { card = ::new (bytes) MatchCard(nullptr, -1, ref_id, level); }
  ~CardStorage() { card->~MatchCard(); }
  // card points into this object's own bytes, so a copy would point at the wrong storage.
  CardStorage(const CardStorage&) = delete;
  CardStorage& operator=(const CardStorage&) = delete;
};

// The initializer list saves all seven values before the body overwrites any. Nested scopes must
// end in reverse order, as block scoping ensures, or an inner value would be put back last.
CastleActors::Scope::Scope(const CastleActors& actors, int frame)
    : _frame(FrameTime::frame),
      _interval(FrameTime::interval),
      _interval_ifloat(FrameTime::interval_ifloat),
      _grid_size(BaseActor::_grid_size),
      _axis_aspect(Pathfind::NavMesh2D_Agent::_axis_aspect),
      _rvo_max_radius(Pathfind::NavMesh2D_Agent::_rvo_max_radius),
      _mirror(Pathfind::NavMesh2D_Agent::_mirror) {
  const RVO::Vector2 cell = actors._navigation.grid_size();
  FrameTime::frame = frame;
  FrameTime::interval = 0.1f;
  FrameTime::interval_ifloat = IntFloat(0.1f);
  // A zero side would mean a division by zero or an empty cell, so the earlier geometry then stays
  // in force. A cell of 30 by 20 gives an aspect of 1.5 and a radius bound of 300.
  if (cell.x != IntFloat::zero && cell.y != IntFloat::zero) {
    BaseActor::_grid_size = cell;
    Pathfind::NavMesh2D_Agent::_axis_aspect = cell.x / cell.y;
    Pathfind::NavMesh2D_Agent::_rvo_max_radius = cell.x * IntFloat(10);
  }
  Pathfind::NavMesh2D_Agent::_mirror = false;
}

CastleActors::Scope::~Scope() {
  FrameTime::frame = _frame;
  FrameTime::interval = _interval;
  FrameTime::interval_ifloat = _interval_ifloat;
  BaseActor::_grid_size = _grid_size;
  Pathfind::NavMesh2D_Agent::_axis_aspect = _axis_aspect;
  Pathfind::NavMesh2D_Agent::_rvo_max_radius = _rvo_max_radius;
  Pathfind::NavMesh2D_Agent::_mirror = _mirror;
}

CastleActors::CastleActors(CastleNavigation& navigation, uint32_t seed) : _navigation(navigation), _random(seed) {}

// The clones are scene objects under the castle and go with it; an actor
// keeps no command of the castle's pool and no place in its crowd past this.
CastleActors::~CastleActors() {
  // This runs before the members are destroyed, so the command pool still exists. The navigation
  // is held by reference and must outlive this object.
  for (BaseActor* actor : _actors) {
    actor->CancelCommand();
    actor->Despawn();
  }
}

Character* CastleActors::Spawn(ActorData* source, const RefActor& row, int level, RVO::Vector2 pos, int id,
                               engine::Transform* parent) {
  if (source == nullptr || !_navigation.prepared()) return nullptr;
  // The card must exist before CreateActor, which takes its pointer. Each storage is its own heap
  // object, so the card's address holds while _cards grows.
  _cards.push_back(std::make_unique<CardStorage>(row.id, level));
  CardStorage& storage = *_cards.back();
  BaseActor* actor = BaseActor::CreateActor(source, storage.card, parent, 0, id, this);
  if (actor == nullptr) {
    // No actor is tied to this card yet, so DropCard could not find it; it is taken off the end by
    // hand.
    _cards.pop_back();
    return nullptr;
  }
  // DropCard finds the card by this pointer, so it is set before the path below that destroys the
  // actor.
  storage.actor = actor;
  auto* character = dynamic_cast<Character*>(actor);
  if (character == nullptr) {
    engine::LogWarning("castle: actor {0} is no character", row.id);
    BaseActor::DestroyActor(actor);
    return nullptr;
  }
  actor->Spawn(&_navigation.simulator().nav_mesh(), pos, IntVector2(0, 0));
  // Listed only once it stands on the mesh; until then FindActor and Contains do not report it.
  _actors.push_back(actor);
  return character;
}

bool CastleActors::Contains(const BaseActor* actor) const {
  return std::find(_actors.begin(), _actors.end(), actor) != _actors.end();
}

void CastleActors::RemoveNow(BaseActor* actor) {
  auto it = std::find(_actors.begin(), _actors.end(), actor);
  if (it == _actors.end()) return;
  // Off the list first, so FindActor and a repeated RemoveNow no longer find the actor while it is
  // torn down.
  _actors.erase(it);
  actor->Despawn();
  BaseActor::DestroyActor(actor);
}

void CastleActors::Clear() {
  while (!_actors.empty()) RemoveNow(_actors.back());
}

void CastleActors::StepActors() {
  for (size_t i = 0; i < _actors.size(); ++i) _actors[i]->doStep();
  // Removal waits for the loop above to end, since RemoveNow erases from _actors and would shift
  // those still to step. The index also copes with _leaving growing meanwhile.
  for (size_t i = 0; i < _leaving.size(); ++i) RemoveNow(_leaving[i]);
  _leaving.clear();
}

void CastleActors::StepNavigation() {
  if (_navigation.prepared()) _navigation.simulator().doStep();
}

CastleActors::Pool& CastleActors::PoolOf(const ActorData& source) {
  // Pools are matched by the template's address, not its content. The returned reference holds
  // only until another template adds a pool, which may move the vector.
  for (Pool& pool : _pools) {
    if (pool.source == &source) return pool;
  }
  _pools.push_back({&source, {}});
  return _pools.back();
}

ActorData* CastleActors::MakeClone(ActorData& source, engine::Transform* parent) {
  Pool& pool = PoolOf(source);
  ActorData* clone = nullptr;
  // The clone freed last is reused first, and reuse leaves _clone_count as it is.
  if (!pool.free.empty()) {
    clone = pool.free.back();
    pool.free.pop_back();
    clone->transform().SetParent(parent, false);
    // Woken again as a pooled clone is: its components start over.
    GameObjectCache::Init(clone->transform());
  } else {
    engine::GameObject* object = engine::GameObject::Instantiate(*source.gameObject());
    object->transform().SetParent(parent, false);
    object->SetActive(true);
    clone = object->GetComponent<ActorData>();
    // A template without ActorData gives no usable clone; the copy is destroyed before it is
    // counted.
    if (clone == nullptr) {
      engine::GameObject::Destroy(object);
      return nullptr;
    }
    ++_clone_count;
  }
  // ReleaseClone needs this entry to return the clone to the pool of its own template.
  _clone_sources.emplace_back(clone, &source);
  return clone;
}

void CastleActors::ReleaseClone(BaseActor& actor) {
  DropCard(&actor);
  ActorData* clone = actor.gameObject()->GetComponent<ActorData>();
  auto it = std::find_if(_clone_sources.begin(), _clone_sources.end(),
                         [clone](const auto& entry) { return entry.first == clone; });
  actor.gameObject()->SetActive(false);
  // A clone with no recorded template has no pool to go back to, so its object is destroyed.
  if (it == _clone_sources.end()) {
    engine::GameObject::Destroy(actor.gameObject());
    return;
  }
  PoolOf(*it->second).free.push_back(clone);
  _clone_sources.erase(it);
}

void CastleActors::DropCard(const BaseActor* actor) {
  auto it = std::find_if(_cards.begin(), _cards.end(), [actor](const auto& c) { return c->actor == actor; });
  if (it != _cards.end()) _cards.erase(it);
}

Command* CastleActors::CreateCommand(Const::CommandType type, int param) {
  // The pool grows by one only when no command is free. _commands owns them all and does not
  // shrink, so pointers handed out stay valid until this object goes.
  if (_free_commands.empty()) {
    _commands.push_back(std::make_unique<Command>());
    _free_commands.push_back(_commands.back().get());
  }
  Command* command = _free_commands.back();
  _free_commands.pop_back();
  *command = Command(type, param);
  return command;
}

void CastleActors::ReleaseCommand(Command* command) {
  if (command == nullptr) return;
  // Cleared at once, so an idle command keeps no pointer to an actor that may be destroyed.
  command->target_actor = nullptr;
  command->name.clear();
  // Release a command once per use: the list is not checked for duplicates, and a second push
  // would hand one command to two callers.
  _free_commands.push_back(command);
}

int32_t CastleActors::ActorSeed(int id) {
  (void)id;
  // The id plays no part: the seed depends on the castle's stream and how many draws came before.
  return _random.Range(0, std::numeric_limits<int32_t>::max());
}

float CastleActors::PresentationRange(float min, float max) { return _random.Range(min, max); }

BaseActor* CastleActors::FindActor(int team_type, int id) {
  for (BaseActor* actor : _actors) {
    if (actor->team_type() == team_type && actor->id() == id) return actor;
  }
  return nullptr;
}

void CastleActors::RemoveActor(BaseActor* actor) {
  // With a handler set, nothing is queued here. Otherwise the actor waits in _leaving once,
  // however often it asks, so that an actor leaving during its own step is not destroyed under it.
  if (on_leave) {
    on_leave(actor);
  } else if (std::find(_leaving.begin(), _leaving.end(), actor) == _leaving.end()) {
    _leaving.push_back(actor);
  }
}
