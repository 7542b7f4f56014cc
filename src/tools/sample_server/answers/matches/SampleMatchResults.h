#pragma once
// What a finished match gives one player, and the player's standing it
// changes: league points, the win streak, gold within the day's limit,
// card-pack points, the hero's wins and losses and the hero's edge.
//
// The rules come from the reference data: a league's point base is what a
// ranked win adds and a ranked loss takes (never below 0 points), and the
// league is then the one whose cut line the points reach; a win pays the
// league's victory reward (gold scaled by the league's growth ratio), a
// loss or a draw its loss reward; ranked and casual wins (and team wins, at
// the casual rate) add card-pack points, and a full gauge puts the winner
// pack (match_results.json's pack, in the player's league, at its key
// price) into the first empty of the three reward slots and starts again
// from what lies past it; while every slot holds a pack the gauge fills up
// to full and stays there. Opening a held pack empties its slot. A hero's
// ranked wins earn the edges of the hero-edge table. The gold a day's
// matches pay is capped (data/sample_server/match_results.json): past the
// cap a match pays none.
//
// What raises a win: a ranked win from the third in a row on adds the
// streak bonus points of match_results.json; the research skill of win
// gold multiplies the victory gold; each running buff with a match-reward
// bonus (the monthly membership's) adds its share of the gold paid, named
// in the reward set; a team match's best player of its team gets the
// best-player gold of match_results.json; and each win charges the unpack
// key's refill by the common configuration's charge, up to its daily
// limit. A ranked loss while the player holds a penalty guard uses one and
// takes no points (the points it saved are named in the entry); a ranked
// result that lifts the best league of all seasons grants that league's
// penalty guards, up to the most a player may hold.
//
// Ranked (1), casual (2) and team (12) matches give a result; other types
// (tutorial, challenge, practice) have flows of their own and give nothing
// here. A match is applied once per player: its id is remembered, and a
// second end or report of it grants nothing.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "userdata/match/MatchEndSecondAckMember.h"

class SampleMatchResults {
 public:
  // A player's result of one match: 1 won, 0 lost, -1 a draw.
  struct Played {
    int64_t match_id = 0;
    int32_t match_type = 0;
    int32_t result = 0;
    // The hero the player played (0: none known).
    int32_t hero = 0;
    // When the match ended (Unix milliseconds): the day its gold counts in.
    int64_t now_ms = 0;
    // The research skill's multiplier of a win's gold (1: none learned).
    double win_gold_rate = 1.0;
    // The player's buffs running at the end.
    std::vector<int32_t> buffs = {};
    // The player was its team's best player, as the players' ends agreed.
    bool best_player = false;
  };
  // What one result granted, and the changed rows as a "/user" sync tree.
  struct Granted {
    int32_t point = 0;
    int32_t point_delta = 0;
    int32_t streak = 0;
    int32_t card_pack_point_delta = 0;
    // The points of `point_delta` the streak added, and those a penalty
    // guard saved.
    int32_t streak_bonus = 0;
    int32_t penalty_guard_saved = 0;
    // Every gold paid, and the parts of it that are bonuses: by buff, and
    // the best player's.
    int64_t gold = 0;
    std::vector<std::pair<int32_t, int64_t>> bonus_by_buff;
    int64_t best_player_gold = 0;
    // The key refill time (ms) the win charged.
    int64_t key_charged_ms = 0;
    // The reward slot a full gauge filled.
    std::optional<nlohmann::ordered_json> slot_row;
    nlohmann::ordered_json sync;
  };
  // A winner pack held in a reward slot.
  struct RewardSlot {
    int32_t slot_id = 0;
    int32_t league = 0;
    int32_t pack = 0;
    int32_t keys = 0;
  };
  static constexpr int32_t kRewardSlots = 3;
  // Matches whose ids a player's state keeps, newest last.
  static constexpr size_t kRememberedMatches = 200;

  // `data_folder`: the folder holding sample_server/ and refdata/.
  explicit SampleMatchResults(const std::filesystem::path& data_folder);

  // The result applied to the player: its league (`league`, the login's
  // league table until the first ranked result, replaced by the held one
  // from then on) and its wallet (`game_table`). None, with nothing changed,
  // for a match applied before or a type that gives nothing.
  std::optional<Granted> Apply(const Played& played, const nlohmann::ordered_json& league,
                               nlohmann::ordered_json& game_table);
  bool Applied(int64_t match_id) const;
  // Holds the hero's edge at `level` at least, with the ranked wins that
  // level needs, one short of the next level's: the next ranked win with
  // the hero earns it. An edge held at `level` or above is left as it is.
  void HoldEdge(int32_t hero, int32_t level);

