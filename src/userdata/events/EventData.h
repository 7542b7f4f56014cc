/*
 * Defines the event and balance rows and the three managers that hold them by key. Rows arrive
 * through a manager's Update, which walks a sync node, or singly through the UpdateEvent...
 * methods, and readers compare revision() to learn that something moved. EventManager works on a
 * reference to EventCoinDataManager, because its walk also meets the coin table. Time left is not
 * stored: rows keep due times and work out the remainder at each read. Values from before an
 * update are kept beside the current ones so that a gain can be shown.
 */
#pragma once
// Treasure-board events and event coins ("/user/event") and the secondary
// balances ("/user/coin"). The "_tick" columns become due times when their
// row is applied; a board's presentation data outlives the rows that come
// without it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/sync/DueTime.h"
#include "userdata/sync/UserDataBase.h"

// A declaration is enough here, as the header only takes SyncData by reference.
class SyncData;

// One treasure event: its counters, its time spans and, in some rows, the look of its board. Rows
// are keyed by event_id alone, so an event has one row.
struct UserEventTreasure : SyncRecord<UserEventTreasure, MultiRowDataBase> {
  int32_t event_id = 0;
  int32_t ticket_count = 0;
  int32_t daily_ticket_drop = 0;
  int32_t daily_ticket_drop_max = 0;
  int32_t daily_board_reset = 0;
  int32_t daily_board_reset_max = 0;
  // The four tick columns are spans as they stood when the row arrived and do not count down. Read
  // the remain_..._time() methods for what is left now.
  int64_t remain_begin_tick = 0;
  int64_t remain_end_tick = 0;
  int64_t remain_end_tick_drop = 0;
  int64_t remain_daily_reset_tick = 0;
  // Says whether the columns from col to trap_icon carry data in this row. EventManager copies
  // them to the client data only when it is set.
  bool contains_client_data = false;
  int32_t col = 0;
  int32_t row = 0;
  int32_t group = 0;
  int32_t ticket_value = 0;
  int32_t board_value = 0;
  std::string title_icon;
  std::string frontface_icon;
  std::string backface_icon;
  std::string ticket_icon;
  std::string trap_icon;

  static constexpr std::string_view msgpack_name = "UserEventTreasure";
  // Ties column names to members. The due times and the previous ticket count are not listed,
  // because they are worked out on the client and have no column.
  static void MsgPackFields(auto& f) {
    f("event_id", &UserEventTreasure::event_id);
    f("ticket_count", &UserEventTreasure::ticket_count);
    f("daily_ticket_drop", &UserEventTreasure::daily_ticket_drop);
    f("daily_ticket_drop_max", &UserEventTreasure::daily_ticket_drop_max);
    f("daily_board_reset", &UserEventTreasure::daily_board_reset);
    f("daily_board_reset_max", &UserEventTreasure::daily_board_reset_max);
    f("remain_begin_tick", &UserEventTreasure::remain_begin_tick);
    f("remain_end_tick", &UserEventTreasure::remain_end_tick);
    f("remain_end_tick_drop", &UserEventTreasure::remain_end_tick_drop);
    f("remain_daily_reset_tick", &UserEventTreasure::remain_daily_reset_tick);
    f("contains_client_data", &UserEventTreasure::contains_client_data);
    f("col", &UserEventTreasure::col);
    f("row", &UserEventTreasure::row);
    f("group", &UserEventTreasure::group);
    f("ticket_value", &UserEventTreasure::ticket_value);
    f("board_value", &UserEventTreasure::board_value);
    f("title_icon", &UserEventTreasure::title_icon);
    f("frontface_icon", &UserEventTreasure::frontface_icon);
    f("backface_icon", &UserEventTreasure::backface_icon);
    f("ticket_icon", &UserEventTreasure::ticket_icon);
    f("trap_icon", &UserEventTreasure::trap_icon);
  }
  // Must stay equal to event_id: UpdateEventTreasure searches the map by event_id directly, while
  // table updates rely on the slot id.
  int32_t GetSlotId() const override { return event_id; }

