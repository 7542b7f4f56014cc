#pragma once
// What the player data asks of the progression services, answered from the
// skin and research rows and the player's own records: the icon of the
// skin equipped on a hero, and the research value rate; the quest events go
// to the quest queue. The login steps of managers not built yet do nothing.

#include "userdata/PlayerProgression.h"

class ClientProgression : public PlayerProgression {
 public:
  // The quest-reward research.
  static constexpr int32_t kResearchQuestReward = 7;

  // Into the quest queue.
  void AddQuestEvent(int32_t type, int32_t parameter) override;
  void AddTutorialQuestEvent(const RefQuest& quest) override;

  std::optional<std::string> CurrentSkinIcon(int32_t actor_ref_id) const override;
  // 1 plus the value of the research's current level (its level row by
  // id and level), 1 while it is unresearched or the row is missing. The
  // level a penalty would apply is the progression managers' to tell: the
  // current level stands for it until they exist.
  float ResearchValueRate(int32_t research_id) const override;
};
