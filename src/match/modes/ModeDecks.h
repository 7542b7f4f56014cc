#pragma once
// Deck pieces the scripted-opponent modes share when they rewrite the
// start record: every mode card plays at the level its rarity reaches at
// the match's growth level ("friendship.card_level"), without a skin.

#include <cstdint>
#include <vector>

#include "userdata/match/BattleCardItem.h"
#include "userdata/match/MatchStartMember.h"

class TcpMapPacket;

namespace ModeDecks {

// "friendship.card_level", truncated.
int32_t GrowthLevel();
// The card level a card of that rarity has at the growth level.
int32_t LevelFor(int32_t rarity, int32_t growth_level);
// The card of `ref_id` at the level its own row's rarity gives (level 1
// when the actor has no row).
BattleCardItem CardAtRarityLevel(int32_t ref_id, int32_t growth_level);
// The card at the level of the rarity given, whatever the actor's own.
BattleCardItem CardAtLevel(int32_t ref_id, int32_t rarity, int32_t growth_level);

// The record's two members, player first, or false (logged, nothing
// changed) when the record holds other than two members numbered 0 and 1,
// a member without a deck, or members of the wrong kind.
bool ReadTwoMembers(const TcpMapPacket& ack, std::vector<MatchStartMember>& members, const char* mode);
// Puts the rewritten members back in place of the record's.
void WriteMembers(TcpMapPacket& ack, const std::vector<MatchStartMember>& members);

bool Contains(const std::vector<BattleCardItem>& deck, int32_t ref_id);

}  // namespace ModeDecks
