#pragma once
// The shared catalogues a time-based reply may carry as table text: the
// skin and emoticon discounts of a new discount season, the match
// schedules. A table is read whole before anything is replaced; one that
// cannot be read (bad text, a missing field, not text at all) is logged
// and the catalogue keeps its rows.

class MsgPackMessage;

namespace SharedTables {

// "client_skin_discount" and "client_emoticon_discount", each when present.
void ReplaceDiscounts(const MsgPackMessage& reply);
// "client_match_schedule" when present.
void ReplaceSchedules(const MsgPackMessage& reply);

}  // namespace SharedTables
