#pragma once
// Calls the army back to the town hall, as the build order's return steps say.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_Return : public AITactic {
 public:
};
