/*
 * Turns a skill's raw level value into the text and unit that the research screen shows.
 * GetSkillValue takes the raw value of the present or next level from SkillData, by the level in
 * force when the skill is under penalty, and converts it with SkillExtensionClass::getValueRate.
 * Five skills then go through Amount, which joins the rate with a number from the reference data
 * or the user's league; the others show a percentage, a plain rate or a placeholder text. Nothing
 * is kept between calls.
 */
#include "ui/screens/collection/research/ResearchValues.h"

#include <cmath>

#include "foundation/util/NumberFormat.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActorRarity.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/guild/RefGuildCardSupportLeague.h"
#include "refdata/league/RefLeague.h"
#include "refdata/research/RefSkillLevel.h"
#include "refdata/strings/StringManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/skills/SkillData.h"
#include "userdata/managers/skills/SkillExtensionClass.h"

namespace ResearchValues {
namespace {

namespace ID = GameConst::Skill::ID;

// The C# rounding of the layout's checks: to the nearest, halves to even.
int64_t RoundEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// Null while the user data does not exist yet; Amount tests for that and falls back to 0 for the
// league-based skills.
const UserLeague* League() {
  if (!UserDataManager::is_instance_created()) return nullptr;
  return UserDataManager::instance().league().get();
}

// The game number a skill adds to or multiplies.
float Amount(int32_t id, float rate) {
  const UserLeague* league = League();
  switch (id) {
    case ID::skill_id_match_win_gold: {
      const RefLeague* row = league != nullptr ? league->cur_ref_league() : nullptr;
      return row != nullptr ? rate * static_cast<float>(row->victory_reward_value) : 0.0f;
    }
    case ID::skill_id_key_time_shorten:
      return rate + RefCommonConfig::GetValue(GameConst::ConfigKey::key_refill_min);
    case ID::skill_id_key_slot_extension:
      return rate + RefCommonConfig::GetValue(GameConst::ConfigKey::key_max);
    case ID::skill_id_card_disassembly_reward: {
      const RefActorRarity* row = RefRows::Probe<RefActorRarity>(1);
      return rate + (row != nullptr ? static_cast<float>(row->making_disassemble_count) : 0.0f);
    }
    case ID::skill_id_card_support_possible_count: {
      // Without a league the lookup goes by id 0, and a row that is not found makes the amount 0.
      const int32_t best = league != nullptr ? league->total_season_max_league_ref_id : 0;
      const RefGuildCardSupportLeague* row = RefRows::Probe<RefGuildCardSupportLeague>(best);
      return row != nullptr ? rate * static_cast<float>(row->daily_max_response) : 0.0f;
    }
    default:
      return rate;
  }
}

// Must name the same ids as the cases of Amount: an id missing here would show its bare rate, and
// one missing there would lose its game number.
bool IsAmountSkill(int32_t id) {
  return id == ID::skill_id_match_win_gold || id == ID::skill_id_key_time_shorten ||
         id == ID::skill_id_key_slot_extension || id == ID::skill_id_card_disassembly_reward ||
         id == ID::skill_id_card_support_possible_count;
}

}  // namespace

const char* UnitKey(int32_t skill_id) {
  switch (skill_id) {
    case ID::skill_id_match_win_gold: return "";
    case ID::skill_id_key_time_shorten: return "RESEARCH_UNIT_MINUTES";
    case ID::skill_id_key_slot_extension:
    case ID::skill_id_card_disassembly_reward: return "RESEARCH_UNIT_PIECES";
    case ID::skill_id_card_support_possible_count: return "RESEARCH_UNIT_COUNTS";
    case ID::skill_id_shop_discount: return "RESEARCH_UNIT_DISCOUNT";
    default: return "RESEARCH_UNIT_TIMES";
  }
}

std::string FormatRate(float rate) {
  // Works on rounded hundredths, then tenths, so float noise adds no decimals: 1.25 gives 125,
  // whose last digit 5 asks for two decimals; 1.5 gives 150, then 15, so one decimal; 2.0 gives
  // 200, then 20, so none.
  if (RoundEven(static_cast<double>(rate) * 100.0) % 10 != 0) return NumberFormat::Format(rate, "F2");
  if (RoundEven(static_cast<double>(rate) * 10.0) % 10 != 0) return NumberFormat::Format(rate, "F1");
  return NumberFormat::Format(rate, "N0");
}

Shown GetSkillValue(const SkillData& skill, const SkillStanding& standing, bool next) {
  const int32_t id = skill.skill_id;
  const bool penalty = skill.isPenalty(standing);
  float raw = 0.0f;
  if (next) {
    raw = penalty ? skill.next_apply_level_ori_value(standing) : skill.next_level_ori_value();
  } else {
    raw = penalty ? skill.current_apply_level_ori_value(standing) : skill.current_level_ori_value();
  }
  const float rate = SkillExtensionClass::getValueRate(id, raw);
  const std::string unit_key = UnitKey(id);
  Shown shown;
  shown.unit = unit_key.empty() ? std::string() : StringManager::FindUIString(unit_key);
  // Returns before the check for a level in force, so these skills show a number even when not
  // learned and never the placeholder.
  if (IsAmountSkill(id)) {
    shown.text = NumberFormat::Format(Amount(id, rate), "N0");
    return shown;
  }
  // Just the present value can become a placeholder; the next level's value is written as a number
  // in any case.
  const bool in_force = skill.LearnedSkill() && skill.apply_skill_level(standing) != nullptr;
  if (next || in_force) {
    // The discount is taken from the raw value, not the rate, and loses its sign: -0.05 shows as
    // 5.
    shown.text = id == ID::skill_id_shop_discount ? NumberFormat::Format(std::fabs(raw * 100.0f), "N0") : FormatRate(rate);
    return shown;
  }
  shown.text = StringManager::FindUIString(id == ID::skill_id_shop_discount ? "RESEARCH_INITIAL_LISTPRICE"
                                                                             : "RESEARCH_INITIAL_DEFAULTVALUE");
  // The unit was already filled in above and would otherwise stand beside the placeholder text.
  shown.unit.clear();
  shown.placeholder = true;
  return shown;
}

}  // namespace ResearchValues
