// The tooltip rows of a hero's active skill, of a unit's own skill and of
// the two match skills, in the order they are made. A skill whose rows need
// a reference row that is missing (the summoned actor, a power row) leaves
// those rows out.
#include <array>

#include "foundation/util/NumberFormat.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/collection/stats/CardStatBuilder.h"
#include "userdata/cards/CardItem.h"

namespace {

using StatType = CardStat::StatType;

constexpr const char* kSlash = "<color=#FFAF47FF>/</color>";

std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }
std::string Fmt(std::string_view format, std::vector<std::string> args) { return StringManager::Format(format, args); }
// Every numeric value of the skill rows is turned to float here before it is formatted, so the
// pattern alone decides how many digits a row shows.
std::string Dec(IntFloat v, std::string_view pattern) { return NumberFormat::Format(static_cast<float>(v), pattern); }
std::string Seconds(const std::string& n) { return Fmt(Ui("TIME_STRING_SECOND"), {n}); }

// Asks whether the row exists before fetching it, so an id without a row comes back as null and
// the caller can stop before it reads any field.
const RefActor* Actor(int32_t id) {
  return RefDataManager::ContainsRefData<RefActor>(id) ? RefDataManager::GetRefData<RefActor>(id) : nullptr;
}

// Three values in the tier layout; a missing tier leaves its place empty.
template <class Value>
std::string ThreeTiers(const std::array<const RefActorBasePower*, 3>& rows, Value value) {
  std::string out;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) out += kSlash;
    if (rows[i] != nullptr) out += value(*rows[i]);
  }
  return out;
}

}  // namespace

