/*
 * Watches for enemy units on the field and answers with one multi-unit spawn command near the most
 * pressing cell. Analyze chooses that cell, sorts its units into the _enemy_squard flags and sets
 * how much the tactic is wanted. MakeCommand later builds on the same cell and flags, so it
 * depends on an Analyze that found a target. Both share _cool_down_frame: an analysis sets a short
 * wait, and a command replaces it with the configured one.
 */
#include "ai/tactics/fight/AITactic_Defense.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ai/AIDebugLog.h"
#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand.h"
#include "ai/graph/AIManager.h"
#include "ai/tactics/fight/AISquad.h"
#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "foundation/util/Util.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

// Holds the config keys of one difficulty with their fallbacks. The cool time is in seconds and
// the mana ratio in percent. The ratio has no key and so is fixed here, while the fallbacks of the
// two unit limits are chosen in Init.
struct DifficultyRow {
  std::string_view cool_time_key;
  float cool_time;
  int32_t mana_ratio;
  std::string_view max_unit_key;
  std::string_view max_total_key;
};

// Entry level, beginner, middle; any other difficulty plays as middle.
constexpr std::array<DifficultyRow, 3> kRows = {{
    {"ai.difficulty.0.defense.cool_time", 30.0f, 50, "ai.difficulty.0.defense.max_unit_count",
     "ai.difficulty.0.defense.max_unit_count_total"},
    {"ai.difficulty.1.defense.cool_time", 4.0f, 80, "ai.difficulty.1.defense.max_unit_count",
     "ai.difficulty.1.defense.max_unit_count_total"},
    {"ai.difficulty.2.defense.cool_time", 3.0f, 100, "ai.difficulty.2.defense.max_unit_count",
     "ai.difficulty.2.defense.max_unit_count_total"},
}};
constexpr float kUnitLimitDefault = 999.0f;
constexpr float kEntryUnitLimit = 2.0f;
constexpr float kEntryTotalLimit = 3.0f;

float Config(std::string_view key, float fallback) {
  return RefMatchConfig::GetValueWithDefault(Util::MakeHashCode(key), fallback);
}

}  // namespace

void AITactic_Defense::Init(MatchBrain_AI* owner) {
  AITactic::Init(owner);
  AIDebugLog::Write("init defense tactic : difficulty - {}", difficulty());
  int32_t d = difficulty();
  // A graph-configured computer always defends as the middle difficulty.
  size_t index = graph_configured() || d < 0 || d > 1 ? 2 : static_cast<size_t>(d);
  const DifficultyRow& row = kRows[index];
  // Tests the row index and not the difficulty, so a graph-configured computer at difficulty 0
  // gets the wide limits along with the middle row.
  float unit_default = index == 0 ? kEntryUnitLimit : kUnitLimitDefault;
  float total_default = index == 0 ? kEntryTotalLimit : kUnitLimitDefault;
  _defense_cool_down_frame = FrameTime::TimeToFrameRound(Config(row.cool_time_key, row.cool_time));
  _defense_mana_ratio = row.mana_ratio;
  _defense_max_unit_count = AIConst::ToInt(Config(row.max_unit_key, unit_default));
  _defense_max_unit_count_total = AIConst::ToInt(Config(row.max_total_key, total_default));
}

void AITactic_Defense::Reset() {
  AITactic::Reset();
  // Without this a target from an earlier analysis would survive an early return in Analyze, and
  // AnalyzeCustom would report it as found.
  _defense_target_cell = nullptr;
}

// The result tells whether a target cell was found, not whether the defence is wanted: a cell with
// a danger score below 1 gives true with a desirability of None. During the cool-down it is false.
bool AITactic_Defense::AnalyzeCustom() {
  _custom_mode = true;
  Analyze();
  return _defense_target_cell != nullptr;
}

void AITactic_Defense::Analyze() {
  Reset();
  // The early returns from here on leave the cool-down as it was, so a quiet field is looked at
  // again on the next call.
  if (now() < _cool_down_frame) return;
  if (!TakeNewPictures()) return;
  if (!_ai_field_status->enemy_unit_in_field() && !_ai_field_status->enemy_defense_building_in_field()) return;
  int32_t best_score = 0;
  for (AIFieldStatus_Cell* cell : _ai_field_status->enemy_unit_cell_list()) {
    // The bonus serves the ranking alone. A cell with danger 25 that targets a building scores 55
    // and beats one with danger 50 that does not, but the threshold after the loop reads the plain
    // danger score.
    int32_t score = cell->danger_score() + (cell->enemy_target_our_building() ? 30 : 0);
    // The null test takes the first cell whatever its score, so a list of cells that all score 0
    // still yields a target.
    if (_defense_target_cell == nullptr || score > best_score) {
      _defense_target_cell = cell;
      best_score = score;
    }
  }
  if (_defense_target_cell == nullptr) return;
  if (_defense_target_cell->danger_score() < 1) {
    _desirity = AIConst::Desirity_None;
    return;
  }
  AnalyzeEnemySquard();
  if (mana() > 30.0f) {
    if (_ai_field_status->enemy_target_our_building()) _desirity = AIConst::Desirity_High;
  } else {
    // At 30 mana or less the hero's health decides, whether or not a building is under attack.
    MatchCard_Hero* hero = owner_hero();
    if (hero_on_deck_alive() && hero->hp_ratio() > 0.4f) _desirity = AIConst::Desirity_High;
  }
  // Spaces out the analyses by five frames; MakeCommand overwrites this when it sends a squad.
  _cool_down_frame = now() + 5;
}

