// The player's rights in the own guild and the donation limits per rarity.
#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "refdata/RefDataManager.h"
#include "refdata/guild/RefGuildCardSupportLeague.h"
#include "refdata/guild/RefGuildMemberAuthority.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager_Client.h"

#include <climits>
#include "userdata/PlayerProgression.h"

namespace {

// The research that raises the donation limits of rarities 1 and 2.
constexpr int32_t kDonationResearch = 9;

}  // namespace

// An id with no row for the player's grade is absent from the map and reads as no right.
bool GuildDataManager_Client::GetAuthority(int32_t authority_id) const {
  auto it = _dic_authority.find(authority_id);
  return it != _dic_authority.end() && it->second;
}

// Rebuilds the rights from nothing. The clear comes before both early returns, so without a member
// row or a table no right of an earlier grade remains.
void GuildDataManager_Client::RefreshAuthority() {
  _dic_authority.clear();
  if (!my_info_) return;
  const RefDataManager::Table* rows = RefDataManager::GetRefDataDic<RefGuildMemberAuthority>();
  if (rows == nullptr) return;
  for (const auto& [key, item] : *rows) {
    const auto* row = dynamic_cast<const RefGuildMemberAuthority*>(item.get());
    if (row != nullptr && row->grade == my_info_->grade) _dic_authority[row->authority_id] = row->authority;
  }
}

// The held row is dropped before the lookup, so an id without a row leaves null, not the row of
// the earlier id.
void GuildDataManager_Client::RefreshSupportLeague() {
  const int32_t id = SocialData::guild_data_manager().User_Guild_CardSupport()->response_card_limit_ref_id;
  ref_support_league_.reset();
  if (const RefDataManager::Table* rows = RefDataManager::FindRefDataDic<RefGuildCardSupportLeague>()) {
    if (auto it = rows->find(id); it != rows->end()) {
      ref_support_league_ = std::dynamic_pointer_cast<const RefGuildCardSupportLeague>(it->second);
    }
  }
  // Asked again each time a screen redraws: the missing row is told once.
  if (!ref_support_league_ && id != warned_support_league_id_) engine::LogWarning("support == null, id : {0}", id);
  // A found row resets the mark, so the same id is logged again if it goes missing later.
  warned_support_league_id_ = ref_support_league_ ? INT32_MIN : id;
}

// A held row is not compared with the current id; after the id changes, `RefreshSupportLeague`
// must run.
std::shared_ptr<const RefGuildCardSupportLeague> GuildDataManager_Client::ref_support_league() {
  if (!ref_support_league_) RefreshSupportLeague();
  return ref_support_league_;
}

// With base 10 and a factor of 1.25, rarity 1 gives 12.5 and so 12, while rarity 3 stays at 10.
int32_t GuildDataManager_Client::Scaled(int32_t rarity, int32_t base) {
  const float factor =
      rarity == 1 || rarity == 2 ? PlayerProgression::current().ResearchValueRate(kDonationResearch) : 1.0f;
  // The product in single precision, as the limits were designed with.
  double value = std::trunc(static_cast<double>(static_cast<float>(base) * factor));
  // NaN would pass through the clamp, and casting it to an integer is undefined.
  if (!std::isfinite(value)) value = 0.0;
  return static_cast<int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
}

// A missing row or a rarity outside 1 to 5 gives 0.
int32_t GuildDataManager_Client::GetSupportRarityCount(int32_t rarity) {
  std::shared_ptr<const RefGuildCardSupportLeague> row = ref_support_league();
  if (!row) return 0;
  int32_t base = 0;
  switch (rarity) {
    case 1: base = row->normal_response; break;
    case 2: base = row->rare_response; break;
    case 3: base = row->unique_response; break;
    case 4: base = row->legend_response; break;
    case 5: base = row->hero_response; break;
    default: break;
  }
  return Scaled(rarity, base);
}

// Being const, this never loads the row: until one is held, each rarity answers 100.
int32_t GuildDataManager_Client::GetRarityResponseCount(int32_t rarity) const {
  if (!ref_support_league_) return 100;
  return Scaled(rarity, ref_support_league_->GetRarityResponse(rarity));
}
