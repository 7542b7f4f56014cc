#pragma once
// Sends the army against the enemy, as the build order's spawn steps say.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_Offense : public AITactic {
 public:
};
