#pragma once
// The graphs' mine building: a mine, or a camp first.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_BuildMine_ForLogic : public AITactic {
 public:
};
