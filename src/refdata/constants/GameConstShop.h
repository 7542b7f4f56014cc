#pragma once
// Codes of rewards, currencies, store products, card packs, buffs, research
// skills, skins and attendance boards. They travel in server messages,
// player records and reference rows, so every value binds.

#include <cstdint>
#include <string_view>

// Kind of a reward; the kinds ending in _by_league scale with the player's
// league.
namespace GameConst::RewardType {
inline constexpr int32_t none = 0;
inline constexpr int32_t gold = 10;
inline constexpr int32_t gold_by_league = 11;
inline constexpr int32_t event_coin = 20;
inline constexpr int32_t event_treasure = 21;
inline constexpr int32_t cash = 30;
inline constexpr int32_t cash_by_league = 31;
inline constexpr int32_t item = 50;
inline constexpr int32_t unpack_key = 70;
inline constexpr int32_t castle_exp = 80;
inline constexpr int32_t card = 90;
inline constexpr int32_t card_by_league = 94;
inline constexpr int32_t unpack_card_pack = 91;
inline constexpr int32_t honor_player_icon = 100;
inline constexpr int32_t attendance = 110;
inline constexpr int32_t card_piece = 120;
inline constexpr int32_t card_piece_by_league = 121;
inline constexpr int32_t skin = 130;
inline constexpr int32_t emoticon = 131;
inline constexpr int32_t buff = 140;
inline constexpr int32_t skill_point = 150;
inline constexpr int32_t penalty_guard = 160;
inline constexpr int32_t vip_package_piece = 170;
inline constexpr int32_t vip_package_piece_mail = 171;
}  // namespace GameConst::RewardType

// Currency of a price.
namespace GameConst::PaymentType {
inline constexpr int32_t none = 0;
inline constexpr int32_t gold = 10;
inline constexpr int32_t event_coin = 20;
inline constexpr int32_t cash = 30;
inline constexpr int32_t item = 50;
inline constexpr int32_t unpack_key = 70;
inline constexpr int32_t skill_point = 150;
}  // namespace GameConst::PaymentType

// Store platform names of store products.
namespace GameConst::Platform {
inline constexpr std::string_view google = "google";
inline constexpr std::string_view apple = "apple";
}  // namespace GameConst::Platform

// Kind of a store product (5 has no name).
namespace GameConst::Purchase::ProductType {
inline constexpr int32_t Normal = 1;
inline constexpr int32_t LeaguePackage = 2;
inline constexpr int32_t ScheduledPackage = 3;
inline constexpr int32_t EventCoinShop = 4;
inline constexpr int32_t CommonShopPackage = 6;
inline constexpr int32_t MonthlyAmount = 7;
inline constexpr int32_t CrownPackage = 8;
inline constexpr int32_t SeasonPackage = 9;
inline constexpr int32_t Skin_InGame = 10;
inline constexpr int32_t Skin_InGameDiscount = 11;
inline constexpr int32_t Skin_OutGame = 12;
inline constexpr int32_t Skin_OutGameDiscount = 13;
inline constexpr int32_t Emoticon_InGame = 14;
inline constexpr int32_t Emoticon_InGameDiscount = 15;
inline constexpr int32_t Emoticon_OutGame = 16;
inline constexpr int32_t Emoticon_OutGameDiscount = 17;
inline constexpr int32_t BeginnerPackage = 18;
inline constexpr int32_t PartialOf = 19;
inline constexpr int32_t VIP_Package = 20;
}  // namespace GameConst::Purchase::ProductType

// Card-pack grades.
namespace GameConst::CardPack::Type {
inline constexpr int32_t L1_trainee = 1;
inline constexpr int32_t L2_pupil = 2;
inline constexpr int32_t L3_summoner = 3;
inline constexpr int32_t L4_wizard = 4;
inline constexpr int32_t L5_sage = 5;
}  // namespace GameConst::CardPack::Type

// Kinds of pack-purchase entries.
namespace GameConst::CardPack::Gacha::Type {
inline constexpr int32_t free = 1;
inline constexpr int32_t quest = 2;
inline constexpr int32_t cash_1 = 3;
inline constexpr int32_t cash_2 = 4;
}  // namespace GameConst::CardPack::Gacha::Type

// How a pack-purchase entry is priced.
namespace GameConst::CardPack::Gacha::PaymentMethod {
inline constexpr int32_t by_league = 1;
inline constexpr int32_t config_for_free_gacha = 10;
}  // namespace GameConst::CardPack::Gacha::PaymentMethod

// Rotating package offer.
namespace GameConst::CircularPack::Status {
inline constexpr int32_t Closed = 0;
inline constexpr int32_t Open = 1;
}  // namespace GameConst::CircularPack::Status

// One slot of the rotating offer.
namespace GameConst::CircularPack::Slot::Status {
inline constexpr int32_t None = -1;
inline constexpr int32_t SoldOut = 0;
inline constexpr int32_t OnSale = 1;
}  // namespace GameConst::CircularPack::Slot::Status

// Beginner package.
namespace GameConst::BeginnerPackage::Status {
inline constexpr int32_t wait = 0;
inline constexpr int32_t activated = 1;
inline constexpr int32_t time_out = -1;
inline constexpr int32_t sold_out = 2;
}  // namespace GameConst::BeginnerPackage::Status

// Recycled pack.
namespace GameConst::RecyclePack::status {
inline constexpr int32_t completed = 0;
inline constexpr int32_t recycling = 1;
}  // namespace GameConst::RecyclePack::status

