/*
 * Turns happenings in the match into quest events and hands them to the current match manager.
 * Each entry point first filters by whose brain it is, then asks QuestSession for a match that
 * allows quests, and drops the event if either test fails.
 */
#include "match/services/MatchQuestEvents.h"

#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "match/services/MatchProgression.h"
#include "refdata/constants/ConstCodes.h"

namespace MatchQuestEvents {

namespace {

// Gives null both without a match and when the match allows no quests, so callers need a single
// test.
MatchManager* QuestSession() {
  MatchManager* m = MatchManager::instance();
  return m != nullptr && m->can_perform_quest() ? m : nullptr;
}

void Send(MatchManager& m, int32_t kind, int32_t value, IntVector2 cell, const BaseActor* actor) {
  PerformQuestEvent e;
  e.type = kind;
  e.value = value;
  e.cell = cell;
  e.actor = actor;
  m.PerformQuest_AddEvent(e);
}

}  // namespace

bool CanPerformQuest(int32_t match_type) {
  return match_type == Const::MatchType_Normal || match_type == Const::MatchType_Casual ||
         match_type == Const::MatchType_Tutorial || match_type == Const::MatchType_TeamMatch3v3;
}

void OfPlayer(const MatchBrain& brain, int32_t kind, int32_t value, IntVector2 cell, const BaseActor* actor) {
  if (!brain.isPlayerBrain()) return;
  if (MatchManager* m = QuestSession()) Send(*m, kind, value, cell, actor);
}

void OfPlayerInput(const MatchBrain& brain, int32_t input_type, int32_t input_param_i, IntVector2 cell) {
  if (!brain.isPlayerBrain()) return;
  MatchManager* m = QuestSession();
  if (m == nullptr) return;
  // Built here because Send has no argument for play_param_i.
  PerformQuestEvent e;
  e.type = PerformQuestEvent::PlayEvent;
  e.value = input_type;
  e.play_param_i = input_param_i;
  e.cell = cell;
  m->PerformQuest_AddEvent(e);
}

void OfOpponentBuildingDestroyed(const MatchBrain& brain, int32_t ref_id) {
  // Tests the team, not the player: a teammate's destroyed building is left out as well.
  if (brain.isMyTeam()) return;
  if (MatchManager* m = QuestSession()) Send(*m, PerformQuestEvent::DestroyBuilding, ref_id, {}, nullptr);
}

}  // namespace MatchQuestEvents
