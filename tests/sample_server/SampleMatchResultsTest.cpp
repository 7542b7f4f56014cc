// What a finished match gives a player on the sample server: league points,
// streak, gold within the day's limit, card-pack points, the hero's record
// and edge, each by the match's type and outcome; a match applied once
// however often it is ended or reported; a restart keeping it; a failed
// save leaving it absent; the member's entry of the second end answer
// carrying it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/msgpack/MsgPackWriter.h"
#include "match/log/MatchLog.h"
#include "net/MatchResultMember.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "sample_server/SampleCalls.h"
#include "sample_server/SampleReplyTables.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/matches/SampleMatchResults.h"
#include "tools/sample_server/store/SampleStore.h"
#include "userdata/match/MatchRecordTypes.h"
#include "userdata/RewardRecords.h"
#include "userdata/sync/BinaryData.h"
#include "userdata/sync/ClientSyncData.h"

namespace {

using json = nlohmann::ordered_json;
using samplereply::Cell;
using samplereply::Table;

constexpr int32_t kSeedPlayer = 7001;
constexpr int32_t kHero = 1008;
constexpr int64_t kDay = 86'400'000;
constexpr int64_t kNoon = 20'000 * kDay + kDay / 2;

json LeagueAt(int32_t points, int32_t league) {
  return {{"c", {"cur_season_year", "cur_season_seq", "cur_point", "cur_league_ref_id"}}, {"r", {{2026, 1, points, league}}}};
}
json Wallet() { return {{"c", {"user_id", "gold"}}, {"r", {{kSeedPlayer, "2500"}}}}; }
int64_t GoldOf(const json& game) { return std::stoll(game.at("r").at(0).at(1).get<std::string>()); }

// The cell of the first row of a sync tree's table ("/league" ...).
int64_t SyncCell(const json& sync, const std::vector<std::string>& path, const std::string& column) {
  const json* node = &sync;
  for (const std::string& name : path) node = &node->at(name);
  const json& table = node->at("");
  for (size_t i = 0; i < table.at("c").size(); ++i) {
    if (table.at("c")[i] == column) {
      const json& v = table.at("r").at(0).at(i);
      return v.is_string() ? std::stoll(v.get<std::string>()) : v.get<int64_t>();
    }
  }
  ADD_FAILURE() << "no column " << column;
  return 0;
}

TEST(SampleMatchResultsTest, AResultMovesTheStandingByItsTypeAndOutcome) {
  // League 3: 23 points a ranked result, a win's 16 gold grown by 1.2, a
  // loss's 2; the seed holds 10 card-pack points of a 10-point pack.
  struct Case {
    const char* what;
    int32_t type, result, points, league;
    int32_t point, delta, league_after, streak;
    int64_t gold;
    int32_t card_pack_delta, card_pack;
  };
  const Case cases[] = {
      {"ranked win", 1, 1, 320, 3, 343, 23, 3, 1, 19, 2, 2},
      {"ranked loss", 1, 0, 320, 3, 297, -23, 3, 0, 2, 0, 10},
      {"ranked draw", 1, -1, 320, 3, 320, 0, 3, 0, 2, 0, 10},
      {"a win past the cut line", 1, 1, 390, 3, 413, 23, 4, 1, 19, 2, 2},
      {"a loss never below 0", 1, 0, 10, 1, 0, -10, 1, 0, 2, 0, 10},
      {"casual win", 2, 1, 320, 3, 320, 0, 3, 0, 19, 1, 1},
      {"team loss", 12, 0, 320, 3, 320, 0, 3, 0, 2, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleMatchResults results(PROJECT_DATA_DIR);
    json game = Wallet();
    const auto g = results.Apply({5001, c.type, c.result, kHero, kNoon}, LeagueAt(c.points, c.league), game);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->point, c.point);
    EXPECT_EQ(g->point_delta, c.delta);
    EXPECT_EQ(g->streak, c.streak);
    EXPECT_EQ(g->gold, c.gold);
    EXPECT_EQ(g->card_pack_point_delta, c.card_pack_delta);
    EXPECT_EQ(GoldOf(game), 2500 + c.gold) << "paid into the wallet";
    EXPECT_EQ(SyncCell(g->sync, {"/game"}, "gold"), 2500 + c.gold);
    EXPECT_EQ(SyncCell(g->sync, {"/coin"}, "card_pack_point"), c.card_pack);
    const json league = results.LeagueTable(LeagueAt(c.points, c.league));
    EXPECT_EQ(league.at("r").at(0).at(2), c.point);
    EXPECT_EQ(league.at("r").at(0).at(3), c.league_after);
    EXPECT_EQ(g->sync.contains("/league"), c.type == 1) << "only a ranked result moves the league";
    EXPECT_EQ(SyncCell(g->sync, {"/match", "/log", "/hero"}, "wins"), c.result == 1 ? 1 : 0);
    EXPECT_EQ(SyncCell(g->sync, {"/match", "/log", "/hero"}, "lose"), c.result == 0 ? 1 : 0);
  }
  SampleMatchResults results(PROJECT_DATA_DIR);
  json game = Wallet();
  for (int32_t type : {3, 4, 8, 9}) {
    EXPECT_FALSE(results.Apply({5002, type, 1, kHero, kNoon}, LeagueAt(320, 3), game)) << "type " << type;
  }
  EXPECT_EQ(GoldOf(game), 2500);
}

// What raises a win's gold, from a league-3 win of 19: the research
// skill's multiplier, each running buff's share (named in the reward set),
// a team's best player's gold; a loss is raised by none of them.
TEST(SampleMatchResultsTest, AWinsGoldIsRaisedByTheSkillTheBuffsAndTheBestPlayer) {
  struct Case {
    const char* what;
    int32_t type, result;
    double rate;
    std::vector<int32_t> buffs;
    bool best;
    int64_t gold, best_gold;
    std::vector<std::pair<int32_t, int64_t>> by_buff;
  };
  const Case cases[] = {
      {"no raise", 1, 1, 1.0, {}, false, 19, 0, {}},
      {"the win-gold skill", 1, 1, 1.5, {}, false, 28, 0, {}},
      {"the membership, ranked", 1, 1, 1.0, {1}, false, 28, 0, {{1, 9}}},
      {"two buffs, casual", 2, 1, 1.0, {1, 3}, false, 32, 0, {{1, 4}, {3, 9}}},
      {"a buff without a match bonus", 2, 1, 1.0, {2}, false, 19, 0, {}},
      {"the team's best player", 12, 1, 1.0, {}, true, 29, 10, {}},
      {"a best player outside a team match", 1, 1, 1.0, {}, true, 19, 0, {}},
      {"a loss", 1, 0, 1.5, {1}, true, 2, 0, {}},
      {"a team loss's best player", 12, 0, 1.0, {}, true, 2, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleMatchResults results(PROJECT_DATA_DIR);
    json game = Wallet();
    SampleMatchResults::Played played{5001, c.type, c.result, kHero, kNoon};
    played.win_gold_rate = c.rate;
    played.buffs = c.buffs;
    played.best_player = c.best;
    const auto g = results.Apply(played, LeagueAt(320, 3), game);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->gold, c.gold);
    EXPECT_EQ(GoldOf(game), 2500 + c.gold);
    EXPECT_EQ(g->best_player_gold, c.best_gold);
    EXPECT_EQ(g->bonus_by_buff, c.by_buff);
  }
}

// A run of ranked results: the third win in a row adds the streak bonus;
// reaching a best league that grants guards gives one, which the next
// loss uses up instead of its points; each win charges the key's refill
// up to the day's four charges.
TEST(SampleMatchResultsTest, StreaksGuardsAndKeyChargesFollowTheRunOfResults) {
  SampleMatchResults results(PROJECT_DATA_DIR);
  json game = Wallet();
  const json league = {{"c", {"cur_point", "cur_league_ref_id", "total_season_max_league_ref_id"}}, {"r", {{1000, 6, 6}}}};
  struct Step {
    int32_t result;
    int32_t delta, streak_bonus, guard_saved, guards_after, point_after;
    int64_t key_charged, day_charged;
  };
  // League 6 has a base of 26, league 7 (from 1100) 27 and one guard for
  // reaching it.
  constexpr int64_t kHour = 3'600'000;
  const Step steps[] = {
      {1, 26, 0, 0, 0, 1026, kHour, kHour},         {1, 26, 0, 0, 0, 1052, kHour, 2 * kHour},
      {1, 31, 5, 0, 0, 1083, kHour, 3 * kHour},     {1, 31, 5, 0, 1, 1114, kHour, 4 * kHour},
      {0, 0, 0, 27, 0, 1114, 0, 4 * kHour},         {0, -27, 0, 0, 0, 1087, 0, 4 * kHour},
      {1, 26, 0, 0, 0, 1113, 0, 4 * kHour},
  };
  int64_t match = 0;
  for (const Step& step : steps) {
    ++match;
    SCOPED_TRACE(match);
    const auto g = results.Apply({match, 1, step.result, kHero, kNoon + match}, league, game);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->point_delta, step.delta);
    EXPECT_EQ(g->streak_bonus, step.streak_bonus);
    EXPECT_EQ(g->penalty_guard_saved, step.guard_saved);
    EXPECT_EQ(g->point, step.point_after);
    EXPECT_EQ(SyncCell(g->sync, {"/coin"}, "penalty_guard"), step.guards_after);
    EXPECT_EQ(g->key_charged_ms, step.key_charged);
    EXPECT_EQ(SyncCell(g->sync, {"/match", "/reward", "/key"}, "daily_charged_tick"), step.day_charged);
  }
  // The next day charges again; the guards and the day's charge are kept
  // over a restart.
  SampleMatchResults restarted(PROJECT_DATA_DIR);
  restarted.Restore(results.State());
  EXPECT_EQ(restarted.Apply({50, 1, 1, kHero, kNoon + 60}, league, game)->key_charged_ms, 0);
  EXPECT_EQ(restarted.Apply({51, 1, 1, kHero, kNoon + kDay}, league, game)->key_charged_ms, 3'600'000);
}

