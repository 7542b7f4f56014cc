#pragma once
// Upgrades the town hall to the next tier.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_UpgradeTownHall : public AITactic {
 public:
};
