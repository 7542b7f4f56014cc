/*
 * Turns the reward columns of a milestone row into a list and works out how an entry is shown:
 * amount text, colour, icon name and layout type. The functions keep no state; Collect builds the
 * list and most of the others take one entry of it. Cards need their actor from the reference
 * data, because the reward itself carries neither the hero type nor the rarity.
 */
#include "ui/screens/milestone/MilestoneReward.h"

#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/league/RefMilestoneByLeague.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace MilestoneRewards {

// Absent columns are skipped and the rest keep their order, packed from index 0. With types -1, 10
// and 90 the list holds the gold, then the card, so its first entry comes from column 1.
void Collect(const RefMilestoneByLeague& row, std::vector<MilestoneReward>& out) {
  out.clear();
  if (row.reward_type_0 != -1) out.emplace_back(row.reward_type_0, row.reward_ref_id_0, row.reward_amount_0);
  if (row.reward_type_1 != -1) out.emplace_back(row.reward_type_1, row.reward_ref_id_1, row.reward_amount_1);
  if (row.reward_type_2 != -1) out.emplace_back(row.reward_type_2, row.reward_ref_id_2, row.reward_amount_2);
}

bool IsCard(int32_t type) { return type == kCard || type == kCardByLeague; }
bool IsGoldOrRuby(int32_t type) {
  return type == kGold || type == kGoldByLeague || type == kRuby || type == kRubyByLeague;
}

bool IsHeroCard(const MilestoneReward& r) {
  if (!IsCard(r.reward_type)) return false;
  const RefActor* actor = RefDataManager::GetRefData<RefActor>(r.ref_id);
  // A card whose actor is not in the reference data counts as no hero.
  return actor != nullptr && actor->type == kHeroActorType;
}

namespace {
std::string Times(int32_t amount) { return "x" + std::to_string(amount); }
}  // namespace

std::string NodeAmountText(const MilestoneReward& r) {
  switch (r.reward_type) {
    case kUnpackKey: case kCard: case kCardPack: case kSkillPoint: case kVip0: case kVip1:
      return Times(r.amount);
    default:
      return std::to_string(r.amount);
  }
}

std::string PopupAmountText(const MilestoneReward& r) {
  switch (r.reward_type) {
    case kUnpackKey: case kCard: case kCardPack: case kSkillPoint:
      return Times(r.amount);
    default:
      return std::to_string(r.amount);
  }
}

bool AmountColor(const MilestoneReward& r, engine::Color& out) {
  if (r.reward_type == kGold || r.reward_type == kGoldByLeague) {
    out = {1.0f, 0.9215f, 0.6549f, 1.0f};
    return true;
  }
  if (r.reward_type == kRuby || r.reward_type == kRubyByLeague) {
    out = {1.0f, 0.6352f, 0.6352f, 1.0f};
    return true;
  }
  // IsCard does not cover card packs, so they take white here along with keys and skill points.
  if (!IsCard(r.reward_type)) {
    out = {1, 1, 1, 1};
    return true;
  }
  // A missing actor reads as rarity 0 and ends in the default branch, which leaves out as the
  // caller had it.
  const RefActor* actor = RefDataManager::GetRefData<RefActor>(r.ref_id);
  switch (actor != nullptr ? actor->rarity : 0) {
    case 1: out = {0.8549f, 0.8549f, 0.8549f, 1}; return true;
    case 2: out = {0.6352f, 0.8431f, 1, 1}; return true;
    case 3: out = {1, 0.9215f, 0.6549f, 1}; return true;
    case 4: out = {0.9529f, 0.4078f, 1, 1}; return true;
    case 5: out = {1, 0.6352f, 0.6352f, 1}; return true;
    default: return false;
  }
}

int32_t LookupType(const MilestoneReward& r) { return IsHeroCard(r) ? kHeroActorType : r.reward_type; }

// Asks the table with the raw reward type; the 3 from LookupType is not used here.
std::string IconName(const MilestoneReward& r) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icons == nullptr) return {};
  const auto sprite = icons->GetPaymentIcon_RefID(r.reward_type, r.ref_id);
  return sprite != nullptr ? sprite->name : std::string();
}

int32_t BestPointsFor(const RefMilestoneByLeague& row, int32_t season_best, int32_t total_best) {
  return row.reset_by_season ? season_best : total_best;
}

}  // namespace MilestoneRewards
