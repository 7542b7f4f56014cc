/*
 * Gives compile-time numbers to two things: flags that combine into one 32-bit mask, and integer
 * keys for looking up configuration rows. The flags are written out by hand, while the keys come
 * from hashing a text, so a key changes when its text changes and not when its member is renamed.
 * The namespace around a key tells which table it belongs to; the number itself carries no trace
 * of it. Everything is inline constexpr, so the header can be included in many sources and the
 * values can serve as case labels.
 */
#pragma once
// Bits of the time-based server content and the hashed keys of several
// configuration tables. A key is the 31-hash of its text, computed at compile
// time; the text is the member's own name except where a member says so.

#include <cstdint>

#include "foundation/util/Util.h"

// One bit per kind of time-based server content, combined into masks. Bits 4
// and 12 have no name; `all` sets every bit, those and 24 to 31 included.
namespace GameConst::TimeBasedContentType {
// Each name owns a single bit, so masks are built with | and tested with &. For example
// daily_card_shop | circular_shop is 0x80 | 0x100 = 0x180, and 0x180 & season_seq is 0. Giving a
// name another bit changes the meaning of any mask held as a plain number.
inline constexpr uint32_t unpack_key = 0x1u;
inline constexpr uint32_t season_seq = 0x2u;
inline constexpr uint32_t quest_free_renew = 0x4u;
inline constexpr uint32_t ad_view_limit = 0x8u;
// The sequence steps from 0x8 to 0x20 here, leaving out 0x10; counting on from the line above
// would give the wrong bit.
inline constexpr uint32_t event_renewal = 0x20u;
inline constexpr uint32_t challenge_season_seq = 0x40u;
inline constexpr uint32_t daily_card_shop = 0x80u;
inline constexpr uint32_t circular_shop = 0x100u;
inline constexpr uint32_t refresh_discount_info = 0x200u;
inline constexpr uint32_t crown_package_expired = 0x400u;
inline constexpr uint32_t shop_season_seq = 0x800u;
// Another step over a bit: 0x800 is followed by 0x2000, not 0x1000.
inline constexpr uint32_t match_reward_key = 0x2000u;
inline constexpr uint32_t event_treasure = 0x4000u;
inline constexpr uint32_t private_notify = 0x8000u;
inline constexpr uint32_t guild_cardsupport_daily_reset = 0x10000u;
inline constexpr uint32_t skin_discount_season_seq = 0x20000u;
inline constexpr uint32_t match_schedule = 0x40000u;
inline constexpr uint32_t buff_expire_confirm = 0x80000u;
inline constexpr uint32_t roulette = 0x100000u;
inline constexpr uint32_t attendance = 0x200000u;
inline constexpr uint32_t penalty_guard = 0x400000u;
// The highest named bit, 23. A further kind would have 0x1000000 as the next free value above it.
inline constexpr uint32_t quest_daily_refresh = 0x800000u;
// Not the same as the OR of the names above, which is 0xFFEFEF. Test a mask for a kind with &,
// since a mask holding every named bit still compares unequal to `all`. The unsigned type is what
// lets this value fit.
inline constexpr uint32_t all = 0xFFFFFFFFu;
}  // namespace GameConst::TimeBasedContentType

// Keys of RefCommonConfig.
namespace GameConst::ConfigKey {
// These constants are row keys and not the settings themselves: key_max is the hash of "key_max",
// and the limit has to be read from the table under that key. A misspelt text still compiles and
// simply yields a key for a different row.
inline constexpr int32_t key_max = Util::MakeHashCode("key_max");
// Where a key text differs from the member name (roadhop_openlevel,
// shop_level_limit_ruby1..3, brenlow_ios_purchase_type) the text is the one
// the server's rows are stored under.
inline constexpr int32_t roadhop_openlevel = Util::MakeHashCode("roadshop_openlevel");
inline constexpr int32_t key_refill_min = Util::MakeHashCode("key_refill_min");
// The three ad_key_ settings for interval, time reduction and daily count have counterparts under
// ad_quest_renew_ further down. The two sets hash different texts, so they are separate rows and a
// change to one does not carry over to the other.
inline constexpr int32_t ad_key_view_interval_min = Util::MakeHashCode("ad_key_view_interval_min");
inline constexpr int32_t ad_key_time_reduce_min = Util::MakeHashCode("ad_key_time_reduce_min");
inline constexpr int32_t ad_key_view_count_daily_limit =
    Util::MakeHashCode("ad_key_view_count_daily_limit");
inline constexpr int32_t ad_quest_reward_multiply_ratio =
    Util::MakeHashCode("ad_quest_reward_multiply_ratio");
// The capital R belongs to the hashed text. Letter case changes the hash, so
// "shop_level_limit_ruby1" would give another number and miss the row.
inline constexpr int32_t shop_level_limit_ruby1 = Util::MakeHashCode("shop_level_limit_Ruby1");
inline constexpr int32_t shop_level_limit_ruby2 = Util::MakeHashCode("shop_level_limit_Ruby2");
inline constexpr int32_t shop_level_limit_ruby3 = Util::MakeHashCode("shop_level_limit_Ruby3");
inline constexpr int32_t id_champion_league = Util::MakeHashCode("id_champion_league");
inline constexpr int32_t rename_cost = Util::MakeHashCode("rename_cost");
inline constexpr int32_t free_renew_quest_daily_limit =
    Util::MakeHashCode("free_renew_quest_daily_limit");
inline constexpr int32_t ad_quest_renew_view_interval_min =
    Util::MakeHashCode("ad_quest_renew_view_interval_min");
inline constexpr int32_t ad_quest_renew_time_reduce_min =
    Util::MakeHashCode("ad_quest_renew_time_reduce_min");
inline constexpr int32_t ad_quest_renew_view_count_daily_limit =
    Util::MakeHashCode("ad_quest_renew_view_count_daily_limit");
inline constexpr int32_t reward_card_pack_point_max =
    Util::MakeHashCode("reward_card_pack_point_max");
inline constexpr int32_t reward_card_pack_point_win_ranked =
    Util::MakeHashCode("reward_card_pack_point_win_ranked");
inline constexpr int32_t reward_card_pack_point_win_casual =
    Util::MakeHashCode("reward_card_pack_point_win_casual");
inline constexpr int32_t id_replay_min_league = Util::MakeHashCode("id_replay_min_league");
inline constexpr int32_t match_reward_unpack_key_charge_tick =
    Util::MakeHashCode("match_reward_unpack_key_charge_tick");
inline constexpr int32_t match_reward_unpack_key_charge_limit =
    Util::MakeHashCode("match_reward_unpack_key_charge_limit");
inline constexpr int32_t skin_emoticon_max_slot = Util::MakeHashCode("skin_emoticon_max_slot");
inline constexpr int32_t regular_league_begin_id = Util::MakeHashCode("regular_league_begin_id");
// The text shares little with the member name, so a search for one does not turn up the other.
// Hashing the member name instead would give a different key.
inline constexpr int32_t brenlow_ios_purchase_type = Util::MakeHashCode("BR_iOS_Purchase_Type");
inline constexpr int32_t reward_discard_mod_gold_param =
    Util::MakeHashCode("reward_discard_mod_gold_param");
inline constexpr int32_t penalty_guard_max_possession_count =
    Util::MakeHashCode("penalty_guard_max_possession_count");
inline constexpr int32_t ad_roulette_without_ads = Util::MakeHashCode("ad_roulette_without_ads");
inline constexpr int32_t push_cardpack_double_event_end_time_before =
    Util::MakeHashCode("push_cardpack_double_event_end_time_before");
}  // namespace GameConst::ConfigKey

