// The guild side's member tables: slot ids, type code and table merges. The
// rows of chat, banners, card support and the player's own tables are in
// GuildTableRecords.Rows.cpp.
#include "social/guild/GuildTableRecords.h"

int32_t GuildMember::GetSlotId() const { return slot_id; }
int32_t GuildMemberStatistics::GetSlotId() const { return slot_id; }
int32_t GuildStatistics::GetSlotId() const { return MakeKey(statistics_type, view_sequence); }
int32_t GuildBlacklist::GetSlotId() const { return slot_id; }

template struct GuildMemberLink<GuildMemberRequest>;
template struct GuildMemberLink<GuildMemberInvite>;
MULTI_ROW_RECORD_INSTANTIATE(GuildMember);
MULTI_ROW_RECORD_INSTANTIATE(GuildMemberRequest);
MULTI_ROW_RECORD_INSTANTIATE(GuildMemberInvite);
MULTI_ROW_RECORD_INSTANTIATE(GuildMemberStatistics);
MULTI_ROW_RECORD_INSTANTIATE(GuildStatistics);
MULTI_ROW_RECORD_INSTANTIATE(GuildBlacklist);
