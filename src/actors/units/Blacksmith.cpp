#include "actors/units/Blacksmith.h"

#include "engine/Transform.h"

// The figure appears at the entrance; its walk and hammering are the
// animator's. Nothing here reads or writes match state.
void Blacksmith::StartCommand_Build(Building* target, Vector3f from) {
  _build_target = target;
  transform().SetPosition(from);
}
