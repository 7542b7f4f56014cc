/*
 * Computes ranking tables from formulas over a row index, so nothing is stored between calls.
 * Answer picks the table by message id, cuts the asked range out of it where the call has one, and
 * packs it with its column names. Rows are plain arrays, so their order has to match the column
 * lists given beside them. Player rows come from Row, which the hall of fame uses too.
 */
#include "tools/sample_server/answers/social/SampleRankings.h"

#include <algorithm>
#include <string>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "userdata/league/SeasonSequence.h"

namespace {

using json = nlohmann::ordered_json;

constexpr int32_t kGlobal = 1;
constexpr int32_t kLeague = 2;
constexpr int32_t kCountry = 30;
constexpr int32_t kGuildCountry = 110;

// The sample leagues' cut lines, highest first (league 10 is the champions').
int32_t LeagueOf(int32_t points) {
  // The first line reached wins, so the order has to stay from high to low: 2000 points give
  // league 10, 1999 give 9, and anything below 100 falls through to 1.
  constexpr int32_t cut[][2] = {{10, 2000}, {9, 1700}, {8, 1400}, {7, 1100}, {6, 800},
                                {5, 600},   {4, 400},  {3, 200},  {2, 100}};
  for (const auto& [league, line] : cut) {
    if (points >= line) return league;
  }
  return 1;
}

const char* kCountries[] = {"KR", "US", "KR", "DE", "BR", "KR", "JP"};

// `index` counts from 0 and drives the variety: index 4 gives user 8004, grade 2, castle level 9,
// a name ending in 5 and "Guild 5". Indexes divisible by 3 have no guild.
json Row(int32_t index, int32_t rank, int32_t points, const std::string& prefix, const char* cc) {
  const std::string guild = index % 3 == 0 ? std::string() : "Guild " + std::to_string(index % 5 + 1);
  return json::array({LeagueOf(points), rank, 0, 8000 + index, index == 4 ? 2 : 0, 5 + index % 9,
                      prefix + std::to_string(index + 1), points, guild, cc, 1 + index % 3});
}

}  // namespace

json SampleRankings::Rows(int32_t type, int32_t ref_id) {
  json rows = json::array();
  if (type == kGlobal && ref_id == 0) {
    // Rows 20 and 21 share their points: the server ranks them 20 and 21.
    // The first eleven play in the champions league (2,000 and up).
    int32_t points = 2330;
    for (int32_t i = 0; i < kGlobalPlayers; ++i) {
      // The first player has 2300 and the eleventh 2000, the last in league 10. Skipping the step
      // at i = 20 leaves ranks 20 and 21 both at 1730.
      if (i != 20) points -= 30;
      rows.push_back(Row(i, i + 1, points, "Player ", kCountries[i % 7]));
    }
  } else if (type == kCountry) {
    // From 1900 down to 1460 points; `ref_id` is not looked at.
    for (int32_t i = 0; i < 12; ++i) rows.push_back(Row(i, i + 1, 1900 - 40 * i, "Local ", "KR"));
  } else if (type == kGlobal || type == kLeague) {
    // A league's own list: points inside the league's range.
    for (int32_t i = 0; i < 25; ++i) rows.push_back(Row(i, i + 1, 399 - 8 * i, "Rival ", kCountries[i % 7]));
  }
  // The league list runs from 399 to 207, inside league 3, whichever league `ref_id` names. An
  // unknown type returns no rows.
  return rows;
}

json SampleRankings::GuildRows(int32_t type) {
  json rows = json::array();
  // Any type but the country one gets the global list, so an unknown type is not empty here,
  // unlike in Rows.
  const bool country = type == kGuildCountry;
  const int32_t count = country ? 8 : kGlobalGuilds;
  for (int32_t i = 0; i < count; ++i) {
    rows.push_back(json::array({i + 1, 500 + i, 98000 - 1500 * i, (country ? "Home guild " : "Guild ") + std::to_string(i + 1),
                                1 + i % 4, 1 + i % 3, 30 - i % 11, 30, "We play every day", country ? "KR" : kCountries[i % 7]}));
  }
  return rows;
}

