#pragma once
// Casts the scan spell to see the enemy's side.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_Scout : public AITactic {
 public:
  bool can_scout() const { return _can_scout; }

 protected:
  bool _can_scout = true;
};
