// Chat, banner and card-support rows and the player's own guild tables: slot
// ids, type code and table merges.
#include "social/guild/GuildTableRecords.h"

int32_t GuildCardSupportRequest::GetSlotId() const { return slot_id; }
int32_t GuildChat::GetSlotId() const { return slot_id; }
int32_t GuildBanner::GetSlotId() const { return slot_id; }
int32_t UserGuildMemberRequest::GetSlotId() const { return slot_id; }
int32_t UserGuildCardSupportResponse::GetSlotId() const { return slot_id; }

MULTI_ROW_RECORD_INSTANTIATE(GuildCardSupportRequest);
MULTI_ROW_RECORD_INSTANTIATE(GuildChat);
MULTI_ROW_RECORD_INSTANTIATE(GuildBanner);
MULTI_ROW_RECORD_INSTANTIATE(UserGuildMemberRequest);
MULTI_ROW_RECORD_INSTANTIATE(UserGuildCardSupportResponse);
