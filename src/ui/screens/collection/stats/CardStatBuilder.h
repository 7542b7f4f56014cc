#pragma once
// Turns one card's reference rows into its ordered stat rows. Every
// operation appends to a list the caller owns and never clears it, so the
// order of appends is the order on screen. It keeps nothing between calls
// but a shared array of tier rows, so it runs on the main thread only and is
// not re-entrant.
//
// A row whose power row (or, for a next-level gain, next power row) is
// missing from the reference data is left out; the other rows still come.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/screens/collection/stats/CardStat.h"

class RefActor;
class RefActorBasePower;
class RefHeroSkill;
struct CardItem;
struct BattleCardItem;

class CardStatBuilder {
 public:
  using StatList = std::vector<CardStat>;

  static constexpr const char* sf_float = "0.##";
  static constexpr const char* sf_integer = "#";
  // The card id that stands for the recall match skill.
  static constexpr int32_t kRecallSkill = 1;

  static void Build(const RefActor& ref_data, int32_t level, StatList& stat_list, bool upgrade_info);
  // Nothing for a card without its actor row.
  static void Build(const CardItem& card, StatList& stat_list, bool upgrade_info);
  static void Build(const BattleCardItem& card, StatList& stat_list);
  // The stats of what a card summons, at the summoning card's level.
  static void BuildSummonStat(const CardItem& ower, StatList& stat_list, int32_t summonID);
  static void BuildUnit(const RefActor& ref_data, int32_t level, StatList& stat_list);
  static void BuildCastle(const RefActor& ref_data, int32_t level, StatList& stat_list);
  static void BuildSpell(const RefActor& ref_data, int32_t level, StatList& stat_list);
  static void BuildArtifact(const RefActor& ref_data, int32_t level, StatList& stat_list);
  static void BuildUpgradeInfo(const RefActor& ref_data, int32_t level, StatList& stat_list);
  // A hero's active skill; `shown_level` is the level of the hero card the
  // rows are shown for (its summons and tier values are read at it).
  static void BuildHeroSkill(const RefHeroSkill& ref_hero_skill, int32_t shown_level, StatList& stat_list);
  static void BuildActorSkill(const CardItem& ower, StatList& stat_list);
  static void BuildMatchSkill(const CardItem& ower, StatList& stat_list);
  static void AddStat(StatList& stat_list, std::string name, std::string value, CardStat::StatType cst);

 private:
  // The tier-1 power row at `level`, outside challenge mode; null when
  // missing.
  static const RefActorBasePower* Base(const RefActor& actor, int32_t level);
  static void _BuildJoinBattle(const RefActor& a, StatList& out);
  static void _BuildHp(const RefActor& a, int32_t level, StatList& out, bool next_level);
  static void _BuildDeployGround(const RefActor& a, StatList& out);
  static void _BuildAttackPower(const RefActor& a, int32_t level, StatList& out, bool next_level);
  static void _BuildUsePopulation(const RefActor& a, StatList& out);
  static void _BuildCoolTime(const RefActor& a, StatList& out);
  static void _BuildTarget(const RefActor& a, StatList& out);
  static void _BuildAttackRange(const RefActor& a, StatList& out);
  static void _BuildDamageType(const RefActor& a, StatList& out);
  static void _BuildMoveSpeed(const RefActor& a, StatList& out);
  static void _BuildTransportUnit(const RefActor& a, StatList& out);
  static void _BuildTierUpgradePopulation(StatList& out);
  static void _BuildTierUpgradeInfo(StatList& out);
  static void _BuildManaGenAmount(StatList& out);
  static void _BuildIncreasePopulation(StatList& out);
  static void _BuildCastleExp(const RefActor& a, int32_t level, StatList& out);
  static void _BuildUpdgradeInfo_Artifact(const RefActor& a, int32_t level, StatList& out);
  static void _BuildUpgradeSpellRow(const RefActor& a, int32_t level, StatList& out);
  static void _BuildKeepTime(const RefActor& a, StatList& out);
  static void _BuildSpellAttackRange(const RefActor& a, StatList& out);
  static void _BuildLimitAttackRange(const RefActor& a, const RefActorBasePower& p, StatList& out);
  static void _BuildSpellRows(const RefActor& a, int32_t level, StatList& left, StatList& right);

  static std::array<const RefActorBasePower*, 3> tiered_base_power;
};
