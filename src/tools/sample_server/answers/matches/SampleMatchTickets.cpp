/*
 * Builds the match member from what the player holds at the call and keeps no state of its own.
 * Both builders read the sync tables through Cell, which finds a column by name. MemberOf puts the
 * hero in the first deck place, and WithHero relies on that order when it overwrites the place
 * with another owned hero.
 */
#include "tools/sample_server/answers/matches/SampleMatchTickets.h"

#include <nlohmann/json.hpp>

#include <string>

#include "match/session/StartRecordRules.h"
#include "refdata/constants/ConstCodes.h"
#include "tools/sample_server/answers/matches/SampleMatchResults.h"
#include "tools/sample_server/answers/player/SampleCards.h"
#include "tools/sample_server/answers/player/SamplePlayer.h"

namespace {

// Hero cards are numbered from here.
constexpr int32_t kFirstHeroRef = 1000;

// The first row's value under `column` of a sync table ({"c": [...], "r": [[...]]}).
int64_t Cell(const nlohmann::ordered_json& table, const nlohmann::ordered_json& row, const char* column) {
  // Rows are positional: the index of the name in "c" is the index of the value in the row. An
  // integer may also be held as a string, "12" reading as 12; an absent column reads as 0.
  const auto& columns = table.at("c");
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] != column) continue;
    const auto& v = row.at(i);
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_string()) return std::stoll(v.get<std::string>());
  }
  return 0;
}

}  // namespace

namespace SampleMatchTickets {

bool PlaysOnline(int32_t match_type) {
  return match_type == Const::MatchType_Normal || match_type == Const::MatchType_Casual ||
         match_type == Const::MatchType_TeamMatch3v3;
}

bool WithHero(MatchStartMember& member, const SamplePlayer& player, int32_t hero) {
  // Each false return leaves the member as it was.
  if (hero < kFirstHeroRef || member.array_deck.empty()) return false;
  const nlohmann::ordered_json& cards = player.cards->card_table();
  for (const auto& row : cards.at("r")) {
    if (Cell(cards, row, "ref_id") != hero) continue;
    member.array_deck.front() = BattleCardItem{hero, std::max(1, static_cast<int32_t>(Cell(cards, row, "level"))), 0};
    return true;
  }
  return false;
}

MatchStartMember MemberOf(const SamplePlayer& player) {
  MatchStartMember m;
  m.client_id = static_cast<int32_t>(player.user_id());
  m.user_data.name = player.name();
  m.user_data.castle_level = player.castle_level();
  // The league the result screen's gauge and the battle log's rows show.
  m.user_data.league_id = player.results->league_id();
  m.user_data.point = player.results->league_point();
  m.hero_edge = 1;
  m.random_hero_edge = 1;
  const nlohmann::ordered_json& game = player.cards->game_table();
  const nlohmann::ordered_json& cards = player.cards->card_table();
  int32_t hero = 0;
  if (!game.at("r").empty()) {
    hero = static_cast<int32_t>(Cell(game, game["r"][0], "hero"));
    m.player_icon = static_cast<int32_t>(Cell(game, game["r"][0], "player_icon"));
  }
  // Level 1 stands until the loop meets the hero's own card row.
  m.array_deck.push_back(BattleCardItem{hero, 1, 0});
  for (const auto& row : cards.at("r")) {
    const auto ref = static_cast<int32_t>(Cell(cards, row, "ref_id"));
    const auto level = static_cast<int32_t>(Cell(cards, row, "level"));
    if (ref == hero) m.array_deck.front().level = std::max(1, level);
    // The hero's level is taken before this skip, which passes over hero cards. A full deck skips
    // on instead of ending the loop, as the hero's row may still follow.
    if (ref >= kFirstHeroRef || ref <= 0 || m.array_deck.size() >= kMaxStartDeckCards) continue;
    m.array_deck.push_back(BattleCardItem{ref, std::max(1, level), 0});
  }
  return m;
}

}  // namespace SampleMatchTickets
