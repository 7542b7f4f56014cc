#pragma once
// Codes of guilds, notifications, mail, notices and accounts.

#include <array>
#include <cstdint>
#include <string_view>

// Country-code values of guild settings that stand for no single country.
namespace GameConst::Guild::CC {
inline constexpr std::string_view cc_all = "INT";
inline constexpr std::string_view cc_any = "ANY";
}  // namespace GameConst::Guild::CC

// How a guild takes members.
namespace GameConst::Guild::RecruitmentType {
inline constexpr int32_t Dissolved = 0;
inline constexpr int32_t Free_Opened = 1;
inline constexpr int32_t After_Examination = 2;
inline constexpr int32_t Closed = 3;
}  // namespace GameConst::Guild::RecruitmentType

// A player's join state.
namespace GameConst::Guild::Join::UserSide::Status {
inline constexpr int32_t none = 0;
inline constexpr int32_t wait_accept = 1;
inline constexpr int32_t joined = 2;
}  // namespace GameConst::Guild::Join::UserSide::Status

// A guild's join requests.
namespace GameConst::Guild::Join::GuildSide::ReqType {
inline constexpr int32_t none = 0;
inline constexpr int32_t user_requested = 1;
inline constexpr int32_t invited = 2;
}  // namespace GameConst::Guild::Join::GuildSide::ReqType

// Member rights.
namespace GameConst::Guild::MemberAuthority {
inline constexpr int32_t auth_chat = 1;
inline constexpr int32_t auth_degrade = 2;
inline constexpr int32_t auth_upgrade = 3;
inline constexpr int32_t auth_invitation = 4;
inline constexpr int32_t auth_invitation_url = 5;
inline constexpr int32_t auth_accept_join = 6;
inline constexpr int32_t auth_guild_config = 7;
inline constexpr int32_t auth_guild_msg = 8;
inline constexpr int32_t auth_card_support_request = 1000;
inline constexpr int32_t auth_card_support_response = 1001;
inline constexpr int32_t auth_guildship = 2000;
}  // namespace GameConst::Guild::MemberAuthority

// Guild blacklist entries.
namespace GameConst::Guild::Blacklist::Type {
inline constexpr int32_t none = 0;
inline constexpr int32_t pernament = 1;
inline constexpr int32_t temporary_join_req = 10;
}  // namespace GameConst::Guild::Blacklist::Type

// Guild-ship match rooms.
namespace GameConst::Guild::GuildshipStatus {
inline constexpr int32_t create = 1;
inline constexpr int32_t cancel = 2;
inline constexpr int32_t start = 3;
inline constexpr int32_t close = 4;
}  // namespace GameConst::Guild::GuildshipStatus

// Parts of a guild flag.
namespace GameConst::Guild::ImageType {
inline constexpr int32_t flag_symbol = 1;
inline constexpr int32_t flag_back = 2;
}  // namespace GameConst::Guild::ImageType

// Guild roles.
namespace GameConst::Guild::UserGrade {
inline constexpr int32_t representation = 1;
inline constexpr int32_t vice_representation = 2;
inline constexpr int32_t elite = 3;
inline constexpr int32_t normal = 4;
}  // namespace GameConst::Guild::UserGrade

// Kinds of guild chat entries.
namespace GameConst::Guild::ChatType {
inline constexpr int32_t Message = 0;
inline constexpr int32_t Support = 1;
inline constexpr int32_t Emoticon = 2;
inline constexpr int32_t JoinRequest = 3;
inline constexpr int32_t GuildShipMatch = 4;
inline constexpr int32_t Replay = 5;
inline constexpr int32_t Waiting_room = 6;
inline constexpr int32_t Join = 100;
inline constexpr int32_t Promote = 101;
inline constexpr int32_t Quit = 200;
inline constexpr int32_t Demote = 201;
inline constexpr int32_t JoinRequest_Refuse = 202;
inline constexpr int32_t Leave_Guild = 203;
}  // namespace GameConst::Guild::ChatType

