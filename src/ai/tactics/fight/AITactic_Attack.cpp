/*
 * Turns an attack decision into one multi-unit spawn command. MakeAttackCommand selects a target
 * cell, shifts and checks the spawn point, stores it in _target_pos, and then lets the derived
 * attack fill a pooled list through BuildOffenseSquard. The spawn builders read _target_pos, so it
 * must be set before they run. The pickers choose cards for Pick_n_BuildSpawn, which spends the
 * mana round by round, and the hero is added last. A failed step yields no command.
 */
#include "ai/tactics/fight/AITactic_Attack.h"

#include <algorithm>

#include "ai/AIDebugLog.h"
#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand.h"
#include "ai/tactics/fight/AISquad.h"
#include "engine/log/Log.h"
#include "foundation/pools/ListCache.h"
#include "foundation/util/Util.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/actors/RefActor.h"

AIFieldStatus_Cell* AITactic_Attack::SelectTargetCell() {
  // The row farthest from the computer's side first.
  auto depth = [&](const AIFieldStatus_Cell& cell) {
    return AISquad::RowFromFront(*_owner, *_ai_field_status, cell.index_y());
  };
  AIFieldStatus_Cell* best = nullptr;
  for (AIFieldStatus_Cell& cell : _ai_field_status->cells()) {
    if (cell.enemy_buildings().empty() || cell.index_x() == 1) continue;
    // Depth decides first, then the smaller number of buildings. At equal depth a cell with 1
    // building beats one with 3, but a cell one row nearer to the computer loses even with 1. On a
    // full tie the cell found first stays.
    if (best == nullptr || depth(cell) < depth(*best) ||
        (depth(cell) == depth(*best) && cell.enemy_buildings().size() < best->enemy_buildings().size())) {
      best = &cell;
    }
  }
  if (best != nullptr) return best;
  // GetCell may give no cell, so the caller checks the result for null.
  return _ai_field_status->GetCell(Util::BoolRandom(0.5f) ? 0 : 2, AISquad::FrontRow(*_owner, *_ai_field_status));
}

// The picker is asked again each round with the mana that is left. With 100 mana, a price of 30
// and a per-card limit of 2, the first round spends 60, the second buys one more for 30, and the
// remaining 10 buys nothing. The per-card limit therefore holds for one round, and the same card
// can be picked again.
int32_t AITactic_Attack::Pick_n_BuildSpawn(ParamList& list, int32_t tier, int32_t mana_max,
                                           CardPickerFunction picker) {
  return AISquad::PickLoop(
      list, mana_max, attack_max_unit_count_total, [&](int32_t mana) { return (this->*picker)(tier, mana); },
      [&](MatchCard& card, int32_t mana) { return BuildSpawn(list, card, mana); });
}

MatchCard* AITactic_Attack::PickTanker(int32_t tier, int32_t mana_max) {
  // The parameter hides the method tier(), so the computer's own tier is read through this.
  int32_t own_tier = this->tier();
  bool graph = _custom_mode;
  MatchCardDeck* human = _enemy_brain != nullptr ? _enemy_brain->card_deck() : nullptr;
  return AISquad::PickHighestTier(*_owner, tier, mana_max, [&](const MatchCard& c) {
    if (AISquad::IsSpell(c) || c.ref_card()->attack_range > IntFloat::zero) return false;
    // A graph's attack sends tankers of its own tier only.
    if (graph && c.ref_card()->tier != own_tier) return false;
    // The start value passes the test below, so without an opponent deck, or with one of empty
    // slots, durability turns no card away.
    float durability = 10000.0f;
    if (human != nullptr) {
      for (const auto& slot : human->cards()) {
        if (slot != nullptr) durability = std::min(durability, AISquad::Durability(c));
      }
    }
    return durability > 3.0f;
  });
}

MatchCard* AITactic_Attack::PickRangeDealer(int32_t tier, int32_t mana_max) {
  return AISquad::PickHighestTier(*_owner, tier, mana_max, [](const MatchCard& c) {
    return !AISquad::IsSpell(c) && c.ref_card()->attack_range != IntFloat::zero;
  });
}

