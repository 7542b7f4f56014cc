#pragma once
// Adds a card to a free deck slot, as the build order's unlock steps say.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_UnlockUnit : public AITactic {
 public:
};
