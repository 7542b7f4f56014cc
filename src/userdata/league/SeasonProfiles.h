/*
 * Holds how finished seasons ended for a player, parsed from JSON into typed snapshots, together
 * with the rows for season rankings and per-season play statistics. The manager keeps snapshots in
 * a two-level map, by user id and then by a key built from slot and type, so both kinds of
 * snapshot share one store through their base class. Parsing is static and separate from storing.
 * The row types describe themselves through MsgPackFields, which pairs each serialized name with
 * its member.
 */
#pragma once
// Season profiles' parsed snapshots (how a season ended for a player), the
// hall-of-fame season row and the per-season statistics that profiles
// carry. Snapshots are parsed once per player and slot and kept for the
// run: a later profile row does not replace one already parsed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "userdata/league/RankingRecords.h"
#include "userdata/league/SeasonInfoManager.h"
#include "userdata/league/SeasonSequence.h"
#include "userdata/sync/UserDataBase.h"

// One cache holds both kinds through this base. The virtual destructor makes it polymorphic, so
// code with a base pointer can find the real kind with a dynamic cast.
struct SnapShotData {
  virtual ~SnapShotData() = default;
};

struct SnapShotData_League : SnapShotData {
  // The numbers start at -1, so a zero that was read can be told from a value that was never set.
  int32_t league_point = -1;
  int32_t league_id = -1;
  int32_t league_rank = -1;
  std::vector<std::shared_ptr<LeagueHero>> league_hero;
  std::vector<std::shared_ptr<LeagueCardList>> league_cardList;
};

struct SnapShotData_Challenge : SnapShotData {
  std::shared_ptr<ActorHero> challenge_hero;
  int32_t challenge_rank = -1;
  int32_t challenge_time = -1;
  // None when a card id did not read.
  std::optional<std::vector<int32_t>> challenge_cardlist;
};

class SeasonProfileManager {
 public:
  explicit SeasonProfileManager(const SeasonInfoManager& seasons) : seasons_(seasons) {}

  // Type 1 a league snapshot, 2 a challenge one; null when there is no
  // profile row or its snapshot does not read (logged), and then not kept.
  std::shared_ptr<SnapShotData> GetSnapShotData(int32_t user_id, int32_t slot, int32_t type);
  // Const, so it cannot add a snapshot to season_datas_.
  std::shared_ptr<SnapShotData> GetDicSeasonData(int32_t user_id, int32_t slot, int32_t type) const;
  std::shared_ptr<UserSeasonProfile> GetCurSeasonProfile(int32_t user_id, int32_t slot, int32_t type) const;
  // The pointer gives no ownership of the map. A caller that needs a row for longer should copy
  // its shared_ptr.
  const tsl::ordered_map<int32_t, std::shared_ptr<UserSeasonProfile>>* GetUserSeasonProfile(int32_t user_id) const;
  // The first snapshot stored under a key stays.
  void AddSeasonData(int32_t user_id, int32_t slot, int32_t type, std::shared_ptr<SnapShotData> snapshot);

  // Static, so parsing cannot touch the cache; keeping the result is a separate step through
  // AddSeasonData.
  static std::shared_ptr<SnapShotData_League> GetSnapShotData_League(const nlohmann::json& snapshot);
  static std::shared_ptr<SnapShotData_Challenge> GetSnapShotData_Challenge(const nlohmann::json& snapshot);

 private:
  // Packs slot and type into one number: slot 3 gives 103 for type 1 and 203 for type 2. Keys stay
  // distinct only while slots lie between 0 and 99, since slot 103 of type 1 would also give 203.
  static int32_t CacheKey(int32_t slot, int32_t type) { return slot + type * 100; }

  // Held by reference and not owned, so the object given to the constructor must outlive this
  // manager.
  const SeasonInfoManager& seasons_;
  // The outer key is the user id, the inner one the result of CacheKey.
  tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, std::shared_ptr<SnapShotData>>> season_datas_;
};

struct SeasonHonorRank : TableRow<SeasonHonorRank> {
  std::shared_ptr<SeasonSequence> season_seq;
  std::vector<std::shared_ptr<Ranker>> array_ranker;
  static constexpr std::string_view msgpack_name = "SeasonHonorRank";
  // The strings are the serialized names, so renaming a member is harmless while changing a string
  // changes the format. A member not listed here is not seen by code that walks the fields this
  // way.
  static void MsgPackFields(auto& f) {
    f("season_seq", &SeasonHonorRank::season_seq);
    f("array_ranker", &SeasonHonorRank::array_ranker);
  }
};

