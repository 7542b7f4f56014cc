#pragma once
// The orders in which a past season's record lists its heroes (by wins)
// and its cards (by tier, then use). Both are strict orders over the
// records' ids, so a stable or unstable sort gives the same list.

#include "userdata/league/SeasonProfiles.h"

namespace SeasonRecordOrder {

// Negative when x comes first: the entry without a hero (-1) first, then
// more wins, then the lower hero id.
int CompareHero(const UserSeasonRecordWin& x, const UserSeasonRecordWin& y);
// Negative when x comes first: the lower tier of the card's row, then more
// uses, then the lower card id.
int CompareCard(const UserSeasonRecordCard& x, const UserSeasonRecordCard& y);

}  // namespace SeasonRecordOrder