  void UpdateTime();
  // Turns the spans into due times as part of applying a row, so that the code updating the table
  // need not do it.
  void OnApplied() override { UpdateTime(); }
  // Worked out anew at each call, so two reads of the same row can differ. The result is
  // meaningful only after UpdateTime() has run.
  Util::Ticks remain_end_time() const { return DueTime::Remain(end_time_); }
  Util::Ticks remain_end_time_drop() const { return DueTime::Remain(end_time_drop_); }
  Util::Ticks remain_reset_time() const { return DueTime::Remain(reset_time_); }
  Util::Ticks remain_begin_time() const { return DueTime::Remain(begin_time_); }
  // The screens count a ticket gain from this value.
  void UpdatePrevTicket() { prev_ticket_count_ = ticket_count; }
  // The ticket count as of the last UpdatePrevTicket(); ticket_count minus this is the gain, for
  // example 8 - 5 = 3.
  int32_t prev_ticket_count() const { return prev_ticket_count_; }

 private:
  // Points in time set together by UpdateTime(); until then they hold their default value.
  Util::DateTime end_time_{}, end_time_drop_{}, begin_time_{}, reset_time_{};
  int32_t prev_ticket_count_ = 0;
};

// A board's presentation, kept apart from its row.
struct EventTreasureClientData {
  // Set by the constructor only. Update() leaves it alone, so an entry stays with the event it is
  // keyed by.
  int32_t event_id = 0;
  int32_t col = 0;
  int32_t row = 0;
  int32_t group = 0;
  int32_t ticket_value = 0;
  int32_t board_value = 0;
  std::string title_icon, backface_icon, frontface_icon, ticket_icon, trap_icon;

  // Update() fills the rest, so creating an entry and refreshing it copy the same columns. A
  // column added to the presentation needs its line in Update().
  explicit EventTreasureClientData(const UserEventTreasure& from) : event_id(from.event_id) { Update(from); }
  void Update(const UserEventTreasure& from);
};

// A reward of one group within an event, with its item counts. The key joins both ids, so groups
// of different events share one map.
struct UserEventTreasureGroup : SyncRecord<UserEventTreasureGroup, MultiRowDataBase> {
  int32_t event_id = 0;
  int32_t group_id = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;
  int32_t item_count = 0;
  int32_t item_count_max = 0;
  static constexpr std::string_view msgpack_name = "UserEventTreasureGroup";
  static void MsgPackFields(auto& f) {
    f("event_id", &UserEventTreasureGroup::event_id);
    f("group_id", &UserEventTreasureGroup::group_id);
    f("reward_type", &UserEventTreasureGroup::reward_type);
    f("reward_ref_id", &UserEventTreasureGroup::reward_ref_id);
    f("reward_amount", &UserEventTreasureGroup::reward_amount);
    f("item_count", &UserEventTreasureGroup::item_count);
    f("item_count_max", &UserEventTreasureGroup::item_count_max);
  }
  // Event 12 and group 3 give 3 + 12 * 10000 = 120003. Keys stay distinct while group_id lies
  // between 0 and 9999; the product must also fit in 32 bits.
  static int32_t makeKey(int32_t event_id, int32_t group_id) { return group_id + event_id * 10000; }
  int32_t GetSlotId() const override { return makeKey(event_id, group_id); }
};

// One cell of an event's board, placed by col and row, with its reward.
struct UserEventTreasureMatrix : SyncRecord<UserEventTreasureMatrix, MultiRowDataBase> {
  int32_t event_id = 0;
  int32_t col = 0;
  int32_t row = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;
  bool closed = false;
  static constexpr std::string_view msgpack_name = "UserEventTreasureMatrix";
  static void MsgPackFields(auto& f) {
    f("event_id", &UserEventTreasureMatrix::event_id);
    f("col", &UserEventTreasureMatrix::col);
    f("row", &UserEventTreasureMatrix::row);
    f("reward_type", &UserEventTreasureMatrix::reward_type);
    f("reward_ref_id", &UserEventTreasureMatrix::reward_ref_id);
    f("reward_amount", &UserEventTreasureMatrix::reward_amount);
    f("closed", &UserEventTreasureMatrix::closed);
  }
  // Event 12, column 4, row 5 give 120000 + 400 + 5 = 120405. Column and row must each stay
  // between 0 and 99, or two cells could share a key.
  static int32_t makeKey(int32_t event_id, int32_t col, int32_t row) { return event_id * 10000 + col * 100 + row; }
  int32_t GetSlotId() const override { return makeKey(event_id, col, row); }
};

