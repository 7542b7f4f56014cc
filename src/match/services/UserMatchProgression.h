#pragma once
// The match's reports to the progression managers: after a match the
// card-pack buffs and the claimable milestones are rebuilt; a replay's
// start counts as a replay watched for the player-icon and story missions.

#include "match/services/MatchProgression.h"

class UserMatchProgression : public MatchProgression {
 public:
  static void Install();

  void RefreshBuff_CardPack() override;
  void InitCanGetReactivationMilestone() override;
  void OnReplayStart() override;
};
