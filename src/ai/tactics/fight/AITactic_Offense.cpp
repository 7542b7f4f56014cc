/*
 * Decides when the regular attack is due and how its mana is divided among the cards. Analyze
 * serves a spawn step first and falls back on army power only when there is no order, while
 * AnalyzeCustom skips both checks. MakeCommand then runs the shared attack path, which fills the
 * squad through BuildOffenseSquard. SquadBudget has one formula for each mode, and holds_back_mana
 * reuses it so that saving and spending agree.
 */
#include "ai/tactics/fight/AITactic_Offense.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/graph/AIManager.h"
#include "ai/tactics/fight/AISquad.h"
#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "foundation/random/SharedRandom.h"
#include "foundation/util/Util.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

// Pairs each config key with the value used when the config lacks it; mana_ratio has no key and is
// fixed here.
struct DifficultyRow {
  std::string_view cool_time_key;
  float cool_time;
  int32_t mana_ratio;
  std::string_view max_unit_key;
  float max_unit;
  std::string_view max_total_key;
  float max_total;
};

// The index is the difficulty, so the order of the rows matters. Without config values, difficulty
// 0 rests 120 seconds between attacks and the last row only 3.
constexpr std::array<DifficultyRow, 3> kRows = {{
    {"ai.difficulty.0.offense.cool_time", 120.0f, 50, "ai.difficulty.0.offense.max_unit_count", 2.0f,
     "ai.difficulty.0.offense.max_unit_count_total", 3.0f},
    {"ai.difficulty.1.offense.cool_time", 5.0f, 80, "ai.difficulty.1.offense.max_unit_count", 999.0f,
     "ai.difficulty.1.offense.max_unit_count_total", 999.0f},
    {"ai.difficulty.2.offense.cool_time", 3.0f, 100, "ai.difficulty.2.offense.max_unit_count", 999.0f,
     "ai.difficulty.2.offense.max_unit_count_total", 999.0f},
}};

float Config(std::string_view key, float fallback) {
  return RefMatchConfig::GetValueWithDefault(Util::MakeHashCode(key), fallback);
}

}  // namespace

void AITactic_Offense::Init(MatchBrain_AI* owner) {
  AITactic::Init(owner);
  int32_t d = difficulty();
  // Another difficulty keeps what the fields held.
  if (d >= 0 && d <= 2) {
    const DifficultyRow& row = kRows[static_cast<size_t>(d)];
    attack_min_mana_tier1 = 50;
    attack_min_mana = 100;
    attack_cool_down_frame = FrameTime::TimeToFrameRound(Config(row.cool_time_key, row.cool_time));
    attack_mana_ratio = row.mana_ratio;
    attack_max_unit_count = AIConst::ToInt(Config(row.max_unit_key, row.max_unit));
    attack_max_unit_count_total = AIConst::ToInt(Config(row.max_total_key, row.max_total));
  }
  engine::LogWarning("attack_cool_down_frame : {}", attack_cool_down_frame);
}

void AITactic_Offense::Analyze() {
  Reset();
  if (now() < _cool_down_frame) return;
  CheckBotBuildOrder(AIConst::BotBuildOrderType_SpawnUnit);
  switch (_check_build_order_result) {
    // No cool down is set on this path, so the order is looked at again on the next analysis.
    case CheckBuildOrderResult::Exist_But_NotMine:
    case CheckBuildOrderResult::Exist_But_Wait:
      return;
    case CheckBuildOrderResult::Exist_DoNow:
      // The short rest keeps the next analysis from serving a step again within a second.
      _cool_down_frame = FrameTime::FutureFrameRound(1.0f);
      _desirity = AIConst::Desirity_High;
      return;
    case CheckBuildOrderResult::No_Order:
      break;
  }
  if (weighed_mine_count() < 2) return;
  power_in_barracks = _owner->CalcPower_From_Barracks();
  power_in_build = _owner->CalcPower_From_Build();
  power_total = power_in_barracks + power_in_build;
  // Without an enemy brain the higher threshold applies. An army worth 70 rates high against a
  // tier 1 enemy and low against a tier 2 one.
  int32_t threshold = _enemy_brain != nullptr && _enemy_brain->tier() == 1 ? attack_min_mana_tier1 : attack_min_mana;
  _desirity = power_total < threshold ? AIConst::Desirity_Low : AIConst::Desirity_High;
  // The full rest starts after a low rating too, so a weak army is not weighed again until it has
  // passed.
  _cool_down_frame = now() + attack_cool_down_frame;
}