TEST(SampleMatchResultsTest, TheDaysGoldIsCappedAndTheNextDayPaysAgain) {
  SampleMatchResults results(PROJECT_DATA_DIR);
  json game = Wallet();
  std::vector<int64_t> paid;
  for (int64_t match = 1; match <= 12; ++match) {
    paid.push_back(results.Apply({match, 2, 1, kHero, kNoon + match}, LeagueAt(320, 3), game)->gold);
  }
  // 200 a day: ten wins of 19, the rest of the cap, then nothing.
  EXPECT_EQ(paid, (std::vector<int64_t>{19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 10, 0}));
  EXPECT_EQ(GoldOf(game), 2700);
  EXPECT_EQ(results.Apply({13, 2, 0, kHero, kNoon + 13}, LeagueAt(320, 3), game)->gold, 0) << "a loss's gold too";
  EXPECT_EQ(results.Apply({14, 2, 1, kHero, kNoon + kDay}, LeagueAt(320, 3), game)->gold, 19);
}

TEST(SampleMatchResultsTest, AMatchIsAppliedOnceAlsoAfterTheStateIsRestored) {
  SampleMatchResults results(PROJECT_DATA_DIR);
  json game = Wallet();
  ASSERT_TRUE(results.Apply({77, 1, 1, kHero, kNoon}, LeagueAt(320, 3), game));
  EXPECT_FALSE(results.Apply({77, 1, 1, kHero, kNoon}, LeagueAt(320, 3), game));
  SampleMatchResults restarted(PROJECT_DATA_DIR);
  restarted.Restore(results.State());
  EXPECT_FALSE(restarted.Apply({77, 1, 1, kHero, kNoon}, LeagueAt(320, 3), game));
  EXPECT_EQ(GoldOf(game), 2519);
  EXPECT_EQ(restarted.LeagueTable(LeagueAt(320, 3)).at("r").at(0).at(2), 343) << "the held league, not the seed";
  const auto next = restarted.Apply({78, 1, 1, kHero, kNoon}, LeagueAt(320, 3), game);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->point, 366);
  EXPECT_EQ(next->streak, 2);
  EXPECT_THROW(restarted.Restore(json{{"streak", 1}}), std::exception);
  EXPECT_EQ(restarted.LeagueTable(json()).at("r").at(0).at(2), 366) << "a malformed state changes nothing";
}