// Gives null for a missing opponent or deck, a slot past the end, an empty slot or a card without
// a ref_card, so callers may use ref_card() of a result unchecked.
const MatchCard* AITactic_Defense::EnemyCard(size_t slot) const {
  MatchCardDeck* deck = _enemy_brain != nullptr ? _enemy_brain->card_deck() : nullptr;
  if (deck == nullptr || slot >= deck->cards().size()) return nullptr;
  const MatchCard* card = deck->cards()[slot].get();
  return card != nullptr && card->ref_card() != nullptr ? card : nullptr;
}

// Starts by clearing the flags, since they are members and would otherwise carry over from the
// previous target. Unit counts are weighed by training cost: 3 units at 20 count as 60.
void AITactic_Defense::AnalyzeEnemySquard() {
  _enemy_squard_cannot_attack_air = false;
  _enemy_squard_range_attacker_effective = false;
  _enemy_squard_air_unit = false;
  _enemy_squard_air_unit_score = 0;
  if (_defense_target_cell == nullptr) return;
  MatchCard* md = PickMultiDealer(tier(), int_mana());
  // 1.5 in fixed point: the splash card kills in one and a half hits.
  IntFloat md_power = md != nullptr ? md->CalcAttackPower() * IntFloat::makeNew(15000) : IntFloat::zero;
  int32_t splash_value = 0;
  const auto& counts = _defense_target_cell->enemy_unit_types();
  for (size_t j = 0; j < 8; ++j) {
    // Deck slot j is counted at index j + 1, so entry 0 belongs to no deck slot and is left out.
    int32_t n = counts[j + 1];
    const MatchCard* e = n != 0 ? EnemyCard(j) : nullptr;
    if (e == nullptr) continue;
    const RefActor& row = *e->ref_card();
    int32_t value = n * row.single_training_cost();
    if (row.can_attack_air_unit) _enemy_squard_cannot_attack_air = true;
    if (row.is_air_unit && row.can_attack_ground_unit) {
      _enemy_squard_air_unit = true;
      _enemy_squard_air_unit_score += value;
    }
    if (md != nullptr && md_power >= e->CalcHp()) splash_value += value;
  }
  // More than half of the danger must be open to splash: a danger score of 100 needs a splash
  // value of at least 51. The entry level never gets this flag.
  if (_defense_target_cell->danger_score() * 50 / 100 < splash_value && difficulty() != 0) {
    _enemy_squard_range_attacker_effective = true;
  }
}

MatchCard* AITactic_Defense::PickTanker(int32_t tier, int32_t mana_max) {
  auto melee = [](const MatchCard& c) { return !AISquad::IsSpell(c) && c.ref_card()->attack_range <= IntFloat::zero; };
  if (_custom_mode) {
    MatchCard* card = AISquad::PickHighestTier(*_owner, tier, mana_max, melee);
    // Past tier 1 a graph's defence sends no tier-1 tanker.
    if (card != nullptr && this->tier() > 1 && card->ref_card()->tier == 1) return nullptr;
    return card;
  }
  return AISquad::PickHighestTier(*_owner, tier, mana_max, [&](const MatchCard& c) {
    if (!melee(c)) return false;
    float durability = 10000.0f;
    // The zero counts stand in when there is no target, and then durability stays at 10000 and
    // rejects nothing. Binding to a const reference keeps the temporary array alive for the loop.
    const auto& counts = _defense_target_cell != nullptr ? _defense_target_cell->enemy_unit_types()
                                                         : std::array<int32_t, 9>{};
    for (size_t j = 0; j < 8; ++j) {
      if (counts[j + 1] != 0 && EnemyCard(j) != nullptr) durability = std::min(durability, AISquad::Durability(c));
    }
    return durability > 3.0f;
  });
}

