/*
 * Fills _unlock_target_unit, which the base class turns into the unlock command, by three routes.
 * Analyze serves build-order mode and uses ChooseUnlockUnit, or SetUnlockUnit for a building that
 * a step names. Graph mode reaches ChooseUnlockUnit_CurrentTier through ChooseForGraph, unless a
 * graph has already set a card with SetUnlockUnit. Each route clears the old choice first, so a
 * null target afterwards means that nothing fitted.
 */
#include "ai/tactics/unlock/AITactic_UnlockUnit.h"

#include <array>

#include "ai/AIConst.h"
#include "ai/AIReference.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand.h"
#include "foundation/FrameTime.h"
#include "foundation/random/SharedRandom.h"
#include "foundation/util/Util.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorCounter.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/RefDataManager.h"

bool AITactic_UnlockUnit::IsExcluded(int32_t ref_id) {
  static constexpr std::array<int32_t, 5> kExcluded = {Const::ActorID_Bomber, Const::ActorID_MagicCat,
                                                       Const::ActorID_Rhinoceros, Const::ActorID_GoblinPlunderer,
                                                       Const::ActorID_CarrierShip};
  for (int32_t id : kExcluded) {
    if (id == ref_id) return true;
  }
  return false;
}

int32_t AITactic_UnlockUnit::UnlockCount(const MatchBrain* brain) {
  MatchCardDeck* deck = brain != nullptr ? brain->card_deck() : nullptr;
  // Without a brain or a deck the count is 0, so a nonzero count also proves that both exist.
  return deck != nullptr ? deck->unlocked_count() + deck->unlocking_count() : 0;
}

void AITactic_UnlockUnit::SetUnlockUnit(int32_t ref_id, int32_t actor_type) {
  _unlock_target_unit = nullptr;
  int32_t own_tier = tier();
  int32_t count = 0;
  // Two passes over the same candidates: count them, then take one.
  auto candidate = [&](const BattleCardItem& item, bool& stop) {
    const RefActor* row = item.ref_data();
    if (row == nullptr || row->tier == 0 || row->tier > own_tier) return false;
    if (ref_id == 0 && row->tier != own_tier) return false;
    if (InDeck(item.ref_id)) {
      stop = item.ref_id == ref_id;
      return false;
    }
    return actor_type == 0 || row->type == actor_type;
  };
  const auto& items = _owner->deck_list();
  bool stop = false;
  for (const BattleCardItem& item : items) {
    if (candidate(item, stop)) {
      if (ref_id != 0 && item.ref_id == ref_id) {
        _unlock_target_unit = item.ref_data();
        return;
      }
      ++count;
    }
    if (stop) return;
  }
  // With a named card the count covers other cards that passed the filter, so the ref_id test
  // keeps the random pick from replacing a named card that was not found.
  if (ref_id != 0 || count == 0) return;
  // The upper bound is exclusive: with a count of 3 the draw is 0, 1 or 2, and a draw of 1 passes
  // the first candidate and takes the second.
  int32_t pick = SharedRandom::Range(0, count);
  for (const BattleCardItem& item : items) {
    if (!candidate(item, stop)) continue;
    if (pick-- == 0) {
      _unlock_target_unit = item.ref_data();
      return;
    }
  }
}