// The seed's gauge is full (10 of 10); ranked wins add 2 a win.
TEST(SampleMatchResultsTest, AFullGaugeFillsTheFirstEmptySlotAndWaitsFullWhileNoneIsEmpty) {
  SampleMatchResults results(PROJECT_DATA_DIR);
  json game = Wallet();
  int64_t id = 500;
  // The slot a ranked win filled (0: none), its card-pack gain.
  const auto win = [&] {
    const auto g = results.Apply({++id, 1, 1, kHero, kNoon}, LeagueAt(320, 3), game);
    return std::make_pair(g->slot_row ? g->slot_row->at(0).get<int32_t>() : 0, g->card_pack_point_delta);
  };
  using Won = std::pair<int32_t, int32_t>;
  EXPECT_EQ(win(), Won(1, 2));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(win(), Won(i == 3 ? 2 : 0, 2)) << i;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(win(), Won(i == 4 ? 3 : 0, 2)) << i;
  // Every slot full: the gauge fills to 10 and stays.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(win(), Won(0, 2)) << i;
  EXPECT_EQ(win(), Won(0, 0));
  EXPECT_EQ(results.State().at("card_pack_point"), 10);
  // The middle slot opened: the next win fills it, not a later one.
  ASSERT_TRUE(results.OpenSlot(2));
  EXPECT_FALSE(results.OpenSlot(2)) << "opened once";
  EXPECT_EQ(win(), Won(2, 2));
  EXPECT_EQ(results.State().at("card_pack_point"), 2);
  json user;
  results.AddToLogin(user);
  const json& rows = user.at("/match").at("/reward").at("/slot").at("").at("r");
  ASSERT_EQ(rows.size(), 3u);
  for (const json& row : rows) EXPECT_EQ(row.at(3), 1) << row.dump();
  // A restart keeps the packs; a slot out of the three is refused.
  SampleMatchResults restarted(PROJECT_DATA_DIR);
  restarted.Restore(results.State());
  EXPECT_EQ(restarted.SlotTable(), results.SlotTable());
  json bad = results.State();
  bad["slots"].push_back({4, 3, 1, 1});
  EXPECT_THROW(restarted.Restore(bad), std::exception);
  EXPECT_EQ(restarted.SlotTable(), results.SlotTable());
}

