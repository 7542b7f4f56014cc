/*
 * Works out what a finished ranked, casual or team match earns and keeps the player's running
 * totals between matches. The constructor loads the reference tables and the seed values; Apply
 * then settles one match, moving the league points first and paying gold, key charge, card-pack
 * points and hero wins after. Each step changes the shared totals and puts the rows to send into
 * the sync tree of Granted, which EndEntry packs into the end message. AddToLogin lays the held
 * totals over the login data, and State and Restore carry them across a save.
 */
#include "tools/sample_server/answers/matches/SampleMatchResults.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/sample_server/answers/player/SampleRewards.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::Whole;

constexpr int32_t kRanked = 1;
constexpr int32_t kCasual = 2;
constexpr int32_t kTeam = 12;
constexpr int32_t kWon = 1;
constexpr int32_t kDraw = -1;
// The reward kinds that scale with the league (gold, rubies, cards, card
// pieces by league), and the one of them that pays gold.
constexpr int32_t kScaledKinds[] = {11, 31, 94, 121};
constexpr int32_t kGoldByLeague = 11;
constexpr int64_t kDayMs = 86'400'000;
constexpr int32_t kRewardUnpackCardPack = 91;
constexpr int32_t kPaymentUnpackKey = 70;

json SlotColumns() {
  return {"slot_id", "league_ref_id", "reward_type", "reward_ref_id", "reward_value", "payment_type", "payment_ref_id",
          "payment_value"};
}

int32_t Int(const json& table, const json& row, const char* column) {
  return static_cast<int32_t>(Whole(row.at(Col(table, column))));
}

// The value of the common configuration's row named `name`; 0 when absent.
int32_t ConfigValue(const json& config, const char* name) {
  for (const json& row : config.at("r")) {
    if (row.at(Col(config, "name")) == name) return static_cast<int32_t>(row.at(Col(config, "value")).get<double>());
  }
  // Zero acts as a switch for some settings: without a card-pack maximum no pack is granted, and
  // without a guard maximum the count has no cap.
  return 0;
}

// Sets `column` of every row of `table`, adding the column when it lacks it.
void SetCell(json& table, const char* column, int64_t value) {
  json& columns = table["c"];
  const auto at = std::find(columns.begin(), columns.end(), column);
  // For a missing column this is the old column count, which is where the new column lands, so it
  // must be taken before the push.
  const size_t i = static_cast<size_t>(at - columns.begin());
  if (at == columns.end()) columns.push_back(column);
  for (json& row : table["r"]) {
    if (i < row.size()) {
      row[i] = value;
    } else {
      // A row that ends before the column is extended by one cell; this lines up with the column
      // when the row had exactly as many cells as columns before it.
      row.push_back(value);
    }
  }
}

// The first row's `column`, or `otherwise` when the table has no such column.
int64_t Cell(const json& table, const char* column, int64_t otherwise) {
  const json& columns = table.at("c");
  const auto at = std::find(columns.begin(), columns.end(), column);
  if (at == columns.end() || table.at("r").empty()) return otherwise;
  return Whole(table.at("r").at(0).at(static_cast<size_t>(at - columns.begin())));
}

}  // namespace