bool AITactic_UnlockUnit::ChooseUnlockUnit_CurrentTier() {
  _unlock_target_unit = nullptr;
  int32_t own_tier = tier();
  auto candidate = [&](const BattleCardItem& item) {
    const RefActor* row = item.ref_data();
    return row != nullptr && row->tier != 0 && row->tier == own_tier && row->type == ActorType::Character &&
           !IsExcluded(item.ref_id) && !InDeck(item.ref_id);
  };
  const auto& items = _owner->deck_list();
  int32_t count = 0;
  for (const BattleCardItem& item : items) count += candidate(item) ? 1 : 0;
  // Leaving here keeps the random draw below from getting the range 0 to -1.
  if (count == 0) return false;
  MatchCardDeck* human = _enemy_brain != nullptr ? _enemy_brain->card_deck() : nullptr;
  int32_t last = human != nullptr ? human->GetLastAddedCard() : -1;
  // A last card of -1 means there is none to counter; that case, and a card without a counter row,
  // go on to the random pick.
  const RefActorCounter* counter = last != -1 ? RefDataManager::GetRefData<RefActorCounter>(last) : nullptr;
  if (counter != nullptr) {
    // Only a unit the human's last card is weak against; no random fallback.
    const std::array<int32_t, 5> weak = {counter->ineffective_actor_ref_id1, counter->ineffective_actor_ref_id2,
                                         counter->ineffective_actor_ref_id3, counter->ineffective_actor_ref_id4,
                                         counter->ineffective_actor_ref_id5};
    // The deck list's order decides, not the order of the five ids: if ids 7 and 9 are both listed
    // and 9 comes first in the deck list, 9 is chosen.
    for (const BattleCardItem& item : items) {
      if (!candidate(item)) continue;
      for (int32_t id : weak) {
        if (id != 0 && id == item.ref_id) {
          _unlock_target_unit = item.ref_data();
          return true;
        }
      }
    }
    return false;
  }
  int32_t pick = Util::IntRandom(0, count - 1);
  for (const BattleCardItem& item : items) {
    if (candidate(item) && pick-- == 0) {
      _unlock_target_unit = item.ref_data();
      break;
    }
  }
  return _unlock_target_unit != nullptr;
}

bool AITactic_UnlockUnit::ChooseUnlockUnit() {
  _unlock_target_unit = nullptr;
  _candidates.clear();
  int32_t own_tier = tier();
  bool entry_level = difficulty() == 0;
  MatchCardDeck* deck = _owner->card_deck();
  for (const BattleCardItem& item : _owner->deck_list()) {
    const RefActor* row = item.ref_data();
    if (row == nullptr || row->tier == 0 || row->tier > own_tier || row->type != ActorType::Character) continue;
    if (IsExcluded(item.ref_id) || InDeck(item.ref_id)) continue;
    // At difficulty 0 the choice stays with tier-1 units even when the computer has reached tier
    // 3.
    if (entry_level && row->tier > 1) continue;
    // The hit-point and counter calculations below work on a MatchCard, not on a row, so each
    // candidate gets a temporary card with slot index -1.
    _candidates.push_back(std::make_unique<MatchCard>(deck, -1, item));
  }
  // The first unlock against a splash hero: only units that survive a hit.
  MatchCard_Hero* human_hero = _enemy_brain != nullptr ? _enemy_brain->hero() : nullptr;
  if (UnlockCount(_owner) == 0 && human_hero != nullptr && human_hero->ref_card() != nullptr &&
      human_hero->ref_card()->hit_effect_range > IntFloat::zero) {
    IntFloat hit = human_hero->CalcAttackPower();
    // Hit points equal to the hit are enough to stay: against a hit of 100, a unit with 100 is
    // kept and one with 99 is dropped. If none stays, there is no choice.
    std::erase_if(_candidates, [hit](const std::unique_ptr<MatchCard>& c) { return c->CalcHp() < hit; });
  }
  // A nonzero count means that the enemy brain and its deck exist, so both are used below without
  // a check.
  if (UnlockCount(_enemy_brain) != 0) {
    MatchCardDeck* human = _enemy_brain->card_deck();
    int32_t highest = 0;
    for (size_t i = 0; i < _candidates.size(); ++i) {
      int32_t best = 0;
      for (const auto& slot : human->cards()) {
        if (slot == nullptr || !slot->is_character()) continue;
        best = std::max(best, AIReference::CalcCounterRatio(*slot, *_candidates[i]));
      }
      // The first candidate is taken whatever its ratio, so a choice exists even if all ratios are
      // 0. Later ones must be strictly better: best ratios of 2, 3 and 3 choose the second card.
      if (i == 0 || best > highest) {
        _unlock_target_unit = _candidates[i]->ref_card();
        highest = std::max(highest, best);
      }
    }
  } else if (!_candidates.empty()) {
    int32_t pick = Util::IntRandom(0, static_cast<int32_t>(_candidates.size()) - 1);
    _unlock_target_unit = _candidates[static_cast<size_t>(pick)]->ref_card();
  }
  // The temporary cards can go now because the target points at a reference row and not at a card.
  _candidates.clear();
  return _unlock_target_unit != nullptr;
}