TEST(SampleMatchResultsTest, TheTenthRankedWinWithAHeroEarnsItsFirstEdge) {
  SampleMatchResults results(PROJECT_DATA_DIR);
  json game = Wallet();
  for (int64_t match = 1; match <= 10; ++match) {
    const auto g = results.Apply({match, 1, 1, kHero, kNoon}, LeagueAt(320, 3), game);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->sync.contains("/honor"), match == 10) << match;
    if (match == 10) {
      EXPECT_EQ(g->sync["/honor"]["/hero"]["/edge"][""]["r"], json::parse("[[1008, 1, 0]]"));
    }
  }
  // A casual win adds to the hero's casual record, not to its edge.
  EXPECT_FALSE(results.Apply({11, 2, 1, kHero, kNoon}, LeagueAt(320, 3), game)->sync.contains("/honor"));
  json user;
  results.AddToLogin(user);
  EXPECT_EQ(user["/honor"]["/hero"]["/edge"][""]["r"], json::parse("[[1008, 1, 1]]"));
  EXPECT_EQ(user["/match"]["/log"]["/hero"][""]["r"], json::parse("[[1008, 1, 10, 0], [1008, 2, 1, 0]]"));
}

// The end answer's entry as the result screen reads it back.
TEST(SampleMatchResultsTest, TheEndEntryCarriesThePointsTheGoldAndTheSync) {
  MatchRecordTypes::Register();
  SampleMatchResults results(PROJECT_DATA_DIR);
  json game = Wallet();
  const MatchEndSecondAckMember entry =
      SampleMatchResults::EndEntry(*results.Apply({9, 1, 1, kHero, kNoon}, LeagueAt(320, 3), game));
  EXPECT_EQ(entry.point(), 343);
  EXPECT_EQ(entry.point_delta(), 23);
  EXPECT_EQ(entry.steak(), 1);
  EXPECT_EQ(entry.card_pack_point_delta(), 2);
  const std::shared_ptr<ExchangeResult> exchange = entry.ExchangeResultRecord();
  ASSERT_TRUE(exchange && exchange->reward_data_set);
  EXPECT_EQ(exchange->reward_data_set->reward_gold, 19);
  EXPECT_EQ(entry.GetMatchResultInteger("streak_bonus_cp"), 0);
  // The seed's full gauge put the league's winner pack in the first slot.
  ASSERT_EQ(exchange->reward_data_set->array_match_reward_slot.size(), 1u);
  const auto& slot = *exchange->reward_data_set->array_match_reward_slot[0];
  EXPECT_EQ(std::vector<int32_t>({slot.slot_id, slot.league_ref_id, slot.reward_type, slot.reward_ref_id, slot.payment_type,
                                  slot.payment_value}),
            std::vector<int32_t>({1, 3, 91, 1, 70, 1}));
  // The bonuses the result screen splits off the gold.
  SampleMatchResults::Played team{10, 12, 1, kHero, kNoon};
  team.buffs = {1};
  team.best_player = true;
  const MatchEndSecondAckMember raised = SampleMatchResults::EndEntry(*results.Apply(team, LeagueAt(320, 3), game));
  EXPECT_EQ(raised.GetMatchResultInteger("mvp_bonus_gold"), 10);
  const auto raised_set = raised.ExchangeResultRecord()->reward_data_set;
  ASSERT_TRUE(raised_set && raised_set->array_bonus_by_buff.size() == 1u);
  EXPECT_EQ(raised_set->array_bonus_by_buff[0]->buff_id, 1);
  EXPECT_EQ(raised_set->array_bonus_by_buff[0]->bonus_amount, 5);
  EXPECT_EQ(raised_set->reward_gold, 19 + 5 + 10);
  ASSERT_TRUE(entry.sync_data.has_value());
  const auto league = SyncData::GetSyncData(&*entry.sync_data, "/user/league");
  ASSERT_TRUE(league.has_value());
  EXPECT_EQ((*league)["r"][0][2], 343);
}

