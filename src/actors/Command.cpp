/*
 * Recycles commands through a shared pool: Create overwrites every field a previous use left, so
 * Release clears just the target actor and name.
 */
#include "actors/Command.h"

#include "actors/BaseActor.h"
#include "foundation/pools/ObjectFactory.h"

void Command::SetTargetActor(BaseActor* actor) {
  target_actor = actor;
  target_type = Const::TargetType_Actor;
  // A snapshot: it does not follow the actor later, and a null actor leaves the earlier position
  // in place.
  if (actor != nullptr) target_position = actor->Position();
}

Command* Command::Create(Const::CommandType type, int param) {
  Command* c = ObjectFactory::GetCache<Command>()->Pop();
  *c = Command(type, param);
  return c;
}

Command* Command::Create(Const::CommandType type, int param, std::string name, bool need_target) {
  Command* c = ObjectFactory::GetCache<Command>()->Pop();
  *c = Command(type, param, std::move(name), need_target);
  return c;
}

void Command::Release(Command* command) {
  if (command == nullptr) return;
  command->target_actor = nullptr;
  command->name.clear();
  ObjectFactory::GetCache<Command>()->Push(command);
}
