#pragma once
// One input of a member: a deploy, an upgrade, a hero skill, an emoticon, a
// card placed into a slot, a surrender. Inputs never change the simulation
// directly; each becomes an event that every client applies in the same
// frame.

#include <cstdint>
#include <initializer_list>
#include <variant>

#include "foundation/FloatVector.h"
#include "foundation/IntVector2.h"

// Which parameters an event carries; only those travel, the others arrive
// as 0.
inline constexpr int32_t EventMask_IntParam = 1;
inline constexpr int32_t EventMask_FloatParam = 2;
inline constexpr int32_t EventMask_PositionParam = 4;
inline constexpr int32_t EventMask_Position2Param = 8;

struct PlayEvent {
  int32_t type = 0;
  int32_t data_mask = 0;
  int32_t param_i = 0;
  float param_f = 0.0f;
  IntVector2 param_v;
  IntVector2 param_v2;
  int32_t frame = 0;

  friend bool operator==(const PlayEvent&, const PlayEvent&) = default;
};

// A value an input operation passes to `MatchBrain::Add_PlayEvent`, taken
// by its kind: an int, a float, a float vector (truncated to a cell) or a
// cell.
using PlayEventValue = std::variant<int32_t, float, Vector2f, IntVector2>;

// Builds an event of `type` from the values in order: a later int replaces
// an earlier one, and of the positions the first goes to `param_v`, every
// later one to `param_v2`.
PlayEvent MakePlayEvent(int32_t type, std::initializer_list<PlayEventValue> values);
