// The spell sequence: two columns, the left one starting with the unlock
// row, appended interleaved so a two-column list shows the left one on the
// left.
#include "foundation/util/NumberFormat.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/collection/stats/CardStatBuilder.h"

namespace {

using StatType = CardStat::StatType;

// BuildSpell gives this id no radius row. It has no case in _BuildSpellRows either, so its list
// holds only what the unlock and cool time helpers add.
constexpr int32_t kSpellNoRadius = 408;

std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }
std::string Fmt(std::string_view format, std::vector<std::string> args) { return StringManager::Format(format, args); }
std::string Dec(IntFloat v, std::string_view pattern) { return NumberFormat::Format(static_cast<float>(v), pattern); }
std::string Seconds(const std::string& n) { return Fmt(Ui("TIME_STRING_SECOND"), {n}); }
// Packs the cost and an already formatted time into one value, cost first: 4 and "1.5" give
// "4:1.5". Spells without a hit time to show pass "0", so the value keeps both parts.
std::string CostAnd(int32_t cost, const std::string& time) { return Fmt("{0}:{1}", {std::to_string(cost), time}); }

// Takes one row from each side in turn: A, B, C on the left and X on the right give A, X, B, C.
// Once the shorter side runs out the rest follow one after another, so beyond that point rows of
// one side land in both screen columns. Rows already in `out` stay in front.
void Merge(const CardStatBuilder::StatList& left, const CardStatBuilder::StatList& right, CardStatBuilder::StatList& out) {
  for (size_t i = 0; i < left.size() || i < right.size(); ++i) {
    if (i < left.size()) out.push_back(left[i]);
    if (i < right.size()) out.push_back(right[i]);
  }
}

}  // namespace

// Fills both columns completely before touching the caller's list, because the interleaving
// depends on how many rows each side has. The unlock row goes in first to head the left side; cool
// time and radius go in after the spell's own rows and so close the right side.
void CardStatBuilder::BuildSpell(const RefActor& ref_data, int32_t level, StatList& stat_list) {
  StatList left;
  StatList right;
  _BuildJoinBattle(ref_data, left);
  _BuildSpellRows(ref_data, level, left, right);
  _BuildCoolTime(ref_data, right);
  if (ref_data.id != kSpellNoRadius) _BuildSpellAttackRange(ref_data, right);
  Merge(left, right, stat_list);
}