MatchCard* AITactic_Defense::PickRangeDealer(int32_t tier, int32_t mana_max) {
  return AISquad::PickHighestTier(*_owner, tier, mana_max, [](const MatchCard& c) {
    return !AISquad::IsSpell(c) && c.ref_card()->attack_range != IntFloat::zero;
  });
}

MatchCard* AITactic_Defense::PickAirUnit(int32_t tier, int32_t mana_max) {
  return AISquad::PickHighestTier(*_owner, tier, mana_max,
                                  [](const MatchCard& c) { return !AISquad::IsSpell(c) && c.ref_card()->is_air_unit; });
}

MatchCard* AITactic_Defense::PickMultiDealer(int32_t tier, int32_t mana_max) {
  return AISquad::PickHighestTier(*_owner, tier, mana_max, [](const MatchCard& c) {
    return !AISquad::IsSpell(c) && c.ref_card()->hit_effect_range != IntFloat::zero;
  });
}

MatchCard* AITactic_Defense::PickAirAttacker(int32_t tier, int32_t mana_max) {
  return AISquad::PickHighestTier(*_owner, tier, mana_max, [](const MatchCard& c) {
    return !AISquad::IsSpell(c) && c.ref_card()->can_attack_air_unit;
  });
}

// BuildDefenseSquard calls this several times on one list. Once the list has reached the total
// limit, AddEntries adds nothing, the round returns 0 and the loop ends.
int32_t AITactic_Defense::Pick_n_BuildSpawn(ParamList& list, int32_t tier, int32_t mana_max,
                                            CardPickerFunction picker) {
  return AISquad::PickLoop(
      list, mana_max, _defense_max_unit_count_total, [&](int32_t mana) { return (this->*picker)(tier, mana); },
      [&](MatchCard& card, int32_t mana) { return BuildSpawn(list, card, mana); });
}

int32_t AITactic_Defense::BuildSpawn(ParamList& list, MatchCard& card, int32_t mana) {
  if (card.ref_card()->single_training_cost() == 0) return 0;
  IntVector2 pos = _target_pos;
  // The factor of one sets a ranged card back by its full range, so with a range of 4 it stands 4
  // grid cells behind the target point. Melee cards stay at the point itself.
  pos.y += AISquad::RangeOffsetY(*_owner, *card.ref_card(), IntFloat::one);
  return AISquad::AddEntries(*_owner, list, card, mana, pos, _defense_max_unit_count, _defense_max_unit_count_total);
}

// Appends without looking at mana or the unit limits; SquadBudget has already held back the price
// of a living hero. The alive test comes first because the later ones read the hero.
void AITactic_Defense::BuildSpawnHero(ParamList& list) {
  MatchCard_Hero* hero = owner_hero();
  if (!hero_on_deck_alive() || hero->hp_ratio() < 0.5f || hero->ref_card() == nullptr) return;
  // The entry level sends its hero along only half of the time.
  if (!_custom_mode && difficulty() == 0 && Util::BoolRandom(0.5f)) return;
  IntVector2 pos = _target_pos;
  pos.y += AISquad::RangeOffsetY(*_owner, *hero->ref_card(), IntFloat::one);
  list.push_back(AICommand_Param::Create(hero->index(), pos.x, pos.y));
}

// Packs the unlocked unit kinds into bits: 1 for melee, 2 for ranged, so 3 means both and 0
// neither. Tier and price play no part, so a set bit does not promise that a picker finds a card.
uint8_t AITactic_Defense::GetUnlockCardState() const {
  uint8_t state = 0;
  MatchCardDeck* deck = _owner->card_deck();
  if (deck == nullptr) return 0;
  for (const auto& slot : deck->cards()) {
    const MatchCard* card = slot.get();
    if (card == nullptr || card->ref_card() == nullptr || card->unlock_remain_frame() >= 1) continue;
    if (AISquad::IsSpell(*card) || card->is_building()) continue;
    IntFloat range = card->ref_card()->attack_range;
    if (range == IntFloat::zero) state |= 1;
    if (range > IntFloat::zero) state |= 2;
  }
  return state;
}

