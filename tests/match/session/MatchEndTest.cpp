// How a match ends: time notices, sudden death and its rounds, the end
// request, the server's answers and cancellations, and malformed answers.

#include <gtest/gtest.h>

#include "match/team/MatchEndFixture.h"
#include "net/MatchResultMember.h"
#include "refdata/constants/AnimationIds.h"

namespace match_test {
namespace {

class MatchEndTest : public MatchEndFixture {
 protected:
  // Rendered frames until the result screen shows (bounded).
  void RunToResult() {
    // Ten frames at most, so a result screen that never comes fails the caller's check instead of
    // hanging the run.
    for (int i = 0; i < 10 && screens_.shown == 0; ++i) Tick();
  }
  // Also stops once the match is over, since the wanted frame might then never be reached.
  void RunToFrame(MatchManager& m, int32_t frame) {
    while (m.frame() < frame && m.start_game()) Tick();
  }
  // Uses at(), so a missing request throws and fails the test instead of reading past the list.
  const TcpMapPacket& EndReq() { return server_->end_reqs.at(0); }
  std::vector<MatchResultMember> Results() { return EndReq().get<std::vector<MatchResultMember>>("result_members"); }
  // Lets a test build answers with absent fields or values of the wrong kind, which MakeSecondAck
  // does not offer.
  static TcpMapPacket Packet(int32_t id, std::vector<std::pair<std::string, MsgPackValue>> entries) {
    TcpMapPacket p(id);
    for (auto& [k, v] : entries) p.put(k, std::move(v));
    return p;
  }
};

// The match runs at 10 frames a second, as 3020 frames logged as 302 seconds show. Sudden death
// starts at 2400 and runs out at 3000; after that the halls are checked at the end of each
// ten-frame round.
TEST_F(MatchEndTest, AMatchRunsOutItsTimeThroughSuddenDeathAndItsRoundsToAFallenHall) {
  MatchManager& m = StartWithHalls();
  // Frame 3013 lies inside the second round, which runs from 3010 to 3020, so 7 frames must
  // remain.
  RunToFrame(m, 3013);
  // The boost at 60 s takes the step; the 60-second notice follows a step later.
  using N = WatchedPresentation::Notice;
  ASSERT_EQ(ui_.notices.size(), 4u);
  const std::vector<std::tuple<int32_t, int32_t, std::string, int32_t>> expected = {
      {0, -1, "NOTI_MANA1_TITLE", 1200},
      {0, -1, "NOTI_MANA2_TITLE", 1800},
      {1, 2, "NOTI_LAST1_TITLE", 1801},
      {1, 2, "NOTI_LAST2_TITLE", 2100}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const N& n = ui_.notices[i];
    EXPECT_EQ(std::make_tuple(n.type, n.icon, n.title, n.frame), expected[i]) << i;
  }
  // Three sounds for four notices: the one at frame 2100 adds none.
  EXPECT_EQ(ui_.sounds, (std::vector<int32_t>{Const::UISound_Ingame_System_BoostVolume,
                                              Const::UISound_Ingame_System_BoostVolume,
                                              Const::UISound_Ingame_System_Count1M}));
  EXPECT_EQ(ui_.sudden_death_frames, std::vector<int32_t>{2400});
  EXPECT_EQ(hall(0).sudden_death_calls, 1);
  EXPECT_EQ(hall(1).sudden_death_calls, 1);
  EXPECT_TRUE(m.sudden_death_mode());
  // Sudden death ran out at 3000 with both halls up: rounds of 10 frames.
  EXPECT_EQ(m.match_remain_frame(), 7);
  EXPECT_TRUE(server_->end_reqs.empty());

  // Struck at 3013, but the fall is noticed when the round closes, so the request carries frame
  // 3020.
  hall(1).Strike();
  RunToFrame(m, 3020);
  EXPECT_FALSE(m.start_game());
  EXPECT_TRUE(m.is_match_over());
  ASSERT_EQ(server_->end_reqs.size(), 1u);
  const TcpMapPacket& req = EndReq();
  EXPECT_EQ(req.get<int32_t>("frame"), 3020);
  EXPECT_EQ(req.get<int32_t>("member_id"), 0);
  EXPECT_EQ(req.get<int32_t>("end_reason"), 2);
  EXPECT_EQ(req.get<std::vector<int32_t>>("member_scores"), (std::vector<int32_t>{0, 0}));
  // Result 1 is a win and 0 a loss; a draw gives both members -1. The opponent's user id is 0
  // here.
  EXPECT_EQ(Results(), (std::vector<MatchResultMember>{{1001, 1}, {0, 0}}));
  // Presence alone is checked, as values such as the frame rates depend on the run.
  for (const char* key : {"tier2_upgrade_time", "tier3_upgrade_time", "kill_hero", "kill_mine", "fps_min", "fps_avg",
                          "fps_max"}) {
    EXPECT_TRUE(req.contains(key)) << key;
  }
  EXPECT_FALSE(req.contains("team_0_mvp_member_id"));
  // The flag is set while the request is open and must be down again once the second answer has
  // been handled.
  EXPECT_TRUE(m.is_wait_match_end_ack());

  RunToResult();
  EXPECT_EQ(screens_.applied, 1);
  EXPECT_EQ(screens_.shown, 1);
  EXPECT_FALSE(m.is_wait_match_end_ack());
  EXPECT_EQ(data_.battle_results, (std::vector<std::pair<int32_t, bool>>{{2, true}}));
  // Point -1: no player data changes, the entry is still applied.
  EXPECT_EQ(data_.revisions, 0);
  EXPECT_EQ(data_.applied, 1);
  EXPECT_EQ(progression_.quest_types, std::vector<int32_t>{PerformQuestEvent::MatchEnd_Training});
  EXPECT_TRUE(ui_.aborts.empty());
  // A repeated verdict is handled once: no second reward, quest or screen.
  m.ProcessPacket_MatchEndSecondAck(LocalMatchServer::MakeSecondAck(EndReq()));
  EXPECT_EQ(screens_.shown, 1);
  EXPECT_EQ(data_.applied, 1);
  EXPECT_EQ(progression_.quest_types.size(), 1u);
  EXPECT_TRUE(ui_.aborts.empty());
  // The log record of the finished match.
  ASSERT_TRUE(m.user_match_log_temp().has_value());
  const UserMatchLog4& entry = *m.user_match_log_temp();
  EXPECT_EQ(std::make_tuple(entry.match_id, entry.match_type, entry.map_id, entry.member_id, entry.user_id),
            std::make_tuple(int64_t{1}, 4, 1, 0, 1001));
  EXPECT_EQ(std::make_tuple(entry.result, entry.elapsed_frame, entry.elapsed_sec, entry.refdata_revision),
            std::make_tuple(1, 3020, 302, 3));
  EXPECT_TRUE(entry.region.empty() && entry.server.empty() && entry.custom_param.empty());
  // A two-member match fills the first two member fields and leaves the third empty.
  EXPECT_FALSE(entry.member_0.empty());
  EXPECT_FALSE(entry.member_1.empty());
  EXPECT_TRUE(entry.member_2.empty());
  EXPECT_GT(entry.event_time, Util::timestamp_origin);
  // Offline, this very client recorded it: it replays here.
  EXPECT_TRUE(entry.canReplay());
}

// No frame is rendered between the surrender and the log, so no first answer has come and the
// result has nothing to be taken from.
TEST_F(MatchEndTest, AMatchLogWithoutAFirstAnswerReadsMinusTwo) {
  MatchManager& m = StartWithHalls();
  m.EndGame_Surrender(1);
  m.SendMatchLog();
  ASSERT_TRUE(m.user_match_log_temp().has_value());
  EXPECT_EQ(m.user_match_log_temp()->result, -2);
}

TEST_F(MatchEndTest, EndsGiveTheirReasonsAndResultsOnce) {
  struct Case {
    const char* name;
    // Receives the fixture as well as the match, because the halls are reached through the
    // fixture.
    std::function<void(MatchEndTest&, MatchManager&)> end;
    int32_t reason;
    std::vector<int32_t> results;
  };
  const std::vector<Case> cases = {
      {"both halls in one step", [](MatchEndTest& t, MatchManager&) { t.hall(0).Strike(), t.hall(1).Strike(); }, 1,
       {-1, -1}},
      {"the player's hall", [](MatchEndTest& t, MatchManager&) { t.hall(0).Strike(); }, 2, {0, 1}},
      {"surrender", [](MatchEndTest&, MatchManager& m) { m.AbandonMatch(); }, 6, {0, 1}},
      {"opponent surrenders", [](MatchEndTest&, MatchManager& m) { m.opponent()->TrySurrenderMatch(); }, 6, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A match ends once, so each row needs a new fixture and a new match. The same rebuild is used
    // in the other table tests.
    TearDown();
    SetUp();
    MatchManager& m = StartWithHalls();
    c.end(*this, m);
    // Hall checks run in the sudden-death rounds; the end reports them at once.
    if (c.reason != 6) m.processTownHallDestroied();
    // Waits for the request and gives up after 12 frames, so a row that never ends its match fails
    // at the size check.
    for (int i = 0; i < 12 && server_->end_reqs.empty(); ++i) Tick();
    ASSERT_EQ(server_->end_reqs.size(), 1u);
    EXPECT_EQ(EndReq().get<int32_t>("end_reason"), c.reason);
    std::vector<int32_t> results;
    // User ids are left out, so the table needs just the two results in member order.
    for (const MatchResultMember& r : Results()) results.push_back(r.result);
    EXPECT_EQ(results, c.results);
    // A second end call does nothing.
    m.EndGame_Draw();
    m.EndGame_Surrender(0);
    m.EndGame_TownHallDestroyed(&hall(1));
    EXPECT_EQ(server_->end_reqs.size(), 1u);
    // The end sound is checked for the draw row alone, and anywhere in the list, as other sounds
    // may surround it.
    if (c.reason == 1) {
      EXPECT_NE(std::find(ui_.sounds.begin(), ui_.sounds.end(), Const::UISound_Ingame_System_End), ui_.sounds.end());
    }
  }
}

TEST_F(MatchEndTest, AHallNoMemberHasStandsInTheSuddenDeathCheck) {
  MatchManager& m = StartWithHalls();
  // Without a hall, member 0 has nothing that could have fallen. The first check thus finds both
  // sides standing and opens a new round of 10 frames; the second finds just hall(1) down and
  // makes member 0 the winner.
  m.player()->set_town_hall_actor(nullptr);
  m.EndSuddenDeathMode();
  EXPECT_EQ(m.match_remain_frame(), 10);
  EXPECT_TRUE(server_->end_reqs.empty());
  hall(1).Strike();
  m.EndSuddenDeathMode();
  ASSERT_EQ(server_->end_reqs.size(), 1u);
  EXPECT_EQ(Results(), (std::vector<MatchResultMember>{{1001, 1}, {0, 0}}));
}

// Two outcomes are told apart. A readable result that reports failure or lacks a usable member
// entry aborts the match and ends the wait. A result that is missing or not a number is logged as
// an error, and the match goes on waiting.
TEST_F(MatchEndTest, FailedOrIncompleteSecondAnswersApplyNothingAndAbort) {
  struct Case {
    const char* name;
    TcpMapPacket ack;
    bool aborts;
  };
  std::vector<Case> cases;
  cases.push_back({"result 3", Packet(16, {{"result", int32_t{3}}}), true});
  cases.push_back({"no member list", Packet(16, {{"result", int32_t{1}}}), true});
  cases.push_back({"member list not a list", Packet(16, {{"result", int32_t{1}}, {"array_member", int32_t{5}}}), true});
  {
    TcpMapPacket short_list(16);
    short_list.put("result", 1);
    // The list has the right type but no entry, so there is none for the local member to take.
    short_list.put("array_member", std::vector<MatchEndSecondAckMember>{});
    cases.push_back({"short member list", std::move(short_list), true});
  }
  // The member list is bad here too, yet no abort follows: the missing result decides first.
  cases.push_back({"no result", Packet(16, {{"array_member", int32_t{5}}}), false});
  cases.push_back({"result of the wrong kind", Packet(16, {{"result", std::string("1")}}), false});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MatchManager& m = StartWithHalls();
    m.EndGame_Surrender(0);  // no rendered frame: the stand-in's answers stay away
    // Opened after the surrender, so the errors found later come from handling this answer.
    engine::LogCapture log;
    m.ProcessPacket_MatchEndSecondAck(c.ack);
    EXPECT_EQ(screens_.shown, 0);
    EXPECT_EQ(data_.applied, 0);
    EXPECT_EQ(data_.revisions, 0);
    EXPECT_TRUE(progression_.quest_types.empty());
    if (c.aborts) {
      ASSERT_EQ(ui_.aborts.size(), 1u);
      EXPECT_EQ(ui_.aborts[0].first, "ERROR_MATCH_CANCELLED_MATCH_END_TIMEOUT");
      // The abort also closes the wait, and that is why the good answer below counts as a repeat.
      EXPECT_FALSE(m.is_wait_match_end_ack());
      // A good answer after the failed one is a repeat: ignored.
      m.ProcessPacket_MatchEndSecondAck(LocalMatchServer::MakeSecondAck(server_->end_reqs.at(0)));
      EXPECT_EQ(screens_.shown, 0);
      EXPECT_EQ(data_.applied, 0);
      EXPECT_EQ(ui_.aborts.size(), 1u);
    } else {
      EXPECT_TRUE(ui_.aborts.empty());
      EXPECT_TRUE(m.is_wait_match_end_ack());
      EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty());
    }
  }
}

// The server's card-pack buffs travel as a table text under
// "client_buff_card_pack"; the member's buff record gets it when there is
// one, and nothing from any other key or an empty text.
TEST_F(MatchEndTest, TheCardPackBuffsOfTheSecondAnswerReachTheBuffRecord) {
  // The applied column is the full list of texts the buff record should get, empty when the key,
  // the kind or the text rules it out.
  struct Case {
    const char* key;
    MsgPackValue value;
    std::vector<std::string> applied;
  };
  const Case cases[] = {
      {"client_buff_card_pack", MsgPackValue("[[1,\"pack\"]]"), {"[[1,\"pack\"]]"}},
      {"client_buff_card_pack", MsgPackValue(""), {}},
      {"client_buff_card_pack", MsgPackValue(int32_t{7}), {}},
      {"card_pack_buff_data", MsgPackValue("[[1,\"pack\"]]"), {}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    MatchManager& m = StartWithHalls();
    m.EndGame_Surrender(0);
    MatchEndSecondAckMember entry;
    // A point of -1 changes no player data, but the entry still counts as applied. The applied
    // count of 1 thus proves that rows without a buff were processed and not skipped.
    entry.match_result.emplace("point", MsgPackValue(int32_t{-1}));
    entry.match_result.emplace(c.key, c.value);
    TcpMapPacket ack(16);
    ack.put("result", 1);
    // One copy for each of the two members, so the local member finds this entry at either
    // position.
    ack.put("array_member", std::vector<MatchEndSecondAckMember>(2, entry));
    m.ProcessPacket_MatchEndSecondAck(ack);
    EXPECT_EQ(data_.card_pack_buffs, c.applied) << c.key;
    EXPECT_EQ(data_.applied, 1) << c.key;
  }
}

TEST_F(MatchEndTest, CancellationsAbortWithTheirTextsAndOthersAreIgnored) {
  // A null text marks a reason that must be ignored. Reason 9 has its own text, while 10, 13 and
  // 14 share one. The string "10" shows that a number in text form is not converted.
  const std::vector<std::tuple<MsgPackValue, const char*>> cases = {
      {int32_t{9}, "ERROR_MATCH_CANCELLED_READY_TIMEOUT"},
      {int32_t{10}, "ERROR_MATCH_CANCELLED_MATCH_END_TIMEOUT"},
      {int32_t{13}, "ERROR_MATCH_CANCELLED_MATCH_END_TIMEOUT"},
      {int32_t{14}, "ERROR_MATCH_CANCELLED_MATCH_END_TIMEOUT"},
      {int32_t{11}, nullptr},
      {int32_t{8}, nullptr},
      {std::string("10"), nullptr},
      {MsgPackValue(), nullptr},
  };
  for (const auto& [reason, text] : cases) {
    TearDown();
    SetUp();
    MatchManager& m = StartWithHalls();
    engine::LogCapture quiet;
    m.ProcessPacket_MatchCancelled(Packet(23, {{"end_reason", reason}}));
    if (text == nullptr) {
      // An ignored reason leaves the match running, with no abort shown.
      EXPECT_TRUE(ui_.aborts.empty());
      EXPECT_TRUE(m.start_game());
      continue;
    }
    ASSERT_EQ(ui_.aborts.size(), 1u);
    EXPECT_EQ(ui_.aborts[0].first, text);
    // The dereference holds because each row with a text carries an int32 reason.
    EXPECT_EQ(ui_.aborts[0].second, *reason.Get<int32_t>());
    EXPECT_FALSE(m.start_game());
    EXPECT_TRUE(m.is_match_over());
  }
  // A cancellation without its reason changes nothing either.
  MatchManager& m = *MatchManager::instance();
  // The match used here is the one left by the loop's last row, whose empty reason did not stop
  // it. If the table ended with a real cancellation, the final check would fail.
  engine::LogCapture quiet;
  m.ProcessPacket_MatchCancelled(TcpMapPacket(23));
  EXPECT_TRUE(m.start_game());
}

// The three answers lack the end reason, lack the member list, and carry a string in place of the
// list. Each is dropped whole: nothing is stored, even when the end reason itself is readable.
TEST_F(MatchEndTest, MalformedFirstAnswersAreLoggedAndKeptOut) {
  MatchManager& m = StartWithHalls();
  m.EndGame_Surrender(0);
  engine::LogCapture log;
  m.ProcessPacket_MatchEndFirstAck(Packet(15, {{"result_members", int32_t{1}}}));
  m.ProcessPacket_MatchEndFirstAck(Packet(15, {{"end_reason", int32_t{6}}}));
  m.ProcessPacket_MatchEndFirstAck(Packet(15, {{"end_reason", int32_t{6}}, {"result_members", std::string("x")}}));
  EXPECT_FALSE(m.match_end_ack_first().has_value());
  EXPECT_EQ(screens_.applied, 0);
  EXPECT_TRUE(data_.battle_results.empty());
  // Three bad answers, three errors.
  EXPECT_EQ(log.texts(engine::LogLevel::kError).size(), 3u);
}

}  // namespace
}  // namespace match_test

