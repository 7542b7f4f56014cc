#include "userdata/match/BattleUserData.h"

#include "refdata/league/RefLeague.h"

std::optional<std::string> BattleUserData::cc() const {
  if (cc_long_data == 0) return std::nullopt;
  auto high = static_cast<uint64_t>(cc_long_data) >> 32;
  auto low = static_cast<uint64_t>(cc_long_data) & 0xffffffffu;
  auto letter = [](uint64_t c) { return c >= 'A' && c <= 'Z'; };
  if (!letter(high) || !letter(low)) return std::nullopt;
  return std::string{static_cast<char>(high), static_cast<char>(low)};
}

const RefLeague* BattleUserData::ref_league() const {
  // Not cached: a row pointer held across a reference-data reload would
  // dangle, and the lookup is a map search.
  return RefLeague::GetLeagueID(league_id);
}
