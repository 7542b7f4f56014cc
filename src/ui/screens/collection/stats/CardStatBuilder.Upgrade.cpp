// The artifact sequence and the upgrade preview of the card detail screen:
// the card's stats with the gains of its next level ("+" separates them).
#include "foundation/util/NumberFormat.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/actors/RefActorUpgrade.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/collection/stats/CardStatBuilder.h"
#include "userdata/UserDataManager.h"

namespace {

using StatType = CardStat::StatType;

// These are the ids that _BuildSpellRows handles as plain numbers, and both places must agree. A
// further spell with a previewed param needs its id here, in IsUpgradeSpell and in the choices
// made by _BuildUpgradeSpellRow.
constexpr int32_t kSpellRetention = 404;
constexpr int32_t kSpellEffect = 405;
constexpr int32_t kSpellHeal = 406;
constexpr int32_t kSpellDuration = 407;
constexpr int32_t kSpellRetention3 = 410;

std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }
std::string Fmt(std::string_view format, std::vector<std::string> args) { return StringManager::Format(format, args); }
std::string Dec(IntFloat v, std::string_view pattern) { return NumberFormat::Format(static_cast<float>(v), pattern); }
std::string Seconds(const std::string& n) { return Fmt(Ui("TIME_STRING_SECOND"), {n}); }

// Lets a caller choose the param by number, so one piece of code can read the same field from the
// current row and the next one. Any number outside 1 to 4 gives param5; the callers here pass 1, 3
// or 4.
IntFloat Param(const RefActorBasePower& row, int n) {
  switch (n) {
    case 1: return row.param1;
    case 2: return row.param2;
    case 3: return row.param3;
    case 4: return row.param4;
    default: return row.param5;
  }
}

bool IsUpgradeSpell(int32_t id) {
  return id == kSpellRetention || id == kSpellEffect || id == kSpellHeal || id == kSpellDuration || id == kSpellRetention3;
}

}  // namespace

// The unlock row needs no power row and is added before the test. The params differ by artifact:
// hit points are param3 for 602 but param1 for 601.
void CardStatBuilder::BuildArtifact(const RefActor& ref_data, int32_t level, StatList& stat_list) {
  _BuildJoinBattle(ref_data, stat_list);
  const RefActorBasePower* p = Base(ref_data, level);
  if (p == nullptr) return;
  switch (ref_data.id) {
    case 602:
      AddStat(stat_list, Ui("CARD_VALUE_HP_INCREASE"), std::to_string(static_cast<int>(p->param3)), StatType::Stat_HP);
      // The plus sign is part of the value, marking a bonus. It is not the separator the upgrade
      // preview puts before a next-level gain.
      AddStat(stat_list, Ui("CARD_VALUE_MANA_INCREASE_1"), "+" + NumberFormat::General(static_cast<float>(p->param1)),
              StatType::Stat_ManaGen);
      AddStat(stat_list, Ui("CARD_VALUE_MANA_INCREASE_2"), "+" + NumberFormat::General(static_cast<float>(p->param2)),
              StatType::Stat_ManaGen);
      return;
    case 601:
      AddStat(stat_list, Ui("CARD_VALUE_HP_INCREASE"), std::to_string(static_cast<int>(p->param1)), StatType::Stat_HP);
      return;
    case 600:
      AddStat(stat_list, Ui("CARD_VALUE_HEAL_PER"), std::to_string(static_cast<int>(p->param1)), StatType::Stat_Heal);
      return;
    default:
      return;
  }
}

void CardStatBuilder::BuildUpgradeInfo(const RefActor& ref_data, int32_t level, StatList& stat_list) {
  // At the top level `next` is false, so hit points and attack are asked for without a gain. The
  // three helpers called last don't receive it: they look up the row for level + 1 themselves.
  // Without that row the spell helper still shows the current value, while the artifact and castle
  // experience helpers add nothing.
  const bool next = !RefActorLevelConfig::IsMaxLevel(ref_data.rarity, level);
  _BuildHp(ref_data, level, stat_list, next);
  // The healing spell gets no attack row; its amount comes from _BuildUpgradeSpellRow, called
  // next.
  if (ref_data.id != kSpellHeal) _BuildAttackPower(ref_data, level, stat_list, next);
  if (IsUpgradeSpell(ref_data.id)) _BuildUpgradeSpellRow(ref_data, level, stat_list);
  _BuildUpdgradeInfo_Artifact(ref_data, level, stat_list);
  _BuildCastleExp(ref_data, level, stat_list);
}

