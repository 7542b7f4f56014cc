#pragma once
// What a match start record must hold to be played: a known map, as many
// members as the match type seats, and for each member a profile on team 0
// or 1 and a deck of known cards at level 1 or above with its hero first.
// A live start and a replay apply the same checks, so no match is played
// whose log would be refused.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "userdata/match/BattleCardItem.h"
#include "userdata/match/BattleUserData.h"

struct MatchStartMember;

// More cards than any deck has; a longer list is no deck a match made.
inline constexpr size_t kMaxStartDeckCards = 32;

// Why the member at `index` (as the record lists it) is refused, or empty.
// `deck` null: the member has no deck. A challenge's cards may be the
// challenge rows' own (its boss).
std::string CheckStartMemberDeck(const BattleUserData& user, const std::vector<BattleCardItem>* deck, size_t index,
                                 bool challenge);

// Why a live start record of this match type is refused, or empty; the
// member ids themselves are the session's to check.
std::string CheckStartRecord(int32_t match_type, int32_t map_id, const std::vector<MatchStartMember>& members);
