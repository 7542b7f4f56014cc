#pragma once
// Builds a camp, on the build order's camp steps or where the mine tactic asks.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"
#include "foundation/IntVector2.h"

class AITactic_BuildCamp : public AITactic {
 public:
  // The cell the next camp is to stand at (a mine position's, when the mine
  // tactic asks for the camp).
  IntVector2 target_position() const { return _target_position; }
  void set_target_position(IntVector2 v) { _target_position = v; }

 protected:
  IntVector2 _target_position;
};
