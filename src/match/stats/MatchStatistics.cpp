/*
 * Sums what a member's actors did and turns the sums into the pick of a team's best player. The
 * recording calls drop what an ownerless actor should not earn and pass the rest to AddValue;
 * getTotalValue folds the six sums into three categories. getTeamBestPlayer ranks the team through
 * SetMatchRank, finds a candidate per category and draws one of them.
 */
#include "match/stats/MatchStatistics.h"

#include "actors/BaseActor.h"
#include "engine/log/Log.h"
#include "foundation/pools/DictionaryCache.h"
#include "foundation/random/PrivateRandom.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"

void MatchStatistics::Setup(MatchBrain* owner) {
  _owner = owner;
  ResetValue();
}

void MatchStatistics::ResetValue() {
  _arr_check_value.fill(IntFloat::zero);
  _arr_ranks.fill(1);
}

void MatchStatistics::AddValue(int32_t type, IntFloat value) {
  if (type < 0 || type >= value_type_end) return;
  _arr_check_value[static_cast<size_t>(type)] += value;
}

namespace {
// A null actor does not pass as ownerless, so a value whose giver is unknown is still counted by
// AddDamage and AddKillHero.
bool Ownerless(const BaseActor* actor) { return actor != nullptr && actor->is_not_owner(); }
}  // namespace

void MatchStatistics::AddDamage(IntFloat value, const BaseActor* giver, const BaseActor* receiver) {
  (void)receiver;
  if (!Ownerless(giver)) AddValue(value_type_add_damage_amount, value);
}

void MatchStatistics::AddBuffDamage(IntFloat value, const BaseActor* giver, const BaseActor* receiver) {
  (void)giver;
  // Judged by the receiver, with one exception to the ownerless rule: a minion counts here even
  // when no one owns it.
  if (!Ownerless(receiver) || (receiver != nullptr && receiver->is_minion())) {
    AddValue(value_type_add_buff_damage, value);
  }
}

void MatchStatistics::AddDefence(IntFloat value, const BaseActor* giver, const BaseActor* receiver) {
  (void)giver;
  if (!Ownerless(receiver)) AddValue(value_type_add_defence, value);
}

void MatchStatistics::AddHealAmount(IntFloat value, const BaseActor* giver, const BaseActor* receiver) {
  (void)giver;
  // Healing one's own deck actors is no help to the team.
  if (receiver != nullptr && !receiver->is_not_owner() && receiver->owner_brain() == _owner) return;
  AddValue(value_type_add_heal_amount, value);
}

void MatchStatistics::AddBuffDefence(IntFloat value, const BaseActor* giver, const BaseActor* receiver) {
  (void)giver, (void)receiver;
  AddValue(value_type_add_buff_defence, value);
}

void MatchStatistics::AddKillHero(const BaseActor* giver, const BaseActor* receiver) {
  (void)receiver;
  if (!Ownerless(giver)) AddValue(value_type_add_kill_hero, IntFloat(1));
}

IntFloat MatchStatistics::getTotalValue(int32_t category) const {
  const auto& v = _arr_check_value;
  switch (category) {
    case 0:
      return v[value_type_add_damage_amount] + v[value_type_add_buff_damage];
    case 1:
      return v[value_type_add_defence] + v[value_type_add_heal_amount] + v[value_type_add_buff_defence];
    case 2:
      return v[value_type_add_kill_hero];
    default:
      return IntFloat(-1);
  }
}

void MatchStatistics::SetMatchRank(const std::vector<MatchBrain*>& team) {
  // Each pair is compared once and the smaller total moves down a rank: totals 50, 30, 30 give
  // ranks 1, 2, 2. The ranks grow from the 1 that ResetValue sets, so a second run without a reset
  // would count every better teammate twice.
  for (size_t i = 0; i < team.size(); ++i) {
    for (size_t j = i + 1; j < team.size(); ++j) {
      if (team[i] == team[j]) continue;
      MatchStatistics& a = team[i]->statistics();
      MatchStatistics& b = team[j]->statistics();
      for (int32_t c = 0; c < category_count; ++c) {
        const IntFloat ta = a.getTotalValue(c);
        const IntFloat tb = b.getTotalValue(c);
        if (ta < tb) ++a._arr_ranks[static_cast<size_t>(c)];
        if (tb < ta) ++b._arr_ranks[static_cast<size_t>(c)];
      }
    }
  }
}

std::pair<int32_t, MatchBrain*> MatchStatistics::getTeamBestPlayer(const std::vector<MatchBrain*>& team) {
  const MatchManager* match = MatchManager::instance();
  const int64_t match_id = match != nullptr ? match->match_id() : 0;
  // The low 32 bits, as every client has them.
  PrivateRandom random(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(match_id) & 0xffffffffu)));
  if (team.size() < 2) {
    engine::LogWarning("best player check member count error");
    return {0, team.empty() ? nullptr : team.front()};
  }
  // Must come before the loop below, which reads only the ranks and not the totals.
  SetMatchRank(team);
  // Keyed 0, 1, 2 in the order the candidates are found.
  auto* candidates = DictionaryCache<int32_t, std::pair<int32_t, MatchBrain*>>::Pop();
  candidates->clear();
  for (int32_t c = 0; c < category_count; ++c) {
    MatchBrain* candidate = team.front();
    int32_t rank = candidate->statistics()._arr_ranks[static_cast<size_t>(c)];
    for (size_t i = 1; i < team.size() && candidate != nullptr; ++i) {
      const int32_t r = team[i]->statistics()._arr_ranks[static_cast<size_t>(c)];
      if (r < rank) {
        candidate = team[i];
        rank = r;
      } else if (r == rank) {
        if (c == 0 || c == 1) {
          // Each tie met here takes one draw in list order, so the team list must be in the same
          // order on every client or their generators part ways.
          if (random.Next(2) == 1) candidate = team[i];
        } else if (rank <= 1) {
          // Two players tied for the most hero kills: no hero-kill pick.
          candidate = nullptr;
        }
      }
    }
    if (candidate != nullptr) {
      const auto key = static_cast<int32_t>(candidates->size());
      candidates->emplace(key, std::make_pair(c, candidate));
    }
  }
  std::pair<int32_t, MatchBrain*> result;
  if (!candidates->empty()) {
    // The keys have no gaps even when the hero kills gave no candidate, so a number drawn below
    // the size is a key. A player who leads two categories is listed twice and has two chances.
    result = candidates->at(random.Next(static_cast<int32_t>(candidates->size())));
  } else {
    result = {0, team[static_cast<size_t>(random.Next(static_cast<int32_t>(team.size())))]};
  }
  // Emptied before it goes back, so the cached dictionary holds no brains of a finished match.
  candidates->clear();
  DictionaryCache<int32_t, std::pair<int32_t, MatchBrain*>>::Push(candidates);
  return result;
}
