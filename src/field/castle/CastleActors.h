#pragma once
// The battle's actors in the lobby castle, in a world of their own: each is
// made through `BaseActor::CreateActor` with this as its context, so its
// clone comes from the castle's pool (never the pool a match's actors come
// from), its commands from the castle's command pool, its seed and its sound
// pauses from the castle's stream, and its card lives in the castle's own
// storage. An actor that leaves, or asks for another, asks the castle, never
// the battlefield. The actors walk on the castle's mesh and crowd
// (CastleNavigation).
//
// The clock and the field geometry the actors read (`FrameTime`, the cell
// size, the cell aspect, the crowd radius bound, the mirror flag) are
// process-wide values a match reads too; the castle sets its own only for
// the length of a `Scope` and puts back what was there, so a match never
// finds the castle's values.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "actors/ActorContext.h"
#include "field/castle/CastleRandom.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class CastleNavigation;
class Character;
class MatchCard;
class RefActor;

class CastleActors : public ActorContext {
 public:
  // The castle's values for as long as it lives; the earlier ones after.
  class Scope {
   public:
    Scope(const CastleActors& actors, int frame);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    int32_t _frame;
    float _interval;
    IntFloat _interval_ifloat;
    RVO::Vector2 _grid_size;
    IntFloat _axis_aspect;
    IntFloat _rvo_max_radius;
    bool _mirror;
  };

  explicit CastleActors(CastleNavigation& navigation, uint32_t seed = std::random_device{}());
  ~CastleActors() override;
  CastleActors(const CastleActors&) = delete;
  CastleActors& operator=(const CastleActors&) = delete;

  // Makes a castle actor of `source` for `row` at `level`, standing at `pos`
  // on the castle's mesh, under `parent`; null when it cannot be made or is
  // no `Character` (nothing is kept then). Call inside a Scope.
  Character* Spawn(ActorData* source, const RefActor& row, int level, RVO::Vector2 pos, int id,
                   engine::Transform* parent);
  // Out of the crowd and back to the castle's pool; nothing for an actor
  // that is not the castle's (a second removal does nothing).
  void RemoveNow(BaseActor* actor);
  void Clear();

  // One castle tick: every actor's step (by index, the count read again),
  // then the navigation world. Call inside a Scope.
  void StepActors();
  void StepNavigation();

  // An actor asked to leave (its disappearance): the castle removes it;
  // without a handler it leaves after the actors' step.
  std::function<void(BaseActor* actor)> on_leave;

  const std::vector<BaseActor*>& actors() const { return _actors; }
  bool Contains(const BaseActor* actor) const;
  // Clones made so far (in use or free in the castle's pool).
  size_t clone_count() const { return _clone_count; }
  size_t free_commands() const { return _free_commands.size(); }

  // ActorContext
  ActorData* MakeClone(ActorData& source, engine::Transform* parent) override;
  void ReleaseClone(BaseActor& actor) override;
  Command* CreateCommand(Const::CommandType type, int param) override;
  void ReleaseCommand(Command* command) override;
  int32_t ActorSeed(int id) override;
  float PresentationRange(float min, float max) override;
  BaseActor* FindActor(int team_type, int id) override;
  void RemoveActor(BaseActor* actor) override;

 private:
  struct CardStorage;
  struct Pool {
    const ActorData* source = nullptr;
    std::vector<ActorData*> free;
  };
  Pool& PoolOf(const ActorData& source);
  void DropCard(const BaseActor* actor);

  CastleNavigation& _navigation;
  CastleRandom _random;
  std::vector<BaseActor*> _actors;
  std::vector<BaseActor*> _leaving;
  std::vector<Pool> _pools;
  // Which template each clone in use came from.
  std::vector<std::pair<const ActorData*, const ActorData*>> _clone_sources;
  std::vector<std::unique_ptr<CardStorage>> _cards;
  std::vector<std::unique_ptr<Command>> _commands;
  std::vector<Command*> _free_commands;
  size_t _clone_count = 0;
};
