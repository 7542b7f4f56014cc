#pragma once
// How the computer opponent values a card: pick weights per tier and how
// well the card answers ground or air threats of the weenie kind or not.
// Scores are single precision, evaluated left to right, and each one writes
// a trace line of its inputs for tuning the opponent.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefAiCardPick : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t ai_unlock_card = 0;
  float tier1_weight = 0.0f;
  float tier2_weight = 0.0f;
  float tier3_weight = 0.0f;
  float pick_rate = 0.0f;
  float hp_grade = 0.0f;
  float card_dps = 0.0f;
  float anti_weenie = 0.0f;
  float anti_non_weenie = 0.0f;
  float anti_ground = 0.0f;
  float anti_air = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // 0 for a tier other than 1, 2 or 3.
  float GetTierWeight(int32_t tier) const;
  float GetRelativeWeight(int32_t tier, float sum_weight) const;

  float GetGroundWeenieAttackScore(int32_t tier, float sum_weight) const;
  float GetGroundNotWeenieAttackScore(int32_t tier, float sum_weight) const;
  float GetAirWeenieAttackScore(int32_t tier, float sum_weight) const;
  float GetAirNotWeenieAttackScore(int32_t tier, float sum_weight) const;

  // 100 when the opponent fields none of the class (its sum is 0).
  float GetGroundWeenieActionScore(int32_t tier, float sum_weight, float p_ground_weight_sum) const;
  float GetGroundNotWeenieActionScore(int32_t tier, float sum_weight, float p_groune_not_weight_sum) const;
  float GetAirWeenieActionScore(int32_t tier, float sum_weight, float p_air_weight_sum) const;
  float GetAirNotWeenieActionScore(int32_t tier, float sum_weight, float p_air_not_weight_sum) const;
};
