#pragma once
// One reward of a milestone, the present rewards of a row (type -1 is
// absent) and how their amounts read and colour on the road and its popup.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"

class RefMilestoneByLeague;

struct MilestoneReward {
  MilestoneReward() = default;
  MilestoneReward(int32_t type, int32_t ref, int32_t count) : reward_type(type), ref_id(ref), amount(count) {}
  int32_t reward_type = 0;
  int32_t ref_id = 0;
  int32_t amount = 0;
};

// A placement of a reward icon for one reward type (layout content).
struct RewardRectInfo {
  std::string reward_desc;
  int32_t reward_type = 0;
  float position[2] = {0, 0};
  float scale = 1.0f;
};

namespace MilestoneRewards {

inline constexpr int32_t kGold = 10, kGoldByLeague = 11, kRuby = 30, kRubyByLeague = 31, kUnpackKey = 70,
                         kCard = 90, kCardPack = 91, kCardByLeague = 94, kSkillPoint = 150, kVip0 = 170, kVip1 = 171;
inline constexpr int32_t kHeroActorType = 3;

void Collect(const RefMilestoneByLeague& row, std::vector<MilestoneReward>& out);
bool IsCard(int32_t type);
bool IsGoldOrRuby(int32_t type);
// The card's actor is a hero.
bool IsHeroCard(const MilestoneReward& r);
// The node's amount text: "x{0}" for keys, cards, packs, skill points and
// VIP pieces, the plain number otherwise. The popup's drops the VIP pieces.
std::string NodeAmountText(const MilestoneReward& r);
std::string PopupAmountText(const MilestoneReward& r);
// The amount's colour; false leaves it unchanged (a card of another rarity).
bool AmountColor(const MilestoneReward& r, engine::Color& out);
// The icon lookup type: 3 for a hero card, else the reward type.
int32_t LookupType(const MilestoneReward& r);
// The sprite name of a reward's icon ("" without the icon table).
std::string IconName(const MilestoneReward& r);
// The best points that reach a row: the season best for a row reset by
// season, else the best of all seasons.
int32_t BestPointsFor(const RefMilestoneByLeague& row, int32_t season_best, int32_t total_best);

}  // namespace MilestoneRewards
