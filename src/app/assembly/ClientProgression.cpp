/*
 * Answers the player data's progression questions from the current records at each call, keeping
 * no state of its own, and passes quest events on to PerformQuest, dropping them while no queue
 * exists.
 */
#include "app/assembly/ClientProgression.h"

#include "match/progress/PerformQuest.h"
#include "refdata/RefRows.h"
#include "refdata/research/RefSkillLevel.h"
#include "ui/framework/preview/HeroSkinLooks.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/UserDataManager.h"

void ClientProgression::AddQuestEvent(int32_t type, int32_t parameter) {
  if (PerformQuest* queue = PerformQuest::instance()) queue->AddEvent(type, parameter);
}

void ClientProgression::AddTutorialQuestEvent(const RefQuest& quest) {
  if (PerformQuest* queue = PerformQuest::instance()) queue->AddEvent(quest);
}

std::optional<std::string> ClientProgression::CurrentSkinIcon(int32_t actor_ref_id) const {
  std::optional<HeroSkinLook> skin = HeroSkinLooks::GetCurrentSkinInfo(actor_ref_id);
  if (!skin || skin->icon.empty()) return std::nullopt;
  return skin->icon;
}

float ClientProgression::ResearchValueRate(int32_t research_id) const {
  if (!UserDataManager::is_instance_created()) return 1.0f;
  for (const auto& [slot, skill] : UserDataManager::instance().skill_manager().dic_skill()) {
    if (skill == nullptr || skill->ref_id != research_id || skill->level <= 0) continue;
    // The first slot with this id and a level above 0 settles the answer; later slots are not
    // looked at. A level row with value 0.25 gives 1.25, and a missing row gives 1.
    const RefSkillLevel* row = RefRows::Probe<RefSkillLevel>(RefSkillLevel::makeKey(research_id, skill->level));
    return row != nullptr ? 1.0f + row->value : 1.0f;
  }
  return 1.0f;
}
