/*
 * Turns plain values into the strings and steps the replay screen shows, and keeps no state
 * between calls. Ordinary clocks take whole seconds, while the challenge clock takes frames, ten
 * to the second. Town hall health goes through two calls: one computes the target percentage, the
 * other writes it as text.
 */
#include "ui/battle/replay/ReplayTexts.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/util/NumberFormat.h"
#include "refdata/RefDataManager.h"
#include "refdata/account/RefGMAccount.h"
#include "refdata/strings/StringManager.h"

namespace ReplayTexts {

namespace {
constexpr float kFastest = 4.0f;
constexpr float kSlowest = 0.5f;
constexpr const char* kLevelFormat = "<size=13><i><color=#fbcb6f>Lv.{0}</color></i></size> {1}";
constexpr const char* kOperatorLevelFormat =
    "<size=13><i><color=#fbcb6f>Lv.{0}</color></i></size> <color=#ffdc51>{1}</color>";
constexpr int32_t kTrainingMatch = 4;
constexpr int32_t kRankedMatch = 1;
constexpr int32_t kComputerActor = 10200;

// Two digits at least, as "{:02d}" writes a count that is not negative.
void AppendTwoDigits(std::string& out, int32_t n) {
  // Right only for n of 0 or more: -5 is below 10 too and would come out as "0-5".
  if (n < 10) out += '0';
  out += std::to_string(n);
}
}  // namespace

// Written by hand: the clocks change every second and the general
// formatter costs more than the rest of their update.
std::string Clock(int32_t seconds) {
  // Negative seconds go to the general formatter, because AppendTwoDigits would put its zero
  // before the minus sign.
  if (seconds < 0) return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
  std::string out;
  AppendTwoDigits(out, seconds / 60);
  out += ':';
  AppendTwoDigits(out, seconds % 60);
  return out;
}

std::string ChallengeClock(int32_t frame) {
  const int32_t minutes = frame / 600;
  // Frame 754 gives minute 1 and second 75 - 60 = 15, so "01:15"; ChallengeTenths adds ".4" from
  // the same frame.
  const int32_t seconds = frame / 10 - minutes * 60;
  return fmt::format("{:02d}:{:02d}", minutes, seconds);
}

std::string ChallengeTenths(int32_t frame) { return fmt::format(".{}", frame % 10); }

float NextSpeed(float speed) {
  const float next = speed * 2.0f;
  // From 4 the doubled value 8 passes the limit and wraps to 0.5. The steps are powers of two,
  // exact in a float, so repeated presses never drift.
  return next > kFastest ? kSlowest : next;
}

std::string SpeedLabel(float speed) { return fmt::format("x{}", NumberFormat::General(speed)); }

std::string MemberName(int32_t match_type, bool computer, int32_t castle_level, const std::string& name,
                       bool operator_account, const std::string& computer_name) {
  // Comes before the general cases, since the computer member of a training match shows
  // computer_name in place of name.
  if (match_type == kTrainingMatch && computer) return fmt::format(kLevelFormat, castle_level, computer_name);
  if (match_type != kRankedMatch && match_type != kTrainingMatch) return name;
  if (operator_account) return fmt::format(kOperatorLevelFormat, castle_level, name);
  return fmt::format(kLevelFormat, castle_level, name);
}

// Integer division drops the last digit: 456 shows as 45%.
std::string Score(int32_t thousandths) { return fmt::format("{}<size=20>%</size>", thousandths / 10); }

float HallHealthTarget(float hp, float max_hp) {
  if (max_hp <= 0.0f) return 0.0f;
  // 3 of 30000 gives the ratio 0.0001, a target of 0.01, which one decimal would print as 0.0; the
  // next step raises it to 0.1.
  const float ratio = std::round(hp / max_hp * 10000.0f) / 10000.0f;
  const float target = ratio * 100.0f;
  return target > 0.0f && target < 0.05f ? 0.1f : target;
}

std::string HallHealth(float percent) {
  return NumberFormat::Format(percent, "F1") + "<size=19>%</size>";
}

bool IsOperator(int32_t user_grade) { return RefDataManager::ContainsRefData<RefGMAccount>(user_grade); }

std::string ComputerName() { return StringManager::GetName(kComputerActor); }

void ComposePopulation(std::string& out, std::string_view population, std::string_view max, bool challenge) {
  // Overwrites `out` before the views are read, so neither view may point into `out`.
  out.assign("<color=#D8DC5FFF>").append(population).append("</color>");
  if (!challenge) out.append("<size=12>/").append(max).append("</size>");
}

std::string Population(const std::string& population, const std::string& max, bool challenge) {
  std::string out;
  ComposePopulation(out, population, max, challenge);
  return out;
}

}  // namespace ReplayTexts
