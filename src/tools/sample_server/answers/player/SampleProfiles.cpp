/*
 * Answers three profile calls from one JSON file, parsed at construction and not changed
 * afterwards. A profile goes out as a one-row table of nested tables, while the challenge and
 * earlier-season answers carry record objects added to a packed message. Answer first handles a
 * live account that is not the seed, laying its own game row, guild and cards over a copy of the
 * seed's profile. Other requests are looked up by user id in the file, and ids it does not list
 * are refused.
 */
#include "tools/sample_server/answers/player/SampleProfiles.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "social/profiles/Profile.h"
#include "tools/sample_server/answers/player/SamplePlayer.h"
#include "tools/sample_server/net/ReplyJson.h"

namespace {

using json = nlohmann::ordered_json;

// The record of each row of `rows`, its fields set by `fill` (the row, and
// the column index of a name).
template <class Record, class Fill>
ProfileList<Record> Records(const json& columns, const json& rows, Fill fill) {
  // Turns table rows into shared records. For each row, `fill` gets the empty record and a lookup
  // that takes a column name, so the file's columns may stand in any order. With columns ["win",
  // "season_seq"] and the row [4, 2], asking for "season_seq" gives 2.
  ProfileList<Record> out;
  auto at = [&](const json& row, const char* name) -> const json& {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] == name) return row.at(i);
    }
    // A name missing from the column list throws instead of leaving the field at a default, so a
    // mismatch between the file and the code shows at the first row read.
    throw std::runtime_error(std::string("sample profiles: no column ") + name);
  };
  for (const json& row : rows) {
    auto record = std::make_shared<Record>();
    // The lookup is bound to the current row here, so the fill functions deal with names alone.
    fill(*record, [&](const char* name) { return at(row, name); });
    out.push_back(std::move(record));
  }
  return out;
}

}  // namespace

SampleProfiles::SampleProfiles(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  data_ = json::parse(in);
  // The challenge record travels as a record of its class.
  Profile::RegisterTypes();
}

std::shared_ptr<MsgPackMessage> SampleProfiles::Answer(int32_t message_id, const MsgPackMessage& request,
                                                       const std::optional<Live>& live) const {
  // Another account of this server: its own profile, no earlier season, no
  // challenge run. The seed's are the sample's.
  if (live && !live->seed) {
    if (message_id == MessageID::Profile_View) return LiveView(*live);
    // An account without an earlier season gets an empty record, not a refusal; the challenge call
    // below does the same.
    if (message_id == MessageID::Profile_inner_PrevSeasonRecord) {
      std::shared_ptr<MsgPackMessage> reply = ReplyJson::Pack(json{{"sync_data", json::object()}});
      reply->put("profile_prevSeason", MsgPackValue::Record(std::make_shared<Profile_PrevSeason>()));
      return reply;
    }
    if (message_id == MessageID::Profile_inner_ChallengeModeRecord) {
      std::shared_ptr<MsgPackMessage> reply = ReplyJson::Pack(json{{"sync_data", json::object()}});
      reply->put("profile_challengeMode", MsgPackValue::Record(std::make_shared<Profile_ChallengeMode>()));
      return reply;
    }
  }
  // Reached for the seed's live account and for ids with no live account given. A null reply means
  // the message is not a profile call.
  switch (message_id) {
    case MessageID::Profile_View:
      // A live account's guild is passed on even when it is 0, so a seed that has left its guild
      // no longer shows the file's one. Without a live account the file's guild stands.
      return View(static_cast<int32_t>(request.getLong("user_id")),
                  live ? std::optional<int64_t>(live->guild_id) : std::nullopt);
    case MessageID::Profile_inner_ChallengeModeRecord:
      return Challenge(static_cast<int32_t>(request.getLong("user_id")));
    case MessageID::Profile_inner_PrevSeasonRecord:
      return PrevSeason(static_cast<int32_t>(request.getLong("user_id")));
    default:
      return nullptr;
  }
}