// The skill's id picks the case, and the case decides what each numbered param means: param1 is a
// radius for one hero and a number of seconds for another. A param must therefore be read by the
// case of its own hero. Rows go straight into the caller's list in the order of the calls, and an
// id without a case adds nothing.
void CardStatBuilder::BuildHeroSkill(const RefHeroSkill& s, int32_t shown_level, StatList& stat_list) {
  // Made once and captured by the two lambdas below. They show the same number with the same stat
  // type and differ only in the label, so a case calls at most one of them.
  const std::string cool = Seconds(Dec(s.cool_time, "N0"));
  const auto cool_time = [&] { AddStat(stat_list, Ui("CARD_INFO_COOLTIME"), cool, StatType::Stat_CoolTime); };
  const auto charge_time = [&] { AddStat(stat_list, Ui("CARD_INFO_CHARGE_TIME"), cool, StatType::Stat_CoolTime); };
  const auto add = [&](std::string_view key, std::string value, StatType type) {
    AddStat(stat_list, Ui(key), std::move(value), type);
  };
  // The hero's own hit points at tiers 1-3, scaled for its shield or heal.
  const auto hero_tiers = [&](float scale) {
    // The skill's id is also the id of the hero's actor row, which is how the skill finds the hit
    // points. GetTiered writes to the shared tier array and ThreeTiers reads it straight after;
    // another fill between the two would show a different actor's values.
    const RefActor* hero = Actor(s.id);
    if (hero == nullptr) return std::string();
    RefActorBasePower::GetTiered(*hero, shown_level, tiered_base_power);
    // The scale is applied to each tier by itself before formatting: tiers of 1000, 2000 and 3000
    // hit points at a scale of 0.5 give 500, 1000 and 1500.
    return ThreeTiers(tiered_base_power, [scale](const RefActorBasePower& p) {
      return NumberFormat::Format(static_cast<float>(p.hp) * scale, "F0");
    });
  };
  switch (s.id) {
    case Const::ActorID_Hero_Dereze:
      cool_time();
      add("CARD_INFO_DURATION", Seconds(Dec(s.param2, "N0")), StatType::Stat_KeepTime);
      add("CARD_VALUE_BUFF_ATTACK_SPEED", Dec(s.param3, "#%"), StatType::Stat_Rage);
      return;
    case Const::ActorID_Hero_Zovoru:
      cool_time();
      add("CARD_INFO_RANGE", Dec(s.param9, sf_integer), StatType::Stat_AttackRange);
      add("CARD_INFO_RADIUS", Dec(s.param6, "F1"), StatType::Stat_HitEffectRange);
      // The rate is the product of two params, shown as one percentage: 3 and 0.5 give a rate of
      // 1.5, where other heroes keep the whole rate in one param.
      add("CARD_VALUE_DAMAGE_RATE", Dec(s.param1 * s.param2, "#%"), StatType::Stat_DamageRatio);
      return;
    case Const::ActorID_Hero_Zoro:
      cool_time();
      add("CARD_INFO_RADIUS", Dec(s.param1, sf_integer), StatType::Stat_HitEffectRange);
      add("CARD_VALUE_RETENTION", Seconds(Dec(s.param2, "N0")), StatType::Stat_KeepTime);
      add("CARD_VALUE_BUFF_DEFENSE", Dec(s.param3, "#%"), StatType::Stat_DecreaseDamage);
      return;
    case Const::ActorID_Hero_Zuzi:
      cool_time();
      add("CARD_VALUE_EFFECT", Seconds(Dec(s.param1, "N0")), StatType::Stat_BuffKeepTime);
      add("CARD_VALUE_BUFF_ATTACK_SPEED", Dec(s.param2, "#%"), StatType::Stat_Rage);
      return;
    case Const::ActorID_Hero_Radar:
      cool_time();
      add("CARD_INFO_RANGE", Dec(s.param1, sf_integer), StatType::Stat_AttackRange);
      add("CARD_INFO_RADIUS", Dec(s.param5, "F1"), StatType::Stat_HitEffectRange);
      add("CARD_VALUE_EFFECT", Seconds(Dec(s.param6, "N0")), StatType::Stat_BuffKeepTime);
      add("CARD_VALUE_DAMAGE_RATE", Dec(s.param9, "#%"), StatType::Stat_DamageRatio);
      return;
    case Const::ActorID_Hero_Dodo: {
      cool_time();
      add("CARD_INFO_RADIUS", Dec(s.param1, sf_integer), StatType::Stat_HitEffectRange);
      add("CARD_VALUE_RETENTION", Seconds(Dec(s.param2, "N0")), StatType::Stat_KeepTime);
      // param4 is spread over the param2 seconds shown in the row above, which gives the share of
      // hit points healed each second. With 0.5 over 10 seconds the scale is 0.05, so a tier with
      // 2000 hit points shows 100. param2 must not be zero here. Both are turned to float first,
      // so the division is done in float.
      const float per_second = static_cast<float>(s.param4) / static_cast<float>(s.param2);
      add("CARD_VALUE_HEAL_PER", hero_tiers(per_second), StatType::Stat_Heal);
      return;
    }
    case Const::ActorID_Hero_Ruziv: {
      charge_time();
      add("CARD_INFO_CHARGE", Dec(s.param2, sf_integer), StatType::Stat_CastleBuff);
      add("CARD_INFO_RANGE_WOOD", Dec(s.param1, sf_integer), StatType::Stat_AttackRange);
      // param3 holds an actor id rather than an amount, hence the cast to int. The three rows
      // above don't depend on that actor and are already in the list when the lookup finds
      // nothing.
      const RefActor* summoned = Actor(static_cast<int32_t>(s.param3));
      if (summoned == nullptr) return;
      // The summoned actor's rows come from the same helpers that BuildUnit uses, read at the hero
      // card's level. The false arguments ask for plain values without a next-level gain.
      _BuildHp(*summoned, shown_level, stat_list, false);
      _BuildAttackPower(*summoned, shown_level, stat_list, false);
      _BuildCoolTime(*summoned, stat_list);
      _BuildTarget(*summoned, stat_list);
      add("CARD_INFO_RANGE", Dec(summoned->attack_range, sf_integer), StatType::Stat_AttackRange);
      return;
    }
    case Const::ActorID_Hero_Vezivoz:
      cool_time();
      add("CARD_INFO_RADIUS", Dec(s.param1, "N0"), StatType::Stat_HitEffectRange);
      add("CARD_VALUE_SHIELD_TIME", Seconds(Dec(s.param5, "N0")), StatType::Stat_KeepTime);
      // The shield is a share of the hero's own hit points, so param4 is used as the scale: 0.3
      // with 1000 hit points at a tier shows 300.
      add("CARD_VALUE_SHIELD", hero_tiers(static_cast<float>(s.param4)), StatType::Stat_Heal);
      add("CARD_VALUE_TAUNT_TIME", Seconds(Dec(s.param3, "N0")), StatType::Stat_KeepTime);
      return;
    case Const::ActorID_Hero_Verodi:
      // The range is fixed text and is not read from the skill row, so a change in the reference
      // data does not reach it. This is also the one case that adds neither a cool time nor a
      // charge time row.
      add("CARD_INFO_RANGE", "99", StatType::Stat_AttackRange);
      add("CARD_VALUE_DAMAGE_RATE", Dec(s.param2, "#%"), StatType::Stat_DamageRatio);
      add("CARD_INFO_TARGET", Ui("CARD_VALUE_TARGET_G&A"), StatType::Stat_Target);
      add("CARD_VALUE_WIDTH", Dec(s.param3, "N0"), StatType::Stat_HitEffectRange);
      add("CARD_VALUE_ATTACK_COUNT", Dec(s.param1, "N0"), StatType::Stat_CoolTime);
      return;
    case Const::ActorID_Hero_Rora: {
      charge_time();
      add("CARD_INFO_CHARGE", Dec(s.param4, sf_integer), StatType::Stat_Scarecrow);
      add("CARD_INFO_RANGE", Dec(s.param1, sf_integer), StatType::Stat_HitEffectRange);
      // As with the other summoning hero, a param holds the actor id, but here it is param2. The
      // charge and range rows above stay when that actor has no row.
      const RefActor* scarecrow = Actor(static_cast<int32_t>(s.param2));
      if (scarecrow == nullptr) return;
      // Refills the shared tier array with the summoned actor's rows, in place of whatever an
      // earlier call left there, so it has to come directly before ThreeTiers reads them.
      RefActorBasePower::GetTiered(*scarecrow, shown_level, tiered_base_power);
      add("CARD_INFO_HEALTH_HERO",
          ThreeTiers(tiered_base_power, [](const RefActorBasePower& p) { return std::to_string(static_cast<int>(p.hp)); }),
          StatType::Stat_HP);
      return;
    }
    default:
      return;
  }
}

