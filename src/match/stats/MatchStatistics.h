#pragma once
// What one member's actors did over a match, summed by kind: damage dealt
// and taken, buff damage and prevention, healing and enemy heroes killed.
// At the end of a team match it picks each team's best player; the choice
// draws from a generator seeded with the match id, so every client picks
// the same one.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/maths/IntFloat.h"

class BaseActor;
class MatchBrain;

class MatchStatistics {
 public:
  static constexpr int32_t value_type_add_damage_amount = 0;
  static constexpr int32_t value_type_add_buff_damage = 1;
  static constexpr int32_t value_type_add_defence = 2;
  static constexpr int32_t value_type_add_heal_amount = 3;
  static constexpr int32_t value_type_add_buff_defence = 4;
  static constexpr int32_t value_type_add_kill_hero = 5;
  static constexpr int32_t value_type_end = 6;
  // Categories of the best player: 0 attack, 1 defence, 2 hero kills.
  static constexpr int32_t category_count = 3;

  void Setup(MatchBrain* owner);
  void ResetValue();
  // Adds to the sum of the type; a type outside the sums is ignored.
  void AddValue(int32_t type, IntFloat value);

  // Recording calls of the actors, through the owner brain. An ownerless
  // actor (team match halls, camps and minions) counts for no one.
  void AddDamage(IntFloat value, const BaseActor* giver, const BaseActor* receiver);
  void AddBuffDamage(IntFloat value, const BaseActor* giver, const BaseActor* receiver);
  void AddDefence(IntFloat value, const BaseActor* giver, const BaseActor* receiver);
  void AddHealAmount(IntFloat value, const BaseActor* giver, const BaseActor* receiver);
  void AddBuffDefence(IntFloat value, const BaseActor* giver, const BaseActor* receiver);
  void AddKillHero(const BaseActor* giver, const BaseActor* receiver);

  IntFloat total_attack_score() const { return getTotalValue(0); }
  IntFloat total_defence_score() const { return getTotalValue(1); }
  // The category's total; -1 for any other category.
  IntFloat getTotalValue(int32_t category) const;

  // Ranks every brain of one team in each category: 1 + the number of
  // teammates with a strictly larger total. Meant once per team.
  static void SetMatchRank(const std::vector<MatchBrain*>& team);
  // (category, brain) of the team's best player.
  static std::pair<int32_t, MatchBrain*> getTeamBestPlayer(const std::vector<MatchBrain*>& team);

  MatchBrain* owner() const { return _owner; }
  const std::array<IntFloat, value_type_end>& arr_check_value() const { return _arr_check_value; }
  const std::array<int32_t, category_count>& arr_ranks() const { return _arr_ranks; }

 private:
  MatchBrain* _owner = nullptr;
  std::array<IntFloat, value_type_end> _arr_check_value{};
  std::array<int32_t, category_count> _arr_ranks{1, 1, 1};
};