namespace {

// The same order as the values in Row; a column added to one has to be added to the other.
const json kRankerColumns = {"league_id", "rank",  "prev_season_rank", "user_id", "user_grade", "castle_level",
                             "name",      "point", "guild_name",       "cc",      "player_icon"};

// A past season with its best `count` players (none for an empty season).
json HonorRecord(int32_t year, int32_t seq, int32_t count) {
  json players = json::array();
  for (int32_t i = 0; i < count; ++i) {
    players.push_back(Row(i, i + 1, 2600 - 20 * i, "Hero " + std::to_string(seq) + "-", kCountries[i % 7]));
    // Column 0 is the league, set to 10 whatever the points are. By LeagueOf alone a 32nd player,
    // at 1980, would land in league 9.
    players.back()[0] = 10;
  }
  // Two tables side by side, the season and its players, matching the "season_seq" and
  // "array_ranker" columns in Answer.
  return json::array({json{{"c", {"type", "year", "seq"}}, {"r", {{1, year, seq}}}},
                      json{{"c", kRankerColumns}, {"r", players}}});
}

}  // namespace

json SampleRankings::HonorSeasons() {
  // The latest season first; the empty one is not shown.
  return json::array({HonorRecord(2025, 3, 5), HonorRecord(2025, 2, 0), HonorRecord(2025, 1, 3)});
}

std::shared_ptr<MsgPackMessage> SampleRankings::Answer(int32_t message_id, const MsgPackMessage& request) const {
  if (message_id == MessageID::LeagueGroup_Up) {
    // Out of the rookie group into the first league of the main one.
    const json league = {{"c", {"cur_league_ref_id", "cur_league_group_id", "total_season_max_league_ref_id"}},
                         {"r", {{kMoveUpLeague, kMainLeagueGroup, kMoveUpLeague}}}};
    return ReplyJson::Pack(json{{"sync_data", {{"/user", {{"/league", {{"", league}}}}}}}});
  }
  if (message_id == MessageID::Schedule_GetRemainTime) {
    return ReplyJson::Pack(json{{"remain_millisec", kSeasonRemainMs}});
  }
  // Both ends count from 0 and are included.
  const auto start = static_cast<int32_t>(request.getLong("start"));
  const auto stop = static_cast<int32_t>(request.getLong("stop"));
  const json honor_columns = {"season_seq", "array_ranker"};
  if (message_id == MessageID::SeasonHonorRank_GetOverview) {
    return ReplyJson::Pack(json{{"data_array", {{"c", honor_columns}, {"r", HonorSeasons()}}}});
  }
  if (message_id == MessageID::SeasonHonorRank_GetDetail) {
    // The season asked for, the latest when it cannot be read.
    const MsgPackValue* asked = request.get("season_seq");
    const auto season = asked != nullptr ? asked->AsRecord<SeasonSequence>() : nullptr;
    // The fallback 3 has to stay the first season that HonorSeasons lists. The detail holds 14
    // players by the same formula, so for season 3 its first five are those of the overview.
    const int32_t seq = season != nullptr ? season->seq : 3;
    return ReplyJson::Pack(json{{"data", {{"c", honor_columns}, {"r", {HonorRecord(2025, seq, 14)}}}}});
  }
  if (message_id == MessageID::Guild_Info_Ranking) {
    const json all = GuildRows(static_cast<int32_t>(request.getLong("type")));
    json rows = json::array();
    // A negative start begins at the first row, a stop past the end is cut off, and a stop before
    // the start gives an empty table.
    for (int32_t i = std::max(start, 0); i <= stop && i < static_cast<int32_t>(all.size()); ++i) rows.push_back(all[i]);
    const json table = {{"c", {"rank", "guild_id", "point", "name", "icon", "background", "member_cur_count",
                               "member_max_count", "slogan", "cc"}},
                        {"r", rows}};
    return ReplyJson::Pack(json{{"ranking", table}});
  }
  // Unknown ids end here with null; what follows is the player ranking.
  if (message_id != MessageID::RankingPoint) return nullptr;
  const json all = Rows(static_cast<int32_t>(request.getLong("type")), static_cast<int32_t>(request.getLong("ref_id")));
  json rows = json::array();
  // Asking the global list for 40 to 59 gives 17 rows, ranks 41 to 57.
  for (int32_t i = std::max(start, 0); i <= stop && i < static_cast<int32_t>(all.size()); ++i) rows.push_back(all[i]);
  const json table = {{"c", {"league_id", "rank", "prev_season_rank", "user_id", "user_grade", "castle_level", "name",
                             "point", "guild_name", "cc", "player_icon"}},
                      {"r", rows}};
  const json season = {{"c", {"type", "year", "seq"}}, {"r", {{1, 2026, 1}}}};
  // The player's own rank is the same for whichever ranking and range was asked, and stands
  // outside the rows.
  return ReplyJson::Pack(json{{"ranking", table}, {"rank", kOwnRank}, {"season_seq", season}});
}
