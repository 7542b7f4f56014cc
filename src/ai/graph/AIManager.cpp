#include "ai/graph/AIManager.h"

#include "engine/Log.h"
#include "match/MatchBrain_AI.h"

void AIManager::LoadAILogicData(MatchBrain_AI& brain) {
  if (!brain.battle_ai_config().has_value()) {
    _is_complete_data_load = true;
    return;
  }
  // The graphs and their files are not read yet: the member waits, as it
  // waits for files still downloading.
  engine::LogError("ai logic data can't be loaded : graphs are not supported");
}
