#pragma once
// Deploys the hero, as the build order's hero steps say.
// Until its own rules are written it keeps the behaviour every tactic
// shares: it never wants to act and makes no command.

#include "ai/tactics/AITactic.h"

class AITactic_HeroSpawn : public AITactic {
 public:
};