// ---- on the game server: the match server's end, the report, the store ----

class SampleMatchResultsServerTest : public ::testing::Test {
 protected:
  SampleMatchResultsServerTest() {
    MatchRecordTypes::Register();
    folder = std::filesystem::temp_directory_path() /
             ("sample_match_results_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
  }
  ~SampleMatchResultsServerTest() override { std::filesystem::remove_all(folder); }
  std::unique_ptr<SampleAnswers> Run(SampleStore& store) {
    auto answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    answers->AttachStore(&store);
    return answers;
  }
  // The seed player's gold, league points and card-pack points as its login gives them.
  static std::tuple<int64_t, int64_t, int64_t> Standing(SampleAnswers& answers) {
    const auto login = samplecall::Call(answers, MessageID::Login);
    return {std::stoll(Cell(Table(*login, "/user/game"), "gold").get<std::string>()),
            Cell(Table(*login, "/user/league"), "cur_point").get<int64_t>(),
            Cell(Table(*login, "/user/coin"), "card_pack_point").get<int64_t>()};
  }
  // A ranked match of the seed player against the computer, as the match
  // server reports it: the outcome it decided (`result`), the player's own
  // end claiming the win whatever it was.
  static SampleMatchServer::Report Reported(int64_t match_id, int32_t result) {
    SampleMatchServer::Report report;
    report.match_id = match_id;
    report.match_type = 1;
    report.map_id = 1;
    MatchStartMember me;
    me.client_id = kSeedPlayer;
    me.array_deck = {{kHero, 1, 0}};
    MatchStartMember computer;
    computer.user_data.member_id = 1;
    report.members = {me, computer};
    TcpMapPacket end(14);
    end.put("result_members", std::vector<MatchResultMember>{{kSeedPlayer, 1}, {0, 0}});
    end.put("end_reason", 2);
    report.end_requests[kSeedPlayer] = end;
    report.outcome.results = {{kSeedPlayer, result}, {0, 1 - result}};
    report.outcome.end_reason = 2;
    return report;
  }
  std::filesystem::path folder;
};

TEST_F(SampleMatchResultsServerTest, AMembersEndIsAppliedOnceSavedAndKeptOverARestart) {
  const std::filesystem::path file = folder / "store.sqlite";
  {
    SampleStore store(file, false);
    auto answers = Run(store);
    const auto entry = answers->SettleMatchEnd({8001, 1, kSeedPlayer, 1, kHero});
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->point(), 343);
    EXPECT_FALSE(answers->SettleMatchEnd({8001, 1, kSeedPlayer, 1, kHero})) << "a second end grants nothing";
    // The match server's report of the same match keeps the log only.
    answers->RecordOnlineMatch(Reported(8001, 1));
    EXPECT_EQ(Standing(*answers), std::make_tuple(2519, 343, 2));
    // A match whose end never settled is applied by its report, once.
    answers->RecordOnlineMatch(Reported(8002, 0));
    answers->RecordOnlineMatch(Reported(8002, 0));
    EXPECT_EQ(Standing(*answers), std::make_tuple(2521, 320, 2));
    EXPECT_FALSE(answers->SettleMatchEnd({8003, 1, 4242, 1, kHero})) << "no such player";
  }
  SampleStore store(file, false);
  auto answers = Run(store);
  EXPECT_EQ(Standing(*answers), std::make_tuple(2521, 320, 2));
  EXPECT_FALSE(answers->SettleMatchEnd({8001, 1, kSeedPlayer, 1, kHero})) << "still applied after the restart";
  // The ranked win moved the ranked-wins trophy line (the seed's 3 wins).
  const auto login = samplecall::Call(*answers, MessageID::Login);
  const auto trophies = Table(*login, "/user/trophy");
  bool found = false;
  for (const auto& row : trophies.at("r")) {
    if (row.at(0) == 3 && row.at(1) == 0) found = row.at(2) == 4;
  }
  EXPECT_TRUE(found) << trophies.dump();
}