// Adds one row with the current value and, when a next power row exists, the difference to it
// rather than the next value itself. A heal of 300 that grows to 340 reads "300+40".
void CardStatBuilder::_BuildUpgradeSpellRow(const RefActor& a, int32_t level, StatList& out) {
  const RefActorBasePower* p = Base(a, level);
  if (p == nullptr) return;
  const RefActorBasePower* q = Base(a, level + 1);
  if (a.id == kSpellHeal) {
    std::string value = Dec(p->param2, sf_integer);
    if (q != nullptr) value += Fmt("+{0}", {Dec(q->param2 - p->param2, sf_integer)});
    AddStat(out, Ui("CARD_VALUE_HEAL_MAX"), std::move(value), StatType::Stat_Heal);
    return;
  }
  // Picks the param that _BuildSpellRows shows as this spell's time: param4 for 404, param3 for
  // 410, and param1 for 405 and 407. If a spell's time moves to another param, both places have to
  // follow or the preview and the normal stats will disagree.
  const int n = a.id == kSpellRetention ? 4 : a.id == kSpellRetention3 ? 3 : 1;
  std::string value = Seconds(Dec(Param(*p, n), "#.#"));
  // Current time and gain each pass through Seconds, so both carry the unit. With 6 seconds now
  // and 6.5 at the next level, the two parts are built from 6 and 0.5.
  if (q != nullptr) value += "+" + Seconds(Dec(Param(*q, n) - Param(*p, n), "F1"));
  std::string_view label = a.id == kSpellEffect ? "CARD_VALUE_EFFECT"
                           : a.id == kSpellDuration ? "CARD_INFO_DURATION"
                                                    : "CARD_VALUE_RETENTION";
  const StatType type = a.id == kSpellEffect ? StatType::Stat_BuffKeepTime : StatType::Stat_KeepTime;
  AddStat(out, Ui(label), std::move(value), type);
}

void CardStatBuilder::_BuildCastleExp(const RefActor& a, int32_t level, StatList& out) {
  // The upgrade row is looked up by rarity and the level being reached, so a card at level 3 reads
  // the row for level 4. When there is none, the row is left out.
  const RefActorUpgrade* row = RefActorUpgrade::Get(a.rarity, level + 1);
  if (row == nullptr) return;
  // The left number is the player's current castle experience, not something of the card. It falls
  // back to 0 when no user data exists yet, so instance() is called only after the check. With
  // 1200 held and 50 to gain the value reads "1,200+50".
  const int32_t exp = UserDataManager::is_instance_created() ? UserDataManager::instance().castle_exp() : 0;
  AddStat(out, Ui("CASTLE_INFO_EXP"),
          Fmt("{0}+{1}", {NumberFormat::Format(static_cast<double>(exp), "N0"),
                          NumberFormat::Format(static_cast<double>(row->castle_exp), "N0")}),
          StatType::Stat_CastleExp);
}

void CardStatBuilder::_BuildUpdgradeInfo_Artifact(const RefActor& a, int32_t level, StatList& out) {
  // Every branch below either sets `n` or returns, so the 0 never reaches Param, which would
  // answer it with param5. The initial label and type suit the two artifacts that raise hit
  // points; 600 replaces both.
  int n = 0;
  std::string_view label = "CARD_VALUE_HP_INCREASE";
  StatType type = StatType::Stat_HP;
  if (a.id == 602) {
    n = 3;
  } else if (a.id == 601) {
    n = 1;
  } else if (a.id == 600) {
    n = 1;
    label = "CARD_VALUE_HEAL_PER";
    type = StatType::Stat_Heal;
  } else {
    return;
  }
  const RefActorBasePower* p = Base(a, level);
  const RefActorBasePower* q = Base(a, level + 1);
  // Both rows are required, so an artifact without a next level shows nothing here, whereas a
  // spell would still show its current value.
  if (p == nullptr || q == nullptr) return;
  const float now = static_cast<float>(Param(*p, n));
  const float then = static_cast<float>(Param(*q, n));
  // The second number is the gain: 100 now and 120 at the next level read "100+20".
  AddStat(out, Ui(label), Fmt("{0}+{1}", {NumberFormat::General(now), NumberFormat::General(then - now)}), type);
}
