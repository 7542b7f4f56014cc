#pragma once
// A new tactic of one kind, for a graph that wants a kind whose shared
// instance is already waiting in the brain.

#include <memory>

#include "ai/brain/MatchBrain_AI.h"

class AITactic;

std::unique_ptr<AITactic> MakeAITactic(MatchBrain_AI::AITacticType type);
