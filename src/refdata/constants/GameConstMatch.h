#pragma once
// Codes of matches and their endings, actor rows, seasons, trophies,
// rankings, replays and hero story missions. They travel in server
// messages, player records and reference rows, so every value binds.

#include <cstdint>

#include "engine/Color.h"

// Kinds of matches.
namespace GameConst::MatchType {
inline constexpr int32_t ranked = 1;
inline constexpr int32_t casual = 2;
inline constexpr int32_t tutorial = 3;
inline constexpr int32_t training = 4;
inline constexpr int32_t friendship = 5;
inline constexpr int32_t private_normal = 6;
inline constexpr int32_t private_casual = 7;
inline constexpr int32_t challenge = 8;
inline constexpr int32_t single_mode = 9;
inline constexpr int32_t guildship_normal = 10;
inline constexpr int32_t guildship_casual = 11;
inline constexpr int32_t team_3v3 = 12;
}  // namespace GameConst::MatchType

// Reason a match ended.
namespace GameConst::MatchEndReason {
inline constexpr int32_t Timeout = 1;
inline constexpr int32_t TownHallDestroyed = 2;
inline constexpr int32_t Disconnected = 3;
inline constexpr int32_t ResultMisatch = 4;
inline constexpr int32_t ServerError = 5;
inline constexpr int32_t Surrender = 6;
inline constexpr int32_t Draw = 7;
inline constexpr int32_t wait_enter_timeout = 8;
inline constexpr int32_t wait_ready_timeout = 9;
inline constexpr int32_t wait_match_end_timeout = 10;
inline constexpr int32_t user_cancel = 11;
inline constexpr int32_t user_deny_friendship_match = 12;
inline constexpr int32_t singleplay_running_timeout = 13;
inline constexpr int32_t challengemode_running_timeout = 14;
}  // namespace GameConst::MatchEndReason

// Result of a match for a player.
namespace GameConst::MatchResultType {
inline constexpr int32_t lose = 0;
inline constexpr int32_t win = 1;
inline constexpr int32_t draw = -1;
}  // namespace GameConst::MatchResultType

// State of a scheduled match kind.
namespace GameConst::MatchSchedule::Status {
inline constexpr int32_t disable = -1;
inline constexpr int32_t close = 0;
inline constexpr int32_t open = 1;
inline constexpr int32_t always_open = 2;
}  // namespace GameConst::MatchSchedule::Status

// Role of a member in a team of three.
namespace GameConst::Team3v3::RoleType {
inline constexpr int32_t main = 0;
inline constexpr int32_t sub_1 = 1;
inline constexpr int32_t sub_2 = 2;
}  // namespace GameConst::Team3v3::RoleType

// Member of a waiting room.
namespace GameConst::WaitingRoom::MemberRole {
inline constexpr int32_t host = 1;
inline constexpr int32_t guest = 2;
}  // namespace GameConst::WaitingRoom::MemberRole

// Member of a waiting room.
namespace GameConst::WaitingRoom::MemberStatus {
inline constexpr int32_t none = 0;
inline constexpr int32_t ready = 1;
}  // namespace GameConst::WaitingRoom::MemberStatus

// Kind of an actor row.
namespace GameConst::RefActor::Type {
inline constexpr int32_t random = 100;
inline constexpr int32_t structure = 1;
inline constexpr int32_t unit = 2;
inline constexpr int32_t hero = 3;
inline constexpr int32_t spell = 4;
inline constexpr int32_t obstacle = 5;
inline constexpr int32_t artifact = 6;
}  // namespace GameConst::RefActor::Type

// Release state of an actor row.
namespace GameConst::RefActor::State {
inline constexpr uint8_t normal = 0;
inline constexpr uint8_t newalival = 1;
inline constexpr uint8_t locked = 2;
inline constexpr uint8_t coming_soon = 3;
inline constexpr uint8_t early_access = 4;
}  // namespace GameConst::RefActor::State

// Rarity of an actor row.
namespace GameConst::RefActor::Rarity {
inline constexpr int32_t normal = 1;
inline constexpr int32_t rare = 2;
inline constexpr int32_t unique = 3;
inline constexpr int32_t legend = 4;
inline constexpr int32_t hero = 5;
}  // namespace GameConst::RefActor::Rarity

// Reference id that stands for a random hero.
namespace GameConst::Hero {
inline constexpr int32_t random_hero_ref_id = -1;
}  // namespace GameConst::Hero