int32_t AITactic_Defense::SquadBudget() const {
  int32_t b = int_mana();
  if (hero_on_deck_alive() && owner_hero()->ref_card() != nullptr) b -= owner_hero()->ref_card()->single_training_cost();
  // With 100 mana and a hero priced at 20, b is 80, and a ratio of 80 leaves 64.
  if (!graph_configured()) return b * _defense_mana_ratio / 100;
  // Capped mana is the computer's to spend whatever the population gap.
  if (mana_at_refill_cap()) return b;
  AIManager& config = _owner->ai_manager();
  float human_population = _owner->opponent_population(false);
  float own_population = _owner->card_deck() != nullptr ? _owner->card_deck()->population_add_hero() : 0.0f;
  // Without a capacity ratio (a configuration that lacks it) the population
  // gap counts for nothing: the configured base alone.
  float ratio = config.ai_mana_capacity_ratio;
  // With populations of 30 and 20 and a capacity ratio of 100 the gap is 0.1. A multiplier of 200
  // and a base of 40 then give 60, which caps a b of 80. A computer ahead in population gets less
  // than the base, and the result may fall below 1, which ends the squad building.
  float gap = ratio != 0.0f ? (human_population - own_population) / ratio : 0.0f;
  int32_t c = AIConst::ToInt(gap * config.mana_spend_for_defence_multiplier + config.mana_spend_for_defence);
  return std::min(b, c);
}

void AITactic_Defense::BuildDefenseSquard(ParamList& list) {
  int32_t budget = SquadBudget();
  if (budget < 1) return;
  int32_t t = tier();
  budget -= AISquad::AddWaitingBuilding(list, *_owner, t, budget, _target_pos);
  // Looked up before anti-air cards are bought and used below only as a test; the air picks
  // themselves ask again with the budget that is left by then.
  MatchCard* air = PickAirUnit(t, budget);
  if (_enemy_squard_air_unit) {
    // Bounded by the enemy's air value, not the budget: the budget may go
    // negative, and then the later picks find nothing.
    budget -= Pick_n_BuildSpawn(list, t, _enemy_squard_air_unit_score, &AITactic_Defense::PickAirAttacker);
  }
  // What the first pick leaves of its share passes to the second. With a budget of 100 and 50
  // percent, a first pick that spends 45 leaves 55 for the second.
  auto two_picks = [&](CardPickerFunction first, int32_t percent, CardPickerFunction second) {
    int32_t used = Pick_n_BuildSpawn(list, t, budget * percent / 100, first);
    Pick_n_BuildSpawn(list, t, budget - used, second);
  };
  if (air != nullptr && _enemy_squard_cannot_attack_air) {
    two_picks(&AITactic_Defense::PickAirUnit, 80, &AITactic_Defense::PickTanker);
  } else if (_enemy_squard_range_attacker_effective) {
    two_picks(&AITactic_Defense::PickMultiDealer, 50, &AITactic_Defense::PickTanker);
  } else if (!_custom_mode) {
    two_picks(&AITactic_Defense::PickTanker, 50, &AITactic_Defense::PickRangeDealer);
  } else {
    // In custom mode a kind with no unlocked card gets no share: the whole budget goes to the
    // other kind, or nothing is picked when neither is unlocked.
    uint8_t state = GetUnlockCardState();
    if (state == 3) {
      two_picks(&AITactic_Defense::PickTanker, 50, &AITactic_Defense::PickRangeDealer);
    } else if (state == 2) {
      Pick_n_BuildSpawn(list, t, budget, &AITactic_Defense::PickRangeDealer);
    } else if (state == 1) {
      Pick_n_BuildSpawn(list, t, budget, &AITactic_Defense::PickTanker);
    }
  }
  // Only reports the excess; the list is used as it is. The hero is not in it yet.
  if (static_cast<int64_t>(list.size()) > _defense_max_unit_count_total) {
    engine::LogError("defense squard count : {}", list.size());
  }
}

// Stores the snapped position even when the cell's own position could be used. On failure
// _target_pos keeps its earlier value.
bool AITactic_Defense::FindSpawnPosition() {
  if (_defense_target_cell == nullptr) return false;
  RVO::Vector2 pos = _defense_target_cell->pos();
  if (AISquad::FindSpawnRow(*_owner, *_ai_field_status, *_defense_target_cell, pos) == AISquad::SpawnRow::None) {
    return false;
  }
  _target_pos = AISquad::ToFieldUnits(pos);
  return true;
}

AICommand* AITactic_Defense::MakeCommand() {
  // Has to come first, because the building, the units and the hero all take their positions from
  // _target_pos.
  if (!FindSpawnPosition()) {
    AIDebugLog::Write("can't find spawn position");
    return nullptr;
  }
  auto* list = ListCache<AICommand_Param*>::Pop();
  BuildDefenseSquard(*list);
  BuildSpawnHero(*list);
  AICommand* command = _owner->command(AIConst::CommandType_Spawn_Unit_Multi);
  // Leaving here keeps the short wait set by Analyze, so the defence can try again soon instead of
  // sitting out the full cool-down.
  if (list->empty() || command == nullptr) {
    ListCache<AICommand_Param*>::Push(list);
    return nullptr;
  }
  command->SetParamList(list);
  _cool_down_frame = now() + _defense_cool_down_frame;
  return command;
}
