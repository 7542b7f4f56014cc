#pragma once
// Where an actor lives when it is not on a match's battlefield: the lobby
// castle. An actor made with a context takes its clone, its commands, its
// random seeds and its presentation draws from the context, and asks the
// context (not the battlefield) to find other actors and to let it leave.
// So nothing an actor in a context does touches the pools, the sources or
// the battlefield that a match's actors use. Actors of a match have none.

#include <cstdint>

#include "refdata/constants/ConstCodes.h"

class ActorData;
class BaseActor;
class Command;

namespace engine {
class Transform;
}

class ActorContext {
 public:
  virtual ~ActorContext() = default;

  // A clone of `source` under `parent`, active, from the context's own pool.
  virtual ActorData* MakeClone(ActorData& source, engine::Transform* parent) = 0;
  // The actor's clone goes back to the context's pool.
  virtual void ReleaseClone(BaseActor& actor) = 0;

  // Commands from the context's own pool.
  virtual Command* CreateCommand(Const::CommandType type, int param) = 0;
  virtual void ReleaseCommand(Command* command) = 0;

  // The seed of an actor's own stream.
  virtual int32_t ActorSeed(int id) = 0;
  // A draw for presentation only (sound pauses): uniform in [min, max).
  virtual float PresentationRange(float min, float max) = 0;

  // The actor of that team and id among the context's, or null.
  virtual BaseActor* FindActor(int team_type, int id) = 0;
  // The actor leaves (after the context's current step).
  virtual void RemoveActor(BaseActor* actor) = 0;
};
