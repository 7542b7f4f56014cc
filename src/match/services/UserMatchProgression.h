#pragma once
// The match's reports to the progression managers: after a match the
// card-pack buffs and the claimable milestones are rebuilt; a replay's
// start counts as a replay watched for quests and the player-icon and
// story missions and lets the daily replay quest show its banner; the
// match's quest events go into the quest queue.

#include <functional>

#include "match/services/MatchProgression.h"

class UserMatchProgression : public MatchProgression {
 public:
  static void Install();

  // Into the quest queue (made on first use).
  void PerformQuest_AddEvent(const PerformQuestEvent& e) override;
  void RefreshBuff_CardPack() override;
  void InitCanGetReactivationMilestone() override;
  void OnReplayStart() override;

  // The daily replay quest's completion banner, filled by the client.
  static inline std::function<void()> replay_banner;
};
