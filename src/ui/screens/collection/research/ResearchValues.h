#pragma once
// How the research screen writes a skill's value now and at its next level:
// a rate with as few decimals as it needs, an amount the skill adds to or
// multiplies with a game number, a discount in percent, or the localized
// "not learned yet" text for a skill without a level in force.

#include <cstdint>
#include <string>

class SkillData;
struct SkillStanding;

namespace ResearchValues {

struct Shown {
  std::string text;
  std::string unit;        // localized; empty: the unit label is hidden
  bool placeholder = false;  // the "not learned yet" text, in its own font
};

// The value of the next level (`next`) or of the level now.
Shown GetSkillValue(const SkillData& skill, const SkillStanding& standing, bool next);
// A rate: two decimals when hundredths show, one when tenths do, else none.
std::string FormatRate(float rate);
// The unit label's string key of a skill; empty for skill 2 (gold icons).
const char* UnitKey(int32_t skill_id);

}  // namespace ResearchValues
