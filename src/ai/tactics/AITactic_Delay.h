#pragma once
// A pause of a graph's process: it ends the process once its frame has passed.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_Delay : public AITactic {
 public:
};
