/*
 * Declares the catalogue rows, each joining two bases: TableRow for reading its columns from a
 * message, and SharedDataBase for the virtual getKey and onUpdated. After reading,
 * SharedDataManager::Update stores each row under getKey() and then calls onUpdated(). The key
 * must therefore be final once the columns are read, and unique within its own catalogue, because
 * a second row with the same key takes the first one's place. Different catalogues may use equal
 * keys, as each has its own map.
 */
#pragma once
// Rows of the server-wide catalogues the login reply carries: skins and
// emoticons on promotion, their seasonal discounts, event triggers, match
// schedules and the A/B card-pack results. Each is kept by its key.

#include <cstdint>
#include <string_view>
#include <vector>

#include "userdata/sync/SharedRecord.h"
#include "userdata/sync/UserDataBase.h"

// One skin with two promotion windows, outside and inside the game. Each has its own begin and
// end, so one can be open while the other is closed.
struct ClientSkin : SharedDataBase, TableRow<ClientSkin> {
  int32_t skin_id = 0;
  int64_t outgame_promotion_begin_tick = 0;
  int64_t outgame_promotion_end_tick = 0;
  int64_t ingame_promotion_begin_tick = 0;
  int64_t ingame_promotion_end_tick = 0;
  static constexpr std::string_view msgpack_name = "ClientSkin";
  static void MsgPackFields(auto& f) {
    f("skin_id", &ClientSkin::skin_id);
    f("outgame_promotion_begin_tick", &ClientSkin::outgame_promotion_begin_tick);
    f("outgame_promotion_end_tick", &ClientSkin::outgame_promotion_end_tick);
    f("ingame_promotion_begin_tick", &ClientSkin::ingame_promotion_begin_tick);
    f("ingame_promotion_end_tick", &ClientSkin::ingame_promotion_end_tick);
  }
  // One row per skin: a later row for the same skin replaces both windows together.
  int32_t getKey() const override { return skin_id; }
};

// Has the same two windows as ClientSkin, but is keyed by emoticon id in a separate map.
struct ClientEmoticon : SharedDataBase, TableRow<ClientEmoticon> {
  int32_t emoticon_id = 0;
  int64_t outgame_promotion_begin_tick = 0;
  int64_t outgame_promotion_end_tick = 0;
  int64_t ingame_promotion_begin_tick = 0;
  int64_t ingame_promotion_end_tick = 0;
  static constexpr std::string_view msgpack_name = "ClientEmoticon";
  static void MsgPackFields(auto& f) {
    f("emoticon_id", &ClientEmoticon::emoticon_id);
    f("outgame_promotion_begin_tick", &ClientEmoticon::outgame_promotion_begin_tick);
    f("outgame_promotion_end_tick", &ClientEmoticon::outgame_promotion_end_tick);
    f("ingame_promotion_begin_tick", &ClientEmoticon::ingame_promotion_begin_tick);
    f("ingame_promotion_end_tick", &ClientEmoticon::ingame_promotion_end_tick);
  }
  int32_t getKey() const override { return emoticon_id; }
};

// The skins discounted in one season, with hero and castle skins in separate lists. Either list
// may be empty.
struct ClientSkinDiscount : SharedDataBase, TableRow<ClientSkinDiscount> {
  int32_t season_year = 0;
  int32_t season_seq = 0;
  std::vector<int32_t> discount_hero_skin_id;
  std::vector<int32_t> discount_castle_skin_id;
  static constexpr std::string_view msgpack_name = "ClientSkinDiscount";
  static void MsgPackFields(auto& f) {
    f("season_year", &ClientSkinDiscount::season_year);
    f("season_seq", &ClientSkinDiscount::season_seq);
    f("discount_hero_skin_id", &ClientSkinDiscount::discount_hero_skin_id);
    f("discount_castle_skin_id", &ClientSkinDiscount::discount_castle_skin_id);
  }
  // Packs the season into one number, with the sequence above the four digits of the year. Year
  // 2024 with sequence 3 gives 2024 + 30000 = 32024. Keys stay distinct while the year is below
  // 10000, and fit an int32 for sequences up to 214747. Sorting by this key would order by
  // sequence first, then by year.
  int32_t getKey() const override { return season_year + season_seq * 10000; }
};