// Discount ids.
namespace GameConst::Discount::DiscountID {
inline constexpr int32_t shop_level_dc_buy_cardpack = 1;
inline constexpr int32_t shop_level_dc_daily_card_normal = 2;
inline constexpr int32_t shop_level_dc_daily_card_special = 3;
inline constexpr int32_t shop_level_dc_card_change_regist = 4;
inline constexpr int32_t unlock_card_dc_daily_card_noraml = 11;
}  // namespace GameConst::Discount::DiscountID

// Discounted events.
namespace GameConst::Discount::DiscountEventType {
inline constexpr int32_t shop_buy_cardpack = 301;
inline constexpr int32_t shop_daily_card_buy_normal = 801;
inline constexpr int32_t shop_daily_card_buy_special = 802;
inline constexpr int32_t card_change_regist_card = 1601;
}  // namespace GameConst::Discount::DiscountEventType

// Two pairs: direction of card making (craft or scrap) and amount (one or all).
namespace GameConst::CardMaking {
inline constexpr int32_t craft = 0;
inline constexpr int32_t scrap = 1;
inline constexpr int32_t once = 0;
inline constexpr int32_t all = 1;
}  // namespace GameConst::CardMaking

// Kinds of buffs.
namespace GameConst::Buff::Type {
inline constexpr int32_t match_reward_bonus = 1;
inline constexpr int32_t prevent_league_degrade = 2;
inline constexpr int32_t unpack_key_infinite = 3;
inline constexpr int32_t unpack_card_pack_bonus = 4;
}  // namespace GameConst::Buff::Type

// Duration class of a buff.
namespace GameConst::Buff::Role {
inline constexpr int32_t period = 1;
inline constexpr int32_t permanent = 2;
inline constexpr int32_t semi_permanent = 3;
inline constexpr int32_t server_global = 1000;
}  // namespace GameConst::Buff::Role

// Research skills.
namespace GameConst::Skill::ID {
inline constexpr int32_t skill_id_match_card_pack = 1;
inline constexpr int32_t skill_id_match_win_gold = 2;
inline constexpr int32_t skill_id_key_time_shorten = 3;
inline constexpr int32_t skill_id_key_slot_extension = 4;
inline constexpr int32_t skill_id_connect_reward = 5;
inline constexpr int32_t skill_id_lucky_spin = 6;
inline constexpr int32_t skill_id_quest_reward = 7;
inline constexpr int32_t skill_id_card_disassembly_reward = 8;
inline constexpr int32_t skill_id_card_support_possible_count = 9;
inline constexpr int32_t skill_id_card_support_reward = 10;
inline constexpr int32_t skill_id_shop_discount = 11;
inline constexpr int32_t skill_id_special_card_buy_count = 12;
}  // namespace GameConst::Skill::ID

// Result of the research-skill upgrade check.
namespace GameConst::Skill::State {
inline constexpr int32_t possible_upgrade = 0;
inline constexpr int32_t penalty = 1;
inline constexpr int32_t MaxLevel = 2;
inline constexpr int32_t missing_league_point = 3;
inline constexpr int32_t missing_skill_point = 4;
}  // namespace GameConst::Skill::State

// A skin for the player.
namespace GameConst::Skin::State {
inline constexpr int32_t available = 0;
inline constexpr int32_t possession = 1;
inline constexpr int32_t wearing = 2;
}  // namespace GameConst::Skin::State

// Id of the basic skin.
namespace GameConst::Skin::BasicSkin {
inline constexpr int32_t id = 0;
}  // namespace GameConst::Skin::BasicSkin

// Skin promotions.
namespace GameConst::Skin::PromotionType {
inline constexpr int32_t common = 0;
inline constexpr int32_t free = 1;
inline constexpr int32_t content = 2;
}  // namespace GameConst::Skin::PromotionType

// One day of an attendance board.
namespace GameConst::Attendance::SlotStatus {
inline constexpr int32_t future = 0;
inline constexpr int32_t reserve = 1;
inline constexpr int32_t complete = 2;
inline constexpr int32_t skip = 3;
}  // namespace GameConst::Attendance::SlotStatus

namespace GameConst::Attendance::Seed {
inline constexpr int32_t none = 0;
inline constexpr int32_t initial = 1;
}  // namespace GameConst::Attendance::Seed

// Kinds of attendance boards.
namespace GameConst::Attendance::Type {
inline constexpr int32_t connect = 1;
inline constexpr int32_t comeback = 2;
inline constexpr int32_t event1 = 3;
inline constexpr int32_t event2 = 4;
inline constexpr int32_t vip_package = 5;
}  // namespace GameConst::Attendance::Type

// Ids of particular attendance boards.
namespace GameConst::Attendance::ID {
inline constexpr int32_t basic_comeback = 3;
inline constexpr int32_t vip_package = 7;
inline constexpr int32_t connect = 8;
inline constexpr int32_t new_comeback = 9;
}  // namespace GameConst::Attendance::ID

// Regional payment reward mail.
namespace GameConst::EmailType {
inline constexpr int32_t CN_HK_PaymentRewardMail = 1;
}  // namespace GameConst::EmailType

// Regional payment reward event.
namespace GameConst::EventTrigger {
inline constexpr int32_t CN_HK_PaymentRewardEvent = 1;
}  // namespace GameConst::EventTrigger

// The purposes of a rewarded video.
namespace GameConst::AdvertisementType {
inline constexpr int32_t key_reduce = 1;
inline constexpr int32_t quest_reward_multiply = 2;
inline constexpr int32_t random_reward_roulette = 3;
inline constexpr int32_t quest_renew = 4;
inline constexpr int32_t gacha_with_ad = 5;
}  // namespace GameConst::AdvertisementType

// How a quest renewal is paid.
namespace GameConst::QuestRenewPayType {
inline constexpr int32_t free = 0;
inline constexpr int32_t ad = 1;
}  // namespace GameConst::QuestRenewPayType
