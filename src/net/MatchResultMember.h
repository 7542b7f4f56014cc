#pragma once
// One member's outcome in the first match-end answer: 1 win, -1 draw.

#include <cstdint>
#include <string_view>

struct MatchResultMember {
  int32_t client_id = 0;
  int32_t result = 0;

  static constexpr std::string_view msgpack_name = "MatchResultMember";
  static void MsgPackFields(auto& f) {
    f("client_id", &MatchResultMember::client_id);
    f("result", &MatchResultMember::result);
  }

  friend bool operator==(const MatchResultMember&, const MatchResultMember&) = default;
};
