/*
 * Turns animation, sound and sub-object names into 32-bit constants, so code can compare or switch
 * on ids without hashing these strings at run time. The string literal alone decides the id; the
 * identifier on the left can differ from it in spelling, prefix or capitals. Two constants with
 * the same literal are therefore equal, and what kind of thing an id means depends on where it is
 * used. The constants are inline, so many sources can include this header and still share one
 * definition. Changing a literal means changing the asset that uses the name as well.
 */
#pragma once
// Ids of animation parameters and triggers, sounds and attached sub-objects.
// Each id is the engine's name hash of its name (not the 31-hash of the
// configuration keys), so it equals what the animation system and the sound
// table compute for the same name. Names bind character for character,
// spaces and capitals included ("not enough mana_03"), because animation
// assets, sound banks and actor display descriptors use them.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/NameHash.h"

namespace Const {

// Actor animation parameters.
inline constexpr int32_t ActorParam_DurationTime = engine::NameHash("duration_time");
// The parameter ids follow the order of ActorParam_NameList below: duration_time is at index 0,
// delete_delay at 1, and so on to wakeup_frame at 5. Adding a parameter means adding its name
// there in the same place, before NA, and raising the array size from 7.
inline constexpr int32_t ActorParam_DeleteDelay = engine::NameHash("delete_delay");
inline constexpr int32_t ActorParam_OriginalRange = engine::NameHash("original_range");
inline constexpr int32_t ActorParam_OriginalHitTime = engine::NameHash("original_hit_time");
inline constexpr int32_t ActorParam_BuffEffectScale = engine::NameHash("buffeffect_scale");
// The literal is wakeup_frame, with no underscore inside wakeup; it has to agree with the sixth
// entry of the name list.
inline constexpr int32_t AcotrParam_WakeUpFrame = engine::NameHash("wakeup_frame");
// The six parameter names in order, then "NA" (which has no id).
inline constexpr std::array<std::string_view, 7> ActorParam_NameList = {
    "duration_time", "delete_delay", "original_range", "original_hit_time",
    "buffeffect_scale", "wakeup_frame", "NA"};

// Animation triggers.
inline constexpr int32_t Trigger_Hit = engine::NameHash("hit");
inline constexpr int32_t Trigger_Invincible_Hit = engine::NameHash("invincible_hit");
inline constexpr int32_t Trigger_Attack = engine::NameHash("attack");
// attack2 is hashed as a name of its own, so its id can't be reached by adding 1 to that of
// attack.
inline constexpr int32_t Trigger_Attack2 = engine::NameHash("attack2");
inline constexpr int32_t Trigger_Die = engine::NameHash("die");
inline constexpr int32_t Trigger_CanSpawn = engine::NameHash("can_spawn");
inline constexpr int32_t Trigger_CannotSpawn = engine::NameHash("cannot_spawn");
inline constexpr int32_t Trigger_ShowArea = engine::NameHash("show_area");
inline constexpr int32_t Trigger_FadeOut = engine::NameHash("fade_out");
inline constexpr int32_t Trigger_Selected = engine::NameHash("selected");
inline constexpr int32_t Trigger_Unselected = engine::NameHash("unselected");
inline constexpr int32_t Trigger_WaitSpawn = engine::NameHash("wait_spawn");
inline constexpr int32_t Trigger_Heal = engine::NameHash("heal");

// Animation values.
inline constexpr int32_t Param_Direction = engine::NameHash("direction");
// These ids share one number space with the triggers above: the type is int32_t for both, so
// passing a trigger where a value is expected still compiles.
inline constexpr int32_t Param_Velocity = engine::NameHash("velocity");
inline constexpr int32_t Param_DirectionX = engine::NameHash("direction_x");
inline constexpr int32_t Param_DirectionY = engine::NameHash("direction_y");
inline constexpr int32_t Param_AttackSpeedRatio = engine::NameHash("attack_speed_ratio");
inline constexpr int32_t Param_MoveSpeedRatio = engine::NameHash("move_speed_ratio");
inline constexpr int32_t Param_FadeOutSpeed = engine::NameHash("fade_out_speed");
// turret_direction is a different name from both direction here and turret, the sub-object further
// down.
inline constexpr int32_t Param_TurretDirection = engine::NameHash("turret_direction");
inline constexpr int32_t Param_TeamType = engine::NameHash("team_type");

// Interface sounds.
inline constexpr int32_t UISound_Battle_Area_Move1 = engine::NameHash("effect_battle_area_move1");
// The digit follows move directly, with no underscore or leading zero, unlike pay_01 and touch_01
// below; numbered names have to be copied as they are, not built by one pattern.
inline constexpr int32_t UISound_Battle_Area_Move2 = engine::NameHash("effect_battle_area_move2");
inline constexpr int32_t UISound_Battle_Area_Return = engine::NameHash("effect_battle_area_return");
inline constexpr int32_t UISound_Battle_End_Lose = engine::NameHash("effect_battle_end_lose");
inline constexpr int32_t UISound_Battle_End_Win = engine::NameHash("effect_battle_end_win");
inline constexpr int32_t UISound_Battle_End_Draw = engine::NameHash("effect_battle_end_draw");
inline constexpr int32_t UISound_Battle_MatchOver = engine::NameHash("effect_battle_matchover");
inline constexpr int32_t UISound_Battle_Start = engine::NameHash("effect_battle_start");
// The capital O counts: effect_cardOpen is hashed as written, while effect_cardpack_open on the
// next line is lower case throughout.
inline constexpr int32_t UISound_CardOpen = engine::NameHash("effect_cardOpen");
inline constexpr int32_t UISound_Cardpack_Open = engine::NameHash("effect_cardpack_open");
inline constexpr int32_t UISound_Cardpack_Open2 = engine::NameHash("effect_cardpack_open2");
inline constexpr int32_t UISound_Deck = engine::NameHash("effect_deck");
inline constexpr int32_t UISound_Default_ActiveCard = engine::NameHash("effect_default_activecard");
inline constexpr int32_t UISound_Default_AddSlot = engine::NameHash("effect_default_add_slot");
inline constexpr int32_t UISound_Default_Alert_Complete =
    engine::NameHash("effect_default_alert_complete");
inline constexpr int32_t UISound_Default_GoldGet = engine::NameHash("effect_default_gold_get");
inline constexpr int32_t UISound_Default_ManaFull = engine::NameHash("effect_default_mana_full");
inline constexpr int32_t UISound_Default_Pay_01 = engine::NameHash("effect_default_pay_01");
inline constexpr int32_t UISound_Default_Pay_02 = engine::NameHash("effect_default_pay_02");
inline constexpr int32_t UISound_Default_Pay_03 = engine::NameHash("effect_default_pay_03");
inline constexpr int32_t UISound_Default_Quick = engine::NameHash("effect_default_quick");
inline constexpr int32_t UISound_Default_RubyGet = engine::NameHash("effect_default_ruby_get");
// The identifier ends in 01 without an underscore, but the literal is touch_01; the same holds for
// 02 and 03.
inline constexpr int32_t UISound_Default_Touch01 = engine::NameHash("effect_default_touch_01");
inline constexpr int32_t UISound_Default_Touch02 = engine::NameHash("effect_default_touch_02");
inline constexpr int32_t UISound_Default_Touch03 = engine::NameHash("effect_default_touch_03");
// Here and on the next line the identifier says Default but the literal drops it:
// effect_cute_touch, then effect_alert. Building a name from the identifier would miss both.
inline constexpr int32_t UISound_Default_Cute_Touch = engine::NameHash("effect_cute_touch");
inline constexpr int32_t UISound_Default_Alert = engine::NameHash("effect_alert");
inline constexpr int32_t UISound_Quest_Stamp = engine::NameHash("effect_stamp");
inline constexpr int32_t UISound_Cardpack_Key1 = engine::NameHash("effect_cardpack_key_01");
inline constexpr int32_t UISound_Cardpack_Key2 = engine::NameHash("effect_cardpack_key_02");
// The numbers run from 03 to 05, so code that picks among the three by number can't start at 0 or
// 1.
inline constexpr int32_t UISound_NotEnoughMana03 = engine::NameHash("not enough mana_03");
inline constexpr int32_t UISound_NotEnoughMana04 = engine::NameHash("not enough mana_04");
inline constexpr int32_t UISound_NotEnoughMana05 = engine::NameHash("not enough mana_05");
// upgrade_tier has no effect_ prefix, and neither has burning_time_start below, while the league
// and level-up names between them do; the prefix can't be assumed from the UISound_ group.
inline constexpr int32_t UISound_Battle_UpgradeTier = engine::NameHash("upgrade_tier");
inline constexpr int32_t UISound_League_Promoted = engine::NameHash("effect_league_promoted");
inline constexpr int32_t UISound_League_Demoted = engine::NameHash("effect_league_demoted");
inline constexpr int32_t UISound_Card_Levelup = engine::NameHash("effect_card_levelup");
inline constexpr int32_t UISound_Castle_Levelup = engine::NameHash("effect_castle_levelup");
inline constexpr int32_t UISound_Battle_BurningTimeStart = engine::NameHash("burning_time_start");
inline constexpr int32_t UISound_Effect_FlipCard = engine::NameHash("effect_flipcard");
// The literal is spelt legendry, as is the identifier; spelling it differently here would change
// the id, and the sound's own name would have to change with it.
inline constexpr int32_t UISound_Effect_FlipCard_Legendry =
    engine::NameHash("effect_flipcard_legendry");
// Effect in the identifier is not in the literal: random_slot, random_open and snow_get are hashed
// bare.
inline constexpr int32_t UISound_Effect_RandomSlot = engine::NameHash("random_slot");
inline constexpr int32_t UISound_Effect_RandomOpen = engine::NameHash("random_open");
inline constexpr int32_t UISound_Effect_SnowGet = engine::NameHash("snow_get");
// ChangeSlot is bound to effect_note_change, a name that shares only the word change with it;
// search for the sound by the literal.
inline constexpr int32_t UISound_Effect_ChangeSlot = engine::NameHash("effect_note_change");
inline constexpr int32_t UISound_Effect_Buff_Cleanse_01 = engine::NameHash("Buff_Cleanse_01");
inline constexpr int32_t UISound_Effect_Write_Book = engine::NameHash("Write_Book");
inline constexpr int32_t UISound_Premium_Activate = engine::NameHash("premium_activate");
inline constexpr int32_t UISound_Powder_Exchange = engine::NameHash("powder_exchange");
// The literals of this block begin with system_, where the identifiers say Ingame_System_; the
// block runs to system_tier_start. The system_host_ names near the end begin the same way but are
// other strings.
inline constexpr int32_t UISound_Ingame_System_BoostVolume =
    engine::NameHash("system_boost_volume");
inline constexpr int32_t UISound_Ingame_System_Cool = engine::NameHash("system_cool");
inline constexpr int32_t UISound_Ingame_System_Count1M = engine::NameHash("system_count_1m");
inline constexpr int32_t UISound_Ingame_System_Defeat = engine::NameHash("system_defeat");
inline constexpr int32_t UISound_Ingame_System_Draw = engine::NameHash("system_draw");
inline constexpr int32_t UISound_Ingame_System_Hero_Die = engine::NameHash("system_hero_die");
inline constexpr int32_t UISound_Ingame_System_Join = engine::NameHash("system_join");
inline constexpr int32_t UISound_Ingame_System_Mana = engine::NameHash("system_mana");
inline constexpr int32_t UISound_Ingame_System_Start = engine::NameHash("system_start");
inline constexpr int32_t UISound_Ingame_System_Supply = engine::NameHash("system_supply");
// Tiers 2 and 3 have completion names of their own and there is no tier 1 counterpart in this
// block, so code that maps a tier number to a sound has to handle tier 1 separately.
inline constexpr int32_t UISound_Ingame_System_Tier2_Complete =
    engine::NameHash("system_tier2_complete");
inline constexpr int32_t UISound_Ingame_System_Tier3_Complete =
    engine::NameHash("system_tier3_complete");
inline constexpr int32_t UISound_Ingame_System_Tier_Req = engine::NameHash("system_tier_req");
inline constexpr int32_t UISound_Ingame_System_Victory = engine::NameHash("system_victory");
inline constexpr int32_t UISound_Ingame_System_End = engine::NameHash("system_end");
inline constexpr int32_t UISound_Ingame_System_Tier_Start = engine::NameHash("system_tier_start");
inline constexpr int32_t UISound_Merchant_Shop_Pulchase =
    engine::NameHash("Merchant_Shop_Pulchase");
inline constexpr int32_t UISound_Merchant_Shop_Renewal = engine::NameHash("Merchant_Shop_Renewal");
inline constexpr int32_t UISound_Merchant_Shop_Welcome = engine::NameHash("Merchant_Shop_Welcome");
inline constexpr int32_t UISound_Merchant_Emotion_Greeting_01 =
    engine::NameHash("Merchant_Emotion_Greeting_01");
// The literal has a capital P in WellPlayed and the identifier has not; the literal is what the
// sound must be called.
inline constexpr int32_t UISound_Merchant_Emotion_Wellplayed =
    engine::NameHash("Merchant_Emotion_WellPlayed");
inline constexpr int32_t UISound_Instructor_Practice_Start =
    engine::NameHash("Instructor_Practice_Start");
inline constexpr int32_t UISound_Instructor_Practice_Welcome =
    engine::NameHash("Instructor_Practice_Welcome");
// From here through hero_selection the part of the identifier after UISound_ is the sound name
// itself, lower case included.
inline constexpr int32_t UISound_luckyspin_appear = engine::NameHash("luckyspin_appear");
inline constexpr int32_t UISound_luckyspin_rotate = engine::NameHash("luckyspin_rotate");
inline constexpr int32_t UISound_luckyspin_get_01 = engine::NameHash("luckyspin_get_01");
inline constexpr int32_t UISound_luckyspin_get_02 = engine::NameHash("luckyspin_get_02");
inline constexpr int32_t UISound_luckyspin_change = engine::NameHash("luckyspin_change");
inline constexpr int32_t UISound_hero_selection = engine::NameHash("hero_selection");
// UI_ belongs to the literal here but not in the next constant, whose literal starts at Positive;
// compare the two strings before adding a sibling.
inline constexpr int32_t UISound_UI_Confirmation_03 = engine::NameHash("UI_Confirmation_03");
inline constexpr int32_t UISound_UI_Positive_Medium_Impact_01_1 =
    engine::NameHash("Positive_Medium_Impact_01_1");
// The literal says card, not deck: challenge_card_select. The Appear constant after it is bound to
// boss_appear, which names neither challenge nor deck.
inline constexpr int32_t UISound_UI_Challenge_Select_Deck_Select =
    engine::NameHash("challenge_card_select");
inline constexpr int32_t UISound_UI_Challenge_Select_Deck_Appear = engine::NameHash("boss_appear");
// Bound to ghost_boo, so the literal contains neither EventPlate nor Boom.
inline constexpr int32_t UISound_UI_EventPlate_Boom = engine::NameHash("ghost_boo");
inline constexpr int32_t UISound_UI_CardMaking_CardMake = engine::NameHash("card_make");
inline constexpr int32_t UISound_UI_CardMaking_CardDecomp = engine::NameHash("card_decomp");
inline constexpr int32_t UISound_UI_CardMaking_PowderUse = engine::NameHash("powder_use");
// The literal reads powder_charge, with the letters in a different order from the identifier.
inline constexpr int32_t UISound_UI_CardMaking_PowderChagre = engine::NameHash("powder_charge");
// The literal is card_donate, while the identifier ends in Nodate; look for the sound under
// donate.
inline constexpr int32_t UISound_UI_Card_Nodate = engine::NameHash("card_donate");
inline constexpr int32_t UISound_UI_Card_Make_Complete = engine::NameHash("card_make_complete");
inline constexpr int32_t UISound_UI_Chat_Alarm_01 = engine::NameHash("chat_alarm_01");
// The identifiers of this constant and the next four begin with UISounc_, so a search for UISound_
// passes over them.
inline constexpr int32_t UISounc_UI_Chat_TeamMatch = engine::NameHash("social_team_match");
inline constexpr int32_t UISounc_TeamMatch_Ready_Apply = engine::NameHash("social_ready_apply");
inline constexpr int32_t UISounc_TeamMatch_Ready_Calcle = engine::NameHash("social_ready_cancel");
inline constexpr int32_t UISounc_Research_Done = engine::NameHash("research_done");
inline constexpr int32_t UISounc_Research_Master = engine::NameHash("research_master");
inline constexpr int32_t UISound_Penalty_Guard_Activate =
    engine::NameHash("penalty_guard_activate");
inline constexpr int32_t UISound_Milestone_Across_Reward =
    engine::NameHash("milestone_across_reward");
inline constexpr int32_t UISound_Milestone_arrive = engine::NameHash("milestone_arrive");
inline constexpr int32_t UISound_MilestoneItem_Appear = engine::NameHash("milestone_item_appear");
inline constexpr int32_t UISound_PenaltyGuardGet = engine::NameHash("penalty_guard_get");
// The literals get_hero, get_key and get_cardpack leave out the MainBattle part; they are plain
// names, so another sound named get_hero would share this id.
inline constexpr int32_t UISound_MainBattle_GetHero = engine::NameHash("get_hero");
inline constexpr int32_t UISound_MainBattle_GetUnpackKey = engine::NameHash("get_key");
inline constexpr int32_t UISound_MainBattle_GetCardPack = engine::NameHash("get_cardpack");
inline constexpr int32_t UISound_Event_Reward_Appear = engine::NameHash("event_reward_appear");
inline constexpr int32_t UISound_Season_Reset = engine::NameHash("season_reset");
// The literal starts with reward_, not milestone_, unlike the neighbouring milestone_arrive_champ.
inline constexpr int32_t UISound_Milestone_Reactivate = engine::NameHash("reward_reactivate");
inline constexpr int32_t UISound_Milestone_Arrive_Champ =
    engine::NameHash("milestone_arrive_champ");

// Actor sounds. "attack", "die" and "hit" are also trigger names, so these
// three ids equal the triggers of the same name.
inline constexpr int32_t ActorSound_Attack = engine::NameHash("attack");
inline constexpr int32_t ActorSound_Deploy = engine::NameHash("deploy");
inline constexpr int32_t ActorSound_Deploy_HitGround = engine::NameHash("deploy_hit_ground");
// Same literal as Trigger_Die, so one switch cannot have both as case labels: the compiler rejects
// the duplicate value. The same holds for the attack and hit pairs.
inline constexpr int32_t ActorSound_Die = engine::NameHash("die");
inline constexpr int32_t ActorSound_Join = engine::NameHash("join");
inline constexpr int32_t ActorSound_Hit = engine::NameHash("hit");
// The Hero constants here are bound to bare words: respawn, return, cancel_return, select and
// skill. The ids therefore don't say that a hero is meant, and the code using them has to know it.
inline constexpr int32_t ActorSound_Hero_Respawn = engine::NameHash("respawn");
inline constexpr int32_t ActorSound_Hero_Return = engine::NameHash("return");
inline constexpr int32_t ActorSound_Hero_CancelReturn = engine::NameHash("cancel_return");
inline constexpr int32_t ACtorSound_Hero_Select = engine::NameHash("select");
inline constexpr int32_t ActorSound_Hero_Skill = engine::NameHash("skill");
inline constexpr int32_t ActorSound_Reload = engine::NameHash("reload");
inline constexpr int32_t ActorSound_BloodSuck = engine::NameHash("blood");

// Attached sub-objects and sounds of an actor's display descriptor.
inline constexpr int32_t LinkData_CrashBuilding = engine::NameHash("crash_building_sound");
// Both crash building names end in _sound, which the identifiers leave out; this one puts _ready
// before that ending.
inline constexpr int32_t LinkData_CrashBuilding_Ready =
    engine::NameHash("crash_building_ready_sound");
inline constexpr int32_t LinkData_Turret = engine::NameHash("turret");
inline constexpr int32_t LinkData_HitEffect = engine::NameHash("hit_effect");
inline constexpr int32_t LinkData_AttackEffect = engine::NameHash("attack_effect");
inline constexpr int32_t LinkData_StartEffect = engine::NameHash("start_effect");
inline constexpr int32_t LinkData_RotateTarget = engine::NameHash("rotate_target");
inline constexpr int32_t LinkData_TeamMarker = engine::NameHash("team_marker");
inline constexpr int32_t LinkData_DeadEffect = engine::NameHash("dead_effect");
// townhall is one word in this literal and the next, though the identifiers capitalise Town and
// Hall.
inline constexpr int32_t LinkData_GetSubTownHall = engine::NameHash("get_sub_townhall");
inline constexpr int32_t LinkData_LostSubTownHall = engine::NameHash("lost_sub_townhall");

// Lobby voices and announcements.
inline constexpr int32_t OutGameSnd_adjutant_casual_match =
    engine::NameHash("adjutant_casual_match");
inline constexpr int32_t OutGameSnd_adjutant_greeting_back =
    engine::NameHash("adjutant_greeting_back");
inline constexpr int32_t OutGameSnd_adjutant_greeting_first =
    engine::NameHash("adjutant_greeting_first");
// Four numbered variants, 01 to 04; nothing makes their hashes consecutive, so picking one at
// random needs a list of the constants, not arithmetic on the first.
inline constexpr int32_t OutGameSnd_adjutant_greeting_normal_01 =
    engine::NameHash("adjutant_greeting_normal_01");
inline constexpr int32_t OutGameSnd_adjutant_greeting_normal_02 =
    engine::NameHash("adjutant_greeting_normal_02");
inline constexpr int32_t OutGameSnd_adjutant_greeting_normal_03 =
    engine::NameHash("adjutant_greeting_normal_03");
inline constexpr int32_t OutGameSnd_adjutant_greeting_normal_04 =
    engine::NameHash("adjutant_greeting_normal_04");
inline constexpr int32_t OutGameSnd_adjutant_ranked_match =
    engine::NameHash("adjutant_ranked_match");
inline constexpr int32_t OutGameSnd_zuzi_select_01 = engine::NameHash("zuzi_select_01");
inline constexpr int32_t OutGameSnd_zuzi_select_02 = engine::NameHash("zuzi_select_02");
inline constexpr int32_t OutGameSnd_zuzi_select_03 = engine::NameHash("zuzi_select_03");
inline constexpr int32_t OutGameSnd_radar_select_01 = engine::NameHash("radar_select_01");
inline constexpr int32_t OutGameSnd_radar_select_02 = engine::NameHash("radar_select_02");
inline constexpr int32_t OutGameSnd_radar_select_03 = engine::NameHash("radar_select_03");
inline constexpr int32_t OutGameSnd_zozazo_select_01 = engine::NameHash("zozazo_select_01");
inline constexpr int32_t OutGameSnd_zozazo_select_02 = engine::NameHash("zozazo_select_02");
inline constexpr int32_t OutGameSnd_zozazo_select_03 = engine::NameHash("zozazo_select_03");
inline constexpr int32_t OutGameSnd_dodo_select_01 = engine::NameHash("dodo_select_01");
inline constexpr int32_t OutGameSnd_dodo_select_02 = engine::NameHash("dodo_select_02");
inline constexpr int32_t OutGameSnd_dodo_select_03 = engine::NameHash("dodo_select_03");
inline constexpr int32_t OutGameSnd_zoro_select_01 = engine::NameHash("zoro_select_01");
inline constexpr int32_t OutGameSnd_zoro_select_02 = engine::NameHash("zoro_select_02");
inline constexpr int32_t OutGameSnd_zoro_select_03 = engine::NameHash("zoro_select_03");
inline constexpr int32_t OutGameSnd_zovoru_select_01 = engine::NameHash("zovoru_select_01");
inline constexpr int32_t OutGameSnd_zovoru_select_02 = engine::NameHash("zovoru_select_02");
inline constexpr int32_t OutGameSnd_zovoru_select_03 = engine::NameHash("zovoru_select_03");
inline constexpr int32_t OutGameSnd_practice_train_end = engine::NameHash("practice_train_end");
inline constexpr int32_t OutGameSnd_practice_train_start = engine::NameHash("practice_train_start");
inline constexpr int32_t OutGameSnd_practice_train_welcome =
    engine::NameHash("practice_train_welcome");
inline constexpr int32_t OutGameSnd_shop_bye_01 = engine::NameHash("shop_bye_01");
inline constexpr int32_t OutGameSnd_shop_bye_02 = engine::NameHash("shop_bye_02");
inline constexpr int32_t OutGameSnd_shop_greeting_01 = engine::NameHash("shop_greeting_01");
inline constexpr int32_t OutGameSnd_shop_greeting_02 = engine::NameHash("shop_greeting_02");
inline constexpr int32_t OutGameSnd_shop_greeting_03 = engine::NameHash("shop_greeting_03");
inline constexpr int32_t OutGameSnd_shop_new = engine::NameHash("shop_new");
inline constexpr int32_t OutGameSnd_system_host_common = engine::NameHash("system_host_common");
inline constexpr int32_t OutGameSnd_system_host_epic = engine::NameHash("system_host_epic");
// hero and heroic are both present as separate names, so a prefix match on system_host_hero would
// catch two; compare whole names or ids.
inline constexpr int32_t OutGameSnd_system_host_hero = engine::NameHash("system_host_hero");
inline constexpr int32_t OutGameSnd_system_host_heroic = engine::NameHash("system_host_heroic");
inline constexpr int32_t OutGameSnd_system_host_legendary =
    engine::NameHash("system_host_legendary");
inline constexpr int32_t OutGameSnd_system_host_rare = engine::NameHash("system_host_rare");
inline constexpr int32_t OutGameSnd_system_host_uncommon = engine::NameHash("system_host_uncommon");
// adjutant is in the identifier alone: the literal is system_quest.
inline constexpr int32_t OutGameSnd_adjutant_system_quest = engine::NameHash("system_quest");
// A second pair of promotion and demotion names: system_promoted and system_demoted are not the
// effect_league_ sounds above, so playing one pair does not stand for the other.
inline constexpr int32_t OutGameSnd_system_promoted = engine::NameHash("system_promoted");
inline constexpr int32_t OutGameSnd_system_demoted = engine::NameHash("system_demoted");

}  // namespace Const
