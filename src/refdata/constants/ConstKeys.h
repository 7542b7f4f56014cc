/*
 * Gives configuration rows and stored device preferences compile-time integer names that can serve
 * in lookups, array initialisers and switch labels. The constants hold no settings: a caller
 * passes a constant's number to the table or store it belongs to and gets the value from there.
 * Which store that is shows in the name prefix, the enclosing namespace or the section comment,
 * not in the type, because every key is a plain int32_t. The flat constants come first, then
 * namespaces whose short field names repeat and must be qualified. Nothing here is computed at run
 * time, so these keys are ready before any static object that uses them.
 */
#pragma once
// Hashed keys of the configuration tables and of the device preference store.
// The server stores configuration rows under the 31-hash of exactly these key
// texts, so every text binds character for character, misspellings included
// ("chellenge.battle.map", "3v3.runaway_time_tier1" beside
// "3v3.runaway.warning_time"). Each key is computed from its text at compile
// time; a field is never typed in as a number.

#include <array>
#include <cstdint>

#include "foundation/util/Util.h"

namespace Const {

// Match configuration keys (RefMatchConfig).
inline constexpr int32_t MatchConfig_ManaStartup = Util::MakeHashCode("mana.startup");
// inline gives the whole program one definition of each constant, however many source files
// include this header. The number is compiled into every user, so after a change to a key text all
// of those files must be rebuilt, or old and new numbers will be in use side by side.
inline constexpr int32_t MatchConfig_ManaMax = Util::MakeHashCode("mana.max");
// The dots carry no structure once the text is hashed. There is no "mana.refill" node from which
// time, amount and mine could be listed; each of them is a separate number and needs its own
// lookup.
inline constexpr int32_t MatchConfig_ManaRefillTime = Util::MakeHashCode("mana.refill.time");
inline constexpr int32_t MatchConfig_ManaRefillAmount = Util::MakeHashCode("mana.refill.amount");
inline constexpr int32_t MatchConfig_ManaRefillMine = Util::MakeHashCode("mana.refill.mine");
// The spelling "enchanced" is part of the key text here and in the two boost keys below.
// Correcting it in the text gives another hash, which no longer matches the stored row, while
// renaming the C++ constant would leave the number as it is.
inline constexpr int32_t MatchConfig_ManaRefillMine_Enchanced =
    Util::MakeHashCode("mana.refill.mine_enchanced");
// The boost keys join their parts with underscores after "mana.", as in
// "mana.refill_townhall_boost1". The 1v1/3v3 and team groups further down write
// ".refill_townhall.boost1" with a dot, so a text from one family cannot be turned into the other
// by adding a prefix alone.
inline constexpr int32_t MatchConfig_ManaRefill_TownHall_Boost1 =
    Util::MakeHashCode("mana.refill_townhall_boost1");
inline constexpr int32_t MatchConfig_ManaRefill_TownHall_Boost2 =
    Util::MakeHashCode("mana.refill_townhall_boost2");
// The unboosted mine key is "mana.refill.mine" with a second dot, but its boosted forms begin
// "mana.refill_mine" with an underscore. Appending "_boost1" to the unboosted text would therefore
// miss this row.
inline constexpr int32_t MatchConfig_ManaRefill_Mine_Boost1 =
    Util::MakeHashCode("mana.refill_mine_boost1");
inline constexpr int32_t MatchConfig_ManaRefill_Mine_Boost2 =
    Util::MakeHashCode("mana.refill_mine_boost2");
inline constexpr int32_t MatchConfig_ManaRefill_Mine_Enchanced_Boost1 =
    Util::MakeHashCode("mana.refill_mine_enchanced_boost1");
inline constexpr int32_t MatchConfig_ManaRefill_Mine_Enchanced_Boost2 =
    Util::MakeHashCode("mana.refill_mine_enchanced_boost2");
// This text starts with "mine.", not with "mana." as the refill keys above do.
inline constexpr int32_t MatchConfig_Mine_Dead_DelayTime =
    Util::MakeHashCode("mine.dead_delay_time");
// The four match time keys start with "match_time", with an underscore, unlike the many "match."
// keys that follow. The two prefixes are not interchangeable.
inline constexpr int32_t MatchConfig_MatchTime = Util::MakeHashCode("match_time");
// The first boost has no number in its text and the second is "boost2". The mana keys count boost1
// and boost2 instead, so a text built from a boost number works for mana but not for the first
// step here.
inline constexpr int32_t MatchConfig_MatchTime_Boost = Util::MakeHashCode("match_time.boost");
inline constexpr int32_t MatchConfig_MatchTime_Boost2 = Util::MakeHashCode("match_time.boost2");
inline constexpr int32_t MatchConfig_MatchTime_SuddenDeath =
    Util::MakeHashCode("match_time.sudden_death");
inline constexpr int32_t MatchConfig_DeckCount = Util::MakeHashCode("match.deck.count");
inline constexpr int32_t MatchConfig_BuilderMax = Util::MakeHashCode("match.builder_max");
// This key is also the beginning of the next one, "match.return_unit_to_mana.cost_ratio". They are
// still two rows with unrelated numbers, and reading one says nothing about the other.
inline constexpr int32_t MatchConfig_ReturnUnitToMana =
    Util::MakeHashCode("match.return_unit_to_mana");
inline constexpr int32_t MatchConfig_ReturnUnitToMana_CostRatio =
    Util::MakeHashCode("match.return_unit_to_mana.cost_ratio");
// Tier 2 and tier 3 have the same seven keys, differing only in the tier number in the text:
// unlock_condition, cost, time, mana_max, hp_bonus, attack_power_bonus and population_bonus. A key
// added for one tier needs its counterpart to keep the two sets parallel.
inline constexpr int32_t MatchConfig_Upgrade_Tier2_Unlock_Condition =
    Util::MakeHashCode("match.upgrade.tier2.unlock_condition");
inline constexpr int32_t MatchConfig_Upgrade_Tier2_Cost =
    Util::MakeHashCode("match.upgrade.tier2.cost");
inline constexpr int32_t MatchConfig_Upgrade_Tier2_Time =
    Util::MakeHashCode("match.upgrade.tier2.time");
// The constant's name stops at Mana, but the text ends in "mana_max". Searching the configuration
// data for the constant's name will not find the row; search for the text.
inline constexpr int32_t MatchConfig_Upgrade_Tier2_Mana =
    Util::MakeHashCode("match.upgrade.tier2.mana_max");
inline constexpr int32_t MatchConfig_Upgrade_Tier2_HpBonus =
    Util::MakeHashCode("match.upgrade.tier2.hp_bonus");
inline constexpr int32_t MatchConfig_Upgrade_Tier2_AttackPowerBonus =
    Util::MakeHashCode("match.upgrade.tier2.attack_power_bonus");
// "Tire2" occurs only in the C++ name; the hashed text says "tier2" like its neighbours. The
// constant can be renamed together with its users without affecting the lookup, which depends on
// the text alone.
inline constexpr int32_t MatchConfig_Upgrade_Tire2_PopulationBonus =
    Util::MakeHashCode("match.upgrade.tier2.population_bonus");
inline constexpr int32_t MatchConfig_Upgrade_Tier3_Unlock_Condition =
    Util::MakeHashCode("match.upgrade.tier3.unlock_condition");
inline constexpr int32_t MatchConfig_Upgrade_Tier3_Cost =
    Util::MakeHashCode("match.upgrade.tier3.cost");
inline constexpr int32_t MatchConfig_Upgrade_Tier3_Time =
    Util::MakeHashCode("match.upgrade.tier3.time");
inline constexpr int32_t MatchConfig_Upgrade_Tier3_Mana =
    Util::MakeHashCode("match.upgrade.tier3.mana_max");
inline constexpr int32_t MatchConfig_Upgrade_Tier3_HpBonus =
    Util::MakeHashCode("match.upgrade.tier3.hp_bonus");
inline constexpr int32_t MatchConfig_Upgrade_Tier3_AttackPowerBonus =
    Util::MakeHashCode("match.upgrade.tier3.attack_power_bonus");
// As with the tier 2 population key, the name has "Tire3" while the text has "tier3", so the
// number belongs to the tier 3 family.
inline constexpr int32_t MatchConfig_Upgrade_Tire3_PopulationBonus =
    Util::MakeHashCode("match.upgrade.tier3.population_bonus");
// The text shortens PremierLeague to "premier". Start and end are two separate rows, so code that
// needs the whole span has to read both.
inline constexpr int32_t MatchConfig_PremierLeague_Start =
    Util::MakeHashCode("match.premier.start");
inline constexpr int32_t MatchConfig_PremierLeague_End = Util::MakeHashCode("match.premier.end");
// The premier variants are the ordinary tier 3 cost and time texts with ".premier" appended. They
// exist for those two settings alone: there is no premier key for tier 2 or for the tier 3
// bonuses.
inline constexpr int32_t MatchConfig_Upgrade_Tier3_Cost_Premier =
    Util::MakeHashCode("match.upgrade.tier3.cost.premier");
inline constexpr int32_t MatchConfig_Upgrade_Tier3_Time_Premier =
    Util::MakeHashCode("match.upgrade.tier3.time.premier");
// The three population keys have no "match." in front. The rule groups below have their own
// startup keys, so "population.startup", "1v1_3v3.rule.population.startup" and
// "3v3.population.startup" are three different rows.
inline constexpr int32_t MatchConfig_Population_Startup = Util::MakeHashCode("population.startup");
inline constexpr int32_t MatchConfig_Population_Camp = Util::MakeHashCode("population.camp");
inline constexpr int32_t MatchConfig_Population_Max = Util::MakeHashCode("population.max");
// Although the text contains "ai", this key stands with the general match keys and not in the
// MatchConfig_AI namespace, whose dotted texts begin with "ai.".
inline constexpr int32_t MatchConfig_Unit_CounterAttackType =
    Util::MakeHashCode("unit.ai.counter_attack_type");
inline constexpr int32_t MatchConfig_Building_StartupHpRatio =
    Util::MakeHashCode("match.building.startup_hp_ratio");
inline constexpr int32_t MatchConfig_Building_RevealFogAtActivating =
    Util::MakeHashCode("match.building.reveal_fog_at_activating");
// The name and the text order their parts differently: the name puts NonCombat before RefillHp,
// the text puts "refill_hp" before "noncombat". Each level is spread over two rows, a time and an
// hp_ratio, and both carry the same level number.
inline constexpr int32_t MatchConfig_Hero_NonCombat_RefillHp_Level1_Time =
    Util::MakeHashCode("hero.refill_hp.noncombat.level1.time");
inline constexpr int32_t MatchConfig_Hero_NonCombat_RefillHp_Level2_Time =
    Util::MakeHashCode("hero.refill_hp.noncombat.level2.time");
inline constexpr int32_t MatchConfig_Hero_NonCombat_RefillHp_Level1_HpRatio =
    Util::MakeHashCode("hero.refill_hp.noncombat.level1.hp_ratio");
inline constexpr int32_t MatchConfig_Hero_NonCombat_RefillHp_Level2_HpRatio =
    Util::MakeHashCode("hero.refill_hp.noncombat.level2.hp_ratio");
// The combat key has no levels and no separate time or ratio part, so code written for the four
// noncombat keys cannot be reused by swapping one word in the text.
inline constexpr int32_t MatchConfig_Hero_Combat_RefillHp =
    Util::MakeHashCode("hero.refill_hp.combat");
inline constexpr int32_t MatchConfig_Barracks_BoostTrainingRatio =
    Util::MakeHashCode("match.barracks.boost_training_ratio");
inline constexpr int32_t MatchConfig_UnitBuild = Util::MakeHashCode("match.unit_build");
inline constexpr int32_t MatchConfig_NeutralMine = Util::MakeHashCode("match.neutral_mine");
// Battle 1 and battle 2 have the same nine endings, so the battle number is the only difference
// between a key here and its partner below. Mixing the two sets compiles without complaint, since
// all of them are int32_t.
inline constexpr int32_t MatchConfig_TutorialBattle1_Map =
    Util::MakeHashCode("tutorial.battle1.map");
// NpcName and NpcHero in the constants correspond to "opponent.name" and "opponent.hero" in the
// texts. The attack keys of the same battle say Opponent in both places.
inline constexpr int32_t MatchConfig_TutorialBattle1_NpcName =
    Util::MakeHashCode("tutorial.battle1.opponent.name");
inline constexpr int32_t MatchConfig_TutorialBattle1_NpcHero =
    Util::MakeHashCode("tutorial.battle1.opponent.hero");
inline constexpr int32_t MatchConfig_TutorialBattle1_PlayerHero =
    Util::MakeHashCode("tutorial.battle1.player.hero");
// The text extends "tutorial.battle1.player.hero" by ".hp", but the two are independent rows: one
// lookup gives the hero setting, another the hp setting.
inline constexpr int32_t MatchConfig_TutorialBattle1_PlayerHeroHp =
    Util::MakeHashCode("tutorial.battle1.player.hero.hp");
// "initsupply" and "initmana" are written as one word, as are "firstattack" and "attackcycle". An
// underscore added to match the style of other keys would give a different hash.
inline constexpr int32_t MatchConfig_TutorialBattle1_PlayerInitSupply =
    Util::MakeHashCode("tutorial.battle1.player.initsupply");
inline constexpr int32_t MatchConfig_TutorialBattle1_PlayerInitMana =
    Util::MakeHashCode("tutorial.battle1.player.initmana");
inline constexpr int32_t MatchConfig_TutorialBattle1_OpponentFirstAttack =
    Util::MakeHashCode("tutorial.battle1.opponent.firstattack");
inline constexpr int32_t MatchConfig_TutorialBattle1_OpponentAttackCycle =
    Util::MakeHashCode("tutorial.battle1.opponent.attackcycle");
// Second battle, with the same nine endings as battle 1. When one of these constants is copied
// from the first set, the number has to change in both the name and the text; if only the name
// changes, the new constant silently reads the battle 1 row.
inline constexpr int32_t MatchConfig_TutorialBattle2_Map =
    Util::MakeHashCode("tutorial.battle2.map");
inline constexpr int32_t MatchConfig_TutorialBattle2_NpcName =
    Util::MakeHashCode("tutorial.battle2.opponent.name");
inline constexpr int32_t MatchConfig_TutorialBattle2_NpcHero =
    Util::MakeHashCode("tutorial.battle2.opponent.hero");
inline constexpr int32_t MatchConfig_TutorialBattle2_PlayerHero =
    Util::MakeHashCode("tutorial.battle2.player.hero");
inline constexpr int32_t MatchConfig_TutorialBattle2_PlayerHeroHp =
    Util::MakeHashCode("tutorial.battle2.player.hero.hp");
inline constexpr int32_t MatchConfig_TutorialBattle2_PlayerInitSupply =
    Util::MakeHashCode("tutorial.battle2.player.initsupply");
inline constexpr int32_t MatchConfig_TutorialBattle2_PlayerInitMana =
    Util::MakeHashCode("tutorial.battle2.player.initmana");
inline constexpr int32_t MatchConfig_TutorialBattle2_OpponentFirstAttack =
    Util::MakeHashCode("tutorial.battle2.opponent.firstattack");
inline constexpr int32_t MatchConfig_TutorialBattle2_OpponentAttackCycle =
    Util::MakeHashCode("tutorial.battle2.opponent.attackcycle");
// The three quests share five endings: opponent name, opponent hero, map, first attack and attack
// cycle. Unlike the battles they have no player keys, so there is no quest row here for the
// player's hero, hp, supply or mana.
inline constexpr int32_t MatchConfig_TutorialQuest1_OpponentName =
    Util::MakeHashCode("tutorial.quest1.opponent.name");
inline constexpr int32_t MatchConfig_TutorialQuest1_OpponentHero =
    Util::MakeHashCode("tutorial.quest1.opponent.hero");
inline constexpr int32_t MatchConfig_TutorialQuest1_Map = Util::MakeHashCode("tutorial.quest1.map");
inline constexpr int32_t MatchConfig_TutorialQuest1_OpponentFirstAttack =
    Util::MakeHashCode("tutorial.quest1.opponent.firstattack");
inline constexpr int32_t MatchConfig_TutorialQuest1_OpponentAttackCycle =
    Util::MakeHashCode("tutorial.quest1.opponent.attackcycle");
// Same five endings as quest 1, with "quest2" in the text.
inline constexpr int32_t MatchConfig_TutorialQuest2_OpponentName =
    Util::MakeHashCode("tutorial.quest2.opponent.name");
inline constexpr int32_t MatchConfig_TutorialQuest2_OpponentHero =
    Util::MakeHashCode("tutorial.quest2.opponent.hero");
inline constexpr int32_t MatchConfig_TutorialQuest2_Map = Util::MakeHashCode("tutorial.quest2.map");
inline constexpr int32_t MatchConfig_TutorialQuest2_OpponentFirstAttack =
    Util::MakeHashCode("tutorial.quest2.opponent.firstattack");
inline constexpr int32_t MatchConfig_TutorialQuest2_OpponentAttackCycle =
    Util::MakeHashCode("tutorial.quest2.opponent.attackcycle");
// Same five endings again, with "quest3". A further quest would need five more constants, because
// nothing here derives a key from a quest number.
inline constexpr int32_t MatchConfig_TutorialQuest3_OpponentName =
    Util::MakeHashCode("tutorial.quest3.opponent.name");
inline constexpr int32_t MatchConfig_TutorialQuest3_OpponentHero =
    Util::MakeHashCode("tutorial.quest3.opponent.hero");
inline constexpr int32_t MatchConfig_TutorialQuest3_Map = Util::MakeHashCode("tutorial.quest3.map");
inline constexpr int32_t MatchConfig_TutorialQuest3_OpponentFirstAttack =
    Util::MakeHashCode("tutorial.quest3.opponent.firstattack");
inline constexpr int32_t MatchConfig_TutorialQuest3_OpponentAttackCycle =
    Util::MakeHashCode("tutorial.quest3.opponent.attackcycle");
// The "chellenge." spelling belongs to the map and castle keys in this block. The level keys
// further down use "challenge.", and both prefixes are in use, so a search or rename has to treat
// them as two separate families.
inline constexpr int32_t MatchConfig_Chellenge_Map = Util::MakeHashCode("chellenge.battle.map");
inline constexpr int32_t MatchConfig_Chellenge_Castle_SightRange =
    Util::MakeHashCode("chellenge.castle.sight_range");
// The x and y settings are two rows, each with its own key, so a caller needs two lookups to have
// the pair.
inline constexpr int32_t MatchConfig_Chellenge_Castle_Deploy_x =
    Util::MakeHashCode("chellenge.castle.deploy_x");
inline constexpr int32_t MatchConfig_Chellenge_Castle_Deploy_y =
    Util::MakeHashCode("chellenge.castle.deploy_y");
inline constexpr int32_t MatchConfig_Chellenge_Castle_Refill_Mana =
    Util::MakeHashCode("chellenge.castle.refill_mana");
// The next key continues this text with an underscore and a suffix. It is a row of its own, and a
// value read through one key does not stand for the other.
inline constexpr int32_t MatchConfig_ReplayRevision = Util::MakeHashCode("match.replay_revision");
inline constexpr int32_t MatchConfig_ReplayRevision_Varuvezi =
    Util::MakeHashCode("match.replay_revision_varuvezi");
inline constexpr int32_t MatchConfig_CampDominationMode =
    Util::MakeHashCode("match.camp_domination_mode");
inline constexpr int32_t MatchConfig_DragSpawnInterval =
    Util::MakeHashCode("match.drag_spawn_interval");
// Card level and castle level come as a pair for four prefixes: friendship here, then casual,
// singlemode and challenge below. The endings are identical, so the prefix alone decides whose
// levels are read.
inline constexpr int32_t MatchConfig_Friendship_CardLevel =
    Util::MakeHashCode("friendship.card_level");
inline constexpr int32_t MatchConfig_Friendship_CastleLevel =
    Util::MakeHashCode("friendship.castle_level");
inline constexpr int32_t MatchConfig_Net_Timeout = Util::MakeHashCode("net.timeout");
inline constexpr int32_t MatchConfig_Net_PingMax = Util::MakeHashCode("net.ping_max");
// The unusual spelling "NoResponesThreadshold" exists only in the constant's name; the hashed text
// reads "net.no_response_threshold". Copy the text, not the name, when looking for the row in the
// data.
inline constexpr int32_t MatchConfig_Net_NoResponesThreadshold =
    Util::MakeHashCode("net.no_response_threshold");
// The "2" is appended directly, without a dot, and gives a second timeout row beside
// "net.timeout". The threshold has a "2" partner in the same way, while ping_max and the reconnect
// keys have none.
inline constexpr int32_t MatchConfig_Net_Timeout2 = Util::MakeHashCode("net.timeout2");
inline constexpr int32_t MatchConfig_Net_NoResponesThreadshold2 =
    Util::MakeHashCode("net.no_response_threshold2");
inline constexpr int32_t MatchConfig_Net_Reconnect_MaxTry =
    Util::MakeHashCode("net.reconnect.max_try");
inline constexpr int32_t MatchConfig_Net_Reconnect_WaitTime =
    Util::MakeHashCode("net.reconnect.wait_time");
inline constexpr int32_t MatchConfig_Casual_CardLevel = Util::MakeHashCode("casual.card_level");
inline constexpr int32_t MatchConfig_Casual_CastleLevel = Util::MakeHashCode("casual.castle_level");
inline constexpr int32_t MatchConfig_Singlemode_CardLevel =
    Util::MakeHashCode("singlemode.card_level");
inline constexpr int32_t MatchConfig_Singlemode_CastleLevel =
    Util::MakeHashCode("singlemode.castle_level");
// Spelled with an "a", unlike the "chellenge." map and castle keys above. Making the two spellings
// agree would move one family to hashes its rows are not stored under.
inline constexpr int32_t MatchConfig_Challenge_CardLevel =
    Util::MakeHashCode("challenge.card_level");
inline constexpr int32_t MatchConfig_Challenge_CastleLevel =
    Util::MakeHashCode("challenge.castle_level");
// This text has no dotted prefix at all. Adding "match." for uniformity would make it a different
// key.
inline constexpr int32_t MatchConfig_Early_Access_Card_Min_League_ID =
    Util::MakeHashCode("early_access_card_min_league_id");
// The name begins with 3v3, but in the text "3v3" is the last part. The key is therefore not in
// the "3v3." family of the MatchConfig_Team3v3 namespace.
inline constexpr int32_t MatchConfig_3v3_Match_Cutline =
    Util::MakeHashCode("match.league.cutline.3v3");

// Random-card keys by index 3 * (tier - 1) + k, tier 1..3, k = 0 cost,
// 1 time, 2 league. Callers index these arrays, so the order binds.
inline constexpr std::array<int32_t, 9> MatchConfig_RandomCard_Casual = {
    Util::MakeHashCode("casual.random_card.tier1.cost"),
    Util::MakeHashCode("casual.random_card.tier1.time"),
    Util::MakeHashCode("casual.random_card.tier1.league"),
    Util::MakeHashCode("casual.random_card.tier2.cost"),
    Util::MakeHashCode("casual.random_card.tier2.time"),
    Util::MakeHashCode("casual.random_card.tier2.league"),
    Util::MakeHashCode("casual.random_card.tier3.cost"),
    Util::MakeHashCode("casual.random_card.tier3.time"),
    Util::MakeHashCode("casual.random_card.tier3.league"),
};
// Has the same layout as the casual array, so one computed index fits both. Tier 2 with k = 2
// gives 3 * (2 - 1) + 2 = 5, the "tier2.league" entry, and tier 3 with k = 1 gives 3 * 2 + 1 = 7,
// "tier3.time". Tier 0 would give a negative index, so the tier must be checked before it is used.
inline constexpr std::array<int32_t, 9> MatchConfig_RandomCard = {
    Util::MakeHashCode("match.random_card.tier1.cost"),
    Util::MakeHashCode("match.random_card.tier1.time"),
    Util::MakeHashCode("match.random_card.tier1.league"),
    Util::MakeHashCode("match.random_card.tier2.cost"),
    Util::MakeHashCode("match.random_card.tier2.time"),
    Util::MakeHashCode("match.random_card.tier2.league"),
    Util::MakeHashCode("match.random_card.tier3.cost"),
    Util::MakeHashCode("match.random_card.tier3.time"),
    Util::MakeHashCode("match.random_card.tier3.league"),
};
// The number at the end of each text equals its array index. The size is fixed at 5, and
// std::array fills missing initialisers with 0: deleting the ".2" line would still compile, but
// ".3" would move to index 2, ".4" to index 3, and index 4 would hold 0 instead of a key. Change
// the size together with the list.
inline constexpr std::array<int32_t, 5> MatchConfig_Casual_EarlyAccessCards = {
    Util::MakeHashCode("casual.early_access_card.0"),
    Util::MakeHashCode("casual.early_access_card.1"),
    Util::MakeHashCode("casual.early_access_card.2"),
    Util::MakeHashCode("casual.early_access_card.3"),
    Util::MakeHashCode("casual.early_access_card.4"),
};
// Keys of the area rows of the country-name table.
inline constexpr std::array<int32_t, 9> RefCountryName_Area_Code = {
    Util::MakeHashCode("ANY"),
    Util::MakeHashCode("INT"),
    Util::MakeHashCode("ASI"),
    Util::MakeHashCode("EUR"),
    Util::MakeHashCode("NAM"),
    Util::MakeHashCode("SAM"),
    Util::MakeHashCode("MEA"),
    Util::MakeHashCode("AFR"),
    Util::MakeHashCode("OCE"),
};

// Guild configuration keys (RefGuildConfig).
inline constexpr int32_t GuildConfig_Foundation_Payment_Type =
    Util::MakeHashCode("common_foundation_payment_type");
// Type and amount are separate rows that together describe the payment. The research-skill reset
// further down has a third part, a ref id, which has no counterpart in the guild keys.
inline constexpr int32_t GuildConfig_Foundation_Payment_Amount =
    Util::MakeHashCode("common_foundation_payment_amount");
inline constexpr int32_t GuildConfig_Max_Member_Default =
    Util::MakeHashCode("common_max_member_default");
// Guild texts use two prefixes, "common_" and "config_", while most of the constant names show
// neither. The name limits are under "common_", but the slogan and explanation limits are under
// "config_", so the prefix cannot be inferred from the kind of setting.
inline constexpr int32_t GuildConfig_Min_Name_String = Util::MakeHashCode("common_min_name_string");
inline constexpr int32_t GuildConfig_Max_Name_String = Util::MakeHashCode("common_max_name_string");
inline constexpr int32_t GuildConfig_Min_Slogan_String =
    Util::MakeHashCode("config_min_slogan_string");
inline constexpr int32_t GuildConfig_Max_Slogan_String =
    Util::MakeHashCode("config_max_slogan_string");
inline constexpr int32_t GuildConfig_Min_Explanation_String =
    Util::MakeHashCode("config_min_explanation_string");
inline constexpr int32_t GuildConfig_Max_Explanation_String =
    Util::MakeHashCode("config_max_explanation_string");
// The cutline has a minimum, a maximum and an interval. The search variants below add "_search" to
// the maximum and the interval only; there is no separate minimum key for search.
inline constexpr int32_t GuildConfig_Min_Cp_Cutline = Util::MakeHashCode("config_min_cp_cutline");
inline constexpr int32_t GuildConfig_Max_Cp_Cutline = Util::MakeHashCode("config_max_cp_cutline");
inline constexpr int32_t GuildConfig_Interval_Cp_Cutline =
    Util::MakeHashCode("config_interval_cp_cutline");
inline constexpr int32_t GuildConfig_Common_Max_Chat_String =
    Util::MakeHashCode("common_max_chat_string");
inline constexpr int32_t GuildConfig_Max_Cp_Cutline_Search =
    Util::MakeHashCode("config_max_cp_cutline_search");
inline constexpr int32_t GuildConfig_Interval_Cp_Cutline_Search =
    Util::MakeHashCode("config_interval_cp_cutline_search");
inline constexpr int32_t GuildConfig_Interval_Join_Request =
    Util::MakeHashCode("config_interval_join_request");
// From here to the end of the guild section the constants drop the GuildConfig_ prefix, and their
// names match their texts apart from letter case. They are still part of the guild configuration
// keys.
inline constexpr int32_t Content_Card_Support_Request_Castle_Level =
    Util::MakeHashCode("content_card_support_request_castle_level");
inline constexpr int32_t Content_Card_Support_Response_Castle_Level =
    Util::MakeHashCode("content_card_support_response_castle_level");
inline constexpr int32_t Content_Card_Support_Request_Cooltime =
    Util::MakeHashCode("content_card_support_request_cooltime");
inline constexpr int32_t Retry_Interval_Sec_Check_Guild_Name =
    Util::MakeHashCode("retry_interval_sec_check_guild_name");
inline constexpr int32_t Retry_Interval_Sec_Search_Guild =
    Util::MakeHashCode("retry_interval_sec_search_guild");
// The two retry keys above carry "sec" in both name and text; this one has it in neither. The unit
// is not stated by the key, so check how the value is used before treating it like the other two.
inline constexpr int32_t Retry_Interval_Receive_Call_Guild_Data =
    Util::MakeHashCode("retry_interval_receive_call_guild_data");

// Research-skill configuration keys (RefSkillConfig).
inline constexpr int32_t SkillConfig_Skill_Reset_Payment_Type =
    Util::MakeHashCode("skill_reset_payment_type");
// The reset payment is split over three rows: type, ref id and amount. A caller needs the three
// lookups to have the full description, and the three texts differ only in their endings.
inline constexpr int32_t SkillConfig_Skill_Reset_Payment_Ref_ID =
    Util::MakeHashCode("skill_reset_payment_ref_id");
inline constexpr int32_t SkillConfig_Skill_Reset_Payment_Amount =
    Util::MakeHashCode("skill_reset_payment_amount");

// Device preference keys.
inline constexpr int32_t PrefID_Language = Util::MakeHashCode("language");
// A preference written earlier stays on the device under the number used at the time. If a text in
// this section changes, the new build looks under a new number and does not find the old value, so
// an existing text should be kept unless losing the stored setting is acceptable.
inline constexpr int32_t PrefID_Firebase_Token = Util::MakeHashCode("firebase.token");
// Capital letters count: "createRoom" and "createroom" hash to different numbers. The same applies
// to the other mixed-case texts in this section, such as "show_Battle_Tooltip" and "New_Skin_Id".
inline constexpr int32_t PrefID_Firebase_Subscribe_CreateRoom =
    Util::MakeHashCode("firebase.subscribe.createRoom");
inline constexpr int32_t PrefID_PlayCountAfterTutorial =
    Util::MakeHashCode("play_count_after_tutorial");
// The key says nothing about the type of the stored value, for this or any other preference.
// Reader and writer have to agree on it themselves, since an int32_t key is accepted whatever is
// stored behind it.
inline constexpr int32_t PrefID_PlayCountRankedMatch =
    Util::MakeHashCode("play_count_ranked_match");
inline constexpr int32_t PrefID_WinCountRankedMatch = Util::MakeHashCode("win_count_ranked_match");
inline constexpr int32_t PrefID_Funnel_Tutorial_Step = Util::MakeHashCode("funnel_tutorial_step");
// Extends the text of the step key by "_force", yet it is stored separately, so writing or
// clearing the step does not touch this entry.
inline constexpr int32_t PrefID_Funnel_Tutorial_StepForce =
    Util::MakeHashCode("funnel_tutorial_step_force");
inline constexpr int32_t PrefID_Funnel_Tutorial_Start = Util::MakeHashCode("funnel_tutorial_start");
inline constexpr int32_t PrefID_Sound_BgmVolume = Util::MakeHashCode("sound.bgm_volume");
inline constexpr int32_t PrefID_Sound_EffectVolume = Util::MakeHashCode("sound.effect_volume");
// The name says BgmMute, the text "mute_bgm"; the volume keys keep the same word order in both.
// Mute and volume have separate entries, so changing one leaves the other's stored value alone.
inline constexpr int32_t PrefID_Sound_BgmMute = Util::MakeHashCode("sound.mute_bgm");
inline constexpr int32_t PrefID_Sound_EffectMute = Util::MakeHashCode("sound.mute_effect");
// The text ends in "data" although the name says Date. The text is what decides the number, so it
// must stay as written for stored values to be found again.
inline constexpr int32_t PrefID_LastLoginDate = Util::MakeHashCode("last_login_data");
// PrefID_Receive_Push below is equal to this constant, so writing through either name overwrites
// the same entry. The two also cannot both be case labels in one switch, because the compiler
// rejects duplicate values.
inline constexpr int32_t PrefID_Alarm = Util::MakeHashCode("alarm");
// The same stored value as PrefID_Alarm under a second name.
inline constexpr int32_t PrefID_Receive_Push = PrefID_Alarm;
inline constexpr int32_t PrefID_Match_Vibrate = Util::MakeHashCode("match_vibrate");
// "Inform" appears in the constant's name but not in the text, which is just
// "castle.goblin_market"; the soldier key below follows the same pattern.
inline constexpr int32_t PrefID_Castle_Inform_GoblinMarket =
    Util::MakeHashCode("castle.goblin_market");
inline constexpr int32_t PrefID_Castle_Inform_Soldier = Util::MakeHashCode("castle.soldier");
inline constexpr int32_t PrefID_LastView_Notice = Util::MakeHashCode("notice.lastview");
inline constexpr int32_t PrefID_Battle_Debug = Util::MakeHashCode("battle.debug");
inline constexpr int32_t PrefID_Card_ObtainInfo = Util::MakeHashCode("card_obtain_info");
inline constexpr int32_t PrefID_Review_OpenCardPack_Count =
    Util::MakeHashCode("open_cardpack_count");
inline constexpr int32_t PrefID_CBT_EventPopup = Util::MakeHashCode("cbt_event_popup");
inline constexpr int32_t PrefID_PrivacyPolicy = Util::MakeHashCode("privacy_policy");
inline constexpr int32_t PrefID_MobilePolicy = Util::MakeHashCode("mobile_policy");
// The new policy keys are separate from "privacy_policy" and "mobile_policy" above. A value stored
// under an older key does not show up here, so each has to be read and written by itself.
inline constexpr int32_t PrefID_NewPrivacyPolicy_ZELT =
    Util::MakeHashCode("new_privacy_policy_ZELT");
inline constexpr int32_t PrefID_NewMobilePolicy_ZELT = Util::MakeHashCode("new_mobile_policy_ZELT");
// Has its own text and its own entry. It is not tied to PrefID_Receive_Push, which shares the
// entry of PrefID_Alarm, so changing one of the two leaves the other as it was.
inline constexpr int32_t PrefID_Receive_Push_Night = Util::MakeHashCode("receive_push_night");
inline constexpr int32_t PrefID_AppTransfer_Guide = Util::MakeHashCode("app_transfer_guide");
inline constexpr int32_t PrefID_GDPR_PrivacyPolicy = Util::MakeHashCode("gdpr_privacy_policy");
// The text is "gdpr_privacy_revision", without the word "policy" that the previous key contains.
// The under-sixteen and birthday keys shorten it in the same way, so they cannot be formed by
// extending "gdpr_privacy_policy".
inline constexpr int32_t PrefID_GDPR_PrivacyPolicy_Revision =
    Util::MakeHashCode("gdpr_privacy_revision");
inline constexpr int32_t PrefID_GDPR_PrivacyPolicy_UnderSixteen =
    Util::MakeHashCode("gdpr_privacy_underSixteen");
inline constexpr int32_t PrefID_GDPR_PrivacyPolicy_BirthDay =
    Util::MakeHashCode("gdpr_privacy_birthday");
inline constexpr int32_t PrefID_GDPR_TargetingAD = Util::MakeHashCode("gdpr_targeting_ad");
// The name has "Add" where the text has "ad".
inline constexpr int32_t PrefID_GDPR_RandomAddViewCount =
    Util::MakeHashCode("gdpr_random_ad_view_count");
inline constexpr int32_t PrefID_Selected_MatchType = Util::MakeHashCode("selected_match_type");
inline constexpr int32_t PrefID_Research_Noti_CheckTime =
    Util::MakeHashCode("research_noti_check_time");
inline constexpr int32_t PrefID_CheckGoogleAchievement =
    Util::MakeHashCode("check_google_achievement");
inline constexpr int32_t PrefID_EveryPlayAutoRecord = Util::MakeHashCode("every_play_record");
inline constexpr int32_t PrefID_CardBookmarkList = Util::MakeHashCode("card_bookmark_list");
inline constexpr int32_t PrefID_BlockEmotion = Util::MakeHashCode("block_emotion");
inline constexpr int32_t PrefID_MyTopLeague = Util::MakeHashCode("my_top_league");
// Name and text order their words differently: FirstPlugView is stored as "plug_first_view", and
// the Discord key below follows suit.
inline constexpr int32_t PrefID_FirstPlugView = Util::MakeHashCode("plug_first_view");
inline constexpr int32_t PrefID_FirstDiscordView = Util::MakeHashCode("discord_first_view");
inline constexpr int32_t PrefID_LuckySpinNotice = Util::MakeHashCode("lucky_spin_notice");
inline constexpr int32_t PrefID_LuckySpinViewCount = Util::MakeHashCode("lucky_spin_view_count");
inline constexpr int32_t PrefID_BatteryOption = Util::MakeHashCode("battery_option");
inline constexpr int32_t PrefID_ShowEnemyLevel_New = Util::MakeHashCode("show_enemy_level_new");
inline constexpr int32_t PrefID_ShowBattle_Tooltip = Util::MakeHashCode("show_Battle_Tooltip");
inline constexpr int32_t PrefID_ChangeCard_NewBadge = Util::MakeHashCode("change_card_new_badge");
inline constexpr int32_t PrefID_GooglePlayLogin_Denied =
    Util::MakeHashCode("google_play_login_denied");
inline constexpr int32_t PrefID_LoginNotiLook = Util::MakeHashCode("login_noti_look");
inline constexpr int32_t PrefID_ShopNotiLook = Util::MakeHashCode("shop_noti_look");
inline constexpr int32_t PrefID_PurchaseItem = Util::MakeHashCode("purchase_item");
// The support chat time on the next line adds "_support" and is kept apart, so updating one time
// does not move the other.
inline constexpr int32_t PrefID_GuildLastChatTime = Util::MakeHashCode("guild_last_chat_time");
inline constexpr int32_t PrefID_GuildLastChatTime_Support =
    Util::MakeHashCode("guild_last_chat_time_support");
inline constexpr int32_t PrefID_Menu_Button_Shop_NewPackage =
    Util::MakeHashCode("menu_button_shop_new_package");
inline constexpr int32_t PrefID_Menu_Button_Challenge_Noti =
    Util::MakeHashCode("menu_button_challenge_noti");
inline constexpr int32_t PrefID_Season_Package_Active = Util::MakeHashCode("Season_Package_active");
inline constexpr int32_t PrefID_New_Skin_Id = Util::MakeHashCode("New_Skin_Id");
inline constexpr int32_t PrefID_New_Emoticon_Id = Util::MakeHashCode("New_Emoticon_Id");
inline constexpr int32_t PrefID_League_Group_Battle_Count =
    Util::MakeHashCode("league_group_battle_count");
inline constexpr int32_t PrefID_BasicSkill_NewNoti = Util::MakeHashCode("basicskill_newnoti");
inline constexpr int32_t PrefID_DailyQuest_ShowBanner = Util::MakeHashCode("dailyquest_showbanner");
// "tesettime" is the text as hashed. Correcting it would make this build look under another number
// and leave the stored reset time unread.
inline constexpr int32_t PrefID_DailyQuest_ShowBanner_ResetTime =
    Util::MakeHashCode("dailyquest_showbanner_tesettime");
// The text includes "ui", which the constant's name leaves out. The value key below is
// "record_disable_value", without "ui", so the two do not share a common stem beyond
// "record_disable".
inline constexpr int32_t PrefID_Record_Disable_Option =
    Util::MakeHashCode("record_disable_ui_option");
inline constexpr int32_t PrefID_Record_DIsable_Value = Util::MakeHashCode("record_disable_value");

// Key groups of the 1v1/3v3 rule set and of the team mode. Field names
// repeat between the two groups; their key texts differ by prefix.
namespace MatchConfig_1v1_3v3_Rule {
// Where a field exists in both groups, the part after the prefix is identical. For mana_startup,
// "1v1_3v3.rule." plus "mana.startup" gives this group's key and "3v3." plus "mana.startup" the
// team key, while the bare "mana.startup" is MatchConfig_ManaStartup. Choosing the wrong namespace
// compiles and reads another mode's row.
inline constexpr int32_t refill_time = Util::MakeHashCode("1v1_3v3.rule.mana.refill.time");
inline constexpr int32_t mana_startup = Util::MakeHashCode("1v1_3v3.rule.mana.startup");
inline constexpr int32_t upgrade_tier2_time = Util::MakeHashCode("1v1_3v3.rule.upgrade.tier2.time");
inline constexpr int32_t upgrade_tier2_duration =
    Util::MakeHashCode("1v1_3v3.rule.upgrade.tier2.duration");
inline constexpr int32_t upgrade_tier3_time = Util::MakeHashCode("1v1_3v3.rule.upgrade.tier3.time");
inline constexpr int32_t upgrade_tier3_duration =
    Util::MakeHashCode("1v1_3v3.rule.upgrade.tier3.duration");
// The unnumbered key, the two boost keys and the two boost time keys form one family built on
// "mana.refill_townhall". The name refill_amount does not mention the townhall, but the text does.
inline constexpr int32_t refill_amount = Util::MakeHashCode("1v1_3v3.rule.mana.refill_townhall");
inline constexpr int32_t refill_amount_boost1 =
    Util::MakeHashCode("1v1_3v3.rule.mana.refill_townhall.boost1");
inline constexpr int32_t refill_amount_boost2 =
    Util::MakeHashCode("1v1_3v3.rule.mana.refill_townhall.boost2");
// Adds ".time" to the boost 1 amount text. Amount and time are separate rows, so a boost step
// needs both keys, with the same boost number in each.
inline constexpr int32_t boost1_time =
    Util::MakeHashCode("1v1_3v3.rule.mana.refill_townhall.boost1.time");
inline constexpr int32_t boost2_time =
    Util::MakeHashCode("1v1_3v3.rule.mana.refill_townhall.boost2.time");
inline constexpr int32_t occupy_cool_time =
    Util::MakeHashCode("1v1_3v3.rule.sub_townhall_occupy_cool_time");
inline constexpr int32_t occupy_hp_ratio =
    Util::MakeHashCode("1v1_3v3.rule.sub_townhall_occupy_hp_ratio");
inline constexpr int32_t population_startup = Util::MakeHashCode("1v1_3v3.rule.population.startup");
// The "3v3" in the field name is not a separate part of the text, which ends in
// "population.tier2". The text for the first tier's place is "population.startup"; there is no
// "tier1" key.
inline constexpr int32_t population_3v3_tier_2 =
    Util::MakeHashCode("1v1_3v3.rule.population.tier2");
inline constexpr int32_t population_3v3_tier_3 =
    Util::MakeHashCode("1v1_3v3.rule.population.tier3");
inline constexpr int32_t spawn_minion_first_time =
    Util::MakeHashCode("1v1_3v3.rule.spawn.minion.first.time");
inline constexpr int32_t spawn_minion_next_add_time =
    Util::MakeHashCode("1v1_3v3.rule.spawn.minion.next.add.time");
// The minion keys write the tier as "tier_1" with an underscore, whereas upgrade and population
// texts use "tier2". Each tier has an actor row and a count row, which belong together by the tier
// number.
inline constexpr int32_t spawn_minion_tier_1_actor =
    Util::MakeHashCode("1v1_3v3.rule.spawn.minion.tier_1.actor");
inline constexpr int32_t spawn_minion_tier_1_count =
    Util::MakeHashCode("1v1_3v3.rule.spawn.minion.tier_1.count");
inline constexpr int32_t spawn_minion_tier_2_actor =
    Util::MakeHashCode("1v1_3v3.rule.spawn.minion.tier_2.actor");
inline constexpr int32_t spawn_minion_tier_2_count =
    Util::MakeHashCode("1v1_3v3.rule.spawn.minion.tier_2.count");
inline constexpr int32_t spawn_minion_tier_3_actor =
    Util::MakeHashCode("1v1_3v3.rule.spawn.minion.tier_3.actor");
inline constexpr int32_t spawn_minion_tier_3_count =
    Util::MakeHashCode("1v1_3v3.rule.spawn.minion.tier_3.count");
inline constexpr int32_t occupy_mana_decrease_count =
    Util::MakeHashCode("1v1_3v3.rule.occupy.mana.decrease.count");
// These amounts count from boost0 to boost2. The refill family has an unnumbered key followed by
// boost1 and boost2, so boost level 0 needs a different text in each family: "boost0" here, no
// suffix there.
inline constexpr int32_t occupy_mana_boost0_dec_amount =
    Util::MakeHashCode("1v1_3v3.rule.occupy.mana.boost0.dec.amount");
inline constexpr int32_t occupy_mana_boost1_dec_amount =
    Util::MakeHashCode("1v1_3v3.rule.occupy.mana.boost1.dec.amount");
inline constexpr int32_t occupy_mana_boost2_dec_amount =
    Util::MakeHashCode("1v1_3v3.rule.occupy.mana.boost2.dec.amount");
// The two castle range keys exist in this group alone. Code written against both groups cannot use
// them through MatchConfig_Team3v3, where the names are not declared.
inline constexpr int32_t castle_domination_range =
    Util::MakeHashCode("1v1_3v3.rule.castle_domination_range");
inline constexpr int32_t castle_unit_spawn_range =
    Util::MakeHashCode("1v1_3v3.rule.castle_unit_spawn_range");
}  // namespace MatchConfig_1v1_3v3_Rule

namespace MatchConfig_Team3v3 {
// This group repeats the fields of the previous one, except for the two castle ranges. It adds
// match_time, match_time_sudden_death, upgrade_add_time_occupy and the runaway keys. With
// using-directives for both groups in one scope, a shared name such as refill_time would be
// ambiguous, so qualify it.
inline constexpr int32_t refill_time = Util::MakeHashCode("3v3.mana.refill.time");
inline constexpr int32_t mana_startup = Util::MakeHashCode("3v3.mana.startup");
// Separate from the general "match_time" row; reading MatchConfig_MatchTime does not give the team
// mode's setting.
inline constexpr int32_t match_time = Util::MakeHashCode("3v3.match_time");
inline constexpr int32_t match_time_sudden_death =
    Util::MakeHashCode("3v3.match_time.sudden_death");
inline constexpr int32_t upgrade_tier2_time = Util::MakeHashCode("3v3.upgrade.tier2.time");
inline constexpr int32_t upgrade_tier2_duration = Util::MakeHashCode("3v3.upgrade.tier2.duration");
inline constexpr int32_t upgrade_tier3_time = Util::MakeHashCode("3v3.upgrade.tier3.time");
inline constexpr int32_t upgrade_tier3_duration = Util::MakeHashCode("3v3.upgrade.tier3.duration");
inline constexpr int32_t upgrade_add_time_occupy =
    Util::MakeHashCode("3v3.upgrade.add.time.occupy");
inline constexpr int32_t refill_amount = Util::MakeHashCode("3v3.mana.refill_townhall");
inline constexpr int32_t refill_amount_boost1 =
    Util::MakeHashCode("3v3.mana.refill_townhall.boost1");
inline constexpr int32_t refill_amount_boost2 =
    Util::MakeHashCode("3v3.mana.refill_townhall.boost2");
inline constexpr int32_t boost1_time = Util::MakeHashCode("3v3.mana.refill_townhall.boost1.time");
inline constexpr int32_t boost2_time = Util::MakeHashCode("3v3.mana.refill_townhall.boost2.time");
inline constexpr int32_t occupy_cool_time = Util::MakeHashCode("3v3.sub_townhall_occupy_cool_time");
inline constexpr int32_t occupy_hp_ratio = Util::MakeHashCode("3v3.sub_townhall_occupy_hp_ratio");
inline constexpr int32_t population_startup = Util::MakeHashCode("3v3.population.startup");
inline constexpr int32_t population_3v3_tier_2 = Util::MakeHashCode("3v3.population.tier2");
inline constexpr int32_t population_3v3_tier_3 = Util::MakeHashCode("3v3.population.tier3");
inline constexpr int32_t spawn_minion_first_time =
    Util::MakeHashCode("3v3.spawn.minion.first.time");
inline constexpr int32_t spawn_minion_next_add_time =
    Util::MakeHashCode("3v3.spawn.minion.next.add.time");
inline constexpr int32_t spawn_minion_tier_1_actor =
    Util::MakeHashCode("3v3.spawn.minion.tier_1.actor");
inline constexpr int32_t spawn_minion_tier_1_count =
    Util::MakeHashCode("3v3.spawn.minion.tier_1.count");
inline constexpr int32_t spawn_minion_tier_2_actor =
    Util::MakeHashCode("3v3.spawn.minion.tier_2.actor");
inline constexpr int32_t spawn_minion_tier_2_count =
    Util::MakeHashCode("3v3.spawn.minion.tier_2.count");
inline constexpr int32_t spawn_minion_tier_3_actor =
    Util::MakeHashCode("3v3.spawn.minion.tier_3.actor");
inline constexpr int32_t spawn_minion_tier_3_count =
    Util::MakeHashCode("3v3.spawn.minion.tier_3.count");
inline constexpr int32_t occupy_mana_decrease_count =
    Util::MakeHashCode("3v3.occupy.mana.decrease.count");
inline constexpr int32_t occupy_mana_boost0_dec_amount =
    Util::MakeHashCode("3v3.occupy.mana.boost0.dec.amount");
inline constexpr int32_t occupy_mana_boost1_dec_amount =
    Util::MakeHashCode("3v3.occupy.mana.boost1.dec.amount");
inline constexpr int32_t occupy_mana_boost2_dec_amount =
    Util::MakeHashCode("3v3.occupy.mana.boost2.dec.amount");
// The runaway keys split into three series: mana_fix numbered by tier 1 to 3, mana_distribute
// numbered by boost 0 to 2, and time numbered by tier 1 to 3. A tier number therefore must not be
// used to pick a mana_distribute key.
inline constexpr int32_t runaway_mana_fix_tier1 = Util::MakeHashCode("3v3.runaway.mana_fix_tier1");
inline constexpr int32_t runaway_mana_fix_tier2 = Util::MakeHashCode("3v3.runaway.mana_fix_tier2");
inline constexpr int32_t runaway_mana_fix_tier3 = Util::MakeHashCode("3v3.runaway.mana_fix_tier3");
inline constexpr int32_t runaway_mana_distribute_boost0 =
    Util::MakeHashCode("3v3.runaway.mana_distribute_boost0");
inline constexpr int32_t runaway_mana_distribute_boost1 =
    Util::MakeHashCode("3v3.runaway.mana_distribute_boost1");
inline constexpr int32_t runaway_mana_distribute_boost2 =
    Util::MakeHashCode("3v3.runaway.mana_distribute_boost2");
// Here "runaway_time" is joined by an underscore, while the mana and warning keys have a dot after
// "runaway". A text assembled from a common "3v3.runaway." prefix would miss these three rows.
inline constexpr int32_t runaway_time_tier1 = Util::MakeHashCode("3v3.runaway_time_tier1");
inline constexpr int32_t runaway_time_tier2 = Util::MakeHashCode("3v3.runaway_time_tier2");
inline constexpr int32_t runaway_time_tier3 = Util::MakeHashCode("3v3.runaway_time_tier3");
inline constexpr int32_t runaway_warning_time = Util::MakeHashCode("3v3.runaway.warning_time");
}  // namespace MatchConfig_Team3v3

// Keys of the AI opponent.
namespace MatchConfig_AI {
// The three tiers have one key each, and the tier is part of the field name. Code holding the tier
// as a number has to map it to a constant with a switch or a small table.
inline constexpr int32_t ai_hero_population_value_tier_1 =
    Util::MakeHashCode("ai.hero_population_value_tier_1");
inline constexpr int32_t ai_hero_population_value_tier_2 =
    Util::MakeHashCode("ai.hero_population_value_tier_2");
inline constexpr int32_t ai_hero_population_value_tier_3 =
    Util::MakeHashCode("ai.hero_population_value_tier_3");
inline constexpr int32_t ai_return_weak_troops_tier_1 =
    Util::MakeHashCode("ai.return_weak_troops_tier_1");
inline constexpr int32_t ai_return_weak_troops_tier_2 =
    Util::MakeHashCode("ai.return_weak_troops_tier_2");
inline constexpr int32_t ai_return_weak_troops_tier_3 =
    Util::MakeHashCode("ai.return_weak_troops_tier_3");
// The hero variant puts "hero" before the tier number, so it is not the plain return_weak_troops
// text with something appended at the end.
inline constexpr int32_t ai_return_weak_troops_hero_tier_1 =
    Util::MakeHashCode("ai.return_weak_troops_hero_tier_1");
inline constexpr int32_t ai_return_weak_troops_hero_tier_2 =
    Util::MakeHashCode("ai.return_weak_troops_hero_tier_2");
inline constexpr int32_t ai_return_weak_troops_hero_tier_3 =
    Util::MakeHashCode("ai.return_weak_troops_hero_tier_3");
inline constexpr int32_t ai_can_deploy_hero_hp_ratio =
    Util::MakeHashCode("ai.can_deploy_hero_hp_ratio");
inline constexpr int32_t ai_mana_capacity_ratio = Util::MakeHashCode("ai.mana_capacity_ratio");
// From here the texts have no "ai." prefix and keep their capitals, exactly as in the constant
// names. Lower-casing them to match the keys above would change every hash.
inline constexpr int32_t Mana_Spend_For_Attack_Tier1 =
    Util::MakeHashCode("Mana_Spend_For_Attack_Tier1");
inline constexpr int32_t Mana_Spend_For_Attack_Tier2 =
    Util::MakeHashCode("Mana_Spend_For_Attack_Tier2");
inline constexpr int32_t Mana_Spend_For_Attack_Tier3 =
    Util::MakeHashCode("Mana_Spend_For_Attack_Tier3");
// Spelled "Defence" with a "c" in the text, while the difficulty keys below use "defense" with an
// "s". Defence also has one key for all tiers, where attack has one per tier; the multipliers are
// divided the same way.
inline constexpr int32_t Mana_Spend_For_Defence = Util::MakeHashCode("Mana_Spend_For_Defence");
inline constexpr int32_t Mana_Spend_For_Attack_Multiplier_Tier1 =
    Util::MakeHashCode("Mana_Spend_For_Attack_Multiplier_Tier1");
inline constexpr int32_t Mana_Spend_For_Attack_Multiplier_Tier2 =
    Util::MakeHashCode("Mana_Spend_For_Attack_Multiplier_Tier2");
inline constexpr int32_t Mana_Spend_For_Attack_Multiplier_Tier3 =
    Util::MakeHashCode("Mana_Spend_For_Attack_Multiplier_Tier3");
inline constexpr int32_t Mana_Spend_For_Defence_Multiplier =
    Util::MakeHashCode("Mana_Spend_For_Defence_Multiplier");

// Read with a fallback value (RefMatchConfig.GetValueWithDefault); the
// fallbacks belong to the AI opponent.
namespace Difficulty_0 {
namespace Defense {
// Three difficulties, each with Defense and Offense, give six sets of the same three names, so
// cool_time alone does not identify a key. The namespace path mirrors the text:
// Difficulty_0::Defense::cool_time is "ai.difficulty.0.defense.cool_time". A namespace cannot be
// chosen at run time, so a difficulty held as a number needs a branch or a table of constants.
inline constexpr int32_t cool_time = Util::MakeHashCode("ai.difficulty.0.defense.cool_time");
inline constexpr int32_t max_unit_count =
    Util::MakeHashCode("ai.difficulty.0.defense.max_unit_count");
// Extends the max_unit_count text by "_total" and is a separate row, so each of the two limits is
// looked up on its own.
inline constexpr int32_t max_unit_count_total =
    Util::MakeHashCode("ai.difficulty.0.defense.max_unit_count_total");
}  // namespace Defense
namespace Offense {
// Offense repeats the three Defense names of the same difficulty. When a block is copied,
// "defense" or "offense" in the text has to follow the namespace, as the compiler does not compare
// the two.
inline constexpr int32_t cool_time = Util::MakeHashCode("ai.difficulty.0.offense.cool_time");
inline constexpr int32_t max_unit_count =
    Util::MakeHashCode("ai.difficulty.0.offense.max_unit_count");
inline constexpr int32_t max_unit_count_total =
    Util::MakeHashCode("ai.difficulty.0.offense.max_unit_count_total");
}  // namespace Offense
}  // namespace Difficulty_0
namespace Difficulty_1 {
namespace Defense {
// Same layout as Difficulty_0 with "1" in the text. The digit in the namespace and the digit in
// the text have to agree, or a difficulty would read another one's rows.
inline constexpr int32_t cool_time = Util::MakeHashCode("ai.difficulty.1.defense.cool_time");
inline constexpr int32_t max_unit_count =
    Util::MakeHashCode("ai.difficulty.1.defense.max_unit_count");
inline constexpr int32_t max_unit_count_total =
    Util::MakeHashCode("ai.difficulty.1.defense.max_unit_count_total");
}  // namespace Defense
namespace Offense {
inline constexpr int32_t cool_time = Util::MakeHashCode("ai.difficulty.1.offense.cool_time");
inline constexpr int32_t max_unit_count =
    Util::MakeHashCode("ai.difficulty.1.offense.max_unit_count");
inline constexpr int32_t max_unit_count_total =
    Util::MakeHashCode("ai.difficulty.1.offense.max_unit_count_total");
}  // namespace Offense
}  // namespace Difficulty_1
namespace Difficulty_2 {
namespace Defense {
// Last of the three sets. A further difficulty would need its own namespace with all six keys, and
// the code that picks a set by number would have to learn about it.
inline constexpr int32_t cool_time = Util::MakeHashCode("ai.difficulty.2.defense.cool_time");
inline constexpr int32_t max_unit_count =
    Util::MakeHashCode("ai.difficulty.2.defense.max_unit_count");
inline constexpr int32_t max_unit_count_total =
    Util::MakeHashCode("ai.difficulty.2.defense.max_unit_count_total");
}  // namespace Defense
namespace Offense {
// Differs from Difficulty_2::Defense::cool_time in the single word "offense", so full
// qualification at the point of use is what keeps the two apart for a reader.
inline constexpr int32_t cool_time = Util::MakeHashCode("ai.difficulty.2.offense.cool_time");
inline constexpr int32_t max_unit_count =
    Util::MakeHashCode("ai.difficulty.2.offense.max_unit_count");
inline constexpr int32_t max_unit_count_total =
    Util::MakeHashCode("ai.difficulty.2.offense.max_unit_count_total");
}  // namespace Offense
}  // namespace Difficulty_2
}  // namespace MatchConfig_AI

}  // namespace Const
