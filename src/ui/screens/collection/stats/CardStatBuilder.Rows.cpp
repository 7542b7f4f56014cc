// The row builders shared by the unit and castle sequences.
#include <cmath>

#include "foundation/util/NumberFormat.h"
#include "match/cards/MatchConfig.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/collection/stats/CardStatBuilder.h"

namespace {

using StatType = CardStat::StatType;

constexpr int32_t kTypeHero = 3;
constexpr int32_t kTypeSpell = 4;
constexpr int32_t kTypeRandom = 100;
constexpr const char* kSlash = "<color=#FFAF47FF>/</color>";

std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }
std::string Fmt(std::string_view format, std::vector<std::string> args) {
  return StringManager::Format(format, args);
}
int Whole(IntFloat v) { return static_cast<int>(v); }
std::string Num(float v, std::string_view pattern) { return NumberFormat::Format(v, pattern); }
std::string Dec(IntFloat v, std::string_view pattern) { return Num(static_cast<float>(v), pattern); }
std::string Int(int v) { return std::to_string(v); }
float Config(int32_t key) { return RefMatchConfig::GetValue(key); }
// A configuration value truncated toward zero.
int ConfigInt(int32_t key) { return static_cast<int>(Config(key)); }

// Joins the chosen field of the three rows with the coloured slash. A missing row leaves its place
// empty but keeps its slash, so the other values stay in position: 100, none, 300 reads 100//300.
std::string Tiered(const std::array<const RefActorBasePower*, 3>& rows, IntFloat RefActorBasePower::*field) {
  std::string out;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) out += kSlash;
    out += rows[i] != nullptr ? Int(Whole(rows[i]->*field)) : std::string();
  }
  return out;
}

}  // namespace

void CardStatBuilder::_BuildJoinBattle(const RefActor& a, StatList& out) {
  // Random cards take their cost and time from the match configuration, so the unlock fields
  // checked below do not matter for them.
  if (a.type == kTypeRandom) {
    const int cost = MatchConfig::getRandomCardCost(1, 1, a.tier, 0);
    const float time = MatchConfig::getRandomCardTime(1, 1, a.tier);
    AddStat(out, Ui("CARD_INFO_ENTER"), Fmt("{0}:{1}", {Int(cost), NumberFormat::General(time)}), StatType::Stat_JoinBattle);
    return;
  }
  // The row is dropped only when both cost and time are zero or less; a card with a cost of 50 and
  // no time still gets one.
  if (a.tier < 1 || (a.unlock_cost <= 0 && a.unlock_time <= 0.0f)) return;
  AddStat(out, Ui("CARD_INFO_ENTER"),
          Fmt("{0}:{1}", {Num(static_cast<float>(a.unlock_cost), sf_float), Num(a.unlock_time, sf_float)}),
          StatType::Stat_JoinBattle);
}

// Adds no row when the level has no base power or no health. The next-level form is tested before
// the tiered one, so a tiered actor also shows a single value with its gain there, not three
// values.
void CardStatBuilder::_BuildHp(const RefActor& a, int32_t level, StatList& out, bool next_level) {
  const RefActorBasePower* base = Base(a, level);
  if (base == nullptr || base->hp <= IntFloat(0)) return;
  if (next_level) {
    const RefActorBasePower* next = Base(a, level + 1);
    // With no row for the level above there is no gain to show, so the stat is left out entirely.
    if (next == nullptr) return;
    // The gain is the difference of the two whole values, not a rounded difference, so both parts
    // always add up to the whole health of the next level: 400 and 440 give 400+40.
    AddStat(out, Ui("CARD_INFO_HEALTH_UNIT"), Fmt("{0}+{1}", {Int(Whole(base->hp)), Int(Whole(next->hp) - Whole(base->hp))}),
            StatType::Stat_HP);
    return;
  }
  if (a.level_tiered) {
    // tiered_base_power is a buffer shared with _BuildAttackPower, so it has to be refilled right
    // before it is read.
    RefActorBasePower::GetTiered(a, level, tiered_base_power);
    AddStat(out, Ui("CARD_INFO_HEALTH_HERO"), Tiered(tiered_base_power, &RefActorBasePower::hp), StatType::Stat_HP);
    return;
  }
  std::string value = Num(static_cast<float>(Whole(base->hp)), sf_integer);
  // The suffix is only text; the health in front of it is not multiplied.
  if (a.id == Const::ActorID_FlyingMouse) value += " x 3";
  if (a.id == Const::ActorID_ShielderMouse) {
    value += Fmt(" / {0} {1}", {Ui("CARD_VALUE_SHIELD"), Int(Whole(base->param1))});
  }
  AddStat(out, Ui("CARD_INFO_HEALTH_UNIT"), std::move(value), StatType::Stat_HP);
}

