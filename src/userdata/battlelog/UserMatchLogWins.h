#pragma once
// A user's record in one match type, as a profile carries it: wins and
// losses, knockouts, the current and the best winning streak.

#include <cstdint>
#include <string_view>

#include "foundation/RecordType.h"

struct UserMatchLogWins {
  int32_t match_type = 0;
  int32_t wins = 0;
  int32_t lose = 0;
  int32_t ko = 0;
  int32_t streak = 0;
  int32_t max_streak = 0;

  static constexpr std::string_view msgpack_name = "UserMatchLogWins";
  static void MsgPackFields(auto& f) {
    f("match_type", &UserMatchLogWins::match_type);
    f("wins", &UserMatchLogWins::wins);
    f("lose", &UserMatchLogWins::lose);
    f("ko", &UserMatchLogWins::ko);
    f("streak", &UserMatchLogWins::streak);
    f("max_streak", &UserMatchLogWins::max_streak);
  }
  static const RecordType& Type() {
    static const RecordType type = RecordTypeFromMsgPackFields<UserMatchLogWins>(msgpack_name);
    return type;
  }
};
