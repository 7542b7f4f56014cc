#pragma once
// One stat row of a card: a localized label, a value text and the kind of
// row, which picks the row's icon and how its value is laid out. Some kinds
// carry several parts in the value, joined by ":" (cost and time) or "+"
// (current value and next-level gain).

#include <cstdint>
#include <string>

struct CardStat {
  enum class StatType : int32_t {
    Stat_JoinBattle = 0,
    Stat_HP = 1,
    Stat_Attack = 2,
    Stat_Target = 3,
    Stat_AttackRange = 4,
    Stat_HitEffectRange = 5,
    Stat_MoveSpeed = 6,
    Stat_DeployBattle = 7,
    Stat_Population = 8,
    Stat_TransportUnit = 9,
    Stat_TransportUnitCount = 10,
    Stat_AttackSpeed = 11,
    Stat_DamageType = 12,
    Stat_CastleBuff = 13,
    Stat_KeepTime = 14,
    Stat_IncPopulate = 15,
    Stat_MaxPopulate = 16,
    Stat_ManaGen = 17,
    Stat_Tier2 = 18,
    Stat_Tier3 = 19,
    Stat_CastleExp = 20,
    Stat_TierUpgrade2 = 21,
    Stat_TierUpgrade3 = 22,
    Stat_Ice = 23,
    Stat_Rage = 24,
    Stat_Heal = 25,
    Stat_BuffKeepTime = 26,
    Stat_CoolTime = 27,
    Stat_IncreaseMove = 28,
    Stat_IncreaseAttack = 29,
    Stat_DecreaseDamage = 30,
    Stat_DamageRatio = 31,
    Stat_Scarecrow = 32,
  };

  std::string name;
  std::string value;
  StatType stat_type = StatType::Stat_JoinBattle;
};