// The profile as a one-row table, its records and lists nested tables.
std::shared_ptr<MsgPackMessage> SampleProfiles::View(int32_t user_id, std::optional<int64_t> guild_id) const {
  const json& rows = data_.at("profiles");
  auto it = rows.find(std::to_string(user_id));
  if (it == rows.end()) return ReplyJson::Refusal(kUnknownPlayer, "no such player");
  // Works on a copy, because the guild may be replaced below and data_ has to keep the file's
  // values for later calls.
  json row = *it;
  if (guild_id) {
    const json& columns = data_.at("columns");
    for (size_t i = 0; i < columns.size(); ++i) {
      // The guild cell is itself a table with a single id column: guild 12 makes its rows [[12]].
      // Its column list stays as the file has it.
      if (columns[i] == "user_guild") row.at(i)["r"] = json::array({json::array({*guild_id})});
    }
  }
  json table = {{"c", data_.at("columns")}, {"r", json::array({std::move(row)})}};
  return ReplyJson::Pack(json{{"profile", std::move(table)}});
}

// The seed's profile row with the account's own game row, guild and cards.
std::shared_ptr<MsgPackMessage> SampleProfiles::LiveView(const Live& live) const {
  // Needs both table pointers in `live` to be set, as they are followed without a check. Profile
  // columns not replaced here keep the values of the seed's row.
  const json& columns = data_.at("columns");
  json row = data_.at("profiles").at(std::to_string(SamplePlayer::kSeedUserId));
  // Gives a writable reference into the copied row, which lets the lines below replace nested
  // tables in place.
  auto at = [&](const char* name) -> json& {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] == name) return row.at(i);
    }
    throw std::runtime_error(std::string("sample profiles: no column ") + name);
  };
  at("user_guild")["r"] = json::array({json::array({live.guild_id})});
  json& game = at("user_game_data");
  const json& own = *live.game;
  // Cells are matched by column name, since the profile's game table and the player's need not
  // have the same columns or order. A column the player's table lacks keeps the seed's value, and
  // one that only the player's table has is left out.
  for (size_t i = 0; i < game["c"].size(); ++i) {
    const std::string name = game["c"][i].get<std::string>();
    for (size_t j = 0; j < own.at("c").size(); ++j) {
      if (own["c"][j] == name) game["r"][0][i] = own["r"][0][j];
    }
  }
  json cards = json::array();
  const json& table = *live.cards;
  size_t ref = 0;
  size_t level = 0;
  // The positions are found once, before the loop over the cards, because the player's card table
  // has more columns than the profile needs.
  for (size_t j = 0; j < table.at("c").size(); ++j) {
    if (table["c"][j] == "ref_id") ref = j;
    if (table["c"][j] == "level") level = j;
  }
  // Each card shrinks to the pair [ref_id, level]: a card 101 at level 3 becomes [101, 3]. The new
  // list replaces the seed's cards altogether, so none of them show through.
  for (const json& card : table.at("r")) cards.push_back({card.at(ref), card.at(level)});
  at("list_card_item")["r"] = std::move(cards);
  json profile = {{"c", columns}, {"r", json::array({std::move(row)})}};
  return ReplyJson::Pack(json{{"profile", std::move(profile)}});
}

// Unlike the earlier-season tables, these rows have no column list: the cells are read by position
// as hero, this season's best, best of all seasons and play count. Reordering them in the file
// would put scores in the wrong fields without an error.
std::shared_ptr<MsgPackMessage> SampleProfiles::Challenge(int32_t user_id) const {
  const json& all = data_.at("challenge");
  auto it = all.find(std::to_string(user_id));
  // Being listed under "profiles" is not enough here; the player needs an entry under "challenge",
  // which may be an empty list.
  if (it == all.end()) return ReplyJson::Refusal(kUnknownPlayer, "no such player");
  auto part = std::make_shared<Profile_ChallengeMode>();
  for (const json& row : *it) {
    auto score = std::make_shared<UserChallengeModeScore>();
    score->hero_ref_id = row.at(0).get<int32_t>();
    score->cur_season_highest_score = row.at(1).get<int32_t>();
    score->all_season_highest_score = row.at(2).get<int32_t>();
    score->all_season_play_cnt = row.at(3).get<int32_t>();
    part->list_user_challenge_mode_score.push_back(std::move(score));
  }
  // The message is packed from JSON first and the record put on it afterwards, as a record object
  // is not a JSON value.
  std::shared_ptr<MsgPackMessage> reply = ReplyJson::Pack(json{{"sync_data", json::object()}});
  reply->put("profile_challengeMode", MsgPackValue::Record(part));
  return reply;
}