// The player's balance of one event coin, keyed by the coin's reference id, with the spans that
// bound its event.
struct UserEventCoin : SyncRecord<UserEventCoin, MultiRowDataBase> {
  int32_t event_coin_ref_id = 0;
  int32_t count = 0;
  // Spans from the moment of arrival, turned into due times by UpdateRenewTime().
  int64_t remain_begin_tick = 0;
  int64_t remain_end_tick = 0;
  int64_t remain_end_tick_drop = 0;
  static constexpr std::string_view msgpack_name = "UserEventCoin";
  static void MsgPackFields(auto& f) {
    f("event_coin_ref_id", &UserEventCoin::event_coin_ref_id);
    f("count", &UserEventCoin::count);
    f("remain_begin_tick", &UserEventCoin::remain_begin_tick);
    f("remain_end_tick", &UserEventCoin::remain_end_tick);
    f("remain_end_tick_drop", &UserEventCoin::remain_end_tick_drop);
  }
  int32_t GetSlotId() const override { return event_coin_ref_id; }
  void UpdateRenewTime();
  void OnApplied() override { UpdateRenewTime(); }
  // Gives the due time itself, a point in time, where remain_end_time() gives the span left until
  // then.
  Util::DateTime RemainEndTime() const { return end_time_; }
  Util::Ticks remain_end_time() const { return DueTime::Remain(end_time_); }
  Util::Ticks remain_begin_time() const { return DueTime::Remain(begin_time_); }
  Util::Ticks remain_end_drop_time() const { return DueTime::Remain(end_drop_time_); }

 private:
  Util::DateTime end_time_{}, begin_time_{}, end_drop_time_{};
};

