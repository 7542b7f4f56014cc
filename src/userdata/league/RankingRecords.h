/*
 * Plain data rows for rankings and season snapshots, each listing its members in MsgPackFields.
 * The season snapshot reader walks the same lists to fill the hero and card rows from JSON, so the
 * strings there serve as JSON keys too.
 */
#pragma once
// Records that ranking replies and season snapshots carry: a ranking entry,
// and the heroes and cards of a season's league or challenge snapshot. The
// snapshot ones read -1 for a member the server did not send.

#include <cstdint>
#include <string>
#include <string_view>

#include "userdata/sync/SharedRecord.h"

// One line of a ranking. Its numbers default to 0, so here a missing value cannot be told from a
// real 0.
struct Ranker : TableRow<Ranker> {
  int32_t league_id = 0;
  int32_t rank = 0;
  int32_t prev_season_rank = 0;
  int32_t user_id = 0;
  int32_t user_grade = 0;
  int32_t castle_level = 0;
  std::string name;
  int32_t point = 0;
  std::string guild_name;
  std::string cc;
  int32_t player_icon = 0;

  static constexpr std::string_view msgpack_name = "Ranker";
  static void MsgPackFields(auto& f) {
    f("league_id", &Ranker::league_id);
    f("rank", &Ranker::rank);
    f("prev_season_rank", &Ranker::prev_season_rank);
    f("user_id", &Ranker::user_id);
    f("user_grade", &Ranker::user_grade);
    f("castle_level", &Ranker::castle_level);
    f("name", &Ranker::name);
    f("point", &Ranker::point);
    f("guild_name", &Ranker::guild_name);
    f("cc", &Ranker::cc);
    f("player_icon", &Ranker::player_icon);
  }
};

// A hero in a league snapshot. Members must stay int32, since the snapshot reader assigns an int32
// to each listed member.
struct LeagueHero : TableRow<LeagueHero> {
  int32_t actor = -1;
  int32_t edge = -1;
  int32_t win = -1;

  static constexpr std::string_view msgpack_name = "LeagueHero";
  static void MsgPackFields(auto& f) {
    f("actor", &LeagueHero::actor);
    f("edge", &LeagueHero::edge);
    f("win", &LeagueHero::win);
  }
};

// A card with its use count.
struct LeagueCardList : TableRow<LeagueCardList> {
  int32_t actor = -1;
  int32_t use_count = -1;

  static constexpr std::string_view msgpack_name = "LeagueCardList";
  static void MsgPackFields(auto& f) {
    f("actor", &LeagueCardList::actor);
    f("use_count", &LeagueCardList::use_count);
  }
};

// The challenge hero; without an actor, the whole challenge snapshot is rejected.
struct ActorHero : TableRow<ActorHero> {
  int32_t actor = -1;
  int32_t edge = -1;

  static constexpr std::string_view msgpack_name = "ActorHero";
  static void MsgPackFields(auto& f) {
    f("actor", &ActorHero::actor);
    f("edge", &ActorHero::edge);
  }
};
