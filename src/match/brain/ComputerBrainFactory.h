#pragma once
// How the match makes its computer players without knowing them: the AI
// layer implements this and installs it (InstallAIBrains, ai/brain/), and
// the programs and test fixtures that start matches call that install
// before their first match. Without one a match with a computer member is
// refused at its start, with the cause logged.

#include <cstdint>

class MatchBrain;
struct MatchStartMember;

class ComputerBrainFactory {
 public:
  virtual ~ComputerBrainFactory() = default;

  // The brain of a computer member (client 0), from its pool: reset for its
  // team and set up as the member, with the member's bot, difficulty and
  // configuration.
  virtual MatchBrain* CreateBot(const MatchStartMember& member) const = 0;
  // The tutorial's scripted opponent, from its pool and not yet reset.
  virtual MatchBrain* PopTutorialOpponent() const = 0;
  // A computer member of a team match, set up as CreateBot does, playing
  // the team member's rules; none when the factory makes no such members.
  virtual MatchBrain* CreateTeamBot(const MatchStartMember& member) const {
    (void)member;
    return nullptr;
  }

  // Null until one is installed. The factory stays the caller's and must
  // outlive every match it serves; none uninstalls.
  static const ComputerBrainFactory* installed();
  static void Install(const ComputerBrainFactory* factory);
  // The installed factory for a computer member's set-up; null, the start's
  // refusal logged, when there is none.
  static const ComputerBrainFactory* ForMember(int32_t member_id);
};
