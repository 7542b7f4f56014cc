#pragma once
// Sends units against enemies near the computer's buildings.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_Defense : public AITactic {
 public:
};