bool AITactic_Offense::AnalyzeCustom() {
  _desirity = AIConst::Desirity_High;
  _custom_mode = true;
  return true;
}

int32_t AITactic_Offense::DrawOffsetX(const AIFieldStatus_Cell& cell) {
  (void)cell;
  return SharedRandom::Range(-80, 80);
}

int32_t AITactic_Offense::SquadBudget() const {
  int32_t b = ManaBeforeHero();
  if (!graph_configured()) {
    // A step being served brings its own percentage in param1, which replaces the difficulty's
    // ratio. With 90 mana and a ratio of 80 the squad gets 90 * 80 / 100 = 72. The product is
    // taken in 64 bits so that a large ratio cannot overflow.
    const RefBotBuildOrder* entry = served_build_order();
    int32_t ratio = entry != nullptr ? entry->param1 : attack_mana_ratio;
    return static_cast<int32_t>(static_cast<int64_t>(ratio) * b / 100);
  }
  // Capped mana is the computer's to spend whatever the population gap.
  if (mana_at_refill_cap()) return b;
  const AIManager& config = _owner->ai_manager();
  int32_t t = tier();
  float base = 0.0f, mult = 0.0f;
  if (t >= 1 && t <= 3) {
    base = config.mana_spend_for_attack_tier[static_cast<size_t>(t - 1)];
    mult = config.mana_spend_for_attack_multiplier_tier[static_cast<size_t>(t - 1)];
  }
  float human_latent = _owner->opponent_population(true);
  float own_population = _owner->card_deck() != nullptr ? _owner->card_deck()->population_add_hero() : 0.0f;
  // Without a capacity ratio the population gap counts for nothing.
  float ratio = config.ai_mana_capacity_ratio;
  // A positive gap means the human leads and raises the budget. With base 50, multiplier 20 and
  // ratio 10, a human at 60 against 40 gives a gap of 2 and a budget of 90, while 40 against 60
  // gives -2 and 10. The result can fall below zero, which means no squad, and never exceeds the
  // mana at hand.
  float gap = ratio != 0.0f ? (human_latent - own_population) / ratio : 0.0f;
  return std::min(b, AIConst::ToInt(base + mult * gap));
}

bool AITactic_Offense::holds_back_mana() const {
  // Without a refill cap (0) there is no point the mana is saved up to.
  if (_owner == nullptr || _owner->mana_max() <= 0.0f) return false;
  // The comparison is strict: a budget equal to the mana at hand holds nothing back.
  return graph_configured() && !mana_at_refill_cap() && SquadBudget() < ManaBeforeHero();
}

void AITactic_Offense::BuildOffenseSquard(ParamList& list) {
  int32_t budget = SquadBudget();
  if (budget <= 0) return;
  int32_t t = tier();
  // A waiting building is paid first, and the shares below are taken from what remains.
  budget -= AISquad::AddWaitingBuilding(list, *_owner, t, budget, _target_pos);
  // Three plans: 1/2 tanker-led, 1/4 heavy tanker, 1/4 with a splash dealer.
  bool first = Util::BoolRandom(0.5f);
  bool second = !first && Util::BoolRandom(0.5f);
  int32_t tanker_percent = first ? 50 : second ? 80 : 20;
  // Each share is a ceiling, and what a pick leaves unspent passes to the later ones. With a
  // budget of 100 in the splash plan, tankers may take 20; if they use all of it, the splash
  // dealer may take 40 and the ranged dealers the other 40. PickAny comes last to use up the
  // remainder.
  int32_t used = Pick_n_BuildSpawn(list, t, budget * tanker_percent / 100, &AITactic_Attack::PickTanker);
  if (!first && !second) used += Pick_n_BuildSpawn(list, t, (budget - used) * 50 / 100, &AITactic_Attack::PickMultiDealer);
  used += Pick_n_BuildSpawn(list, t, budget - used, &AITactic_Attack::PickRangeDealer);
  Pick_n_BuildSpawn(list, t, budget - used, &AITactic_Attack::PickAny);
}

AICommand* AITactic_Offense::MakeCommand() {
  AICommand* command = MakeAttackCommand(_custom_mode, false);
  // Only a command that was really built takes the build order step with it.
  if (command != nullptr) HandOnBuildOrder(*command);
  return command;
}
