#pragma once
// The free parameters of an actor's base-power row, read by the unit types
// that give param1 ... param5 their own meaning.

#include "actors/BaseActor.h"
#include "foundation/maths/IntFloat.h"
#include "refdata/actors/RefActorBasePower.h"

namespace unit_params {

// The parameter of the actor's current base-power row; 0 without a row.
inline IntFloat Power(const BaseActor& actor, IntFloat RefActorBasePowerColumns::*field) {
  const RefActorBasePower* row = actor.ref_base_power();
  return row != nullptr ? row->*field : IntFloat::zero;
}

}  // namespace unit_params