void CardStatBuilder::_BuildDeployGround(const RefActor& a, StatList& out) {
  std::string time;
  // A deploy time on a non-hero is enough for a row. Anything else also needs a training time or a
  // training cost of at least 1: a hero with a deploy time of 5 but no training values gets no
  // row. Once past that check, the hero's deploy time still wins over its training time.
  if (a.deploy_time > 0.0f && a.type != kTypeHero) {
    time = Num(a.deploy_time, "N0");
  } else {
    if (!(a.training_time > IntFloat(0) || a.training_cost >= 1)) return;
    time = a.deploy_time > 0.0f ? Num(a.deploy_time, "N0") : Dec(a.training_time, "N0");
  }
  // The label depends on the order of the ids: every actor up to and including ActorID_BurnTower
  // reads as built, later ones as deployed. A new id's position therefore decides its label.
  AddStat(out, Ui(a.id <= Const::ActorID_BurnTower ? "CARD_INFO_BUILD" : "CARD_INFO_DEPLOY"),
          Fmt("{0}:{1}", {Int(a.training_cost), time}), StatType::Stat_DeployBattle);
}

void CardStatBuilder::_BuildAttackPower(const RefActor& a, int32_t level, StatList& out, bool next_level) {
  const RefActorBasePower* base = Base(a, level);
  if (base == nullptr || base->attack_power <= IntFloat(0)) return;
  const int atk = Whole(base->attack_power);
  const bool ranged_pair = a.id == Const::ActorID_Valkyrie || a.id == Const::ActorID_BurnTower;
  std::string label = Ui("CARD_INFO_DAMAGE_UNIT");
  std::string value;
  // The next-level form comes first, so the special layouts and labels further down apply only to
  // the current level's display.
  if (next_level) {
    const RefActorBasePower* next = Base(a, level + 1);
    if (next == nullptr) return;
    const int next_atk = Whole(next->attack_power);
    // These two actors show a range from the plain attack to the attack times param3. With attack
    // 100, param3 2 and a next attack of 110, the value is 100~200+10~20.
    if (ranged_pair) {
      const int m = Whole(base->attack_power * base->param3);
      const int next_m = Whole(next->attack_power * base->param3);
      value = Fmt("{0}+{1}", {Fmt("{0}~{1}", {Int(atk), Int(m)}), Fmt("{0}~{1}", {Int(next_atk - atk), Int(next_m - m)})});
    } else {
      value = Fmt("{0}+{1}", {Int(atk), Int(next_atk - atk)});
    }
  } else if (a.level_tiered) {
    RefActorBasePower::GetTiered(a, level, tiered_base_power);
    label = Ui("CARD_INFO_DAMAGE_HERO");
    value = Tiered(tiered_base_power, &RefActorBasePower::attack_power);
  } else if (ranged_pair) {
    value = Fmt("{0}~{1}", {Int(atk), Int(Whole(base->attack_power * base->param3))});
  } else if (a.id == Const::ActorID_Rhinoceros) {
    // The damage is shown as a share of the actor's own health: attack 50 with health 200 is a
    // ratio of 0.25, which the pattern prints as a percentage.
    value = Fmt(Ui("CARD_VALUE_ATTACK_CASTLE"), {Dec(base->attack_power / base->hp, "#%")});
  } else if (a.id == Const::ActorID_GoblinAssault) {
    // Ground damage is the plain attack, air damage the attack times param5; 80 with a param5 of
    // 1.5 gives 80 and 120.
    value = Fmt("<size=14>{0} {1}" + std::string(kSlash) + "{2} {3}</size>",
                {Ui("CARD_VALUE_TARGET_GROUND"), Num(static_cast<float>(atk), sf_integer), Ui("CARD_VALUE_TARGET_AIR"),
                 Dec(base->attack_power * base->param5, sf_integer)});
  } else if (a.id == Const::ActorID_Spell_Poison) {
    label = Ui("CARD_VALUE_DAMAGE_TOTAL");
    value = Num(static_cast<float>(atk), sf_integer);
  } else {
    value = Num(static_cast<float>(atk), sf_integer);
  }
  AddStat(out, std::move(label), std::move(value), StatType::Stat_Attack);
}

void CardStatBuilder::_BuildUsePopulation(const RefActor& a, StatList& out) {
  // The check is on population, while the number shown comes from total_population().
  if (a.population <= IntFloat(0)) return;
  AddStat(out, Ui("CARD_INFO_SUPPLY"), Dec(a.total_population(), sf_float), StatType::Stat_Population);
}

