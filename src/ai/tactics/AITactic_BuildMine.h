#pragma once
// Builds mines on free mine positions, as the build order's mine steps say.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"
#include "foundation/IntVector2.h"

class AITactic_BuildMine : public AITactic {
 public:
  // A free mine position was found by the last analysis.
  virtual bool has_valid_mine_position() const { return _has_valid_mine_position; }
  // The mine position needs a camp of the computer near it first.
  virtual bool need_camp() const { return _need_camp; }
  IntVector2 target_mine_position() const { return _target_mine_position; }

 protected:
  bool _has_valid_mine_position = false;
  bool _need_camp = false;
  IntVector2 _target_mine_position;
};
