#pragma once
// Casts an attack spell where the most enemy units stand.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_UseSpell : public AITactic {
 public:
};
