/*
 * Declares the reward rows as plain structs, each of which names its table and hands its columns
 * to a visitor through MsgPackFields. RewardDataSetForClient is the centre: it carries the plain
 * amounts and the lists of granted things, and ExchangeResult wraps one such set. The nesting is
 * recursive, since a set lists opened card packs and each pack lists the sets it gave. Rows are
 * held by shared_ptr, so a screen can keep a part of the result after the rest is dropped.
 */
#pragma once
// What a granting reply says it granted, for the reward screens to animate:
// the reward set with its element rows, the contents of each opened card
// pack, and the exchange result that carries a set. The state changes
// themselves arrive as sync data. Nested columns hold nested tables.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "userdata/honor/HonorSystem.h"
#include "userdata/league/LeagueData.h"
#include "userdata/sync/SharedRecord.h"

struct RewardMysticEssenceInfo : TableRow<RewardMysticEssenceInfo> {
  int32_t rarity = 0;
  int32_t count = 0;
  static constexpr std::string_view msgpack_name = "RewardMysticEssenceInfo";
  // The visitor gets each column as a name and a member pointer. The quoted name is what ties the
  // member to the message, so the member may be renamed freely but the string may not.
  static void MsgPackFields(auto& f) {
    f("rarity", &RewardMysticEssenceInfo::rarity);
    f("count", &RewardMysticEssenceInfo::count);
  }
};

struct RewardCardItemInfo : TableRow<RewardCardItemInfo> {
  int32_t ref_id = 0;
  int32_t original_count = 0;
  int32_t actual_count = 0;
  int32_t gold = 0;
  static constexpr std::string_view msgpack_name = "RewardCardItemInfo";
  static void MsgPackFields(auto& f) {
    f("ref_id", &RewardCardItemInfo::ref_id);
    f("original_count", &RewardCardItemInfo::original_count);
    f("actual_count", &RewardCardItemInfo::actual_count);
    f("gold", &RewardCardItemInfo::gold);
  }
};

struct RewardGoldItemInfo : TableRow<RewardGoldItemInfo> {
  // Gold given as an item row of its own. Nothing here adds these counts into the set's
  // reward_gold.
  int32_t count = 0;
  static constexpr std::string_view msgpack_name = "RewardGoldItemInfo";
  static void MsgPackFields(auto& f) { f("count", &RewardGoldItemInfo::count); }
};

struct RewardItemInfo : TableRow<RewardItemInfo> {
  int32_t ref_id = 0;
  int32_t count = 0;
  static constexpr std::string_view msgpack_name = "RewardItemInfo";
  static void MsgPackFields(auto& f) {
    f("ref_id", &RewardItemInfo::ref_id);
    f("count", &RewardItemInfo::count);
  }
};

struct RewardBonusByBuff : TableRow<RewardBonusByBuff> {
  int32_t buff_id = 0;
  int32_t bonus_amount = 0;
  static constexpr std::string_view msgpack_name = "RewardBonusByBuff";
  static void MsgPackFields(auto& f) {
    f("buff_id", &RewardBonusByBuff::buff_id);
    f("bonus_amount", &RewardBonusByBuff::bonus_amount);
  }
};

// The set and the pack result refer to each other, so one must be declared before it is defined.
// The declaration is enough for the shared_ptr elements of the set's list.
struct CardPackUnpackResultForClient;

struct RewardDataSetForClient : TableRow<RewardDataSetForClient> {
  int64_t reward_gold = 0;
  int64_t reward_key = 0;
  int64_t reward_cash = 0;
  int32_t reward_castle_exp = 0;
  std::vector<std::shared_ptr<RewardMysticEssenceInfo>> array_reward_mystic_essence;
  std::vector<std::shared_ptr<RewardCardItemInfo>> array_reward_card_item;
  std::vector<std::shared_ptr<RewardGoldItemInfo>> array_reward_gold_item;
  // Event coins use the general item row, so each entry has its own ref_id and count.
  std::vector<std::shared_ptr<RewardItemInfo>> array_reward_event_coin;
  std::vector<std::shared_ptr<UserMatchRewardSlot>> array_match_reward_slot;
  // One entry per opened pack, each with sets of its own. A set with two packs that gave one set
  // each makes three sets in all, so code that totals or shows rewards has to descend into the
  // packs.
  std::vector<std::shared_ptr<CardPackUnpackResultForClient>> array_card_pack_unpack_result;
  std::vector<std::shared_ptr<RewardBonusByBuff>> array_bonus_by_buff;
  // Null when no icon was granted.
  std::shared_ptr<UserHonorPlayerIcon> player_icon;

  static constexpr std::string_view msgpack_name = "RewardDataSetForClient";
  // A column needs both a member above and a line here; a member without a line is never shown to
  // the visitor and keeps its default.
  static void MsgPackFields(auto& f) {
    f("reward_gold", &RewardDataSetForClient::reward_gold);
    f("reward_key", &RewardDataSetForClient::reward_key);
    f("reward_cash", &RewardDataSetForClient::reward_cash);
    f("reward_castle_exp", &RewardDataSetForClient::reward_castle_exp);
    f("array_reward_mystic_essence", &RewardDataSetForClient::array_reward_mystic_essence);
    f("array_reward_card_item", &RewardDataSetForClient::array_reward_card_item);
    f("array_reward_gold_item", &RewardDataSetForClient::array_reward_gold_item);
    f("array_reward_event_coin", &RewardDataSetForClient::array_reward_event_coin);
    f("array_match_reward_slot", &RewardDataSetForClient::array_match_reward_slot);
    f("array_card_pack_unpack_result", &RewardDataSetForClient::array_card_pack_unpack_result);
    f("array_bonus_by_buff", &RewardDataSetForClient::array_bonus_by_buff);
    f("player_icon", &RewardDataSetForClient::player_icon);
  }
};

struct CardPackUnpackResultForClient : TableRow<CardPackUnpackResultForClient> {
  int32_t card_pack_ref_id = 0;
  // Full sets rather than bare item rows, so a pack can give gold, cards or an icon by the same
  // structure as the outer set.
  std::vector<std::shared_ptr<RewardDataSetForClient>> array_reward_data_set;
  static constexpr std::string_view msgpack_name = "CardPackUnpackResultForClient";
  static void MsgPackFields(auto& f) {
    f("card_pack_ref_id", &CardPackUnpackResultForClient::card_pack_ref_id);
    f("array_reward_data_set", &CardPackUnpackResultForClient::array_reward_data_set);
  }
};

// The reward result of an exchange (the reply's "common_output", the match
// end's exchange table).
struct ExchangeResult : TableRow<ExchangeResult> {
  // Null until a set is read into it, so test it before following it.
  std::shared_ptr<RewardDataSetForClient> reward_data_set;
  static constexpr std::string_view msgpack_name = "ExchangeResult";
  static void MsgPackFields(auto& f) { f("reward_data_set", &ExchangeResult::reward_data_set); }
};
