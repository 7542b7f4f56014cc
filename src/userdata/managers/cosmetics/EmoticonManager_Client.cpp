/*
 * Builds the emoticon catalogue from the reference rows and answers questions about ownership,
 * discounts and free emoticons. InitEmoticonData passes each row to Add, which joins it to its
 * sale windows and the discount test, then collects the free ones and reloads the seen marks. The
 * discount test takes the current season from SkinManager_Client, so the season must be set there
 * before entries are built or refreshed.
 */
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

#include <algorithm>

#include "refdata/RefRows.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

SaleWindows WindowsOf(int32_t emoticon_id) {
  // Missing user data, a missing record and a null record all give closed windows, so the entry
  // still exists but is not on sale.
  if (!UserDataManager::is_instance_created()) return SaleWindows::Closed();
  const auto& records = UserDataManager::instance().shared_data_manager().dic_client_emoticon;
  auto it = records.find(emoticon_id);
  if (it == records.end() || it->second == nullptr) return SaleWindows::Closed();
  const ClientEmoticon& r = *it->second;
  return SaleWindows::FromNow(r.ingame_promotion_begin_tick, r.ingame_promotion_end_tick,
                              r.outgame_promotion_begin_tick, r.outgame_promotion_end_tick);
}

}  // namespace

EmoticonManager_Client& EmoticonManager_Client::instance() {
  static EmoticonManager_Client manager;
  return manager;
}

EmoticonInfo& EmoticonManager_Client::Add(std::shared_ptr<const RefEmoticon> row) {
  // Read before the row is moved away, after which the pointer is null.
  const int32_t id = row->emoticon_id;
  auto& slot = emoticons_[id];
  // Replaces any entry with the same id and destroys the old one, so pointers to it become
  // invalid.
  slot = std::make_unique<EmoticonInfo>(std::move(row), WindowsOf(id), &EmoticonManager_Client::CheckDiscount);
  return *slot;
}

// The free list is rebuilt with the catalogue, so an emoticon that stops
// being free stops being asked for.
void EmoticonManager_Client::InitEmoticonData() {
  // Destroys every entry, so pointers handed out earlier must be fetched again. The slots are left
  // alone and hold ids, not pointers.
  emoticons_.clear();
  free_.clear();
  RefRows::ForEachShared<RefEmoticon>([this](std::shared_ptr<RefEmoticon> row) {
    const EmoticonInfo& entry = Add(std::move(row));
    // Relies on Add having worked out the sale state. An emoticon counts as free only if its
    // in-game window is open now; RefreshSellState does not update this list.
    if (entry.is_free() && !Contains(free_, entry.emoticon_id())) free_.push_back(entry.emoticon_id());
  });
  InitLocalData();
}

std::vector<EmoticonInfo*> EmoticonManager_Client::list_emoticon_info() const {
  std::vector<EmoticonInfo*> list;
  list.reserve(emoticons_.size());
  for (const auto& [id, entry] : emoticons_) list.push_back(entry.get());
  return list;
}

EmoticonInfo* EmoticonManager_Client::GetEmoticonInfo(int32_t emoticon_id) const {
  auto it = emoticons_.find(emoticon_id);
  return it != emoticons_.end() ? it->second.get() : nullptr;
}

bool EmoticonManager_Client::CheckPossession(int32_t emoticon_id) {
  if (!UserDataManager::is_instance_created()) return false;
  for (const auto& [slot, row] : UserDataManager::instance().skin_manager().dic_emoticon()) {
    // Compares the id in the row, not the key of the map.
    if (row != nullptr && row->emoticon_id == emoticon_id) return true;
  }
  return false;
}

int32_t EmoticonManager_Client::CheckState(int32_t id) const {
  for (const auto& [slot, held] : slots_) {
    // Looks at the working copy first, so a choice not yet sent already counts as worn, and being
    // worn outranks being owned.
    if (held == id) return kWearing;
  }
  return CheckPossession(id) ? kPossession : kAvailable;
}

bool EmoticonManager_Client::CheckDiscount(int32_t emoticon_id) {
  if (!UserDataManager::is_instance_created()) return false;
  const SkinManager_Client& skins = SkinManager_Client::instance();
  const auto& records = UserDataManager::instance().shared_data_manager().dic_client_emoticon_dc;
  auto it = records.find(skins.current_season_key());
  if (it == records.end() || it->second == nullptr) return false;
  const ClientEmoticonDiscount& record = *it->second;
  // The key alone is not enough: the record must also name the current year and number, or its
  // discounts do not apply.
  if (record.season_year != skins.current_season_year() || record.season_seq != skins.current_season_seq()) {
    return false;
  }
  return Contains(record.discount_emoticon_id, emoticon_id);
}

void EmoticonManager_Client::RefreshSellState() {
  // Recomputes state and discount from the windows each entry already holds; new window times need
  // InitEmoticonData.
  for (auto& [id, entry] : emoticons_) entry->RefreshProductType();
}

bool EmoticonManager_Client::CheckPossessionFree() const {
  // Without user data nothing is known to be owned, so the answer is true only when there is
  // nothing free to own.
  if (!UserDataManager::is_instance_created()) return free_.empty();
  size_t owned = 0;
  for (const auto& [slot, row] : UserDataManager::instance().skin_manager().dic_emoticon()) {
    if (row != nullptr && Contains(free_, row->emoticon_id)) ++owned;
  }
  // With 5 and 9 free and only 5 owned, 1 is compared with 2 and the answer is false. The free
  // list holds no duplicates, which this comparison needs.
  return owned == free_.size();
}