MatchCard* AITactic_Attack::PickMultiDealer(int32_t tier, int32_t mana_max) {
  return AISquad::PickHighestTier(*_owner, tier, mana_max, [](const MatchCard& c) {
    return !AISquad::IsSpell(c) && c.ref_card()->hit_effect_range != IntFloat::zero;
  });
}

// Goes by price instead of tier, so it still finds a unit when little mana is left.
MatchCard* AITactic_Attack::PickAny(int32_t tier, int32_t mana_max) {
  return AISquad::PickCheapest(*_owner, tier, mana_max,
                               [](const MatchCard& c) { return !AISquad::IsSpell(c); });
}

int32_t AITactic_Attack::BuildSpawn(ParamList& list, MatchCard& card, int32_t mana) {
  if (card.ref_card()->single_training_cost() == 0) return 0;
  IntVector2 pos = _target_pos;
  // Melee cards get no offset and stand at the target point, while ranged ones stand half their
  // range behind them.
  pos.y += AISquad::RangeOffsetY(*_owner, *card.ref_card(), IntFloat::half);
  return AISquad::AddEntries(*_owner, list, card, mana, pos, attack_max_unit_count, attack_max_unit_count_total);
}

// Checks neither mana nor the squad's unit limit: the price is meant to be held back beforehand by
// ManaBeforeHero, and the hero comes on top of the total. Health of exactly one half is enough.
void AITactic_Attack::BuildSpawnHero(ParamList& list) {
  MatchCard_Hero* hero = owner_hero();
  if (!hero_on_deck_alive() || hero->ref_card() == nullptr) {
    AIDebugLog::Write("can't spawn hero : is dead");
    return;
  }
  if (hero->hp_ratio() < 0.5f) {
    AIDebugLog::Write("can't spawn hero : hp < 0.5f");
    return;
  }
  IntVector2 pos = _target_pos;
  pos.y += AISquad::RangeOffsetY(*_owner, *hero->ref_card(), IntFloat::half);
  list.push_back(AICommand_Param::Create(hero->index(), pos.x, pos.y));
}

// Can be negative: 20 mana with a hero priced at 50 gives -30, and the pickers then find nothing
// to buy.
int32_t AITactic_Attack::ManaBeforeHero() const {
  int32_t b = int_mana();
  if (hero_on_deck_alive() && owner_hero()->ref_card() != nullptr) b -= owner_hero()->ref_card()->single_training_cost();
  return b;
}

AICommand* AITactic_Attack::MakeAttackCommand(bool side_offset, bool always_hero) {
  AIFieldStatus_Cell* cell = SelectTargetCell();
  if (cell == nullptr) {
    AIDebugLog::Write("select target cell is null");
    return nullptr;
  }
  IntVector2 pos = AISquad::ToFieldUnits(cell->pos());
  if (side_offset) pos.x += DrawOffsetX(*cell);
  // Half of the attacks start further towards the opponent's side.
  if (Util::BoolRandom(0.5f)) pos.y -= 120 * _owner->home_y_sign();
  if (!AISquad::FindBestSpawnPosition(*_owner, *_ai_field_status, *cell, pos)) {
    AIDebugLog::Write("find best spawn position fail");
    return nullptr;
  }
  _target_pos = pos;
  auto* list = ListCache<AICommand_Param*>::Pop();
  BuildOffenseSquard(*list);
  if (always_hero) {
    BuildSpawnHero(*list);
  } else if (!list->empty() && (difficulty() > 0 || Util::BoolRandom(0.5f))) {
    BuildSpawnHero(*list);
  }
  AICommand* command = _owner->command(AIConst::CommandType_Spawn_Unit_Multi);
  // Until SetParamList takes the list, leaving this method means pushing it back to the pool.
  if (list->empty() || command == nullptr) {
    AIDebugLog::Write("squard is empty");
    ListCache<AICommand_Param*>::Push(list);
    return nullptr;
  }
  command->SetParamList(list);
  return command;
}
