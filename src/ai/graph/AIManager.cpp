#include "ai/graph/AIManager.h"

#include "engine/Log.h"
#include "match/MatchBrain_AI.h"
#include "match/MatchCard.h"
#include "match/MatchCardDeck.h"
#include "match/MatchManager.h"
#include "refdata/RefActor.h"
#include "refdata/RefAiCardPick.h"

void AIManager::Reset() {
  _is_complete_data_load = false;
  ai_mana_capacity_ratio = 0.0f;
  mana_spend_for_attack_tier = {};
  mana_spend_for_attack_multiplier_tier = {};
  mana_spend_for_defence = 0.0f;
  mana_spend_for_defence_multiplier = 0.0f;
}

void AIManager::LoadAILogicData(MatchBrain_AI& brain) {
  if (!brain.battle_ai_config().has_value()) {
    _is_complete_data_load = true;
    return;
  }
  // The graphs and their files are not read yet: the member waits, as it
  // waits for files still downloading.
  engine::LogError("ai logic data can't be loaded : graphs are not supported");
}

float AIManager::WeightSum(bool air, bool weenie) const {
  MatchManager* m = MatchManager::instance();
  MatchBrain* player = m != nullptr ? m->player() : nullptr;
  MatchCardDeck* deck = player != nullptr ? player->card_deck() : nullptr;
  if (deck == nullptr) return 0.0f;
  float sum = 0.0f;
  const auto& cards = deck->cards();
  for (size_t slot = 0; slot < 6 && slot < cards.size(); ++slot) {
    const MatchCard* card = cards[slot].get();
    const RefActor* actor = card != nullptr ? card->ref_real_card() : nullptr;
    const RefAiCardPick* pick = actor != nullptr ? actor->ref_ai_card_pick() : nullptr;
    if (pick == nullptr || actor->is_air_unit != air) continue;
    float w = pick->GetTierWeight(player->tier());
    float g = pick->hp_grade;
    sum += (weenie ? 6.0f - g : g) / 5.0f * w;
  }
  return sum;
}

float AIManager::CalcPlayerGroundWeenieWeightSum() const { return WeightSum(false, true); }
float AIManager::CalcPlayerGroundNotWeenieWeightSum() const { return WeightSum(false, false); }
float AIManager::CalcPlayerAirWeenieWeightSum() const { return WeightSum(true, true); }
float AIManager::CalcPlayerAirNotWeenieWeightSum() const { return WeightSum(true, false); }
