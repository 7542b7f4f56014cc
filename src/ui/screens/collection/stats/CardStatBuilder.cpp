/*
 * Chooses which sequence of stat rows a card gets and holds the sequences for units and castle
 * buildings. The overloads for cards and summons find the actor row, add nothing if there is none,
 * and pass on to the Build that takes the row. That one picks a sequence from the upgrade flag,
 * the actor id and the type, and the sequence calls the row helpers in screen order. All of them
 * append to the same caller's list, so calling two in a row joins their output.
 */
#include "ui/screens/collection/stats/CardStatBuilder.h"

#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/constants/ConstCodes.h"
#include "userdata/cards/CardItem.h"
#include "userdata/match/BattleCardItem.h"

namespace {
constexpr int32_t kTypeSpell = 4;
constexpr int32_t kTypeArtifact = 6;
}  // namespace

// Starts out with three null pointers. BuildHeroSkill refills it before each use, so what it holds
// between calls has no meaning.
std::array<const RefActorBasePower*, 3> CardStatBuilder::tiered_base_power{};

void CardStatBuilder::AddStat(StatList& stat_list, std::string name, std::string value, CardStat::StatType cst) {
  stat_list.push_back(CardStat{std::move(name), std::move(value), cst});
}

const RefActorBasePower* CardStatBuilder::Base(const RefActor& actor, int32_t level) {
  return RefActorBasePower::Get(actor, 1, level, false);
}

// The order of the tests matters. The upgrade flag comes first, so even a castle building gets the
// preview sequence when it is set. The three castle ids are tested before the type, so their type
// plays no part. Whatever matches nothing is treated as a unit.
void CardStatBuilder::Build(const RefActor& ref_data, int32_t level, StatList& stat_list, bool upgrade_info) {
  if (upgrade_info) {
    BuildUpgradeInfo(ref_data, level, stat_list);
  } else if (ref_data.id == Const::ActorID_TownHall || ref_data.id == Const::ActorID_Mine ||
             ref_data.id == Const::ActorID_Camp) {
    BuildCastle(ref_data, level, stat_list);
  } else if (ref_data.type == kTypeSpell) {
    BuildSpell(ref_data, level, stat_list);
  } else if (ref_data.type == kTypeArtifact) {
    BuildArtifact(ref_data, level, stat_list);
  } else {
    BuildUnit(ref_data, level, stat_list);
  }
}

void CardStatBuilder::Build(const CardItem& card, StatList& stat_list, bool upgrade_info) {
  if (const RefActor* row = card.ref_data()) Build(*row, card.level, stat_list, upgrade_info);
}

// A battle card is looked up by its id, and its stats are always the plain ones without next-level
// gains.
void CardStatBuilder::Build(const BattleCardItem& card, StatList& stat_list) {
  if (!RefDataManager::ContainsRefData<RefActor>(card.ref_id)) return;
  Build(*RefDataManager::GetRefData<RefActor>(card.ref_id), card.level, stat_list, false);
}

void CardStatBuilder::BuildSummonStat(const CardItem& ower, StatList& stat_list, int32_t summonID) {
  if (!RefDataManager::ContainsRefData<RefActor>(summonID)) return;
  Build(*RefDataManager::GetRefData<RefActor>(summonID), ower.level, stat_list, false);
}

void CardStatBuilder::BuildUnit(const RefActor& ref_data, int32_t level, StatList& stat_list) {
  // This type gets the unlock row and nothing else, so it must return before the hit point and
  // movement rows.
  if (ref_data.type == 100) {
    _BuildJoinBattle(ref_data, stat_list);
    return;
  }
  _BuildJoinBattle(ref_data, stat_list);
  _BuildHp(ref_data, level, stat_list, false);
  _BuildDeployGround(ref_data, stat_list);
  const RefActorBasePower* base = Base(ref_data, level);
  // Population, cool time, target, range and damage type are shown only for a unit that can hurt
  // something. With an attack power of 0, or no power row at this level, the whole block is
  // skipped, while movement and transport rows still follow.
  if (base != nullptr && base->attack_power > IntFloat(0)) {
    _BuildAttackPower(ref_data, level, stat_list, false);
    _BuildUsePopulation(ref_data, stat_list);
    // These two units attack but show no cool time; their other combat rows stay.
    if (ref_data.id != Const::ActorID_Rhinoceros && ref_data.id != Const::ActorID_Bomber) {
      _BuildCoolTime(ref_data, stat_list);
    }
    _BuildTarget(ref_data, stat_list);
    _BuildAttackRange(ref_data, stat_list);
    _BuildDamageType(ref_data, stat_list);
  }
  _BuildMoveSpeed(ref_data, stat_list);
  _BuildTransportUnit(ref_data, stat_list);
}

// All three buildings begin with hit points, then each adds its own rows. Helpers that take only
// the list don't depend on the actor row or level passed in. An id outside the three would keep
// just the hit point row.
void CardStatBuilder::BuildCastle(const RefActor& ref_data, int32_t level, StatList& stat_list) {
  _BuildHp(ref_data, level, stat_list, false);
  switch (ref_data.id) {
    case Const::ActorID_TownHall:
      _BuildAttackPower(ref_data, level, stat_list, false);
      _BuildTarget(ref_data, stat_list);
      _BuildCoolTime(ref_data, stat_list);
      _BuildDamageType(ref_data, stat_list);
      _BuildAttackRange(ref_data, stat_list);
      _BuildTierUpgradeInfo(stat_list);
      _BuildTierUpgradePopulation(stat_list);
      return;
    case Const::ActorID_Mine:
      _BuildDeployGround(ref_data, stat_list);
      _BuildManaGenAmount(stat_list);
      return;
    case Const::ActorID_Camp:
      _BuildDeployGround(ref_data, stat_list);
      _BuildIncreasePopulation(stat_list);
      return;
    default:
      return;
  }
}