struct ClientEmoticonDiscount : SharedDataBase, TableRow<ClientEmoticonDiscount> {
  int32_t season_year = 0;
  int32_t season_seq = 0;
  std::vector<int32_t> discount_emoticon_id;
  static constexpr std::string_view msgpack_name = "ClientEmoticonDiscount";
  static void MsgPackFields(auto& f) {
    f("season_year", &ClientEmoticonDiscount::season_year);
    f("season_seq", &ClientEmoticonDiscount::season_seq);
    f("discount_emoticon_id", &ClientEmoticonDiscount::discount_emoticon_id);
  }
  // The same formula as the skin discounts, so both rows of one season share a key value; they do
  // not collide because they live in separate maps.
  int32_t getKey() const override { return season_year + season_seq * 10000; }
};

// A time span known only by its id. The row stores both ends and does not itself judge whether the
// event is running.
struct ClientEventTrigger : SharedDataBase, TableRow<ClientEventTrigger> {
  int32_t id = 0;
  int64_t begin_time_tick = 0;
  int64_t end_time_tick = 0;
  static constexpr std::string_view msgpack_name = "ClientEventTrigger";
  static void MsgPackFields(auto& f) {
    f("id", &ClientEventTrigger::id);
    f("begin_time_tick", &ClientEventTrigger::begin_time_tick);
    f("end_time_tick", &ClientEventTrigger::end_time_tick);
  }
  int32_t getKey() const override { return id; }
};

struct ClientMatchSchedule : SharedDataBase, TableRow<ClientMatchSchedule> {
  int32_t match_type = 0;
  // -1 switched off, 1 open now, 2 always open, otherwise closed.
  int32_t status = 0;
  // The quoted name in MsgPackFields is spelled the same way and is the column's key, so changing
  // that spelling stops the column from being found.
  int64_t next_refresh_remian_time_tick = 0;
  // Several times for one match type, where the field above holds a single one. It may be empty,
  // so check it before taking the first entry.
  std::vector<int64_t> array_next_schedule_remain_time_tick;
  static constexpr std::string_view msgpack_name = "ClientMatchSchedule";
  static void MsgPackFields(auto& f) {
    f("match_type", &ClientMatchSchedule::match_type);
    f("status", &ClientMatchSchedule::status);
    f("next_refresh_remian_time_tick", &ClientMatchSchedule::next_refresh_remian_time_tick);
    f("array_next_schedule_remain_time_tick", &ClientMatchSchedule::array_next_schedule_remain_time_tick);
  }
  int32_t getKey() const override { return match_type; }
};

struct ClientABCardPackResult : SharedDataBase, TableRow<ClientABCardPackResult> {
  // The row has its own key apart from ab_id, so many rows of one test, for instance one for each
  // pack and league, can stand side by side.
  int32_t key = 0;
  int32_t ab_id = 0;
  int32_t card_pack_ref_id = 0;
  int32_t league_ref_id = 0;
  int32_t gold_min = 0;
  int32_t gold_max = 0;
  // The counts are floats and can hold a fraction such as 0.5, unlike the whole-number gold
  // limits. Do not cast them to int before adding them up.
  float normal_count = 0;
  float rare_count = 0;
  float unique_count = 0;
  float legend_count = 0;
  float hero_count = 0;
  static constexpr std::string_view msgpack_name = "ClientABCardPackResult";
  static void MsgPackFields(auto& f) {
    f("key", &ClientABCardPackResult::key);
    f("ab_id", &ClientABCardPackResult::ab_id);
    f("card_pack_ref_id", &ClientABCardPackResult::card_pack_ref_id);
    f("league_ref_id", &ClientABCardPackResult::league_ref_id);
    f("gold_min", &ClientABCardPackResult::gold_min);
    f("gold_max", &ClientABCardPackResult::gold_max);
    f("normal_count", &ClientABCardPackResult::normal_count);
    f("rare_count", &ClientABCardPackResult::rare_count);
    f("unique_count", &ClientABCardPackResult::unique_count);
    f("legend_count", &ClientABCardPackResult::legend_count);
    f("hero_count", &ClientABCardPackResult::hero_count);
  }
  int32_t getKey() const override { return key; }
  // The only row here that overrides the hook; its body is in SharedDataManager.cpp.
  void onUpdated() const override;
};

// One id of a list reply ("list_result"), such as the excluded cards.
struct CommonProtocolDateInfo : TableRow<CommonProtocolDateInfo> {
  // Unlike the catalogue rows, this one has no getKey and is never stored in a map: the reader
  // takes the id and drops the row.
  int32_t id = 0;
  static constexpr std::string_view msgpack_name = "CommonProtocolDateInfo";
  static void MsgPackFields(auto& f) { f("id", &CommonProtocolDateInfo::id); }
};
