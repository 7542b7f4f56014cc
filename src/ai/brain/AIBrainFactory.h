#pragma once
// The computer players the match makes through its ComputerBrainFactory:
// the bot (MatchBrain_AI) and the tutorial's scripted opponent
// (MatchBrain_Tutorial_AI), and a team match's computer members
// (MatchBrain_AI_Team3v3). The programs and the test fixtures that start
// matches call InstallAIBrains before their first; a second call changes
// nothing.

void InstallAIBrains();