#include "match/services/UserMatchPlayerData.h"
#include "userdata/UserDataManager.h"

namespace match_test {
namespace {

// The offline server's answers reach the player data store through its
// installed view: the store applies the member (it has no sync data and
// only the point in its result map) and raises the game row's revision.
TEST_F(MatchEndTest, TheOfflineEndPassesThroughTheStoresView) {
  // Drops any store left from before, so the test begins without a game row.
  UserDataManager::DestroyInstance();
  UserDataManager& store = UserDataManager::instance();
  store.Init();
  store.ChangeHero(1);  // before any game row: nothing
  // Replaces the fixture's player data view, so the answers reach the real store and the counters
  // in data_ do not see them.
  UserMatchPlayerData::Install();
  MatchManager& m = StartWithHalls();
  engine::LogCapture log;
  m.EndGame_Surrender(0);
  RunToResult();
  EXPECT_EQ(screens_.shown, 1);
  // The two log texts are the evidence that the entry went through the store: the first for the
  // absent sync data, the second for the lone point key.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "sync_data is null!!"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "unknown match_result key[point]"));
  // The view is removed before its store is destroyed, so no later call can reach the store
  // through it.
  MatchPlayerData::Install(nullptr);
  UserDataManager::DestroyInstance();
}

}  // namespace
}  // namespace match_test