// Hero-edge id that stands for a random hero.
namespace GameConst::HonorSystem {
inline constexpr int32_t random_hero_edge_id = -1;
}  // namespace GameConst::HonorSystem

// Kinds of seasons.
namespace GameConst::Season::Type {
inline constexpr int32_t League = 1;
inline constexpr int32_t ChallengeMode = 2;
inline constexpr int32_t Shop = 3;
inline constexpr int32_t GuildWeekly = 4;
inline constexpr int32_t SkinDiscount = 5;
}  // namespace GameConst::Season::Type

// Content types of schedule rows.
namespace GameConst::Schedule::ContentType {
inline constexpr int32_t league_season = 1;
inline constexpr int32_t challenge_season = 2;
inline constexpr int32_t shop_season = 3;
inline constexpr int32_t guild_weekly_season = 4;
inline constexpr int32_t skin_discount = 5;
}  // namespace GameConst::Schedule::ContentType

// Kinds of trophies.
namespace GameConst::Trophy::Type {
inline constexpr int32_t castle_level = 1;
inline constexpr int32_t league = 2;
inline constexpr int32_t ranked_match_win = 3;
inline constexpr int32_t card_level = 4;
inline constexpr int32_t unpack_count = 5;
inline constexpr int32_t challenge_play = 6;
inline constexpr int32_t challenge_score = 7;
inline constexpr int32_t collection_icon = 8;
inline constexpr int32_t progressing_mission = 9;
}  // namespace GameConst::Trophy::Type

// Trophy reference ids.
namespace GameConst::Trophy::CastleLevel {
inline constexpr int32_t ref_id_default = 0;
}  // namespace GameConst::Trophy::CastleLevel

namespace GameConst::Trophy::League {
inline constexpr int32_t ref_id_default = 0;
}  // namespace GameConst::Trophy::League

namespace GameConst::Trophy::League::LeagueGroup {
inline constexpr int32_t rookie_group = 1;
inline constexpr int32_t regular_group = 2;
}  // namespace GameConst::Trophy::League::LeagueGroup

namespace GameConst::Trophy::RankedMatch {
inline constexpr int32_t ref_id_all = 0;
inline constexpr int32_t ref_id_random = -1;
}  // namespace GameConst::Trophy::RankedMatch

namespace GameConst::Trophy::ChallengePlay {
inline constexpr int32_t ref_id_all = 0;
}  // namespace GameConst::Trophy::ChallengePlay

namespace GameConst::Trophy::ChallengeScore {
inline constexpr int32_t ref_id_default = 0;
}  // namespace GameConst::Trophy::ChallengeScore

// Player rankings.
namespace GameConst::Ranking::Type::User {
inline constexpr int32_t league = 1;
inline constexpr int32_t league_local = 2;
inline constexpr int32_t hero = 10;
inline constexpr int32_t hero_local = 11;
inline constexpr int32_t challenge = 20;
inline constexpr int32_t challenge_local = 21;
inline constexpr int32_t area = 30;
}  // namespace GameConst::Ranking::Type::User

// Guild rankings.
namespace GameConst::Ranking::Type::Guild {
inline constexpr int32_t point = 100;
inline constexpr int32_t point_local = 101;
inline constexpr int32_t area = 110;
}  // namespace GameConst::Ranking::Type::Guild

// Ranking content filters.
namespace GameConst::Ranking::League {
inline constexpr int32_t ContentType_AllLeague = 0;
}  // namespace GameConst::Ranking::League

namespace GameConst::Ranking::Hero {
inline constexpr int32_t ContentType_AllHero = 0;
inline constexpr int32_t ContentType_RandomHero = -1;
}  // namespace GameConst::Ranking::Hero

namespace GameConst::Ranking::Guild {
inline constexpr int32_t ContentType_Default = 0;
}  // namespace GameConst::Ranking::Guild

// Replay lists.
namespace GameConst::Replay {
inline constexpr int32_t default_method = 0;
inline constexpr int32_t recommended = 1;
}  // namespace GameConst::Replay

// Replay search: no condition.
namespace GameConst::SearchableReplay::Search_Condition {
inline constexpr int32_t No_Condition = -1;
}  // namespace GameConst::SearchableReplay::Search_Condition

// Replay search keys.
namespace GameConst::SearchableReplay::KeyByKeyMap {
inline constexpr int32_t Search_From_LeagueID = 1;
inline constexpr int32_t Search_From_MapID = 2;
inline constexpr int32_t Search_From_HeroID = 3;
inline constexpr int32_t Search_From_MatchResult = 4;
}  // namespace GameConst::SearchableReplay::KeyByKeyMap

