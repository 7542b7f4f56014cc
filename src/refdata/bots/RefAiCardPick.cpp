/*
 * Scores how well a card suits the computer opponent against four threat classes: ground or air,
 * each weenie or not. An attack score multiplies the card's share of the tier weights by two
 * matching anti factors and its card_dps. An action score divides that attack score by the
 * opponent's weight sum for the class. The public methods differ in the factors and labels they
 * pass to the two shared helpers, which also log each calculation. Apart from that logging, the
 * results depend on the row and the arguments alone.
 */
#include "refdata/bots/RefAiCardPick.h"

#include <string_view>

#include "engine/log/Log.h"

namespace {

// The trace texts name the threat class in the opponent designers' language.
constexpr std::string_view kGroundWeenie = "지상위니류";
constexpr std::string_view kGroundNotWeenie = "지상 비위니류";
constexpr std::string_view kAirWeenie = "공중위니류";
constexpr std::string_view kAirNotWeenie = "공중 비위니류";

// With tier weight 2 of a sum of 8, class factor 1.5, kind factor 2 and card_dps 100, the score is
// 0.25 * 1.5 * 2 * 100 = 75. As everything is multiplied, a single zero factor brings the whole
// score to 0. The names and label serve the trace and do not affect the result.
float AttackScore(const RefAiCardPick& row, int32_t tier, float sum_weight, std::string_view label,
                  std::string_view class_name, float class_factor, std::string_view kind_name,
                  float kind_factor) {
  float relative = row.GetRelativeWeight(tier, sum_weight);
  float score = relative * class_factor;
  score = score * kind_factor;
  score = score * row.card_dps;
  engine::LogWarning("^^^^^^ ActorID {0} {1} 공격능력 TierWeight({2}) * {3}({4}) * {5}({6}) * card_dps({7}) = {8}",
                     row.id, label, relative, class_name, class_factor, kind_name, kind_factor, row.card_dps,
                     score);
  return score;
}

float ActionScore(const RefAiCardPick& row, std::string_view label, float attack_score, float opponent_sum) {
  // A sum of exactly 0 means no weight to answer in this class, so the card gets a fixed 100 and
  // the division by zero is avoided.
  if (opponent_sum == 0.0f) {
    engine::LogWarning("**** ActorID {0} {1} 대처능력점수 : 100", row.id, label);
    return 100.0f;
  }
  // A smaller opponent sum raises the score: an attack score of 75 against 0.5 gives 150, so 100
  // is not an upper limit.
  float inverse = 1.0f / opponent_sum;
  float score = attack_score * inverse;
  engine::LogWarning("**** ActorID {0} {1} 대처능력점수# 공격능력 {2} * (1/{3}) = {4}", row.id, label, attack_score,
                     opponent_sum, score);
  return score;
}

}  // namespace

const RecordType& RefAiCardPick::Type() {
  using Self = RefAiCardPick;
  static const RecordType type = RecordType::Of<Self>("RefAiCardPick", {
      RECORD_FIELD(id), RECORD_FIELD(ai_unlock_card), RECORD_FIELD(tier1_weight),
      RECORD_FIELD(tier2_weight), RECORD_FIELD(tier3_weight), RECORD_FIELD(pick_rate),
      RECORD_FIELD(hp_grade), RECORD_FIELD(card_dps), RECORD_FIELD(anti_weenie),
      RECORD_FIELD(anti_non_weenie), RECORD_FIELD(anti_ground), RECORD_FIELD(anti_air),
  });
  return type;
}

float RefAiCardPick::GetTierWeight(int32_t tier) const {
  switch (tier) {
    case 1: return tier1_weight;
    case 2: return tier2_weight;
    case 3: return tier3_weight;
    // An unknown tier weighs 0, which makes the attack score 0 as well.
    default: return 0.0f;
  }
}

// No weight at all (an empty or all-zero tier) weighs nothing, rather than
// an infinity or a NaN in the computer's choices.
float RefAiCardPick::GetRelativeWeight(int32_t tier, float sum_weight) const {
  if (sum_weight == 0.0f) return 0.0f;
  return GetTierWeight(tier) / sum_weight;
}

// The class factor follows ground or air and the kind factor follows weenie or not; the three
// methods below pair them the same way. `sum_weight` must be the total for the same tier, or the
// relative weight is not a share.
float RefAiCardPick::GetGroundWeenieAttackScore(int32_t tier, float sum_weight) const {
  return AttackScore(*this, tier, sum_weight, kGroundWeenie, "anti_ground", anti_ground, "anti_weenie",
                     anti_weenie);
}

float RefAiCardPick::GetGroundNotWeenieAttackScore(int32_t tier, float sum_weight) const {
  return AttackScore(*this, tier, sum_weight, kGroundNotWeenie, "anti_ground", anti_ground, "anti_non_weenie",
                     anti_non_weenie);
}

float RefAiCardPick::GetAirWeenieAttackScore(int32_t tier, float sum_weight) const {
  return AttackScore(*this, tier, sum_weight, kAirWeenie, "anti_air", anti_air, "anti_weenie", anti_weenie);
}

float RefAiCardPick::GetAirNotWeenieAttackScore(int32_t tier, float sum_weight) const {
  return AttackScore(*this, tier, sum_weight, kAirNotWeenie, "anti_air", anti_air, "anti_non_weenie",
                     anti_non_weenie);
}

float RefAiCardPick::GetGroundWeenieActionScore(int32_t tier, float sum_weight, float p_ground_weight_sum) const {
  // Returns before the attack score is worked out, which also keeps its trace line out of the log.
  // The zeros passed on lead ActionScore to its fixed 100.
  if (p_ground_weight_sum == 0.0f) return ActionScore(*this, kGroundWeenie, 0.0f, 0.0f);
  return ActionScore(*this, kGroundWeenie, GetGroundWeenieAttackScore(tier, sum_weight), p_ground_weight_sum);
}

float RefAiCardPick::GetGroundNotWeenieActionScore(int32_t tier, float sum_weight,
                                                   float p_groune_not_weight_sum) const {
  if (p_groune_not_weight_sum == 0.0f) return ActionScore(*this, kGroundNotWeenie, 0.0f, 0.0f);
  // `sum_weight` scales this card's own tier weight, while the last argument is the opponent's sum
  // for this class; swapping the two floats would still compile.
  return ActionScore(*this, kGroundNotWeenie, GetGroundNotWeenieAttackScore(tier, sum_weight),
                     p_groune_not_weight_sum);
}

float RefAiCardPick::GetAirWeenieActionScore(int32_t tier, float sum_weight, float p_air_weight_sum) const {
  if (p_air_weight_sum == 0.0f) return ActionScore(*this, kAirWeenie, 0.0f, 0.0f);
  // A zero `sum_weight` with a nonzero opponent sum gives 0 here, not the fixed 100.
  return ActionScore(*this, kAirWeenie, GetAirWeenieAttackScore(tier, sum_weight), p_air_weight_sum);
}

float RefAiCardPick::GetAirNotWeenieActionScore(int32_t tier, float sum_weight,
                                                float p_air_not_weight_sum) const {
  // The test has to use the same sum that is passed on below, so that the shortcut and ActionScore
  // agree on when the class is empty.
  if (p_air_not_weight_sum == 0.0f) return ActionScore(*this, kAirNotWeenie, 0.0f, 0.0f);
  return ActionScore(*this, kAirNotWeenie, GetAirNotWeenieAttackScore(tier, sum_weight), p_air_not_weight_sum);
}
