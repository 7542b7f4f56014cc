/*
 * Defines the numeric codes by which other code recognises kinds, states and ids, grouped by name
 * prefix. Nearly all are plain int32_t constants, so they compare directly with integers read from
 * data, but the compiler cannot notice a code taken from the wrong group. Each group has its own
 * numbering, and the same number means different things in different groups. CommandType is the
 * one scoped enum and needs a cast to and from integers. The constants are inline, so the header
 * can be included in many source files without duplicate definitions.
 */
#pragma once
// Integer codes shared by the reference tables, the server and the
// simulation. The values travel in reference rows, server replies and stored
// preferences, so each one binds exactly; gaps in a numbering are gaps in the
// data too (no actor state 2, no match type 6 or 7 here, no spell 409).

#include <cstdint>

namespace Const {

// Target and input states.
inline constexpr int32_t TargetType_None = 0;
inline constexpr int32_t TargetType_Actor = 1;
inline constexpr int32_t TargetType_Position = 2;
// A separate numbering from TargetType: 1 is InputState_Normal here but TargetType_Actor above,
// and 0 names no input state.
inline constexpr int32_t InputState_Normal = 1;
inline constexpr int32_t InputState_SelectTarget = 2;

// Actor states.
inline constexpr int32_t ActorState_Normal = 1;
inline constexpr int32_t ActorState_Attack = 3;
inline constexpr int32_t ActorState_Dead = 4;
inline constexpr int32_t ActorState_Disappear = 5;
// The highest actor state. A table indexed directly by state needs 7 entries, with 0 and 2 unused.
inline constexpr int32_t ActorState_Custom1 = 6;

// Actor reference ids that code names. The three negative ids are
// placeholders of random cards and never a table row.
inline constexpr int32_t ActorID_Random_Tier3 = -12;
inline constexpr int32_t ActorID_Random_Tier2 = -11;
// The tiers count downwards, so the id is -(9 + tier): tier 1 gives -10 and tier 3 gives -12.
inline constexpr int32_t ActorID_Random_Tier1 = -10;
inline constexpr int32_t ActorID_TownHall = 1;
inline constexpr int32_t ActorID_Barracks = 2;
inline constexpr int32_t ActorID_Mine = 3;
inline constexpr int32_t ActorID_Wall = 4;
// Actor ids agree with the DominationType codes only up to Wall. Camp is 5 here but 6 there, where
// 5 means DefenseTower, so one cannot stand in for the other.
inline constexpr int32_t ActorID_Camp = 5;
inline constexpr int32_t ActorID_ArcherTower = 10;
inline constexpr int32_t ActorID_CannonTower = 11;
inline constexpr int32_t ActorID_TowerofDoom = 12;
inline constexpr int32_t ActorID_BlackMine = 15;
// Lies outside the 10 to 12 run of the other towers named here, so a range test on that run misses
// it.
inline constexpr int32_t ActorID_BurnTower = 30;
inline constexpr int32_t ActorID_Goblin = 100;
inline constexpr int32_t ActorID_Viking = 101;
inline constexpr int32_t ActorID_Archer = 102;
inline constexpr int32_t ActorID_FrostEnchantress = 103;
inline constexpr int32_t ActorID_Bomber = 104;
inline constexpr int32_t ActorID_Wendigo = 105;
inline constexpr int32_t ActorID_MagicCat = 106;
inline constexpr int32_t ActorID_ShielderMouse = 108;
inline constexpr int32_t ActorID_ScareCrow = 110;
inline constexpr int32_t ActorID_Wolf = 206;
inline constexpr int32_t ActorID_Rhinoceros = 211;
inline constexpr int32_t ActorID_GoblinAssault = 212;
inline constexpr int32_t ActorID_GoblinPlunderer = 215;
inline constexpr int32_t ActorID_Golem = 301;
inline constexpr int32_t ActorID_Dragon = 302;
inline constexpr int32_t ActorID_DragonRider = 303;
inline constexpr int32_t ActorID_Minotaur = 304;
inline constexpr int32_t ActorID_Valkyrie = 306;
inline constexpr int32_t ActorID_CarrierShip = 307;
inline constexpr int32_t ActorID_Lich = 308;
inline constexpr int32_t ActorID_Paladin = 309;
inline constexpr int32_t ActorID_Salamander = 310;
inline constexpr int32_t ActorID_FlyingMouse = 311;
inline constexpr int32_t ActorID_Spell_BladeWind = 400;
inline constexpr int32_t ActorID_Spell_FirePillar = 401;
inline constexpr int32_t ActorID_Spell_Rock = 402;
inline constexpr int32_t ActorID_Spell_Poison = 403;
inline constexpr int32_t ActorID_Spell_Rage = 404;
inline constexpr int32_t ActorID_Spell_Frost = 405;
inline constexpr int32_t ActorID_Spell_Heal = 406;
inline constexpr int32_t ActorID_Spell_Seer = 407;
// Unlike the random tier placeholders this id is positive and sits among the ordinary spells, so a
// test for a negative id does not catch it.
inline constexpr int32_t ActorID_Spell_Random = 408;
inline constexpr int32_t ActorID_Spell_BombSmoke = 410;
inline constexpr int32_t ActorID_Challenge_Boss = 500;
inline constexpr int32_t ActorID_Artifact_Hammer = 600;
inline constexpr int32_t ActorID_Artifact_BloodgemRing = 601;
inline constexpr int32_t ActorID_Artifact_GuardianSpirits = 602;
inline constexpr int32_t ActorID_3v3_TownHall_Main = 701;
inline constexpr int32_t ActorID_3v3_TownHall_Sub = 702;
inline constexpr int32_t ActorID_3v3_TownHall_NoTeam = 703;
inline constexpr int32_t ActorID_3v3_TownHall_NoTeam_Camp = 704;
// A 1v1 id inside the block of 3v3 ids: testing for 701 to 712 does not prove that an actor
// belongs to a 3v3 match.
inline constexpr int32_t ActorID_1v1_TownHall_Sub = 705;
inline constexpr int32_t ActorID_3v3_Minion_Tier1 = 710;
inline constexpr int32_t ActorID_3v3_Minion_Tier2 = 711;
// The minion ids follow 709 + tier, so tier 3 gives 712.
inline constexpr int32_t ActorID_3v3_Minion_Tier3 = 712;
inline constexpr int32_t ActorID_Hero_Dereze = 1000;
inline constexpr int32_t ActorID_Hero_Zovoru = 1001;
inline constexpr int32_t ActorID_Hero_Zoro = 1002;
inline constexpr int32_t ActorID_Hero_Zuzi = 1003;
inline constexpr int32_t ActorID_Hero_Radar = 1004;
inline constexpr int32_t ActorID_Hero_Dodo = 1005;
inline constexpr int32_t ActorID_Hero_Ruziv = 1006;
inline constexpr int32_t ActorID_Hero_Vezivoz = 1007;
inline constexpr int32_t ActorID_Hero_Verodi = 1008;
// The last hero id named here. A hero test needs an upper bound too, since id >= 1000 alone also
// accepts Blacksmith at 10000 and Soldier at 10200.
inline constexpr int32_t ActorID_Hero_Rora = 1009;
inline constexpr int32_t ActorID_Blacksmith = 10000;
// Distinct from ActorID_Mine (3) and ActorID_BlackMine (15); comparing with one of the three does
// not match the others.
inline constexpr int32_t ActorID_NeutralMine = 10001;
inline constexpr int32_t ActorID_GoblinMarket = 10100;
inline constexpr int32_t ActorID_Soldier = 10200;

// Range-hit pivots.
inline constexpr int32_t RangeHitPivot_Target = 1;
inline constexpr int32_t RangeHitPivot_Body = 2;

// AI types of an actor.
inline constexpr int32_t AIType_Normal = 1;
inline constexpr int32_t AIType_BuildingFirst = 2;
inline constexpr int32_t AIType_WallFirst = 3;
inline constexpr int32_t AIType_NoCounterAttack = 4;
inline constexpr int32_t AIType_CastleFirst = 5;

// Hero skill types.
inline constexpr int32_t HeroSkillType_Return = 0;
inline constexpr int32_t HeroSkillType_Gather = 1;
inline constexpr int32_t HeroSkillType_Active = 2;
inline constexpr int32_t HeroSkillType_Passive = 3;
// The cancel codes have no fixed distance from what they cancel: Return 0 pairs with 4, Active 2
// with 5. Map them by name, not by arithmetic.
inline constexpr int32_t HeroSkillType_CancelReturn = 4;
inline constexpr int32_t HeroSkillType_CancelActive = 5;
inline constexpr int32_t HeroSkillType_FocusMap = 6;
// Valid kinds are 0 to 6, so this works as an array size or an exclusive loop bound. It is written
// by hand and must grow with any kind added at the end.
inline constexpr int32_t HeroSkillType_Count = 7;  // the number of kinds

// Hero states.
inline constexpr int32_t HeroState_InField = 1;
inline constexpr int32_t HeroState_OnDeck_Alive = 2;
// A hero on deck is either 2 or 3, so a check for one value alone misses the other.
inline constexpr int32_t HeroState_OnDeck_Dead = 3;

// Buff types.
inline constexpr int32_t BuffType_AttackSpeed = 0;
// The numbering starts at 0 with AttackSpeed and has no "none" value, so a zero-filled buff type
// reads as an attack speed buff.
inline constexpr int32_t BuffType_MoveSpeed = 1;
inline constexpr int32_t BuffType_Damage = 2;
inline constexpr int32_t BuffType_AttackPower = 3;
inline constexpr int32_t BuffType_Stun = 4;
inline constexpr int32_t BuffType_Heal = 5;
inline constexpr int32_t BuffType_Invisible = 6;
inline constexpr int32_t BuffType_Mass = 7;
inline constexpr int32_t BuffType_Provocation = 8;
inline constexpr int32_t BuffType_CreateShield = 9;
inline constexpr int32_t BuffType_Tutorial_Hero_Attack = 10;
inline constexpr int32_t BuffType_Tutorial_Unit_Add_Hp = 11;
inline constexpr int32_t BuffType_AttackRange = 12;
// One past AttackRange (12). A new kind would take 13 and move this to 14; inserting it earlier
// would shift codes already in use.
inline constexpr int32_t BuffType_Count = 13;  // the number of kinds

// Castle position roles.
inline constexpr int32_t CastlePos_RoleType_Castle = 0;
inline constexpr int32_t CastlePos_RoleType_AdvanceBase = 1;
// Camp has a different number in each group: 2 as a castle position role, 3 as a territory render
// kind, 6 as a DominationType and 5 as an actor id.
inline constexpr int32_t CastlePos_RoleType_Camp = 2;

// Match types.
inline constexpr int32_t MatchType_Normal = 1;
inline constexpr int32_t MatchType_Casual = 2;
inline constexpr int32_t MatchType_Tutorial = 3;
inline constexpr int32_t MatchType_Training = 4;
inline constexpr int32_t MatchType_Friendship = 5;
inline constexpr int32_t MatchType_ChallengeMode = 8;
inline constexpr int32_t MatchType_SingleMode = 9;
inline constexpr int32_t MatchType_GuildshipNormal = 10;
// The two guildship codes are the Normal and Casual codes plus 9 (1 to 10, 2 to 11). The pattern
// stops there: Tutorial 3 plus 9 is 12, which is TeamMatch3v3.
inline constexpr int32_t MatchType_GuildshipCasual = 11;
inline constexpr int32_t MatchType_TeamMatch3v3 = 12;

// Casual modes.
inline constexpr int32_t CasualMode_RandomCard = 1;
// A casual mode, not a match type: MatchType_ChallengeMode is 8, and 2 read as a match type means
// MatchType_Casual.
inline constexpr int32_t CasualMode_ChellengeMode = 2;

// Upgrades.
inline constexpr int32_t UpgradeType_Castle = 1;
inline constexpr int32_t UpgradeType_GoldStorage = 2;
inline constexpr int32_t UpgradeType_Card = 3;
// A limit rather than a fourth upgrade type, although it stands in the same group.
inline constexpr int32_t Upgrade_SlotMax = 5;

// Platform account kinds.
inline constexpr int32_t PIDType_GameCenter = 1;
inline constexpr int32_t PIDType_Google = 2;
inline constexpr int32_t PIDType_Facebook = 3;

// Items.
inline constexpr int32_t ItemType_SpeedUp = 1;

// Shop.
inline constexpr int32_t ShopItemType_Ruby = 1;
inline constexpr int32_t ShopItemType_Gold = 2;
inline constexpr int32_t ShopItemType_CrownPackage = 3;
inline constexpr int32_t ShopItemType_CrownPackage_Free = 4;
inline constexpr int32_t ShopItemType_SeasonPackage = 5;
inline constexpr int32_t ShopItemType_PremiumPass = 6;
inline constexpr int32_t ShopItemType_VipPackage = 7;
inline constexpr int32_t ShopItemType_BeginnerPackage = 8;
// Far from the run of 1 to 8, so item types cannot serve as a dense index; a map or a switch fits
// better than an array.
inline constexpr int32_t ShopItemType_Patial_of_Gold = 101;
inline constexpr int32_t ShopPriceType_Cash = 1;
// Price types are numbered apart from item types: ruby is 2 as a price but 1 as an item, where 2
// means gold.
inline constexpr int32_t ShopPriceType_Ruby = 2;

// Quest perform types.
inline constexpr int32_t QuestPerformType_Dominate = 1;
inline constexpr int32_t QuestPerformType_Win = 2;
inline constexpr int32_t QuestPerformType_DestroyBuilding = 3;
inline constexpr int32_t QuestPerformType_WinWithCondition = 4;
inline constexpr int32_t QuestPerformType_Unit_Unlock_or_Spawn = 5;
// A code of its own, not a variant of Dominate (1); code handling both must test both values. The
// same holds for WinTutorialMatch (11) and Win (2).
inline constexpr int32_t QuestPerformType_Dominate_Mine = 6;
inline constexpr int32_t QuestPerformType_Unit_Build = 7;
inline constexpr int32_t QuestPerformType_ConstructBuilding = 8;
inline constexpr int32_t QuestPerformType_UpgradeTownHall = 9;
inline constexpr int32_t QuestPerformType_CompleteQuest = 10;
inline constexpr int32_t QuestPerformType_WinTutorialMatch = 11;
inline constexpr int32_t QuestPerformType_WatchReplay = 12;
inline constexpr int32_t QuestPerformType_LevelUpCard = 13;
inline constexpr int32_t QuestPerformType_BuyCard_RoadShop = 14;
inline constexpr int32_t QuestPerformType_SimMineCount = 15;
inline constexpr int32_t QuestPerformType_MaxPopulation = 16;
inline constexpr int32_t QuestPerformType_SingleModeTotalStar = 17;

// Quest groups.
inline constexpr int32_t QuestGroup_Normal_Slot1 = 1;
inline constexpr int32_t QuestGroup_Normal_Slot2 = 2;
// For the normal slots the group number equals the slot number, 1 to 3. Groups 4 and 5 are not
// slots, so a loop over slots has to stop here.
inline constexpr int32_t QuestGroup_Normal_Slot3 = 3;
inline constexpr int32_t QuestGroup_Tutorial = 4;
inline constexpr int32_t QuestGroup_Early = 5;

// AI difficulty.
inline constexpr int32_t AIDifficulty_EntryLevel = 0;
// Difficulties rise from 0, so they can be compared by order, and an unset zero reads as
// EntryLevel.
inline constexpr int32_t AIDifficulty_Beginner = 1;
inline constexpr int32_t AIDifficutly_Middle = 2;

inline constexpr int32_t CastleLevel_Max = 15;

// 3v3 MVP kinds.
inline constexpr int32_t Mode3vs3_Mvp_Type_Attack = 0;
inline constexpr int32_t Mode3vs3_Mvp_Type_Defence = 1;
inline constexpr int32_t Mode3vs3_Mvp_Type_KillHero = 2;
// An exclusive bound: a loop from 0 while below this value visits Attack, Defence and KillHero.
inline constexpr int32_t Mode3vs3_Mvp_Type_End = 3;  // the number of kinds

// Damage types.
inline constexpr int32_t DamageType_Melee = 1;
inline constexpr int32_t DamageType_Range = 2;
inline constexpr int32_t DamageType_SelfDestruction = 3;
inline constexpr int32_t DamageType_SuddenDeath = 4;

// Territory render kinds.
inline constexpr int32_t DominationRenderType_Construct = 0;
inline constexpr int32_t DominationRenderType_Unit = 1;
inline constexpr int32_t DominationRenderType_Spell = 2;
inline constexpr int32_t DominationRenderType_Camp = 3;

// Mana consumption kinds.
inline constexpr int32_t ManaConsumeType_Unit = 1;
inline constexpr int32_t ManaConsumeType_DefenseTower = 2;
inline constexpr int32_t ManaConsumeType_Spell = 3;
inline constexpr int32_t ManaConsumeType_BuiltInBuilding = 4;
inline constexpr int32_t ManaConsumeType_Etc = 5;
// Numbered after Etc, so Etc (5) is not the upper end of the range; a check for kind <=
// ManaConsumeType_Etc would drop this one.
inline constexpr int32_t ManaConsumeType_Team_Escape = 6;

// Notification data kinds.
inline constexpr int32_t NotiDataType_FriendshipMatch = 1;
inline constexpr int32_t NotiDataType_CreateRoom = 2;
// The status codes are a second numbering beside the data kinds: 1 is a FriendshipMatch as a kind
// but a Request as a status.
inline constexpr int32_t FriendshipMatchStatus_None = 0;
inline constexpr int32_t FriendshipMatchStatus_Request = 1;
inline constexpr int32_t FriendshipMatchStatus_WaitConfirm = 2;

// Mail kinds.
inline constexpr int32_t MailType_Help_Answer = 1;
inline constexpr int32_t MailType_Manager_Compensation = 2;
inline constexpr int32_t MailType_League_SeasonPrize = 3;
inline constexpr int32_t MailType_Coupon = 4;
inline constexpr int32_t MailType_Castle_LevelupPrize = 5;
inline constexpr int32_t MailType_League_AdvancementPrize = 6;
inline constexpr int32_t MailType_PLUG_Reward = 7;
inline constexpr int32_t MailType_Challenge_SeasonPrize = 8;
// Mail kinds come in blocks with gaps: attendance mails take 10 to 17, after which the next code
// is 30. A switch over them needs a default for the unnamed numbers.
inline constexpr int32_t MailType_Attendance_Sequence = 10;
inline constexpr int32_t MailType_Attendance_For_Newbie = 11;
inline constexpr int32_t MailType_Attendance_For_Comeback = 12;
inline constexpr int32_t MailType_Attendance_Event_Accumulation = 13;
inline constexpr int32_t MailType_Attendance_Event_Calendar = 14;
inline constexpr int32_t MailType_Attendance_For_PremiumnPass = 15;
inline constexpr int32_t MailType_Attendance_For_MarkedComeback = 16;
inline constexpr int32_t MailType_Attendance_For_VIPPackagePiece = 17;
inline constexpr int32_t MailType_CrownPackage = 30;
inline constexpr int32_t MailType_ShopSeasonPoint = 31;
inline constexpr int32_t MailType_Guild_Invite = 40;
inline constexpr int32_t MailType_Guild_Leave_Ban = 41;
inline constexpr int32_t MailType_Guild_Join_Deny = 42;
inline constexpr int32_t MailType_Brenlow_Account_Link_Reward = 50;
inline constexpr int32_t MailType_Brenlow_Account_Link_Reward_CBT = 51;
inline constexpr int32_t MailType_Brenlow_Account_Link_Reward_Rank = 52;
inline constexpr int32_t MailType_Brenlow_Account_Link_Reward_Email = 53;
// The highest mail code. An array indexed directly by kind would need 55 entries, many of them
// unused.
inline constexpr int32_t MailType_Brenlow_Account_Link_Reward_Email_Purchase = 54;

// Attendance.
inline constexpr int32_t Attendance_activated = 0;
// The sense is the reverse of a boolean: 0 is activated and 1 disabled, so a bare truth test is
// true for the disabled state and a zero-filled field counts as activated. Compare with the names.
inline constexpr int32_t Attendance_disabled = 1;
// An attendance id, not a third state beside the two above.
inline constexpr int32_t Attendance_ID_MonthlyAmount = 7;

// Local notification ids.
inline constexpr int32_t LocalPushID_WinnerCardpack = 1000;
inline constexpr int32_t LocalPushID_FreeCardpack = 1001;
inline constexpr int32_t LocalPushID_ChargedAllQuest = 1002;
inline constexpr int32_t LocalPushID_AchievementReward = 1003;
inline constexpr int32_t LocalPushID_PasedManyDay = 1004;
// The suffix is part of the name, not an offset: _5 is 1005, but _10 is 1006 and _30 is 1008.
// Adding 5 to the base id 1004 would give 1009, which is AccessReward.
inline constexpr int32_t LocalPushID_PasedManyDay_5 = 1005;
inline constexpr int32_t LocalPushID_PasedManyDay_10 = 1006;
inline constexpr int32_t LocalPushID_PasedManyDay_20 = 1007;
inline constexpr int32_t LocalPushID_PasedManyDay_30 = 1008;
inline constexpr int32_t LocalPushID_AccessReward = 1009;
inline constexpr int32_t LocalPushID_AccessReward_2 = 1010;
inline constexpr int32_t LocalPushID_CompleteChangeCard = 1011;
inline constexpr int32_t LocalPushID_EndSeason_24H = 1012;
inline constexpr int32_t LocalPushID_EndSeason = 1013;
inline constexpr int32_t LocalPushID_MonthlyAmount = 1100;
inline constexpr int32_t LocalPushID_CommonShopInfo = 1200;
inline constexpr int32_t LocalPushID_EventMatchOpen = 1300;
inline constexpr int32_t LocalPushID_Event_Begin_Unpack_Key_Infinite = 1400;
inline constexpr int32_t LocalPushID_Event_Begin_Unpack_Card_Pack_Bonus = 1500;
inline constexpr int32_t LocalPushID_Event_End_Unpack_Card_Pack_Bonus = 1600;
inline constexpr int32_t LocalPushID_New_Comeback_Reward = 1700;
// This and the next value are limits, not notification ids, despite the similar prefix, so a list
// of ids to schedule or cancel must leave them out.
inline constexpr int32_t LocalPush_PM_Limit = 20;
inline constexpr int32_t LocalPush_AM_Limit = 10;

inline constexpr int32_t Plug_NoticeBoard_Join = 42;

// Account binding hints.
inline constexpr int32_t BindHint_Login = 1;
inline constexpr int32_t BindHint_Option_Facebook = 2;
inline constexpr int32_t BindHint_Option_PID = 3;

// Cache kinds.
inline constexpr int32_t CacheType_Normal = 1;
inline constexpr int32_t CacheType_Actor = 2;
inline constexpr int32_t CacheType_Effect = 3;

// Changing this does not move the floor in RankedMatch_PlayCount_Compare_Value, which has its own
// literal 3; a new minimum has to be set in both places to stay equal.
inline constexpr int32_t Check_RankedMatch_Play_Count_Basic = 3;
inline constexpr int32_t Check_RankedMatch_Play_Count_NewUser_Package = 3;

inline constexpr float Advertising_Panel_Delay_Packge = 8.0f;
inline constexpr float Advertising_Panel_Delay_NewCard = 4.0f;

// Update popups.
inline constexpr int32_t InduceUpdates_PopupID_NewCard = 0;
inline constexpr int32_t InduceUpdates_PopupID_NewStory = 1;
inline constexpr int32_t InduceUpdates_PopupID_NewIcon = 2;
// Popup ids do not follow the order of the Update_ strings in Const.h: "renewbattle" stands second
// there, "newstory" fourth, while NewStory is 1 here. NewHero (4) has no string among them, so
// match the two by name.
inline constexpr int32_t InduceUpdates_PopupID_BattleChange = 3;
inline constexpr int32_t InduceUpdates_PopupID_NewHero = 4;
inline constexpr int32_t InduceUpdates_PopupID_NewChat = 5;
inline constexpr int32_t InduceUpdates_PopupID_TeamBattle = 6;

// Hero portrait render targets.
inline constexpr int32_t RenderTexture_Hero_UI_Index_Basic = 0;
inline constexpr int32_t RenderTexture_Hero_UI_Index_SnapShot = 1;
inline constexpr int32_t RenderTexture_Hero_UI_Index_Quest_Detail = 2;
inline constexpr int32_t RenderTexture_Hero_UI_Index_Card_Info = 3;
inline constexpr int32_t RenderTexture_Hero_UI_Index_Story_Page = 4;
inline constexpr int32_t RenderTexture_Hero_UI_Index_Emotion_Me = 5;
// Own and opponent portraits have separate indices, here 5 and 6 and at match start 8 and 9, so
// that showing both sides does not point them at one target.
inline constexpr int32_t RenderTexture_Hero_UI_Index_Emotion_Opponent = 6;
inline constexpr int32_t RenderTexture_Hero_UI_Index_Quest_Banner = 7;
inline constexpr int32_t RenderTexture_Hero_UI_Index_Match_Start_Me = 8;
inline constexpr int32_t RenderTexture_Hero_UI_Index_Match_Start_Opponent = 9;
inline constexpr int32_t RenderTexture_Hero_UI_Wardrobe = 10;
inline constexpr int32_t RenderTexture_Hero_UI_BotTraining = 11;
// The highest index, continuing the same run although the last three names lack "Index". Storage
// indexed by these values needs 13 entries, and no count constant tracks that.
inline constexpr int32_t RenderTexture_Hero_UI_ChangeHero = 12;

// Interface indices.
inline constexpr int32_t ui_index_select_use = 0;
inline constexpr int32_t ui_index_select = 1;
inline constexpr int32_t ui_index_change = 2;
inline constexpr int32_t ui_index_chat = 3;
inline constexpr int32_t ui_index_select_chat = 4;
inline constexpr int32_t ui_index_battle_select = 5;
inline constexpr int32_t ui_index_battle = 6;


// Commands an actor can be given.
enum class CommandType : int32_t {
  // Being 0, this is what a value-initialised CommandType{} holds; there is no "no command" value,
  // so absence has to be expressed another way. It is also distinct from Build (9).
  BuildActor = 0,
  AttackMove = 1,
  Patrol = 2,
  Move = 3,
  Skill = 4,
  Stop = 5,
  Guard = 6,
  CancelBuild = 7,
  Upgrade = 8,
  Build = 9,
  DropShip_Transport = 10,
  DropShip_MoveOut = 11,
  // Not interchangeable with HeroSkillType_Return, which is 0; as a command, 0 is BuildActor.
  Return = 12,
  Stand = 13,
  DashBomb = 14,
  Gather = 15,
  InCastle_ForceMove = 16,
  InCastle_IdleMove = 17,
  InCastle_ShowAttackAnimation = 18,
  // The last command. Casting to int32_t gives 19, and with the fixed underlying type the reverse
  // cast accepts any int32_t, even 20, without an error. Code that turns a received number into a
  // command has to check the range or handle unknown values.
  InCastle_LeaveCastle = 19,
};

namespace ServerConfig {
// Sits in a nested namespace, so users outside Const write Const::ServerConfig::review_server.
inline constexpr int32_t review_server = 1;
}  // namespace ServerConfig

}  // namespace Const
