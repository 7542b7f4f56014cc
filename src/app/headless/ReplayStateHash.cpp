#include "app/headless/ReplayStateHash.h"

#include <string_view>

#include "match/session/MatchStateDigest.h"

uint64_t ReplayStateHash(const MatchManager& m) {
  uint64_t h = 14695981039346656037ull;
  auto add = [&h](uint64_t u) {
    for (int i = 0; i < 8; ++i) {
      h ^= (u >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  };
  for (const MatchStateField& f : MatchStateFields(m, false)) {
    std::string_view path = f.path;
    if (path.size() >= 8 && path.substr(path.size() - 8) == "revision") continue;
    if (path == "is_match_over" || path == "surrender_member_id") continue;
    // The member's own surrender request, set on its client when sent and
    // never on the others': the input side, as the applied surrender is not.
    if (path.size() >= 14 && path.substr(path.size() - 14) == "send_surrender") continue;
    for (char c : path) add(static_cast<unsigned char>(c));
    add(static_cast<uint64_t>(f.value));
  }
  return h;
}