// Each case decides which column a row belongs to as well as its order, so moving one call from
// `left` to `right` shifts the pairing of all rows after it. Rows read from the actor row are
// added even when the power row is null; rows that read `p` are guarded. An id without a case adds
// nothing.
void CardStatBuilder::_BuildSpellRows(const RefActor& a, int32_t level, StatList& left, StatList& right) {
  const RefActorBasePower* p = Base(a, level);
  // Shared by the spells that show their hit time without a trailing zero. Others format it with
  // "F1" themselves: cost 4 and a hit time of 2 give "4:2" here and "4:2.0" there.
  const std::string hit_row = CostAnd(a.training_cost, Dec(a.hit_time, "#.#"));
  // Both rows go to the left column, beneath the unlock row. Spells that don't call this keep only
  // the unlock helper's output on the left, so most of their rows come from the right side.
  const auto aimed = [&] {
    _BuildTarget(a, left);
    _BuildDamageType(a, left);
  };
  switch (a.id) {
    case 400:
    case 401:
    case 402:
    case 403:
      aimed();
      AddStat(right, Ui("CARD_INFO_DEPLOY_SPELL_HIT"), hit_row, StatType::Stat_DeployBattle);
      _BuildAttackPower(a, level, right, false);
      // The four ids share all their rows up to here. The poison spell alone goes on to
      // _BuildKeepTime, which applies a test of its own before it adds anything.
      if (a.id == Const::ActorID_Spell_Poison) _BuildKeepTime(a, right);
      return;
    case 404:
      AddStat(right, Ui("CARD_INFO_DEPLOY_SPELL"), CostAnd(a.training_cost, "0"), StatType::Stat_DeployBattle);
      AddStat(right, Ui("CARD_INFO_APPLY_TARGET"), Ui("CARD_VALUE_TARGET_G&A"), StatType::Stat_Target);
      // The three rows below all read the power row, so one test covers them; the deploy and
      // target rows are in by now and stay.
      if (p == nullptr) return;
      AddStat(right, Ui("CARD_VALUE_BUFF_ATTACK_SPEED"), Dec(p->param2, "#%"), StatType::Stat_Rage);
      AddStat(right, Ui("CARD_VALUE_RETENTION"), Seconds(Dec(p->param4, "#.#")), StatType::Stat_KeepTime);
      AddStat(right, Ui("CARD_VALUE_EFFECT"), Seconds(Dec(p->param1, "#.#")), StatType::Stat_BuffKeepTime);
      return;
    case 405:
      aimed();
      AddStat(right, Ui("CARD_INFO_DEPLOY_SPELL_HIT"), hit_row, StatType::Stat_DeployBattle);
      if (p != nullptr) AddStat(right, Ui("CARD_VALUE_EFFECT"), Seconds(Dec(p->param1, "#.#")), StatType::Stat_KeepTime);
      return;
    case 406:
      AddStat(right, Ui("CARD_INFO_DEPLOY_SPELL"), CostAnd(a.training_cost, Dec(a.hit_time, "F1")), StatType::Stat_DeployBattle);
      AddStat(right, Ui("CARD_INFO_APPLY_TARGET"), Ui("CARD_VALUE_TARGET_G&A"), StatType::Stat_Target);
      if (p != nullptr) AddStat(right, Ui("CARD_VALUE_HEAL_MAX"), Dec(p->param2, sf_integer), StatType::Stat_Heal);
      // The time comes from the actor row, unlike the heal amount above it, so it is shown even
      // when the power row is missing.
      AddStat(right, Ui("CARD_VALUE_RETENTION"), Seconds(Dec(a.attack_duration, "#.#")), StatType::Stat_KeepTime);
      return;
    case 407:
      AddStat(right, Ui("CARD_INFO_DEPLOY_SPELL"), CostAnd(a.training_cost, "0"), StatType::Stat_DeployBattle);
      if (p != nullptr) AddStat(right, Ui("CARD_INFO_DURATION"), Seconds(Dec(p->param1, "#.#")), StatType::Stat_KeepTime);
      return;
    case 410:
      aimed();
      AddStat(right, Ui("CARD_INFO_DEPLOY_SPELL"), CostAnd(a.training_cost, Dec(a.hit_time, "F1")), StatType::Stat_DeployBattle);
      if (p == nullptr) return;
      AddStat(right, Ui("CARD_VALUE_RETENTION"), Seconds(Dec(p->param3, "#.#")), StatType::Stat_KeepTime);
      _BuildAttackPower(a, level, right, false);
      _BuildLimitAttackRange(a, *p, right);
      return;
    default:
      return;
  }
}

// A duration counts only when it is more than twice the hit time. With a hit time of 1, a duration
// of 8 gives a row, while 2 gives none because the test is strict.
void CardStatBuilder::_BuildKeepTime(const RefActor& a, StatList& out) {
  if (!(a.attack_duration > a.hit_time * IntFloat(2))) return;
  AddStat(out, Ui(a.id == Const::ActorID_Spell_Poison ? "CARD_VALUE_RETENTION" : "CARD_INFO_DURATION"),
          Seconds(Dec(a.attack_duration, sf_float)), StatType::Stat_KeepTime);
}

void CardStatBuilder::_BuildSpellAttackRange(const RefActor& a, StatList& out) {
  // Spell 407 keeps its radius in sight_range and every other id uses hit_effect_range.
  // BuildMatchSkill calls this too, so a change here also reaches the match skill rows.
  AddStat(out, Ui("CARD_INFO_RADIUS"), Dec(a.id == 407 ? a.sight_range : a.hit_effect_range, sf_float),
          StatType::Stat_HitEffectRange);
}

// Takes the power row by reference, so the caller must have ruled out null first, as case 410
// does. For any other id it adds nothing.
void CardStatBuilder::_BuildLimitAttackRange(const RefActor& a, const RefActorBasePower& p, StatList& out) {
  if (a.id != 410) return;
  AddStat(out, Ui("CARD_INFO_DECREASED_RANGE"), Dec(p.param2, sf_float), StatType::Stat_HitEffectRange);
}
