/*
 * Gathers the texts of snapshot keys in two levels: dotted outer keys, and short keys for the
 * entries below them. The texts are the keys themselves, so a constant can be renamed freely,
 * while a changed text asks for another key.
 */
#pragma once
// Keys of the season profile snapshot.

#include <string_view>

struct ProfileConst {
  struct SnapshotKey {
    static constexpr std::string_view common_rank = "common.rank";
    static constexpr std::string_view league_point = "league.point";
    static constexpr std::string_view league_id = "league.id";
    static constexpr std::string_view league_hero = "league.hero";
    static constexpr std::string_view league_cardList = "league.cardList";
    static constexpr std::string_view challenge_time = "challenge.time";
    static constexpr std::string_view challenge_hero = "challenge.hero";
    static constexpr std::string_view challenge_deckList = "challenge.deckList";
  };
  // Each constant name starts with the name of an outer key. The same text can therefore stand
  // under several names: "actor" occurs for league_hero, league_cardList and challenge_hero.
  struct SnapshotInnerKey {
    static constexpr std::string_view league_hero_actor = "actor";
    static constexpr std::string_view league_hero_edge = "edge";
    static constexpr std::string_view league_hero_win = "win";
    static constexpr std::string_view league_cardList_actor = "actor";
    static constexpr std::string_view league_cardList_useCount = "use_count";
    static constexpr std::string_view challenge_hero_actor = "actor";
    static constexpr std::string_view challenge_hero_edge = "edge";
  };
};