// A player's own report of a battle claiming a ranked win: its battle log
// keeps it, but it grants nothing (only the match server's outcome does),
// and the same report again is refused.
TEST_F(SampleMatchResultsServerTest, AReportedBattleGrantsNothing) {
  SampleAnswers answers(PROJECT_DATA_DIR);
  MatchLog log;
  log.match_id = 8101;
  log.match_type = 1;
  for (const int32_t id : {kSeedPlayer, 7100}) {
    MatchLog_Player player;
    player.client_id = id;
    player.user_data = BattleUserData{};
    player.deck_list = std::vector<BattleCardItem>{BattleCardItem(kHero, 5, 0)};
    log.members.push_back(player);
  }
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  auto bytes = std::make_shared<BinaryData>();
  bytes->data.assign(reinterpret_cast<const uint8_t*>(out.data()), reinterpret_cast<const uint8_t*>(out.data()) + out.size());
  const auto report = [&] {
    return samplecall::Call(answers, MessageID::MatchLog_Write, "match_id", int64_t{8101}, "win", true, "match_log",
                            MsgPackValue::Record(bytes));
  };
  const auto reply = report();
  ASSERT_TRUE(reply->succeeded()) << reply->error_message().value_or("");
  EXPECT_EQ(report()->error_code(), NetConst::ErrorCode::ALREADY_COMPLETED);
  EXPECT_EQ(Standing(answers), std::make_tuple(2500, 320, 10));
  EXPECT_TRUE(answers.SettleMatchEnd({8101, 1, kSeedPlayer, 0, kHero})) << "the match is still the match server's to settle";
}