// Reads the power row at the actor's own tier and the card's level, whereas Base reads tier 1. The
// params shown here can therefore come from another row than the unit's hit points or attack.
// Without an actor row or that power row nothing is added, and the switch can use `p` unchecked.
// As with the hero skills, the actor id decides what each param means.
void CardStatBuilder::BuildActorSkill(const CardItem& ower, StatList& stat_list) {
  const RefActor* actor = ower.ref_data();
  if (actor == nullptr) return;
  const RefActorBasePower* p = RefActorBasePower::Get(*actor, actor->tier, ower.level, false);
  if (p == nullptr) return;
  const auto add = [&](std::string_view key, std::string value, StatType type) {
    AddStat(stat_list, Ui(key), std::move(value), type);
  };
  // Puts the percentage into a localized sentence, so these rows show text around the number where
  // the other rates show the bare percentage.
  const auto healing = [](IntFloat rate) { return Fmt(Ui("CARD_VALUE_HP_HEALING_DESC"), {Dec(rate, "#%")}); };
  switch (actor->id) {
    case Const::ActorID_BurnTower:
    case Const::ActorID_Valkyrie:
      add("CARD_VALUE_AMP", Dec(p->param2, "#%"), StatType::Stat_DamageRatio);
      // The two actors share labels and params and differ only in the digits of the time: 2
      // seconds reads 2.0 for BurnTower and 2 for Valkyrie.
      add("CARD_TIME_AMP", Seconds(Dec(p->param1, actor->id == Const::ActorID_BurnTower ? "F1" : "N0")),
          StatType::Stat_MaxPopulate);
      return;
    case Const::ActorID_FrostEnchantress:
      add("CARD_VALUE_EFFECT", Seconds(Dec(p->param1, "N0")), StatType::Stat_BuffKeepTime);
      add("CARD_VALUE_DEBUFF_SPEED", Dec(p->param2, "#%"), StatType::Stat_DecreaseDamage);
      return;
    case Const::ActorID_Wendigo:
      add("CARD_INFO_RADIUS", Dec(p->param1, "F1"), StatType::Stat_HitEffectRange);
      add("CARD_VALUE_EFFECT", Seconds(Dec(p->param3, "N0")), StatType::Stat_BuffKeepTime);
      // The size tag is wrapped around the translated text after the lookup, so the string table
      // entry stays free of markup and the other rows that use the same key keep their normal
      // size.
      add("CARD_INFO_APPLY_TARGET", Fmt("<size=15>{0}</size>", {Ui("CARD_VALUE_TARGET_G&A")}), StatType::Stat_Target);
      return;
    case Const::ActorID_GoblinPlunderer:
      add("CARD_INFO_MANA", Dec(p->param1, "N0"), StatType::Stat_ManaGen);
      return;
    case Const::ActorID_CarrierShip:
      add("CARD_INFO_RADIUS", Dec(p->param1, "N0"), StatType::Stat_HitEffectRange);
      return;
    case Const::ActorID_Paladin:
      add("CARD_VALUE_HP_HEALING", healing(p->param1), StatType::Stat_Heal);
      add("CARD_INFO_RADIUS", Dec(p->param2, sf_integer), StatType::Stat_HitEffectRange);
      add("CARD_INFO_APPLY_TARGET", Ui("CARD_TYPE_HERO"), StatType::Stat_Target);
      return;
    case Const::ActorID_Salamander:
      // The first of the three damage rows has no param behind it: it is the constant rate 1, put
      // through the same pattern as the other two so that all three read as percentages.
      add("CARD_INFO_ORIGINAL_DAMAGE", NumberFormat::Format(1.0f, "#%"), StatType::Stat_DamageRatio);
      add("CARD_INFO_MID_RANGE_DAMAGE", Dec(p->param3, "#%"), StatType::Stat_DamageRatio);
      add("CARD_INFO_LONG_RANGE_DAMAGE", Dec(p->param4, "#%"), StatType::Stat_DamageRatio);
      return;
    case Const::ActorID_Artifact_BloodgemRing:
      add("CARD_VALUE_HP_HEALING", healing(p->param2), StatType::Stat_Heal);
      add("CARD_INFO_APPLY_TARGET", Ui("CARD_TYPE_HERO"), StatType::Stat_Target);
      return;
    default:
      return;
  }
}

