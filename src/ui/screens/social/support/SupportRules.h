#pragma once
// What the card-support screens and cells read alike: the player's support
// row, the research multipliers, a rarity's reward and weekday row, the
// day's donation maximum and the player's castle level.

#include <cstdint>
#include <memory>

struct UserGuildCardSupport;
class RefGuildCardSupportRarity;

namespace SupportRules {

// Research 9 scales the request amounts of rarities 1 and 2 and the daily
// donation maximum; research 10 the donation reward.
inline constexpr int32_t kDonationResearch = 9;
inline constexpr int32_t kRewardResearch = 10;

std::shared_ptr<UserGuildCardSupport> UserSupport();
float ResearchRate(int32_t research_id);
// Null for a rarity without a row (it cannot be asked for).
const RefGuildCardSupportRarity* RarityRow(int32_t rarity);
// Research 9 times the league row's daily maximum, as a float (0 without a
// row): 1.5 × 5 reads 7.5.
float DailyMaxResponse();
int32_t CastleLevel();

}  // namespace SupportRules