// The promotion's seed: the points one below the next league's cut line,
// the hero one ranked win short of its first edge; the win brings both.
TEST_F(SampleMatchResultsServerTest, APromotionsRankedWinLiftsThePlayerALeagueAndEarnsItsHerosFirstEdge) {
  SampleStore store(folder / "store.sqlite", false);
  SampleAnswers answers(PROJECT_DATA_DIR);
  answers.SetPromotion(true);
  answers.AttachStore(&store);
  const auto before = samplecall::Call(answers, MessageID::Login);
  EXPECT_EQ(Cell(Table(*before, "/user/league"), "cur_point"), 399) << "the cut line of league 4 is 400";
  EXPECT_EQ(Cell(Table(*before, "/user/league"), "cur_league_ref_id"), 3);
  EXPECT_EQ(Cell(Table(*before, "/user/match/log/hero"), "wins"), 9);
  const auto entry = answers.SettleMatchEnd({8301, 1, kSeedPlayer, 1, kHero});
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->point(), 422);
  const auto after = samplecall::Call(answers, MessageID::Login);
  EXPECT_EQ(Cell(Table(*after, "/user/league"), "cur_league_ref_id"), 4);
  EXPECT_EQ(Cell(Table(*after, "/user/honor/hero/edge"), "level"), 1);
}

// The seed's full gauge: a ranked win puts the winner pack in slot 1, the
// login shows it after a restart, and opening it answers with that pack
// and empties the slot for good.
TEST_F(SampleMatchResultsServerTest, AWonPackWaitsInItsSlotOverARestartAndOpensOnce) {
  const std::filesystem::path file = folder / "store.sqlite";
  {
    SampleStore store(file, false);
    auto answers = Run(store);
    ASSERT_TRUE(answers->SettleMatchEnd({8401, 1, kSeedPlayer, 1, kHero}));
  }
  SampleStore store(file, false);
  auto answers = Run(store);
  const auto login = samplecall::Call(*answers, MessageID::Login);
  const json slots = Table(*login, "/user/match/reward/slot");
  ASSERT_EQ(slots.at("r").size(), 3u);
  EXPECT_EQ(Cell(slots, "reward_ref_id"), 1);
  EXPECT_EQ(Cell(slots, "league_ref_id"), 3);
  const auto opened = samplecall::Call(*answers, MessageID::Match_Reward_Get, "slot_id", int32_t{1});
  ASSERT_TRUE(opened->succeeded());
  EXPECT_EQ(Cell(Table(*opened, "/user/match/reward/slot"), "reward_ref_id"), 0);
  const auto reward = ClientSyncData::GetSyncDataSingle<ExchangeResult>(NetConst::Message_CommonOutput, *opened);
  ASSERT_TRUE(reward && reward->reward_data_set);
  ASSERT_EQ(reward->reward_data_set->array_card_pack_unpack_result.size(), 1u);
  EXPECT_EQ(reward->reward_data_set->array_card_pack_unpack_result[0]->card_pack_ref_id, 1);
  const auto again = samplecall::Call(*answers, MessageID::Login);
  const json left = Table(*again, "/user/match/reward/slot");
  for (size_t row = 0; !left.is_null() && row < left.at("r").size(); ++row) EXPECT_EQ(Cell(left, "reward_ref_id", row), 0);
}

TEST_F(SampleMatchResultsServerTest, AFailedSaveLeavesTheResultAbsent) {
  SampleStore store(folder / "store.sqlite", false);
  auto answers = Run(store);
  store.SetFaultHook([](const std::string&) { throw std::runtime_error("the disk is gone"); });
  EXPECT_FALSE(answers->SettleMatchEnd({8201, 1, kSeedPlayer, 1, kHero}));
  store.SetFaultHook(nullptr);
  EXPECT_EQ(Standing(*answers), std::make_tuple(2500, 320, 10)) << "nothing of it in memory";
  ASSERT_TRUE(answers->SettleMatchEnd({8201, 1, kSeedPlayer, 1, kHero})) << "not marked applied either";
  EXPECT_EQ(Standing(*answers), std::make_tuple(2519, 343, 2));
}

}  // namespace