// Replay search by result; `Min` and `Max` bound the range.
namespace GameConst::SearchableReplay::MatchResultSearchTypes {
inline constexpr int32_t Lose = 0;
inline constexpr int32_t Win = 1;
inline constexpr int32_t Draw = 2;
inline constexpr int32_t Min = 0;
inline constexpr int32_t Max = 2;
}  // namespace GameConst::SearchableReplay::MatchResultSearchTypes

// League-growth view entries.
namespace GameConst::LeagueGrowhViewType {
inline constexpr int32_t match_reward_cardpack = 1;
inline constexpr int32_t match_reward_gold = 2;
inline constexpr int32_t quest_complete_reward = 3;
inline constexpr int32_t ad_gacha_reward = 4;
inline constexpr int32_t attendance_sequence = 101;
inline constexpr int32_t guild_cardsupport_request = 201;
inline constexpr int32_t guild_cardsupport_response = 202;
}  // namespace GameConst::LeagueGrowhViewType

// Kinds of hero story missions.
namespace GameConst::HeroStoryMissionType {
inline constexpr int32_t MissionType_Basic_Reward = 1;
inline constexpr int32_t MissionType_Attain_League = 2;
inline constexpr int32_t MissionType_Play_Match = 3;
inline constexpr int32_t MissionType_Clear_SinglePlay = 4;
inline constexpr int32_t MissionType_Play_ChallengeMode = 5;
inline constexpr int32_t MissionType_Watch_Replay = 6;
inline constexpr int32_t MissionType_Buy_GoblinShop = 7;
inline constexpr int32_t MissionType_Play_LuckySpin = 8;
inline constexpr int32_t MissionType_Open_WinnerCardPack = 9;
inline constexpr int32_t MissionType_Use_Emotion = 10;
inline constexpr int32_t MissionType_Regist = 11;
inline constexpr int32_t MissionType_Deploy_Hero = 12;
inline constexpr int32_t MissionType_Return_Hero = 13;
inline constexpr int32_t MissionType_Use_HeroSkill = 14;
inline constexpr int32_t MissionType_AttackCount_Hero = 15;
inline constexpr int32_t MissionType_AttackCount = 16;
inline constexpr int32_t MissionType_Match_Win = 17;
inline constexpr int32_t MissionType_Opponent_UseEmotion = 18;
inline constexpr int32_t MissionType_Opponent_RegistUnit = 19;
inline constexpr int32_t MissionType_Opponent_DeployHero = 20;
inline constexpr int32_t MissionType_Opponent_ReturnHero = 21;
inline constexpr int32_t MissionType_Opponent_UseHeroSkill = 22;
inline constexpr int32_t MissionType_Opponent_AttackCountHero = 23;
inline constexpr int32_t MissionType_OpenAll_Interview = 24;
inline constexpr int32_t MissionType_BurningTime = 25;
inline constexpr int32_t MissionType_Confirm_MyHero = 26;
inline constexpr int32_t MissionType_Confirm_MyHeroSkill = 27;
inline constexpr int32_t MissionType_Build_Mine = 28;
inline constexpr int32_t MissionType_GetSeasonReward = 29;
inline constexpr int32_t MissionType_KillTargetUnit = 30;
inline constexpr int32_t MissionType_Deploy_Unit = 31;
inline constexpr int32_t MissionType_Craft_Card = 32;
}  // namespace GameConst::HeroStoryMissionType

// The card-draft state of the challenge mode.
namespace GameConst::ChallengeMode::ModeStatus {
inline constexpr int32_t None = 0;
inline constexpr int32_t Selecting = 1;
inline constexpr int32_t Selection_Completed = 2;
}  // namespace GameConst::ChallengeMode::ModeStatus

namespace GameConst::ChallengeMode::RatingType {
inline constexpr int32_t AbsoluteRate = 1;
inline constexpr int32_t RelativeRate = 2;
}  // namespace GameConst::ChallengeMode::RatingType

// Marker colours of team matches.
namespace GameConst::Team3v3::TeamColor {
inline constexpr engine::Color blue = engine::Color::FromBytes(0, 15, 255, 255);
inline constexpr engine::Color red = engine::Color::FromBytes(255, 15, 0, 255);
inline constexpr engine::Color yellow = engine::Color::FromBytes(255, 255, 0, 255);
inline constexpr engine::Color light_blue = engine::Color::FromBytes(151, 255, 245, 255);
}  // namespace GameConst::Team3v3::TeamColor