// Kinds of guild banners.
namespace GameConst::Guild::Banner::Type {
inline constexpr int32_t cardsupport = 1;
inline constexpr int32_t guild_join_request = 3;
inline constexpr int32_t guildship = 4;
inline constexpr int32_t replay_share = 5;
inline constexpr int32_t waiting_room = 6;
}  // namespace GameConst::Guild::Banner::Type

// Guild banner.
namespace GameConst::Guild::Banner::Status {
inline constexpr uint8_t deleted = 0;
inline constexpr uint8_t registered = 1;
inline constexpr uint8_t updated = 2;
}  // namespace GameConst::Guild::Banner::Status

// Guild statistics.
namespace GameConst::GuildStatisticsType {
inline constexpr int32_t cardsupport = 1;
}  // namespace GameConst::GuildStatisticsType

// Notifications to a player.
namespace GameConst::UserNotifyType {
inline constexpr int32_t guild_join_ack_accept = 1;
inline constexpr int32_t guild_join_ack_deny = 2;
inline constexpr int32_t guild_cardsupport_response = 3;
inline constexpr int32_t guild_leave = 4;
}  // namespace GameConst::UserNotifyType

// State of a mail.
namespace GameConst::MailState {
inline constexpr int32_t None = -1;
inline constexpr int32_t Received = 0;
inline constexpr int32_t Deleted = 1;
inline constexpr int32_t Claimed = 2;
inline constexpr int32_t Expired = 3;
}  // namespace GameConst::MailState

// Kinds of notices.
namespace GameConst::NoticeType {
inline constexpr int32_t all = 0;
inline constexpr int32_t normal = 1;
inline constexpr int32_t popup_image = 2;
inline constexpr int32_t real_time = 3;
inline constexpr int32_t banner_image = 4;
}  // namespace GameConst::NoticeType

// Where a notice leads: a web address or a lobby page.
namespace GameConst::Notice_DirectUI_Index {
inline constexpr int32_t ui_index_url = 0;
inline constexpr int32_t ui_index_castle = 1;
inline constexpr int32_t ui_index_shop = 2;
inline constexpr int32_t ui_index_social = 3;
inline constexpr int32_t ui_index_battle = 4;
inline constexpr int32_t ui_index_single = 5;
}  // namespace GameConst::Notice_DirectUI_Index

// Account grade.
namespace GameConst::UserGrade {
inline constexpr int32_t normal = 0;
inline constexpr int32_t super_user = 1;
inline constexpr int32_t gm = 100;
}  // namespace GameConst::UserGrade

// Privacy policies.
namespace GameConst::PrivacyPolicyType {
inline constexpr int32_t Korea = 1;
inline constexpr int32_t GDPR = 2;
}  // namespace GameConst::PrivacyPolicyType

// Kinds of A/B-test entries of the player data.
namespace GameConst::AB::Type {
inline constexpr int32_t CNAI = 1;
inline constexpr int32_t CardPackRef = 2;
}  // namespace GameConst::AB::Type

// State of an A/B-test entry.
namespace GameConst::AB::Status {
inline constexpr int32_t Expired = 0;
inline constexpr int32_t Progressing = 1;
}  // namespace GameConst::AB::Status

// Paths of the guild information requests, and the names of their indices.
namespace GameConst::Guild::InfoBase {
namespace Index {
inline constexpr int32_t Guild = 0;
inline constexpr int32_t Guild_Desc = 1;
inline constexpr int32_t Guild_Setting = 2;
inline constexpr int32_t Guild_Member = 3;
inline constexpr int32_t Guild_Member_Request = 4;
inline constexpr int32_t Guild_Blacklist = 5;
inline constexpr int32_t Guild_Support_Data = 6;
inline constexpr int32_t Guild_UserGuild = 7;
}  // namespace Index

inline constexpr std::array<std::string_view, 8> Full_Path = {
    "/guild",
    "/guild/desc",
    "/guild/setting",
    "/guild/member",
    "/guild/member/request",
    "/guild/blacklist",
    "/guild/cardsupport/request",
    "/user/guild",
};
}  // namespace GameConst::Guild::InfoBase
