#pragma once
// The words the computer player's parts share: command kinds, how much a
// tactic wants to act, build-order step kinds, the behaviour-graph
// enumerations with their display labels, and the per-difficulty mana
// refill keys of the match configuration.

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/maths/FloatVector.h"
#include "foundation/util/Util.h"

namespace AIConst {

inline constexpr int32_t CommandType_Build_Mine = 1;
inline constexpr int32_t CommandType_Build_Camp = 2;
inline constexpr int32_t CommandType_Unlock_Unit = 3;
inline constexpr int32_t CommandType_Upgrade_TownHall = 4;
inline constexpr int32_t CommandType_Build_Tower = 5;
inline constexpr int32_t CommandType_Spawn_Unit = 6;
inline constexpr int32_t CommandType_Return = 7;
inline constexpr int32_t CommandType_Spawn_Unit_Multi = 8;
inline constexpr int32_t CommandType_Hero_ActiveSkill = 9;
inline constexpr int32_t CommandType_CancelReturn = 10;
inline constexpr int32_t CommandType_Use_Spell = 11;
inline constexpr int32_t CommandType_Use_Emoticon = 12;

inline constexpr int32_t Desirity_None = 0;
inline constexpr int32_t Desirity_Low = 1;
inline constexpr int32_t Desirity_High = 2;

inline constexpr int32_t BotBuildOrderType_UnlockUnit = 1;
inline constexpr int32_t BotBuildOrderType_BuildMine = 2;
inline constexpr int32_t BotBuildOrderType_BuildCamp = 3;
inline constexpr int32_t BotBuildOrderType_SpawnUnit = 4;
inline constexpr int32_t BotBuildOrderType_HeroSpawn = 5;
inline constexpr int32_t BotBuildOrderType_Return = 6;

// What a graph process node does.
enum class ProcessType : int32_t {
  Select_Process = 0,
  EarlyRush,
  BuildMine,
  BuildCamp,
  UpgradeTier,
  RegisterCard,
  ChangeAIState,
  ReturnUnit,
  CancelReturn,
  DelayFrame,
  NormalDefense,
  NormalOffense,
  UseSpell,
  RegisterUnitCard,
  RegisterSpellCard,
  UserSepllSeer,
  ChangeConfig,
  Surrender,
  RegisterCardLogic,
  UseEmoticon,
  ProcessCount
};

// What the left side of a condition node reads.
enum class ConditionType : int32_t { NotSelect = 0, NodeResult, InputValue, StateValue, AIState, TypeCount };

// The comparison of a condition node. The labels read from the left operand
// to the right one, so `LessEqual` shows ">=": stored graphs use the values
// with this meaning.
enum class ConditionSymbol : int32_t { Equal = 0, NotEqual, LessEqual, Less, GreatEqual, Great };

// The brain's state, set by graphs and read by their conditions.
enum class AIState : int32_t {
  Normal = 0,
  HeroScouting,
  UnitScouting,
  UnitReturn,
  CancelReturn,
  FirstBuild,
  Offense,
  Defense,
  AIState_Count
};

// The match readings a condition can compare.
enum class GameStateValue : int32_t {
  No_Select = 0,
  AI_Deck_Reg_Count,
  AI_Population,
  AI_Population_AddHero,
  AI_Population_Latent,
  AI_Mana,
  AI_Tier,
  AI_Tier_Upgrade_ing,
  AI_PopulationByTower,
  AI_InFieldHero,
  AI_MineCount,
  AI_RemainCardSlot,
  AI_AISide_EmptyMine_Count,
  AI_HeroHP_Ratio,
  AI_CoolTime_Return,
  AI_CoolTime_Spell_Seer,
  AI_CoolTime_Spell,
  AI_Have_AirUnit,
  AI_Have_AirAttackUnit,
  User_Deck_Reg_Count,
  User_Population,
  User_Population_AddHero,
  User_Population_Latent,
  User_Mana,
  User_Tier,
  User_Tier_Upgrade_ing,
  User_InFieldHero,
  User_MineCount,
  User_RemainCardSlot,
  User_CoolTime_Return,
  User_Have_AirUnit,
  User_Have_AirAttackUnit,
  Calc_Population,
  Config_WeakTroops,
  Config_WeakTroops_Hero,
  AI_Enemy_Target_OurBuilding,
  Config_Can_DeployHero_HpRatio,
  Config_ManaCapacity_Ratio,
  Calc_Population_2,
  Calc_Population_3,
  AI_Is_Unit_Return,
  User_Is_Unit_Return,
  AI_Population_About_Attack,
  AI_Population_Latent_Attack,
  User_Population_About_Attack,
  User_Population_Latent_Attack,
  AI_CardCount_Unit,
  AI_CardCount_Spell,
  User_CardCount_Unit,
  User_CardCount_Spell,
  AI_UnlockCard_Count_Tier1,
  AI_UnlockCard_Count_Tier2,
  AI_UnlockCard_Count_Tier3,
  User_UnlockCard_Count_Tier1,
  User_UnlockCard_Count_Tier2,
  User_UnlockCard_Count_Tier3,
  AI_GoalType,
  Calc_Each_Mine_Count,
  Calc_Population_4,
  AI_Immediately_Build_Mine_Count,
  AI_Optimum_Build_Mine_Count,
  AI_Complete_Build_Mine_Count,
  StateValue_Count
};

// Display labels by value, for the lists a graph tool offers; one per real
// value, none for the counts.
extern const std::array<std::string_view, 20> ProcessTypeLabels;
extern const std::array<std::string_view, 5> ConditionTypeLabels;
extern const std::array<std::string_view, 6> ConditionSymbolLabels;
extern const std::array<std::string_view, 8> AIStateLabels;
extern const std::array<std::string_view, 62> GameStateValueLabels;

// Refill keys: "mana.ai.difficulty." + difficulty word + "." + suffix, one
// per difficulty (entry level, beginner, middle).
using DifficultyKeys = std::array<int32_t, 3>;

namespace detail {
template <size_t N>
struct Text {
  char chars[N]{};
  size_t size = 0;
};
template <size_t N>
constexpr int32_t RefillKey(std::string_view word, std::string_view suffix) {
  Text<N> t;
  for (char c : std::string_view("mana.ai.difficulty.")) t.chars[t.size++] = c;
  for (char c : word) t.chars[t.size++] = c;
  t.chars[t.size++] = '.';
  for (char c : suffix) t.chars[t.size++] = c;
  return Util::MakeHashCode(std::string_view(t.chars, t.size));
}
constexpr DifficultyKeys Keys(std::string_view suffix) {
  return {RefillKey<96>("entrylevel", suffix), RefillKey<96>("beginner", suffix), RefillKey<96>("middle", suffix)};
}
}  // namespace detail

inline constexpr DifficultyKeys MatchConfig_Refill_TownHall = detail::Keys("refill.amount");
inline constexpr DifficultyKeys MatchConfig_Refill_TownHall_Boost1 = detail::Keys("refill_townhall_boost1");
inline constexpr DifficultyKeys MatchConfig_Refill_TownHall_Boost2 = detail::Keys("refill_townhall_boost2");
inline constexpr DifficultyKeys MatchConfig_Refill_Mine = detail::Keys("refill.mine");
inline constexpr DifficultyKeys MatchConfig_Refill_Mine_Boost1 = detail::Keys("refill_mine_boost1");
inline constexpr DifficultyKeys MatchConfig_Refill_Mine_Boost2 = detail::Keys("refill_mine_boost2");
inline constexpr DifficultyKeys MatchConfig_Refill_Mine_Enchanced = detail::Keys("refill.mine_enchanced");
inline constexpr DifficultyKeys MatchConfig_Refill_Mine_Enchanced_Boost1 = detail::Keys("refill_mine_enchanced_boost1");
inline constexpr DifficultyKeys MatchConfig_Refill_Mine_Enchanced_Boost2 = detail::Keys("refill_mine_enchanced_boost2");

// A float read as an int by truncation; NaN gives 0 and values beyond the
// int range saturate, so no configuration value can overflow a count.
inline int32_t ToInt(float v) { return floatvector_detail::TruncToInt32(v); }

}  // namespace AIConst