// Two ids are handled and any other adds nothing. The first is a spell with an actor row, from
// which both its rows are read. Recall is known only by kRecallSkill and takes its values from a
// hero skill row and the match config, so it needs no actor row.
void CardStatBuilder::BuildMatchSkill(const CardItem& ower, StatList& stat_list) {
  if (ower.ref_id == Const::ActorID_Spell_Seer) {
    const RefActor* seer = ower.ref_data();
    if (seer == nullptr) return;
    AddStat(stat_list, Ui("CARD_INFO_COOLTIME"), Seconds(Dec(seer->attack_cool_time, sf_float)),
            StatType::Stat_AttackSpeed);
    _BuildSpellAttackRange(*seer, stat_list);
    return;
  }
  if (ower.ref_id != kRecallSkill) return;
  // The cool time of recall sits in the skill row whose key is all zeros. If that row is missing
  // only this stat drops out, since the fee below comes from the match config.
  if (const RefHeroSkill* recall = RefRows::Probe<RefHeroSkill>(RefHeroSkill::MakeKey(0, 0, 0))) {
    AddStat(stat_list, Ui("CARD_INFO_COOLTIME"), Seconds(Dec(recall->cool_time, "N0")), StatType::Stat_AttackSpeed);
  }
  // The ratio is stored as a fraction and shown as a percentage with up to two decimals: 0.125
  // reads 12.5%.
  AddStat(stat_list, Ui("CARD_VALUE_RECALL_FEE"),
          NumberFormat::Format(RefMatchConfig::GetValue(Const::MatchConfig_ReturnUnitToMana_CostRatio), "0.##%"),
          StatType::Stat_ManaGen);
}