// Totals are 64-bit because they add up over many games, while the counts beside them are 32-bit.
// An average is a sum divided by its count, and the counts start at 0, so test for zero before
// dividing.
struct UserSeasonRecordGame : SyncRecord<UserSeasonRecordGame> {
  int32_t match_type = 0;
  int32_t season_year = 0;
  int32_t season_seq = 0;
  int32_t play_cnt = 0;
  int64_t play_time_sum = 0;
  int32_t tier2_upgrade_cnt = 0;
  int64_t tier2_upgrade_time_sum = 0;
  int32_t tier3_upgrade_cnt = 0;
  int64_t tier3_upgrade_time_sum = 0;
  int64_t kill_hero_sum = 0;
  int64_t kill_mine_sum = 0;
  int32_t last_league_ref_id = 0;
  int32_t last_point = 0;
  int32_t last_rank = 0;
  static constexpr std::string_view msgpack_name = "UserSeasonRecordGame";
  static void MsgPackFields(auto& f) {
    f("match_type", &UserSeasonRecordGame::match_type);
    f("season_year", &UserSeasonRecordGame::season_year);
    f("season_seq", &UserSeasonRecordGame::season_seq);
    f("play_cnt", &UserSeasonRecordGame::play_cnt);
    f("play_time_sum", &UserSeasonRecordGame::play_time_sum);
    f("tier2_upgrade_cnt", &UserSeasonRecordGame::tier2_upgrade_cnt);
    f("tier2_upgrade_time_sum", &UserSeasonRecordGame::tier2_upgrade_time_sum);
    f("tier3_upgrade_cnt", &UserSeasonRecordGame::tier3_upgrade_cnt);
    f("tier3_upgrade_time_sum", &UserSeasonRecordGame::tier3_upgrade_time_sum);
    f("kill_hero_sum", &UserSeasonRecordGame::kill_hero_sum);
    f("kill_mine_sum", &UserSeasonRecordGame::kill_mine_sum);
    f("last_league_ref_id", &UserSeasonRecordGame::last_league_ref_id);
    f("last_point", &UserSeasonRecordGame::last_point);
    f("last_rank", &UserSeasonRecordGame::last_rank);
  }
};
SYNC_RECORD_EXTERN(UserSeasonRecordGame);

// match_type, season_year and season_seq have the same names and types as in UserSeasonRecordGame,
// so rows of the two can be matched on those three; hero_ref_id then tells the heroes apart.
struct UserSeasonRecordWin : SyncRecord<UserSeasonRecordWin> {
  int32_t match_type = 0;
  int32_t season_year = 0;
  int32_t season_seq = 0;
  int32_t hero_ref_id = 0;
  int32_t win = 0;
  int32_t hero_edge_level = 0;
  static constexpr std::string_view msgpack_name = "UserSeasonRecordWin";
  static void MsgPackFields(auto& f) {
    f("match_type", &UserSeasonRecordWin::match_type);
    f("season_year", &UserSeasonRecordWin::season_year);
    f("season_seq", &UserSeasonRecordWin::season_seq);
    f("hero_ref_id", &UserSeasonRecordWin::hero_ref_id);
    f("win", &UserSeasonRecordWin::win);
    f("hero_edge_level", &UserSeasonRecordWin::hero_edge_level);
  }
};
SYNC_RECORD_EXTERN(UserSeasonRecordWin);

// Carries the same three season fields as the game and win records, with card_ref_id telling the
// cards apart.
struct UserSeasonRecordCard : SyncRecord<UserSeasonRecordCard> {
  int32_t match_type = 0;
  int32_t season_year = 0;
  int32_t season_seq = 0;
  int32_t card_ref_id = 0;
  int32_t use_cnt = 0;
  static constexpr std::string_view msgpack_name = "UserSeasonRecordCard";
  static void MsgPackFields(auto& f) {
    f("match_type", &UserSeasonRecordCard::match_type);
    f("season_year", &UserSeasonRecordCard::season_year);
    f("season_seq", &UserSeasonRecordCard::season_seq);
    f("card_ref_id", &UserSeasonRecordCard::card_ref_id);
    f("use_cnt", &UserSeasonRecordCard::use_cnt);
  }
};
SYNC_RECORD_EXTERN(UserSeasonRecordCard);
