/*
 * Resolves a guild's background and symbol numbers to image keys through `RefGuildImage`, and
 * expands the sync instantiation macro for five record types.
 */
#include "social/guild/GuildRecords.h"

#include "refdata/guild/RefGuildImage.h"

int32_t Guild::back_key() const { return RefGuildImage::GetKey_Guild_Back(background); }

int32_t Guild::icon_key() const { return RefGuildImage::GetKey_Guild_Symbol(icon); }

SYNC_RECORD_INSTANTIATE(Guild);
SYNC_RECORD_INSTANTIATE(GuildDesc);
SYNC_RECORD_INSTANTIATE(GuildSetting);
SYNC_RECORD_INSTANTIATE(UserGuild);
SYNC_RECORD_INSTANTIATE(UserGuildCardSupport);