namespace match_test {
namespace {

// Records the order of the challenge end's calls.
class OrderedPlayerData : public WatchedPlayerData {
 public:
  // Notes the call and then passes it on, so the watched behaviour stays as it was; the clear
  // below is just noted.
  void SyncData(const ::SyncData& d) override {
    calls.push_back("sync");
    WatchedPlayerData::SyncData(d);
  }
  void ClearChallengeScoreInfo(int32_t highest) override { calls.push_back("clear " + std::to_string(highest)); }
  std::vector<std::string> calls;
};

// A challenge end clears the score info before the answer's score row
// lands in it.
TEST_F(MatchEndTest, AChallengeEndClearsTheScoreInfoBeforeItsSyncData) {
  OrderedPlayerData data;
  MatchPlayerData::Install(&data);
  MatchManager& m = StartWithHalls(true, 8);
  m.EndGame_Surrender(0);
  MatchEndSecondAckMember entry;
  // Without sync data in the entry there would be no second call to compare with the clear.
  entry.sync_data = SyncData{};
  TcpMapPacket ack(16);
  ack.put("result", 1);
  ack.put("array_member", std::vector<MatchEndSecondAckMember>(2, entry));
  m.ProcessPacket_MatchEndSecondAck(ack);
  // Guards the two index reads and leaves room for further calls, as the order of the first two is
  // what matters.
  ASSERT_GE(data.calls.size(), 2u);
  EXPECT_EQ(data.calls[0], "clear 0");
  EXPECT_EQ(data.calls[1], "sync");
}

}  // namespace
}  // namespace match_test