// Holds the event coins. Their table can come through this class's own Update or through
// EventManager, which calls ApplyTable; both end in the same map and move the same revision.
class EventCoinDataManager {
 public:
  void Reset() {
    event_coin_map_.clear();
    // The revision starts over, so a reader that remembers an older number must compare for
    // inequality, not for a greater value.
    revision_ = 0;
  }
  void Update(const std::string& base_path, const SyncData& node);
  // The event-coin table the event walk met; revision + 1.
  void ApplyTable(const nlohmann::json& table);
  int32_t revision() const { return revision_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserEventCoin>>& EventCoinMap() const { return event_coin_map_; }
  // Merges one row into the map, restarts its due times and raises the revision by one.
  void UpdateEventCoin(const std::shared_ptr<UserEventCoin>& row);
  // The first coin, in map order, whose event has begun and not ended.
  std::shared_ptr<UserEventCoin> GetValidUserEventCoin() const;

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<UserEventCoin>> event_coin_map_;
  int32_t revision_ = 0;
};

// Holds treasure events with their groups, cells and presentation in separate maps. The
// presentation map is filled only from treasure rows, through UpdateClientData.
class EventManager {
 public:
  // Keeps a reference and does not own the coin manager, which must outlive this object.
  explicit EventManager(EventCoinDataManager& event_coins) : event_coins_(event_coins) {}
  // Empties the four maps held here. The coin manager is not touched; it has its own Reset.
  void Reset();
  void Update(const std::string& base_path, const SyncData& node);
  int32_t revision() const { return revision_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserEventTreasure>>& EventTreasure() const { return treasure_map_; }
  // This accessor has the same name as the type and hides it inside the class, so the type is
  // written with a leading :: here.
  const tsl::ordered_map<int32_t, std::shared_ptr<::EventTreasureClientData>>& EventTreasureClientData() const {
    return client_data_map_;
  }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserEventTreasureGroup>>& EventTreasureGroup() const {
    return group_map_;
  }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserEventTreasureMatrix>>& EventTreasureMatrix() const {
    return matrix_map_;
  }

  // The first event, in map order, that has begun and not ended.
  std::shared_ptr<UserEventTreasure> GetValidUserEventTreasure() const;
  // Null until a row with client data has come for the event, even if the event's own row is held.
  std::shared_ptr<::EventTreasureClientData> GetClientData(int32_t event_id) const;
  std::vector<std::shared_ptr<UserEventTreasureGroup>> GetTreasureGroup(int32_t event_id) const;
  std::vector<std::shared_ptr<UserEventTreasureMatrix>> GetMatrix(int32_t event_id) const;

  // A new event adds the given object itself to the map; for a known one its columns are copied
  // into the held row, whose previous ticket count is set first.
  void UpdateEventTreasure(const std::shared_ptr<UserEventTreasure>& row);
  void UpdateEventTreasureGroup(const std::shared_ptr<UserEventTreasureGroup>& row);
  void UpdateEventTreasureMatrix(const std::shared_ptr<UserEventTreasureMatrix>& cell);
  // The login's values become the start of the next gain.
  void RefreshUserEventTreasurePrev();

 private:
  // Does nothing for a row without client data; otherwise creates or refreshes the entry of its
  // event.
  void UpdateClientData(const UserEventTreasure& row);

  EventCoinDataManager& event_coins_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserEventTreasure>> treasure_map_;
  // Keyed by event_id like treasure_map_, but an entry can be missing for an event that map holds.
  tsl::ordered_map<int32_t, std::shared_ptr<::EventTreasureClientData>> client_data_map_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserEventTreasureGroup>> group_map_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserEventTreasureMatrix>> matrix_map_;
  int32_t revision_ = 0;
};

// The single row of secondary balances. It has no slot id, as there is one per player and no map.
struct UserCoin : SyncRecord<UserCoin> {
  int32_t card_pack_point = 0;
  int32_t card_piece = 0;
  int32_t skill_point = 0;
  int32_t penalty_guard = 0;
  static constexpr std::string_view msgpack_name = "UserCoin";
  static void MsgPackFields(auto& f) {
    f("card_pack_point", &UserCoin::card_pack_point);
    f("card_piece", &UserCoin::card_piece);
    f("skill_point", &UserCoin::skill_point);
    f("penalty_guard", &UserCoin::penalty_guard);
  }
};

// The essence balance of one rarity, with the rarity as its key.
struct UserCoinRarity : SyncRecord<UserCoinRarity, MultiRowDataBase> {
  int32_t rarity = 0;
  int32_t mystic_essence = 0;
  static constexpr std::string_view msgpack_name = "UserCoinRarity";
  static void MsgPackFields(auto& f) {
    f("rarity", &UserCoinRarity::rarity);
    f("mystic_essence", &UserCoinRarity::mystic_essence);
  }
  int32_t GetSlotId() const override { return rarity; }
};

// Holds the balance row, the per-rarity rows, and the two values the balance had before its last
// update.
class CoinManager {
 public:
  // The two previous values stay.
  void Reset();
  void Update(const std::string& base_path, const SyncData& node);
  // Hands out the held pointer by reference, so assigning to it replaces the row without moving
  // the revision. It is null until a row has come.
  std::shared_ptr<UserCoin>& coin() { return user_coin_; }
  // Writable, like pre_penalty_guard(): a caller can set the previous value itself once it has
  // shown a gain.
  int32_t& pre_card_pack_point() { return pre_card_pack_point_; }
  int32_t& pre_penalty_guard() { return pre_penalty_guard_; }
  int32_t revision() const { return revision_; }
  // After the login's sync data: the card-pack points as they came.
  void UpdatePreCoin();
  // Null (logged) without the rarity's row.
  std::shared_ptr<UserCoinRarity> getUserCoinRarity(int32_t rarity) const;
  // Reads 0 both for a missing row and for an empty balance; use getUserCoinRarity to tell them
  // apart.
  int32_t getUserCoinRarity_EssenceCount(int32_t rarity) const;
  // The rarity rows as the log shows them.
  std::string RarityDumpText() const;

 private:
  std::shared_ptr<UserCoin> user_coin_;
  // Replaced from the held row just before a new balance table is applied, not when a rarity table
  // comes.
  int32_t pre_card_pack_point_ = 0;
  int32_t pre_penalty_guard_ = 0;
  tsl::ordered_map<int32_t, std::shared_ptr<UserCoinRarity>> rarity_map_;
  int32_t revision_ = 0;
};
