#pragma once
// The graphs' card choice, weighing the cards' strength.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_UnlockUnit_ForLogic : public AITactic {
 public:
};