void CardStatBuilder::_BuildCoolTime(const RefActor& a, StatList& out) {
  // Without a cool time only these two actors get a row, and it shows their attack duration
  // instead.
  if (a.attack_cool_time <= IntFloat(0)) {
    if (a.id == Const::ActorID_Valkyrie || a.id == Const::ActorID_BurnTower) {
      AddStat(out, Ui("CARD_INFO_ATTACKSPEED"), Dec(a.attack_duration, sf_float), StatType::Stat_AttackSpeed);
    }
    return;
  }
  if (a.type == kTypeSpell) {
    AddStat(out, Ui("CARD_INFO_COOLTIME"), Fmt(Ui("TIME_STRING_SECOND"), {Dec(a.attack_cool_time, sf_float)}),
            StatType::Stat_AttackSpeed);
    return;
  }
  // Tenths, rounded half to even (12.5 gives 12).
  const float tenths = std::nearbyint(static_cast<float>(a.attack_cool_time) * 10.0f);
  // The tenths are scaled back for display: a cool time of 1.26 becomes 12.6, rounds to 13 and is
  // shown as 1.3.
  AddStat(out, Ui("CARD_INFO_ATTACKSPEED"), Num(tenths * 0.1f, "0.#"), StatType::Stat_AttackSpeed);
}

void CardStatBuilder::_BuildTarget(const RefActor& a, StatList& out) {
  std::string_view key = "CARD_VALUE_TARGET_GROUND";
  // The order matters: the AI preference for buildings or castles is reached only by actors that
  // cannot attack air. Ground is the default when no case matches, so the row is always added.
  if (a.can_attack_air_unit && a.can_attack_ground_unit) {
    key = "CARD_VALUE_TARGET_G&A";
  } else if (a.can_attack_air_unit) {
    key = "CARD_VALUE_TARGET_AIR";
  } else if (a.ai_type == Const::AIType_BuildingFirst) {
    key = "CARD_VALUE_TARGET_BUILDING";
  } else if (a.ai_type == Const::AIType_CastleFirst) {
    key = "CARD_VALUE_TARGET_CATSLE";
  }
  AddStat(out, Ui("CARD_INFO_TARGET"), Ui(key), StatType::Stat_Target);
}

void CardStatBuilder::_BuildAttackRange(const RefActor& a, StatList& out) {
  std::string value;
  const std::string pair = "{0} {1}" + std::string(kSlash) + "{2} {3}";
  // The actors with their own layout are tested by id first, so the general rules on attack range
  // below never apply to them.
  if (a.id == Const::ActorID_Bomber) {
    value = Dec(a.dash_range, "#.#");
  } else if (a.id == Const::ActorID_GoblinAssault) {
    // The air range is param1 of a row fetched with the actor's own tier and a fixed 1, so it does
    // not follow the card's level. If that row is missing, the air value stays empty.
    const RefActorBasePower* own = RefActorBasePower::Get(a, a.tier, 1, false);
    value = Fmt(pair, {Ui("CARD_VALUE_TARGET_GROUND"), Dec(a.attack_range, sf_integer), Ui("CARD_VALUE_TARGET_AIR"),
                       own != nullptr ? Dec(own->param1, "N0") : std::string()});
  } else if (a.id == Const::ActorID_DragonRider) {
    value = Fmt(pair, {Ui("CARD_VALUE_TARGET_GROUND"), Ui("CARD_VALUE_RANGE_MELEE"), Ui("CARD_VALUE_TARGET_AIR"),
                       Dec(a.attack_range, sf_integer)});
  } else if (a.attack_range == IntFloat(0)) {
    value = Ui("CARD_VALUE_RANGE_MELEE");
  } else if (a.none_attack_range > IntFloat(0)) {
    value = Fmt("{0}~{1}", {Dec(a.none_attack_range, "F0"), Dec(a.attack_range, "F0")});
  } else {
    value = Dec(a.attack_range, "F0");
  }
  AddStat(out, Ui("CARD_INFO_RANGE"), std::move(value), StatType::Stat_AttackRange);
}

void CardStatBuilder::_BuildDamageType(const RefActor& a, StatList& out) {
  std::string value;
  // Spells count as area damage whatever their hit range, and show no radius; other actors need a
  // hit range other than zero and show it in brackets.
  if (a.type == kTypeSpell) {
    value = Ui("CARD_VALUE_DAMAGETYPE_AREA");
  } else if (a.hit_effect_range != IntFloat(0)) {
    value = Ui("CARD_VALUE_DAMAGETYPE_AREA") + " (" + Dec(a.hit_effect_range, "#.#") + ")";
  } else {
    value = Ui("CARD_VALUE_DAMAGETYPE_SINGLE");
  }
  AddStat(out, Ui("CARD_INFO_DAMAGETYPE"), std::move(value), StatType::Stat_DamageType);
}

