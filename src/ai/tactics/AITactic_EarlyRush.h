#pragma once
// An early attack that a graph asks for.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_EarlyRush : public AITactic {
 public:
};
