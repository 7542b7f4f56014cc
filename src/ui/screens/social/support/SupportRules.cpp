/*
 * Small lookups over guild, reference and user data for the support screens. Apart from
 * ResearchRate, which passes its id straight on, they answer null or 0 when their source is
 * absent, so callers test the result and not the managers behind it.
 */
#include "ui/screens/social/support/SupportRules.h"

#include "refdata/RefDataManager.h"
#include "refdata/guild/RefGuildCardSupportLeague.h"
#include "refdata/guild/RefGuildCardSupportRarity.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/guild/GuildRecords.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "userdata/PlayerProgression.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace SupportRules {

std::shared_ptr<UserGuildCardSupport> UserSupport() {
  GuildDataManager* mine = GuildScreenKit::MyStore();
  return mine != nullptr ? mine->User_Guild_CardSupport() : nullptr;
}

float ResearchRate(int32_t research_id) { return PlayerProgression::current().ResearchValueRate(research_id); }

const RefGuildCardSupportRarity* RarityRow(int32_t rarity) {
  // Tests for the table before asking for the row, so a table that is not loaded reads the same as
  // a rarity without a row.
  if (RefDataManager::FindRefDataDic<RefGuildCardSupportRarity>() == nullptr) return nullptr;
  return RefDataManager::GetRefData<RefGuildCardSupportRarity>(rarity);
}

float DailyMaxResponse() {
  if (!GuildDataManager_Client::has_instance()) return 0.0f;
  std::shared_ptr<const RefGuildCardSupportLeague> row = GuildDataManager_Client::instance().ref_support_league();
  if (row == nullptr) return 0.0f;
  return ResearchRate(kDonationResearch) * static_cast<float>(row->daily_max_response);
}

// Without game data the level is 0, which fails any positive castle-level requirement.
int32_t CastleLevel() {
  const auto& data = UserDataManager::instance().game_data();
  return data != nullptr ? data->castle_level : 0;
}

}  // namespace SupportRules