SampleMatchResults::SampleMatchResults(const std::filesystem::path& data_folder) {
  const std::filesystem::path refdata = data_folder / "refdata";
  const json leagues = SampleTables::Read(refdata / "RefLeague.json");
  for (const json& row : leagues.at("r")) {
    leagues_.push_back({Int(leagues, row, "id"), Int(leagues, row, "cutline_point"),
                        Int(leagues, row, "point_base"), Int(leagues, row, "victory_reward_type"),
                        Int(leagues, row, "victory_reward_value"), Int(leagues, row, "lose_reward_type"),
                        Int(leagues, row, "lose_reward_value"), Int(leagues, row, "on_max_league_change_penalty_guard")});
  }
  if (leagues_.empty()) throw std::runtime_error("sample server: the reference data has no league");
  // LeagueOf and PointsOneWinBelowNextLeague walk the list from the front and depend on this
  // rising order.
  std::stable_sort(leagues_.begin(), leagues_.end(), [](const League& a, const League& b) { return a.cutline < b.cutline; });
  const json growth = SampleTables::Read(refdata / "RefLeagueGrowth.json");
  for (const json& row : growth.at("r")) {
    growth_[{Int(growth, row, "league_ref_id"), Int(growth, row, "growth_reward_type")}] =
        row.at(Col(growth, "growh_ratio")).get<double>();
  }
  const json config = SampleTables::Read(refdata / "RefCommonConfig.json");
  card_pack_max_ = ConfigValue(config, "reward_card_pack_point_max");
  card_pack_win_ranked_ = ConfigValue(config, "reward_card_pack_point_win_ranked");
  card_pack_win_casual_ = ConfigValue(config, "reward_card_pack_point_win_casual");
  key_charge_ms_ = ConfigValue(config, "match_reward_unpack_key_charge_tick");
  key_charge_limit_ = ConfigValue(config, "match_reward_unpack_key_charge_limit");
  most_guards_ = ConfigValue(config, "penalty_guard_max_possession_count");
  const json bonuses = SampleTables::Read(refdata / "RefBuff_MatchRewardBonus.json");
  for (const json& row : bonuses.at("r")) {
    std::map<int32_t, double>& by_type = buff_bonus_[Int(bonuses, row, "id")];
    by_type[kRanked] = row.at(Col(bonuses, "ranked_gold_bonus_win")).get<double>();
    by_type[kCasual] = row.at(Col(bonuses, "casual_gold_bonus_win")).get<double>();
    by_type[kTeam] = row.at(Col(bonuses, "team3v3_gold_bonus_win")).get<double>();
  }
  const json edges = SampleTables::Read(refdata / "RefHonorHeroEdge.json");
  for (const json& row : edges.at("r")) edges_.emplace_back(Int(edges, row, "level"), Int(edges, row, "win_count"));
  // EdgeLevel and SeedOneWinShortOfAnEdge depend on the edges rising by wins needed.
  std::stable_sort(edges_.begin(), edges_.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  const json settings = SampleTables::Read(data_folder / "sample_server" / "match_results.json");
  daily_gold_limit_ = settings.at("daily_gold_limit").get<int64_t>();
  streak_bonus_from_ = settings.at("streak_bonus_from").get<int32_t>();
  streak_bonus_point_ = settings.at("streak_bonus_point").get<int32_t>();
  best_player_gold_ = settings.at("best_player_gold").get<int64_t>();
  winner_pack_ = settings.at("winner_pack").get<int32_t>();
  winner_pack_keys_ = settings.at("winner_pack_keys").get<int32_t>();
  // The seed's card-pack points and league points, from the login.
  const json login = SampleTables::Read(data_folder / "sample_server" / "login.json");
  const json& user = login.at("sync_data").at("/user");
  if (user.contains("/coin") && user.at("/coin").contains("")) {
    card_pack_point_ = static_cast<int32_t>(Cell(user.at("/coin").at(""), "card_pack_point", 0));
    penalty_guards_ = static_cast<int32_t>(Cell(user.at("/coin").at(""), "penalty_guard", 0));
  }
  seed_point_ = static_cast<int32_t>(Cell(user.at("/league").at(""), "cur_point", 0));
  // The fallback is computed even when the column exists, so the leagues must be loaded, sorted
  // and not empty by now.
  seed_league_ = static_cast<int32_t>(Cell(user.at("/league").at(""), "cur_league_ref_id", LeagueOf(seed_point_)->id));
}

// Until a ranked match is applied or a held league restored, league_ is empty and the seed
// answers.
int32_t SampleMatchResults::league_id() const {
  return league_ ? static_cast<int32_t>(Cell(*league_, "cur_league_ref_id", LeagueOf(league_point())->id)) : seed_league_;
}

int32_t SampleMatchResults::league_point() const {
  return league_ ? static_cast<int32_t>(Cell(*league_, "cur_point", 0)) : seed_point_;
}

const SampleMatchResults::League* SampleMatchResults::LeagueOf(int32_t points) const {
  // Starting with the lowest league means points below every cutline still get one, so the result
  // is never null. With cutlines 0, 100 and 200, 150 points end at the league of 100.
  const League* found = &leagues_.front();
  for (const League& l : leagues_) {
    if (l.cutline <= points) found = &l;
  }
  return found;
}

const SampleMatchResults::League* SampleMatchResults::LeagueById(int32_t id) const {
  for (const League& l : leagues_) {
    if (l.id == id) return &l;
  }
  return nullptr;
}

int64_t SampleMatchResults::RewardAmount(int32_t type, int32_t league, int32_t value) const {
  const bool scaled = std::find(std::begin(kScaledKinds), std::end(kScaledKinds), type) != std::end(kScaledKinds);
  // A scaled kind without a ratio for this league pays its plain value.
  auto ratio = growth_.find({league, type});
  if (!scaled || ratio == growth_.end()) return value;
  // The product is made in single precision and cut toward zero: 25 at a ratio of 1.5 gives 37.
  return static_cast<int64_t>(std::trunc(static_cast<float>(value) * static_cast<float>(ratio->second)));
}

int32_t SampleMatchResults::EdgeLevel(int32_t wins) const {
  // Level 0 stands for too few wins for even the first edge.
  int32_t level = 0;
  for (const auto& [edge, needed] : edges_) {
    if (needed <= wins) level = edge;
  }
  return level;
}

// Gives a hero an edge level and a ranked win count that fits it, as high as possible without
// reaching the next edge. It never lowers a level or a count.
void SampleMatchResults::HoldEdge(int32_t hero, int32_t level) {
  if (auto held = edge_levels_.find(hero); held != edge_levels_.end() && held->second >= level) return;
  int32_t wins = 0;
  std::optional<int32_t> next;
  for (const auto& [edge, needed] : edges_) {
    if (edge <= level) wins = std::max(wins, needed);
    if (edge > level && (!next || needed < *next)) next = needed;
  }
  // If level 1 needs 5 wins and level 2 needs 10, holding level 1 sets 9 wins, so the next ranked
  // win raises the edge. At the highest level the wins stay at that level's own need.
  if (next) wins = std::max(wins, *next - 1);
  HeroLog& log = heroes_[{hero, kRanked}];
  log.wins = std::max(log.wins, wins);
  // Apply compares against this level, so without it the next ranked win would announce an edge
  // already held.
  edge_levels_[hero] = level;
}

int32_t SampleMatchResults::PointsOneWinBelowNextLeague(int32_t league_id, int32_t points) const {
  const League* in = LeagueById(league_id);
  const auto next = in == nullptr ? leagues_.end()
                                  : std::find_if(leagues_.begin(), leagues_.end(),
                                                 [in](const League& l) { return l.cutline > in->cutline; });
  // One point under the next cutline, for example 99 for a cutline of 100. An unknown league or
  // the top one returns the given points unchanged.
  return next == leagues_.end() ? points : next->cutline - 1;
}

void SampleMatchResults::SeedOneWinShortOfAnEdge(int32_t hero) {
  if (edges_.empty()) return;
  HeroLog& log = heroes_[{hero, kRanked}];
  // The first edge has the smallest need, so a need of 5 leaves at least 4 wins and the next
  // ranked win can reach it.
  log.wins = std::max(log.wins, edges_.front().second - 1);
}

bool SampleMatchResults::Applied(int64_t match_id) const {
  return std::find(applied_.begin(), applied_.end(), match_id) != applied_.end();
}

json SampleMatchResults::LeagueTable(const json& seed) const { return league_.value_or(seed); }

json SampleMatchResults::Moved(const json& league, int32_t delta, int32_t& point) const {
  json moved = league;
  const int32_t before = static_cast<int32_t>(Cell(moved, "cur_point", 0));
  // Points stop at zero: 10 with a change of -30 gives 0. The total goes back through the
  // reference, while the passed table stays untouched for later comparison.
  point = std::max(0, before + delta);
  const League* now = LeagueOf(point);
  SetCell(moved, "cur_point", point);
  // The league follows the points at once in both directions, so a loss that crosses a cutline
  // moves the player down.
  SetCell(moved, "cur_league_ref_id", now->id);
  // The season's and all seasons' best rise with the points.
  if (point > Cell(moved, "cur_season_max_point", 0)) {
    SetCell(moved, "cur_season_max_point", point);
    SetCell(moved, "cur_season_max_league_ref_id", now->id);
  }
  // This best is compared apart from the season's, which can be lower.
  if (point > Cell(moved, "total_season_max_point", 0)) {
    SetCell(moved, "total_season_max_point", point);
    // The larger league id is kept, so ids are taken to rise with rank; GrantGuards compares them
    // the same way.
    SetCell(moved, "total_season_max_league_ref_id", std::max<int64_t>(now->id, Cell(moved, "total_season_max_league_ref_id", 0)));
  }
  return moved;
}

int64_t SampleMatchResults::PayGold(int64_t amount, int64_t now_ms) {
  const int64_t day = now_ms / kDayMs;
  // Any change of day number, not just a later day, starts a new count.
  if (day != gold_day_) {
    gold_day_ = day;
    gold_today_ = 0;
  }
  // With a limit of 1000 and 950 paid today, 80 gold becomes 50. The inner maximum keeps the upper
  // bound from going below zero, which std::clamp does not allow, when today's count exceeds the
  // limit.
  const int64_t paid = std::clamp<int64_t>(amount, 0, std::max<int64_t>(0, daily_gold_limit_ - gold_today_));
  gold_today_ += paid;
  return paid;
}

// A ranked result's points: the league's base for a win (and the streak's
// bonus), none for a draw, the base taken for a loss unless a penalty guard
// takes the loss instead.
int32_t SampleMatchResults::RankedDelta(bool won, bool draw, int32_t point, const League& in, Granted& g) {
  if (won) {
    streak_ += 1;
    // The streak already includes this win, so with a bonus from 3 on, the third win in a row is
    // the first to earn it.
    g.streak_bonus = streak_bonus_from_ > 0 && streak_ >= streak_bonus_from_ ? streak_bonus_point_ : 0;
    return in.point_base + g.streak_bonus;
  }
  // A draw ends the streak as a loss does.
  streak_ = 0;
  // A loss takes no more than the player has: with 20 points and a base of 30 it is 20.
  const int32_t loss = draw ? 0 : std::min(point, in.point_base);
  // A draw, or a loss at zero points, costs nothing and so uses up no guard.
  if (loss > 0 && penalty_guards_ > 0) {
    --penalty_guards_;
    g.penalty_guard_saved = loss;
    return 0;
  }
  return -loss;
}

// A best league of all seasons reached for the first time grants its
// guards, up to the most a player may hold (guards held past it are kept).
void SampleMatchResults::GrantGuards(const json& before) {
  // The passed table must be the league before the match and league_ the one after it, so this
  // runs after the move. A jump over several leagues grants the guards of the one reached alone.
  const int64_t was = Cell(before, "total_season_max_league_ref_id", 0);
  const int64_t now = Cell(*league_, "total_season_max_league_ref_id", 0);
  const League* reached = now > was ? LeagueById(static_cast<int32_t>(now)) : nullptr;
  if (reached == nullptr || reached->max_league_guards <= 0) return;
  int32_t held = penalty_guards_ + reached->max_league_guards;
  // With a maximum of 4, holding 2 and gaining 3 gives 4, while holding 6 stays at 6.
  if (most_guards_ > 0) held = std::max(penalty_guards_, std::min(held, most_guards_));
  penalty_guards_ = held;
}

// A win's bonuses on the gold paid: each running buff's share and the best
// player's gold.
void SampleMatchResults::PayWin(const Played& played, Granted& g) const {
  // The buffs work on the gold that was really paid, so when the day's limit leaves nothing they
  // add nothing.
  if (g.gold > 0) {
    for (int32_t buff : played.buffs) {
      auto bonus = buff_bonus_.find(buff);
      if (bonus == buff_bonus_.end() || bonus->second.count(played.match_type) == 0) continue;
      // Each share is taken from the same base and added after the loop, so shares do not
      // compound: 100 gold with 0.5 and 0.25 becomes 175.
      const auto amount = static_cast<int64_t>(std::trunc(static_cast<double>(g.gold) * bonus->second.at(played.match_type)));
      if (amount > 0) g.bonus_by_buff.emplace_back(buff, amount);
    }
  }
  if (played.match_type == kTeam && played.best_player) g.best_player_gold = best_player_gold_;
  for (const auto& [buff, amount] : g.bonus_by_buff) g.gold += amount;
  // These extras do not pass through PayGold, so they neither count toward the daily limit nor are
  // cut by it.
  g.gold += g.best_player_gold;
}

// A win charges the key's refill, up to the day's limit; the key row says
// how much the day has charged and when its count starts again.
void SampleMatchResults::ChargeKey(const Played& played, bool won, Granted& g) {
  const int64_t day = played.now_ms / kDayMs;
  if (day != key_day_) {
    key_day_ = day;
    key_charged_today_ = 0;
  }
  // With a limit of 3 the first three wins of the day charge; at the fourth the total equals the
  // limit and nothing is added.
  if (won && key_charged_today_ < key_charge_limit_ * key_charge_ms_) {
    g.key_charged_ms = key_charge_ms_;
    key_charged_today_ += key_charge_ms_;
  }
  // The row goes out after losses and draws too. Its second value is the time left in the day: at
  // 90,000,000 ms, day 1, it is 82,800,000.
  g.sync["/match"]["/reward"]["/key"][""] = {{"c", {"daily_charged_tick", "next_reset_tick"}},
                                             {"r", {{key_charged_today_, (day + 1) * kDayMs - played.now_ms}}}};
}

// A win's card-pack points; a full gauge puts the winner pack in the first
// empty reward slot and starts again with what lay past it. With no slot
// empty the gauge fills to full and waits there for one.
void SampleMatchResults::FillCardPack(bool won, int32_t type, int32_t league, Granted& g) {
  if (!won) return;
  // Team wins earn the casual amount.
  int32_t gain = type == kRanked ? card_pack_win_ranked_ : card_pack_win_casual_;
  const bool slots_full = slots_.size() >= static_cast<size_t>(kRewardSlots);
  // With a maximum of 100, 90 points and a gain of 30, full slots cut the gain to 10. The gauge
  // then stays at 100, and the first win after a slot is opened puts the pack there.
  if (card_pack_max_ > 0 && slots_full) gain = std::clamp(card_pack_max_ - card_pack_point_, 0, gain);
  g.card_pack_point_delta = gain;
  card_pack_point_ += gain;
  if (card_pack_max_ <= 0 || card_pack_point_ < card_pack_max_ || slots_full) return;
  // With a free slot, 90 and 30 make 120, which grants one pack and leaves 20.
  card_pack_point_ %= card_pack_max_;
  int32_t empty = 1;
  for (const RewardSlot& held : slots_) {
    // This finds the lowest free id only because slots_ is sorted: with 1 and 3 held, it moves to
    // 2 and stays there.
    if (held.slot_id == empty) ++empty;
  }
  slots_.push_back({empty, league, winner_pack_, winner_pack_keys_});
  std::sort(slots_.begin(), slots_.end(), [](const RewardSlot& a, const RewardSlot& b) { return a.slot_id < b.slot_id; });
  const json table = SlotTable(empty);
  // EndEntry repeats this row in the match's rewards; the sync tree carries the same single row,
  // not the whole set.
  g.slot_row = table.at("r").at(0);
  g.sync["/match"]["/reward"]["/slot"][""] = table;
}

std::optional<SampleMatchResults::RewardSlot> SampleMatchResults::OpenSlot(int32_t slot_id) {
  auto held = std::find_if(slots_.begin(), slots_.end(), [slot_id](const RewardSlot& s) { return s.slot_id == slot_id; });
  if (held == slots_.end()) return std::nullopt;
  // Copied before the erase, which invalidates the iterator. The id is then free for the next
  // pack.
  const RewardSlot opened = *held;
  slots_.erase(held);
  return opened;
}

json SampleMatchResults::SlotTable(std::optional<int32_t> only) const {
  json rows = json::array();
  for (int32_t id = 1; id <= kRewardSlots; ++id) {
    if (only && *only != id) continue;
    auto held = std::find_if(slots_.begin(), slots_.end(), [id](const RewardSlot& s) { return s.slot_id == id; });
    if (held == slots_.end()) {
      // An empty slot is still listed, as a row of zeros after its id, so that a table without a
      // filter has a row for each slot.
      rows.push_back({id, 0, 0, 0, 0, 0, 0, 0});
    } else {
      rows.push_back({id, held->league, kRewardUnpackCardPack, held->pack, 1, kPaymentUnpackKey, 0, held->keys});
    }
  }
  return {{"c", SlotColumns()}, {"r", rows}};
}

json SampleMatchResults::CoinTable() const {
  return {{"c", {"card_pack_point", "penalty_guard"}}, {"r", {{card_pack_point_, penalty_guards_}}}};
}

// Settles one match and returns what it granted. Besides the totals held here it updates the gold
// in the caller's game table, whose first row must exist.
std::optional<SampleMatchResults::Granted> SampleMatchResults::Apply(const Played& played, const json& league,
                                                                     json& game_table) {
  const int32_t type = played.match_type;
  // Other match types and matches already settled return before anything changes, so a result
  // reported twice pays once.
  if ((type != kRanked && type != kCasual && type != kTeam) || Applied(played.match_id)) return std::nullopt;
  const bool won = played.result == kWon;
  const bool draw = played.result == kDraw;
  Granted g;
  json held = LeagueTable(league);
  g.point = static_cast<int32_t>(Cell(held, "cur_point", 0));
  const int32_t league_id = static_cast<int32_t>(Cell(held, "cur_league_ref_id", LeagueOf(g.point)->id));
  // This is the league before the match, and it sets the point base and the gold even if the
  // result moves the player to another league.
  const League& in = LeagueById(league_id) != nullptr ? *LeagueById(league_id) : *LeagueOf(g.point);
  if (type == kRanked) {
    g.point_delta = RankedDelta(won, draw, g.point, in, g);
    // g.point goes in as the old total, already used for the loss above, and comes back as the new
    // one.
    league_ = Moved(held, g.point_delta, g.point);
    GrantGuards(held);
    g.sync["/league"][""] = *league_;
  }
  // Casual and team matches report 0 but leave the ranked streak as it was.
  g.streak = type == kRanked ? streak_ : 0;
  // Gold: the victory reward (raised by the research skill) or the loss's,
  // within what the day has left, then a win's bonuses.
  const int32_t reward_type = won ? in.victory_type : in.lose_type;
  const int32_t reward_value = won ? in.victory_value : in.lose_value;
  // A league reward of any other kind pays no gold here.
  if (reward_type == SampleRewards::kGold || reward_type == kGoldByLeague) {
    int64_t amount = RewardAmount(reward_type, in.id, reward_value);
    // The skill's rate applies before the daily limit, so a higher rate cannot lift the payment
    // past it.
    if (won) amount = static_cast<int64_t>(std::trunc(static_cast<double>(amount) * played.win_gold_rate));
    g.gold = PayGold(amount, played.now_ms);
  }
  // Must follow PayGold, since the bonuses are shares of the amount it let through.
  if (won) PayWin(played, g);
  json& game = game_table.at("r").at(0);
  const size_t gold = Col(game_table, "gold");
  // The total is written back as text, and the table is copied into the sync tree only after this
  // change.
  game.at(gold) = std::to_string(Whole(game.at(gold)) + g.gold);
  g.sync["/game"][""] = game_table;
  ChargeKey(played, won, g);
  // A ranked win labels the slot with the league just reached, unlike the gold, which uses the one
  // played in.
  FillCardPack(won, type, type == kRanked ? LeagueOf(g.point)->id : in.id, g);
  g.sync["/coin"][""] = CoinTable();
  if (played.hero > 0) {
    HeroLog& log = heroes_[{played.hero, type}];
    if (won) ++log.wins;
    // A draw counts neither as a win nor as a loss, but the hero's row is still sent.
    if (!won && !draw) ++log.lose;
    g.sync["/match"]["/log"]["/hero"][""] = HeroRows(played.hero, type);
    const int32_t was = edge_levels_.count(played.hero) > 0 ? edge_levels_[played.hero] : 0;
    // Just ranked wins raise an edge; for other types the level stays, so the test below fails and
    // no edge row is sent.
    const int32_t now = type == kRanked ? EdgeLevel(log.wins) : was;
    if (now > was) {
      edge_levels_[played.hero] = now;
      g.sync["/honor"]["/hero"]["/edge"][""] = EdgeRows({{played.hero, {now, was}}});
    }
  }
  // The oldest ids are dropped beyond kRememberedMatches, so Applied recognises only that many of
  // the latest matches.
  applied_.push_back(played.match_id);
  while (applied_.size() > kRememberedMatches) applied_.pop_front();
  return g;
}

json SampleMatchResults::HeroRows(int32_t hero, int32_t match_type) const {
  json rows = json::array();
  for (const auto& [key, log] : heroes_) {
    // Hero 0 selects every row whatever the match type, which is how AddToLogin asks for the full
    // table.
    if (hero == 0 || (key.first == hero && key.second == match_type)) rows.push_back({key.first, key.second, log.wins, log.lose});
  }
  return {{"c", {"hero_id", "match_type", "wins", "lose"}}, {"r", rows}};
}

json SampleMatchResults::EdgeRows(const std::map<int32_t, std::pair<int32_t, int32_t>>& edges) const {
  json rows = json::array();
  // Each pair holds the level now and the level before, in that order.
  for (const auto& [hero, levels] : edges) rows.push_back({hero, levels.first, levels.second});
  return {{"c", {"hero_ref_id", "level", "prev_level"}}, {"r", rows}};
}

void SampleMatchResults::AddToLogin(json& user) const {
  if (league_) user["/league"][""] = *league_;
  json& coin = user["/coin"][""];
  // The table needs one row, even an empty one, because SetCell fills rows that exist and adds
  // none.
  if (!coin.contains("c")) coin = {{"c", json::array()}, {"r", {json::array()}}};
  SetCell(coin, "card_pack_point", card_pack_point_);
  SetCell(coin, "penalty_guard", penalty_guards_);
  if (!heroes_.empty()) user["/match"]["/log"]["/hero"][""] = HeroRows(0, 0);
  if (!edge_levels_.empty()) {
    std::map<int32_t, std::pair<int32_t, int32_t>> edges;
    // The same level stands as current and previous, so the login shows no rise.
    for (const auto& [hero, level] : edge_levels_) edges[hero] = {level, level};
    user["/honor"]["/hero"]["/edge"][""] = EdgeRows(edges);
  }
  if (!slots_.empty()) user["/match"]["/reward"]["/slot"][""] = SlotTable();
}

MatchEndSecondAckMember SampleMatchResults::EndEntry(const Granted& granted) {
  MatchEndSecondAckMember entry;
  for (const auto& [key, value] : {std::pair<const char*, int32_t>{"point", granted.point},
                                   {"point_delta", granted.point_delta},
                                   {"streak", granted.streak},
                                   {"streak_bonus_cp", granted.streak_bonus},
                                   {"card_pack_point_delta", granted.card_pack_point_delta},
                                   {"penalty_guard_cp", granted.penalty_guard_saved},
                                   {"mvp_bonus_gold", static_cast<int32_t>(granted.best_player_gold)}}) {
    entry.match_result.emplace(key, MsgPackValue(value));
  }
  // With no buff or no new slot, these nested tables keep their columns and have no rows.
  json bonuses = {{"c", {"buff_id", "bonus_amount"}}, {"r", json::array()}};
  for (const auto& [buff, amount] : granted.bonus_by_buff) bonuses["r"].push_back({buff, amount});
  json slots = {{"c", SlotColumns()}, {"r", json::array()}};
  if (granted.slot_row) slots["r"].push_back(*granted.slot_row);
  const json rewards = {{"c", {"reward_gold", "reward_cash", "array_bonus_by_buff", "array_match_reward_slot"}},
                        {"r", {{granted.gold, 0, bonuses, slots}}}};
  // The text is a table with a single cell, which itself holds the rewards table.
  entry.SetExchangeResultText(json{{"c", {"reward_data_set"}}, {"r", {{rewards}}}}.dump());
  entry.sync_data = *ReplyJson::SyncTree({{"/user", granted.sync}});
  return entry;
}

// The rows are plain lists without column names, and Restore reads them by position, so a change
// of order must be made in both.
json SampleMatchResults::State() const {
  json heroes = json::array();
  for (const auto& [key, log] : heroes_) heroes.push_back({key.first, key.second, log.wins, log.lose});
  json edges = json::array();
  for (const auto& [hero, level] : edge_levels_) edges.push_back({hero, level});
  json applied = json::array();
  for (int64_t id : applied_) applied.push_back(id);
  json slots = json::array();
  for (const RewardSlot& held : slots_) slots.push_back({held.slot_id, held.league, held.pack, held.keys});
  return {{"slots", slots},
          {"league", league_.value_or(json())},
          {"streak", streak_},
          {"card_pack_point", card_pack_point_},
          {"gold_day", gold_day_},
          {"gold_today", gold_today_},
          {"heroes", heroes},
          {"edges", edges},
          {"applied", applied},
          {"penalty_guards", penalty_guards_},
          {"key_day", key_day_},
          {"key_charged_today", key_charged_today_}};
}

void SampleMatchResults::Restore(const json& state) {
  // Everything is read into locals first, so a missing or malformed entry throws while the held
  // totals are still unchanged.
  std::optional<json> league;
  if (!state.at("league").is_null()) league = SampleTables::Checked(state.at("league"), "the held league");
  std::map<std::pair<int32_t, int32_t>, HeroLog> heroes;
  for (const json& row : state.at("heroes")) {
    heroes[{row.at(0).get<int32_t>(), row.at(1).get<int32_t>()}] = {row.at(2).get<int32_t>(), row.at(3).get<int32_t>()};
  }
  std::map<int32_t, int32_t> edges;
  for (const json& row : state.at("edges")) edges[row.at(0).get<int32_t>()] = row.at(1).get<int32_t>();
  std::deque<int64_t> applied;
  for (const json& id : state.at("applied")) applied.push_back(id.get<int64_t>());
  const auto streak = state.at("streak").get<int32_t>();
  const auto card_pack_point = state.at("card_pack_point").get<int32_t>();
  const auto gold_day = state.at("gold_day").get<int64_t>();
  const auto gold_today = state.at("gold_today").get<int64_t>();
  // Kept since the guards and the key charge came; an older state has none.
  const auto guards = state.value("penalty_guards", penalty_guards_);
  // Day 0 differs from the day of a present-day match, so the next ChargeKey starts a new count.
  const auto key_day = state.value("key_day", int64_t{0});
  const auto key_charged = state.value("key_charged_today", int64_t{0});
  std::vector<RewardSlot> slots;
  for (const json& row : state.value("slots", json::array())) {
    const RewardSlot held{row.at(0).get<int32_t>(), row.at(1).get<int32_t>(), row.at(2).get<int32_t>(), row.at(3).get<int32_t>()};
    const bool taken = std::any_of(slots.begin(), slots.end(), [&](const RewardSlot& s) { return s.slot_id == held.slot_id; });
    // An id outside 1 to kRewardSlots would never be listed by SlotTable, and a repeated one would
    // hide the second pack, so both reject the state.
    if (held.slot_id < 1 || held.slot_id > kRewardSlots || taken) throw std::runtime_error("sample server: a malformed reward slot");
    slots.push_back(held);
  }
  // Saved rows may come in any order, but the search for a free slot in FillCardPack needs them
  // sorted.
  std::sort(slots.begin(), slots.end(), [](const RewardSlot& a, const RewardSlot& b) { return a.slot_id < b.slot_id; });
  league_ = std::move(league);
  streak_ = streak;
  card_pack_point_ = card_pack_point;
  gold_day_ = gold_day;
  gold_today_ = gold_today;
  penalty_guards_ = guards;
  key_day_ = key_day;
  key_charged_today_ = key_charged;
  heroes_ = std::move(heroes);
  edge_levels_ = std::move(edges);
  applied_ = std::move(applied);
  slots_ = std::move(slots);
}
