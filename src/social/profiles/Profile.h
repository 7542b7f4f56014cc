#pragma once
// A player's profile as the game server sends it (one table row; its
// records and lists are nested tables), and the three parts fetched
// separately on demand and attached to it. Names and the other texts are
// the player's own words, kept as they came.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/RecordType.h"
#include "foundation/util/Util.h"
#include "social/guild/GuildRecords.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/account/UserGameData.h"
#include "userdata/battlelog/UserMatchLogWins.h"
#include "userdata/cards/CardItem.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/league/LeagueData.h"
#include "userdata/league/SeasonProfiles.h"
#include "userdata/modes/ChallengeModeData.h"

template <class T>
using ProfileList = std::vector<std::shared_ptr<T>>;

// The type code of a profile record is compiled once, in Profile.cpp
// (PROFILE_RECORD_TYPE), not in every unit that holds a profile.
#define PROFILE_RECORD(Class)                              \
  static constexpr std::string_view msgpack_name = #Class; \
  static const RecordType& Type();

struct Profile_ChallengeMode {
  ProfileList<UserChallengeModeScore> list_user_challenge_mode_score;
  ProfileList<UserChallengeModeScore> list_user_challenge_mode_curr_record;
  ProfileList<UserChallengeModeRecord> list_user_challenge_mode_prev_record;

  static void MsgPackFields(auto& f) {
    using Self = Profile_ChallengeMode;
    f("list_user_challenge_mode_score", &Self::list_user_challenge_mode_score);
    f("list_user_challenge_mode_curr_record", &Self::list_user_challenge_mode_curr_record);
    f("list_user_challenge_mode_prev_record", &Self::list_user_challenge_mode_prev_record);
  }
  PROFILE_RECORD(Profile_ChallengeMode)
};

struct Profile_PrevSeason {
  ProfileList<UserSeasonRecordGame> list_user_season_record_game;
  ProfileList<UserSeasonRecordWin> list_user_season_record_win;
  ProfileList<UserSeasonRecordCard> list_user_season_record_card;

  static void MsgPackFields(auto& f) {
    using Self = Profile_PrevSeason;
    f("list_user_season_record_game", &Self::list_user_season_record_game);
    f("list_user_season_record_win", &Self::list_user_season_record_win);
    f("list_user_season_record_card", &Self::list_user_season_record_card);
  }
  PROFILE_RECORD(Profile_PrevSeason)
};

struct Profile_IconList {
  ProfileList<UserHonorPlayerIcon> list_honor_player_icon;

  static void MsgPackFields(auto& f) { f("list_honor_player_icon", &Profile_IconList::list_honor_player_icon); }
  PROFILE_RECORD(Profile_IconList)
};

// A profile held as bytes; read by nothing here.
struct ProfileBinary {
  std::vector<uint8_t> profile_data;

  static void MsgPackFields(auto& f) { f("profile_data", &ProfileBinary::profile_data); }
  static constexpr std::string_view msgpack_name = "ProfileBinary";
};

struct Profile {
  // ---- sent by the server ----
  int32_t league_id = 0;
  std::shared_ptr<UserGuild> user_guild;
  std::shared_ptr<UserGameData> user_game_data;
  std::shared_ptr<UserLeague> user_league;
  std::shared_ptr<UserLeagueRecord> user_league_record;
  int32_t cur_league_rank = 0;
  ProfileList<UserMatchLogWins> list_match_log_wins;
  ProfileList<UserMatchLogHero> list_match_log_hero;
  ProfileList<UserHonorHeroEdge> list_hero_edge;
  int32_t player_icon_possessions = 0;
  int32_t single_mode_total_clear_count = 0;
  ProfileList<CardItem> list_card_item;
  ProfileList<UserSkinSlot> list_skin_slot;

  // ---- filled on the client ----
  ProfileList<UserChallengeModeScore> list_user_challenge_mode_score;
  ProfileList<UserChallengeModeScore> list_user_challenge_mode_curr_record;
  ProfileList<UserChallengeModeRecord> list_user_challenge_mode_prev_record;
  ProfileList<UserSeasonRecordGame> list_user_season_record_game;
  ProfileList<UserSeasonRecordWin> list_user_season_record_win;
  ProfileList<UserSeasonRecordCard> list_user_season_record_card;
  Util::DateTime make_time{};
  bool is_update_challenge = false;
  bool is_update_prevseason = false;
  std::shared_ptr<Profile_IconList> user_icon_list;
  bool is_update_icon_list = false;

  static void MsgPackFields(auto& f) {
    f("league_id", &Profile::league_id);
    f("user_guild", &Profile::user_guild);
    f("user_game_data", &Profile::user_game_data);
    f("user_league", &Profile::user_league);
    f("user_league_record", &Profile::user_league_record);
    f("cur_league_rank", &Profile::cur_league_rank);
    f("list_match_log_wins", &Profile::list_match_log_wins);
    f("list_match_log_hero", &Profile::list_match_log_hero);
    f("list_hero_edge", &Profile::list_hero_edge);
    f("player_icon_possessions", &Profile::player_icon_possessions);
    f("single_mode_total_clear_count", &Profile::single_mode_total_clear_count);
    f("list_card_item", &Profile::list_card_item);
    f("list_skin_slot", &Profile::list_skin_slot);
  }
  PROFILE_RECORD(Profile)

  // Registers the profile records with the object mapping (start-up).
  static void RegisterTypes();

  int32_t CurSeasonMaxPoint() const { return user_league ? user_league->cur_season_max_point : 0; }
  int32_t TotalSeasonMaxPoint() const { return user_league ? user_league->total_season_max_point : 0; }
  std::shared_ptr<UserMatchLogWins> FindMatchLogWins(int32_t match_type) const;
  std::shared_ptr<UserMatchLogWins> RankedWins() const { return FindMatchLogWins(1); }
  std::shared_ptr<UserMatchLogWins> CasualWins() const { return FindMatchLogWins(2); }
  // More than five minutes since it was fetched.
  bool is_too_old() const;
  std::shared_ptr<UserHonorHeroEdge> GetHeroEdge(int32_t hero_ref_id) const;
  int32_t GetSkinID(int32_t actor_ref_id) const;
  void UpdateChallengeData(const std::shared_ptr<Profile_ChallengeMode>& part);
  void UpdatePrevSeasonData(const std::shared_ptr<Profile_PrevSeason>& part);
  void UpdateIconList(const std::shared_ptr<Profile_IconList>& part);

  static constexpr auto kLifetime = std::chrono::minutes(5);

 private:
  // The part records and the guild record, registered from a unit of their
  // own (Profile.PartTypes.cpp): their reader code is as heavy as the
  // profile's.
  static void RegisterPartTypes();
};

#undef PROFILE_RECORD