void CardStatBuilder::_BuildMoveSpeed(const RefActor& a, StatList& out) {
  if (a.move_speed <= IntFloat(0)) return;
  const float s = static_cast<float>(a.move_speed);
  std::string_view key = "CARD_VALUE_SPEED_5";
  // The limits must be tested in ascending order, and a speed above 2.61 keeps the default class
  // 5. The extra 0.01 leaves room for conversion error, so 1.8 still falls in class 2; 2.0 falls
  // in class 3.
  if (s <= 1.41f) {
    key = "CARD_VALUE_SPEED_1";
  } else if (s <= 1.81f) {
    key = "CARD_VALUE_SPEED_2";
  } else if (s <= 2.21f) {
    key = "CARD_VALUE_SPEED_3";
  } else if (s <= 2.61f) {
    key = "CARD_VALUE_SPEED_4";
  }
  AddStat(out, Ui("CARD_INFO_MOVEMENTSPEED"), Ui(key), StatType::Stat_MoveSpeed);
}

void CardStatBuilder::_BuildTransportUnit(const RefActor& a, StatList& out) {
  // Both rows depend on the transported actor being known: an id of 0 or one without reference
  // data adds neither, and the name is looked up only after this check.
  if (a.transport_actor_id == 0 || !RefDataManager::ContainsRefData<RefActor>(a.transport_actor_id)) return;
  AddStat(out, Ui("CARD_INFO_DROP_UNIT"), StringManager::GetName(a.transport_actor_id), StatType::Stat_TransportUnit);
  AddStat(out, Ui("CARD_INFO_DROP_NUM"), Int(a.transport_actor_count), StatType::Stat_TransportUnitCount);
}

void CardStatBuilder::_BuildTierUpgradePopulation(StatList& out) {
  // Shares its kind with the maximum supply row of _BuildIncreasePopulation, so both get the same
  // icon; only the label tells them apart.
  AddStat(out, Fmt("{0} {1}", {Ui("CARD_INFO_BASESUPPLY"), Ui("CARD_INFO_Tier_123")}),
          Int(ConfigInt(Const::MatchConfig_Population_Startup)), StatType::Stat_MaxPopulate);
}

void CardStatBuilder::_BuildTierUpgradeInfo(StatList& out) {
  // The cost loses its fraction while the time keeps it: a configured cost of 150.9 is shown as
  // 150. The colon separates the two parts for the row's layout.
  AddStat(out, Fmt(Ui("CARD_VALUE_TierN"), {"2"}),
          Fmt("{0}:{1}", {Num(static_cast<float>(ConfigInt(Const::MatchConfig_Upgrade_Tier2_Cost)), sf_integer),
                          Num(Config(Const::MatchConfig_Upgrade_Tier2_Time), sf_float)}),
          StatType::Stat_TierUpgrade2);
  AddStat(out, Fmt(Ui("CARD_VALUE_TierN"), {"3"}),
          Fmt("{0}:{1}", {Num(static_cast<float>(ConfigInt(Const::MatchConfig_Upgrade_Tier3_Cost)), sf_integer),
                          Num(Config(Const::MatchConfig_Upgrade_Tier3_Time), sf_float)}),
          StatType::Stat_TierUpgrade3);
}

void CardStatBuilder::_BuildManaGenAmount(StatList& out) {
  // The text takes the amount and the refill time as arguments; both rows use the same time and
  // differ only in the amount.
  const std::string per = Ui("CARD_VALUE_PER_SECOND");
  const std::string time = Num(Config(Const::MatchConfig_ManaRefillTime), sf_float);
  AddStat(out, Ui("CARD_INFO_MANA_NORMAL"), Fmt(per, {Num(Config(Const::MatchConfig_ManaRefillMine), sf_float), time}),
          StatType::Stat_ManaGen);
  AddStat(out, Ui("CARD_INFO_MANA_ANCIENT"),
          Fmt(per, {Num(Config(Const::MatchConfig_ManaRefillMine_Enchanced), sf_float), time}), StatType::Stat_ManaGen);
}

void CardStatBuilder::_BuildIncreasePopulation(StatList& out) {
  // Unlike the starting supply, these values are formatted as they are configured, without being
  // cut to whole numbers first.
  AddStat(out, Ui("CARD_INFO_ADDSUPPLY"), Num(Config(Const::MatchConfig_Population_Camp), sf_float),
          StatType::Stat_IncPopulate);
  AddStat(out, Ui("CARD_INFO_MAXSUPPLY"), Num(Config(Const::MatchConfig_Population_Max), sf_float),
          StatType::Stat_MaxPopulate);
}