// The player's records of the season before: its games, its wins by hero
// and the cards it played. A player of the sample who played no earlier
// season has empty lists.
std::shared_ptr<MsgPackMessage> SampleProfiles::PrevSeason(int32_t user_id) const {
  const std::string id = std::to_string(user_id);
  // Whether the player exists is judged by "profiles", not by "prev_season", so that someone
  // without an earlier season gets a record with empty lists and not a refusal.
  if (!data_.at("profiles").contains(id)) return ReplyJson::Refusal(kUnknownPlayer, "no such player");
  auto part = std::make_shared<Profile_PrevSeason>();
  const json& columns = data_.at("prev_season_columns");
  if (const json& all = data_.at("prev_season"); all.contains(id)) {
    const json& mine = all.at(id);
    // Sets the three fields that the game, win and card records have in common. It is generic
    // because the record types differ, and `template` is needed since the type of `col` depends on
    // the call.
    auto season = [](auto& r, auto col) {
      r.match_type = col("match_type").template get<int32_t>();
      r.season_year = col("season_year").template get<int32_t>();
      r.season_seq = col("season_seq").template get<int32_t>();
    };
    part->list_user_season_record_game =
        Records<UserSeasonRecordGame>(columns.at("game"), mine.at("game"), [&](auto& r, auto col) {
          season(r, col);
          r.play_cnt = col("play_cnt").template get<int32_t>();
          // The time and kill sums are read as 64-bit, the plain counts as 32-bit.
          r.play_time_sum = col("play_time_sum").template get<int64_t>();
          r.tier2_upgrade_cnt = col("tier2_upgrade_cnt").template get<int32_t>();
          r.tier2_upgrade_time_sum = col("tier2_upgrade_time_sum").template get<int64_t>();
          r.tier3_upgrade_cnt = col("tier3_upgrade_cnt").template get<int32_t>();
          r.tier3_upgrade_time_sum = col("tier3_upgrade_time_sum").template get<int64_t>();
          r.kill_hero_sum = col("kill_hero_sum").template get<int64_t>();
          r.kill_mine_sum = col("kill_mine_sum").template get<int64_t>();
          r.last_league_ref_id = col("last_league_ref_id").template get<int32_t>();
          r.last_point = col("last_point").template get<int32_t>();
          r.last_rank = col("last_rank").template get<int32_t>();
        });
    part->list_user_season_record_win =
        Records<UserSeasonRecordWin>(columns.at("win"), mine.at("win"), [&](auto& r, auto col) {
          season(r, col);
          r.hero_ref_id = col("hero_ref_id").template get<int32_t>();
          r.win = col("win").template get<int32_t>();
          r.hero_edge_level = col("hero_edge_level").template get<int32_t>();
        });
    part->list_user_season_record_card =
        Records<UserSeasonRecordCard>(columns.at("card"), mine.at("card"), [&](auto& r, auto col) {
          season(r, col);
          r.card_ref_id = col("card_ref_id").template get<int32_t>();
          r.use_cnt = col("use_cnt").template get<int32_t>();
        });
  }
  std::shared_ptr<MsgPackMessage> reply = ReplyJson::Pack(json{{"sync_data", json::object()}});
  reply->put("profile_prevSeason", MsgPackValue::Record(part));
  return reply;
}
