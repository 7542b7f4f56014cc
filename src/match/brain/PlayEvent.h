#pragma once
// One input of a member: a deploy, an upgrade, a hero skill, an emoticon, a
// card placed into a slot, a surrender. Inputs never change the simulation
// directly; each becomes an event that every client applies in the same
// frame. The event record and its wire form live with the match-server
// records.

#include <cstdint>
#include <initializer_list>
#include <variant>

#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntVector2.h"
#include "net/wire/PlayEvent.h"

// A value an input operation passes to `MatchBrain::Add_PlayEvent`, taken
// by its kind: an int, a float, a float vector (truncated to a cell) or a
// cell.
using PlayEventValue = std::variant<int32_t, float, Vector2f, IntVector2>;

// Builds an event of `type` from the values in order: a later int replaces
// an earlier one, and of the positions the first goes to `param_v`, every
// later one to `param_v2`.
PlayEvent MakePlayEvent(int32_t type, std::initializer_list<PlayEventValue> values);
