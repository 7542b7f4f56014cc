/*
 * Gives numeric codes to the types and states of daily quests in two families, castle and battle,
 * and to the condition groups of battle quests. A type code has meaning only together with its
 * family: 1 is login for castle but unlock_all_slot for battle, and replay is 4 in one and 30 in
 * the other. Types and condition groups are int32_t, while states are uint8_t.
 */
#pragma once
// Codes of the castle and battle daily quests and their slots.

#include <cstdint>

// Kinds of castle daily quests.
namespace GameConst::Quest::Daily::Castle::Type {
inline constexpr int32_t login = 1;
inline constexpr int32_t roulette = 2;
inline constexpr int32_t match = 3;
inline constexpr int32_t replay = 4;
inline constexpr int32_t buy_card = 5;
inline constexpr int32_t complete_castle_quest = 6;
}  // namespace GameConst::Quest::Daily::Castle::Type

// Castle daily quest slot.
namespace GameConst::Quest::Daily::Castle::State {
inline constexpr uint8_t empty = 0;
inline constexpr uint8_t running = 1;
inline constexpr uint8_t accomplished = 2;
inline constexpr uint8_t finished = 3;
}  // namespace GameConst::Quest::Daily::Castle::State

// Kinds of battle daily quests.
namespace GameConst::Quest::Daily::Battle::Type {
inline constexpr int32_t unlock_all_slot = 1;
inline constexpr int32_t use_specific_actor = 10;
inline constexpr int32_t use_tower_actor = 11;
inline constexpr int32_t use_spell_actor = 12;
inline constexpr int32_t use_aircraft_actor = 13;
inline constexpr int32_t use_tier_actor = 14;
inline constexpr int32_t replay = 30;
inline constexpr int32_t unlock_slot = 41;
inline constexpr int32_t unlock_individual_card = 42;
inline constexpr int32_t unlock_group_card = 43;
}  // namespace GameConst::Quest::Daily::Battle::Type

// Battle daily quest slot.
namespace GameConst::Quest::Daily::Battle::State {
inline constexpr uint8_t empty = 0;
inline constexpr uint8_t running = 1;
inline constexpr uint8_t accomplished = 2;
inline constexpr uint8_t finished = 3;
// The codes from here on have no castle counterpart, and their size is no measure of progress: a
// test such as state >= accomplished would also accept waiting_to_unlock (10) and waiting_to_renew
// (11).
inline constexpr uint8_t waiting_to_unlock = 10;
inline constexpr uint8_t waiting_to_renew = 11;
inline constexpr uint8_t ready_to_accomplish = 20;
}  // namespace GameConst::Quest::Daily::Battle::State

// Condition groups of battle daily quests.
namespace GameConst::Quest::Daily::Battle::CondGroupType {
// The five rarity groups have the same values, 1 to 5, as GameConst::RefActor::Rarity.
inline constexpr int32_t rarity_normal = 1;
inline constexpr int32_t rarity_rare = 2;
inline constexpr int32_t rarity_unique = 3;
inline constexpr int32_t rarity_legend = 4;
inline constexpr int32_t rarity_hero = 5;
inline constexpr int32_t use_card_tier_1 = 11;
inline constexpr int32_t use_card_tier_2 = 12;
inline constexpr int32_t use_card_tier_3 = 13;
// These do not follow GameConst::RefActor::Type by a fixed offset: a unit is 2 there and 21 here,
// a spell 4 and 23, so converting takes a mapping.
inline constexpr int32_t use_card_unit = 21;
inline constexpr int32_t use_card_tower = 22;
inline constexpr int32_t use_card_spell = 23;
inline constexpr int32_t use_card_artifact = 24;
inline constexpr int32_t use_card_ground = 31;
inline constexpr int32_t use_card_air = 32;
}  // namespace GameConst::Quest::Daily::Battle::CondGroupType
