#pragma once
// The replay screen's fixed texts and steps: the clocks, the speed steps
// and their label, a member's name, the territory score, the town hall's
// health and the population, each a plain function of what it shows.

#include <cstdint>
#include <string>
#include <string_view>

namespace ReplayTexts {

// Whole seconds as "MM:SS".
std::string Clock(int32_t seconds);
// A challenge's survival time at that frame: "MM:SS" and ".T" (tenths).
std::string ChallengeClock(int32_t frame);
std::string ChallengeTenths(int32_t frame);
// x1 -> x2 -> x4 -> x0.5 -> x1.
float NextSpeed(float speed);
std::string SpeedLabel(float speed);
// The name as the member's panel shows it; `computer` for the trainer's
// computer member (its name is the actor's), `operator_account` colours
// the name of a ranked or training match.
std::string MemberName(int32_t match_type, bool computer, int32_t castle_level, const std::string& name,
                       bool operator_account, const std::string& computer_name);
// Thousandths of the grid held, as a percentage.
std::string Score(int32_t thousandths);
// The town hall's health in percent as counted to: rounded to 4 decimals
// of the ratio, and a sliver above 0 shown as 0.1.
float HallHealthTarget(float hp, float max_hp);
// The town hall's health shown without its count: "12.5<size=19>%</size>".
std::string HallHealth(float percent);
// A member whose grade is an operator's.
bool IsOperator(int32_t user_grade);
// The training computer's name: actor 10200's.
std::string ComputerName();
// The population, with its limit outside challenge mode.
std::string Population(const std::string& population, const std::string& max, bool challenge);
// The same into `out`, which keeps its room from call to call.
void ComposePopulation(std::string& out, std::string_view population, std::string_view max, bool challenge);

}  // namespace ReplayTexts
