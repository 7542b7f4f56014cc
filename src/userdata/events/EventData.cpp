/*
 * Applies event and balance data to the held rows, from sync tables and from single rows handed in
 * by callers. A sync walk passes each path with its table to a manager's handler, which updates
 * the matching map and returns false for a path it does not take. Single rows go through the
 * UpdateEvent... methods, which also refresh due times where the row has them and raise the
 * revision themselves. Lookups then scan or search the maps and hand out the shared rows, not
 * copies.
 */
#include "userdata/events/EventData.h"

#include "engine/log/Log.h"
#include "userdata/sync/RowMaps.h"
#include "userdata/sync/SyncHandler.h"

namespace {

// Begun and not yet ended.
template <class T>
bool IsRunning(const T& row) {
  // Both comparisons are strict, so a row with exactly zero left until its begin or its end is not
  // running. A begin in the past shows as a negative remainder.
  return row.remain_begin_time() < Util::Ticks::zero() && row.remain_end_time() > Util::Ticks::zero();
}

template <class T>
std::vector<std::shared_ptr<T>> OfEvent(const tsl::ordered_map<int32_t, std::shared_ptr<T>>& map, int32_t event_id) {
  // Walks the whole map, since the keys mix the event with other columns. The result keeps map
  // order, shares the held rows, and is empty for an unknown event.
  std::vector<std::shared_ptr<T>> out;
  for (const auto& [key, row] : map) {
    if (row->event_id == event_id) out.push_back(row);
  }
  return out;
}

}  // namespace

// The tick columns are spans counted from now, so this belongs right after new columns arrive. A
// span of one hour applied at 12:00 is due at 13:00; a second call at 12:30 with the same column
// would move it to 13:30.
void UserEventTreasure::UpdateTime() {
  end_time_ = DueTime::FromNow(remain_end_tick);
  end_time_drop_ = DueTime::FromNow(remain_end_tick_drop);
  begin_time_ = DueTime::FromNow(remain_begin_tick);
  reset_time_ = DueTime::FromNow(remain_daily_reset_tick);
}

// Copies the presentation columns only; event_id is set once by the constructor and stays the key
// of the entry.
void EventTreasureClientData::Update(const UserEventTreasure& from) {
  col = from.col;
  row = from.row;
  group = from.group;
  ticket_value = from.ticket_value;
  board_value = from.board_value;
  title_icon = from.title_icon;
  backface_icon = from.backface_icon;
  frontface_icon = from.frontface_icon;
  ticket_icon = from.ticket_icon;
  trap_icon = from.trap_icon;
}

void UserEventCoin::UpdateRenewTime() {
  end_time_ = DueTime::FromNow(remain_end_tick);
  end_drop_time_ = DueTime::FromNow(remain_end_tick_drop);
  begin_time_ = DueTime::FromNow(remain_begin_tick);
}

// ---- event coins ----

void EventCoinDataManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown event_coin sync_data element!! : ",
                                        "can't find event_coin sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path != "/user/event/coin") return false;
        MultiRowDataBase::UpdateDictionary(event_coin_map_, table);
        return true;
      },
      revision_);
}

void EventCoinDataManager::ApplyTable(const nlohmann::json& table) {
  MultiRowDataBase::UpdateDictionary(event_coin_map_, table);
  ++revision_;
}

void EventCoinDataManager::UpdateEventCoin(const std::shared_ptr<UserEventCoin>& row) {
  // The due times are set on the row UpdateOrAddRow returns, the one the map holds, which need not
  // be the object passed in.
  UpdateOrAddRow(event_coin_map_, row)->UpdateRenewTime();
  ++revision_;
}

std::shared_ptr<UserEventCoin> EventCoinDataManager::GetValidUserEventCoin() const {
  for (const auto& [id, coin] : event_coin_map_) {
    if (IsRunning(*coin)) return coin;
  }
  return nullptr;
}

// ---- treasure events ----

void EventManager::Reset() {
  treasure_map_.clear();
  client_data_map_.clear();
  group_map_.clear();
  matrix_map_.clear();
  revision_ = 0;
}

void EventManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown event sync element!! : ", "can't find event sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path == "/user/event/coin") {
          // Coin tables met under the event path belong to the other manager. ApplyTable raises
          // that manager's revision, so readers of the coins notice a change that came through
          // this walk.
          event_coins_.ApplyTable(table);
        } else if (path == "/user/event/treasure") {
          for (const auto& row : MultiRowDataBase::UpdateDictionary(treasure_map_, table)) UpdateClientData(*row);
        } else if (path == "/user/event/treasure/group") {
          MultiRowDataBase::UpdateDictionary(group_map_, table);
        } else if (path == "/user/event/treasure/matrix") {
          MultiRowDataBase::UpdateDictionary(matrix_map_, table);
        } else {
          return false;
        }
        return true;
      },
      revision_);
}

