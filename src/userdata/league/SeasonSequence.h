#pragma once
// The identity of a season: its type (League 1, ChallengeMode 2, Shop 3,
// GuildWeekly 4, SkinDiscount 5), year and number within the year.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/RecordType.h"

struct SeasonSequence {
  int32_t type = 0;
  int32_t year = 0;
  int32_t seq = 0;

  static constexpr std::string_view msgpack_name = "SeasonSequence";
  static void MsgPackFields(auto& f) {
    f("type", &SeasonSequence::type);
    f("year", &SeasonSequence::year);
    f("seq", &SeasonSequence::seq);
  }
  // "SeasonSequence : season_type[1] year[2019], seq[3]"
  std::string ToString() const {
    return "SeasonSequence : season_type[" + std::to_string(type) + "] year[" + std::to_string(year) + "], seq[" +
           std::to_string(seq) + "]";
  }
  // So that a table cell can hold one (a nested one-row table).
  static const RecordType& Type() {
    static const RecordType type = RecordTypeFromMsgPackFields<SeasonSequence>(msgpack_name);
    return type;
  }
};