// Keys of RefCardPackGachaConfig.
namespace GameConst::CardPack::Gacha::Config {
inline constexpr int32_t quest_gacha_payment_value =
    Util::MakeHashCode("quest_gacha_payment_value");
inline constexpr int32_t free_gacha_interval_min = Util::MakeHashCode("free_gacha_interval_min");
}  // namespace GameConst::CardPack::Gacha::Config

// Keys of RefChallengeModeConfig.
namespace GameConst::ChallengeMode::Config {
// The same text hashes to the same number in every group, so a general name such as payment_type
// would not be unique across tables. Look these keys up only in the table of their own group; the
// compiler cannot catch a mix-up, as all keys are plain int32_t.
inline constexpr int32_t map_ref_id = Util::MakeHashCode("map_ref_id");
inline constexpr int32_t season_free_enter_count = Util::MakeHashCode("season_free_enter_count");
inline constexpr int32_t payment_type = Util::MakeHashCode("payment_type");
inline constexpr int32_t payment_amount = Util::MakeHashCode("payment_amount");
inline constexpr int32_t need_league_level = Util::MakeHashCode("need_league_level");
inline constexpr int32_t start_mana = Util::MakeHashCode("start_mana");
inline constexpr int32_t challenge_domination_range =
    Util::MakeHashCode("challenge_domination_range");
inline constexpr int32_t challenge_spawn_range = Util::MakeHashCode("challenge_spawn_range");
}  // namespace GameConst::ChallengeMode::Config

// Keys of RefQuestConfig.
namespace GameConst::Quest::Config {
inline constexpr int32_t quest_daily_reset_hour = Util::MakeHashCode("quest_daily_reset_hour");
}  // namespace GameConst::Quest::Config

// Keys of RefSingleModeConfig.
namespace GameConst::SingleMode::Config {
// The names read like bounds, but comparing a stage level with this constant would compare it with
// a hash. Fetch the row's value first, then compare.
inline constexpr int32_t normal_stage_begin_level = Util::MakeHashCode("normal_stage_begin_level");
inline constexpr int32_t normal_stage_max_level = Util::MakeHashCode("normal_stage_max_level");
inline constexpr int32_t special_stage_begin_level =
    Util::MakeHashCode("special_stage_begin_level");
inline constexpr int32_t special_stage_max_level = Util::MakeHashCode("special_stage_max_level");
inline constexpr int32_t special_stage_begin_id = Util::MakeHashCode("special_stage_begin_id");
// Also the source of tooltip_duration_time below, so it has to stay declared before it. Both names
// hold one number: changing this row's value affects both uses, and a switch listing both as cases
// does not compile.
inline constexpr int32_t single_mode_script_duration =
    Util::MakeHashCode("single_mode_script_duration");
inline constexpr int32_t single_mode_castle_mana = Util::MakeHashCode("single_mode_castle_mana");
inline constexpr int32_t single_mode_attack_enemy = Util::MakeHashCode("single_mode_attack_enemy");
inline constexpr int32_t single_mode_health_enemy = Util::MakeHashCode("single_mode_health_enemy");
// The single mode reads its tooltip duration from the script-duration row.
inline constexpr int32_t tooltip_duration_time = single_mode_script_duration;
inline constexpr int32_t single_mode_next_noti_time =
    Util::MakeHashCode("single_mode_next_noti_time");
}  // namespace GameConst::SingleMode::Config