void EventManager::UpdateClientData(const UserEventTreasure& row) {
  // A row without the flag must not reach the copy below, or its default columns would wipe the
  // presentation kept from an earlier row.
  if (!row.contains_client_data) return;
  auto it = client_data_map_.find(row.event_id);
  if (it != client_data_map_.end()) {
    // Updated in place, so whoever already holds this shared object sees the new presentation.
    it.value()->Update(row);
  } else {
    client_data_map_.emplace(row.event_id, std::make_shared<::EventTreasureClientData>(row));
  }
}

std::shared_ptr<UserEventTreasure> EventManager::GetValidUserEventTreasure() const {
  for (const auto& [id, treasure] : treasure_map_) {
    if (IsRunning(*treasure)) return treasure;
  }
  return nullptr;
}

std::shared_ptr<EventTreasureClientData> EventManager::GetClientData(int32_t event_id) const {
  auto it = client_data_map_.find(event_id);
  return it != client_data_map_.end() ? it->second : nullptr;
}

std::vector<std::shared_ptr<UserEventTreasureGroup>> EventManager::GetTreasureGroup(int32_t event_id) const {
  return OfEvent(group_map_, event_id);
}

std::vector<std::shared_ptr<UserEventTreasureMatrix>> EventManager::GetMatrix(int32_t event_id) const {
  return OfEvent(matrix_map_, event_id);
}

void EventManager::UpdateEventTreasure(const std::shared_ptr<UserEventTreasure>& row) {
  auto it = treasure_map_.find(row->event_id);
  std::shared_ptr<UserEventTreasure> held;
  if (it != treasure_map_.end()) {
    held = it->second;
    // The old count is saved before the new columns land. With 5 tickets held and a row bringing
    // 8, the previous count becomes 5 and the gain reads as 3; the other order would give 8 and no
    // gain.
    held->UpdatePrevTicket();
    held->Update(static_cast<const UserDataBase&>(*row));
  } else {
    held = row;
    treasure_map_.emplace(row->event_id, row);
    // A board met for the first time has no earlier count, so its starting tickets do not show as
    // a gain.
    held->UpdatePrevTicket();
  }
  held->UpdateTime();
  UpdateClientData(*held);
  ++revision_;
}

void EventManager::UpdateEventTreasureGroup(const std::shared_ptr<UserEventTreasureGroup>& row) {
  UpdateOrAddRow(group_map_, row);
  ++revision_;
}

void EventManager::UpdateEventTreasureMatrix(const std::shared_ptr<UserEventTreasureMatrix>& cell) {
  UpdateOrAddRow(matrix_map_, cell);
  ++revision_;
}

void EventManager::RefreshUserEventTreasurePrev() {
  // Previous and current counts become equal, so the gain is zero until the next update. The
  // revision stays as it is.
  for (const auto& [id, treasure] : treasure_map_) treasure->UpdatePrevTicket();
}

// ---- balances ----

void CoinManager::Reset() {
  user_coin_.reset();
  rarity_map_.clear();
  revision_ = 0;
}

void CoinManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown coin sync_data element!! : ", "can't find coin sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path == "/user/coin") {
          // The outgoing values are saved before the table overwrites them: 100 points held and
          // 130 arriving leave 100 as the previous value. For the first row there is nothing to
          // save, and the previous values keep what they had.
          if (user_coin_) {
            pre_card_pack_point_ = user_coin_->card_pack_point;
            pre_penalty_guard_ = user_coin_->penalty_guard;
          }
          SyncDataUser_SingleRowFromTable(user_coin_, table);
        } else if (path == "/user/coin/rarity") {
          MultiRowDataBase::UpdateDictionary(rarity_map_, table);
          engine::LogWarning("UserCoinRarity - \r\n{0}", RarityDumpText());
        } else {
          return false;
        }
        return true;
      },
      revision_);
}

void CoinManager::UpdatePreCoin() {
  // Only the card-pack points are taken over here; the previous penalty guard is left alone.
  if (user_coin_) pre_card_pack_point_ = user_coin_->card_pack_point;
}

std::shared_ptr<UserCoinRarity> CoinManager::getUserCoinRarity(int32_t rarity) const {
  auto it = rarity_map_.find(rarity);
  if (it == rarity_map_.end()) {
    engine::LogWarning("rarity contains false");
    return nullptr;
  }
  return it->second;
}

int32_t CoinManager::getUserCoinRarity_EssenceCount(int32_t rarity) const {
  // Goes through the logging lookup, so a missing rarity reads as 0 and also leaves a warning.
  auto row = getUserCoinRarity(rarity);
  return row ? row->mystic_essence : 0;
}

std::string CoinManager::RarityDumpText() const {
  std::string text;
  for (const auto& [rarity, row] : rarity_map_) {
    // The break goes before each row but the first: rarity 1 with 20 and rarity 2 with 5 give
    // "1:20", a line break, "2:5". No rows give an empty text.
    if (!text.empty()) text += "\r\n";
    text += std::to_string(rarity) + ":" + std::to_string(row->mystic_essence);
  }
  return text;
}