  // The player's league table: the held one, or `seed` before any ranked
  // result.
  nlohmann::ordered_json LeagueTable(const nlohmann::ordered_json& seed) const;
  // The league points now: the held league's, or the sample login's before
  // any ranked result.
  int32_t league_point() const;
  // The league the player is in now, the same way.
  int32_t league_id() const;
  // The login's rows: the league (over the seed's), the card-pack points in
  // the coin row, the hero records and edges.
  void AddToLogin(nlohmann::ordered_json& user) const;

  // A player one ranked win short of a promotion: its points one below the
  // cut line of the league after `league_id` (or its own points in the
  // last league), and `hero` one ranked win short of its first edge.
  int32_t PointsOneWinBelowNextLeague(int32_t league_id, int32_t points) const;
  void SeedOneWinShortOfAnEdge(int32_t hero);

  // The pack held in `slot_id`, taken out of it (the slot is empty after);
  // none when the slot holds none.
  std::optional<RewardSlot> OpenSlot(int32_t slot_id);
  // The reward slots' table: the three slots' rows, empty ones included,
  // or the one of `only`.
  nlohmann::ordered_json SlotTable(std::optional<int32_t> only = std::nullopt) const;

  // The member's entry of the second end answer: the values the result
  // screen reads, the gold as the exchange's reward set, the sync tree.
  static MatchEndSecondAckMember EndEntry(const Granted& granted);

  // The kept state, and back; a malformed state throws and changes nothing.
  nlohmann::ordered_json State() const;
  void Restore(const nlohmann::ordered_json& state);

 private:
  struct League {
    int32_t id = 0;
    int32_t cutline = 0;
    int32_t point_base = 0;
    int32_t victory_type = 0;
    int32_t victory_value = 0;
    int32_t lose_type = 0;
    int32_t lose_value = 0;
    int32_t max_league_guards = 0;
  };
  struct HeroLog {
    int32_t wins = 0;
    int32_t lose = 0;
  };

  const League* LeagueOf(int32_t points) const;
  const League* LeagueById(int32_t id) const;
  // A reward of `type` paid in `league`: the league-scaled kinds grow by
  // the league's growth ratio.
  int64_t RewardAmount(int32_t type, int32_t league, int32_t value) const;
  int32_t EdgeLevel(int32_t wins) const;
  // The league table after a ranked result of `delta` points.
  nlohmann::ordered_json Moved(const nlohmann::ordered_json& league, int32_t delta, int32_t& point) const;
  int64_t PayGold(int64_t amount, int64_t now_ms);
  void PayWin(const Played& played, Granted& g) const;
  void ChargeKey(const Played& played, bool won, Granted& g);
  int32_t RankedDelta(bool won, bool draw, int32_t point, const League& in, Granted& g);
  void GrantGuards(const nlohmann::ordered_json& before);
  void FillCardPack(bool won, int32_t type, int32_t league, Granted& g);
  nlohmann::ordered_json CoinTable() const;
  nlohmann::ordered_json HeroRows(int32_t hero, int32_t match_type) const;
  nlohmann::ordered_json EdgeRows(const std::map<int32_t, std::pair<int32_t, int32_t>>& edges) const;

  // The rules.
  std::vector<League> leagues_;  // by cut line, lowest first
  std::map<std::pair<int32_t, int32_t>, double> growth_;  // (league, reward type) -> ratio
  int32_t card_pack_max_ = 0;
  int32_t card_pack_win_ranked_ = 0;
  int32_t card_pack_win_casual_ = 0;
  std::vector<std::pair<int32_t, int32_t>> edges_;  // (level, wins), fewest wins first
  int64_t daily_gold_limit_ = 0;
  int32_t streak_bonus_from_ = 0;
  int32_t streak_bonus_point_ = 0;
  int64_t best_player_gold_ = 0;
  std::map<int32_t, std::map<int32_t, double>> buff_bonus_;  // buff -> match type -> share of the gold
  int64_t key_charge_ms_ = 0;
  int64_t key_charge_limit_ = 0;
  int32_t most_guards_ = 0;  // 0: no limit
  int32_t winner_pack_ = 0;
  int32_t winner_pack_keys_ = 0;

  int32_t seed_point_ = 0;
  int32_t seed_league_ = 0;

  // The player's.
  std::optional<nlohmann::ordered_json> league_;
  int32_t streak_ = 0;
  int32_t card_pack_point_ = 0;
  int64_t gold_day_ = 0;
  int64_t gold_today_ = 0;
  int32_t penalty_guards_ = 0;
  int64_t key_day_ = 0;
  int64_t key_charged_today_ = 0;
  std::map<std::pair<int32_t, int32_t>, HeroLog> heroes_;  // (hero, match type)
  std::map<int32_t, int32_t> edge_levels_;                 // hero -> edge level
  std::deque<int64_t> applied_;
  std::vector<RewardSlot> slots_;  // held packs, by slot id
};