void AITactic_UnlockUnit::Analyze() {
  Reset();
  if (_custom_mode || now() < _cool_down_frame) return;
  if (!TakeNewPictures()) return;
  CheckBotBuildOrder(AIConst::BotBuildOrderType_UnlockUnit);
  // Returning here leaves the cool-down as it was, so the next Analyze looks at the build order
  // again without a wait.
  if (_check_build_order_result == CheckBuildOrderResult::Exist_But_NotMine ||
      _check_build_order_result == CheckBuildOrderResult::Exist_But_Wait) {
    return;
  }
  if (_check_build_order_result == CheckBuildOrderResult::Exist_DoNow) {
    // A step that names a building of the cards brought unlocks it; for a
    // unit, or a building already in the deck, not brought or above the
    // computer's tier, the counter choice decides.
    const int32_t named = _current_build_order->param1;
    if (named != 0) SetUnlockUnit(named, ActorType::Building);
    if (_unlock_target_unit == nullptr && !ChooseUnlockUnit()) return;
    // A step that is due is rated high without the mana, mine and card-count tests of the other
    // branch.
    _desirity = AIConst::Desirity_High;
  } else {
    if (mana() < 40.0f || UnlockCount(_owner) > 5) return;
    MatchManager* m = MatchManager::instance();
    int32_t mines = weighed_mine_count();
    // Outside the 3v3 map style, tier 1 waits for one mine and higher tiers for three, so tier 2
    // with two mines unlocks nothing here.
    if (m != nullptr && !m->is_3v3_map_style() && (tier() == 1 ? mines < 1 : mines < 3)) return;
    // The order matters: the cost is read only after a successful choice, when the target is not
    // null. A card that costs too much is dropped, and as the cool-down is not set, the next
    // Analyze chooses afresh.
    if (!ChooseUnlockUnit() || mana() < static_cast<float>(_unlock_target_unit->unlock_cost)) {
      _unlock_target_unit = nullptr;
      return;
    }
    int32_t n = UnlockCount(_owner);
    int32_t human = UnlockCount(_enemy_brain);
    bool calm = !_ai_field_status->enemy_target_our_building();
    // Being behind the human outranks the rules below: with 2 cards against 3 the desire is high
    // whatever the mines or an attack on the base.
    if (n < human) {
      _desirity = AIConst::Desirity_High;
    } else if (tier() == 1) {
      // At tier 1 the first card is always wanted. The second is wanted strongly only with two or
      // more mines and no enemy targeting a building, else weakly, and from two cards on there is
      // no desire.
      _desirity = n == 0 ? AIConst::Desirity_High
                  : n == 1 ? (calm && mines > 1 ? AIConst::Desirity_High : AIConst::Desirity_Low)
                           : AIConst::Desirity_None;
    } else if (tier() == 2) {
      // Tier 2 follows the same pattern with higher steps: up to three cards freely, the fourth
      // strongly only when calm with three or more mines, and none after that.
      _desirity = n < 3    ? AIConst::Desirity_High
                  : n == 3 ? (calm && mines > 2 ? AIConst::Desirity_High : AIConst::Desirity_Low)
                           : AIConst::Desirity_None;
    } else {
      // Higher tiers have no step of their own that ends the desire; only the limit of more than 5
      // cards above stops them.
      _desirity = calm && mines >= 3 ? AIConst::Desirity_High : AIConst::Desirity_Low;
    }
  }
  _cool_down_frame = FrameTime::FutureFrameRound(1.0f);
}
