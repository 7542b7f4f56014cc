// Who won a match of the sample match server, from its players' end
// reports and what the server saw: reports that agree decide it; reports
// that disagree or cannot be true make it a disputed draw; a report whose
// partner stays silent stands only where it confirms itself.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tools/sample_server/match/SampleMatchOutcome.h"

namespace {

namespace smo = sample_match_outcome;
using Results = std::vector<MatchResultMember>;

// A 1v1 of clients 1 and 2, or 1 against the computer.
const std::vector<smo::Seat> kPair = {{1, 0, false}, {2, 1, false}};
// A seat is a client id, its team and whether the client has left. This is kPair with client 2
// gone, which lets client 1's report stand alone.
const std::vector<smo::Seat> kPairTwoGone = {{1, 0, false}, {2, 1, true}};
// A computer sits under client id 0 and sends no report, so nobody waits for one.
const std::vector<smo::Seat> kComputer = {{1, 0, false}, {0, 1, false}};
// A 3v3: clients 1 and 2 with a computer on team 0, client 3 and two
// computers on team 1.
const std::vector<smo::Seat> kTeams = {{1, 0, false}, {2, 0, false}, {0, 0, false},
                                       {3, 1, false}, {0, 1, false}, {0, 1, false}};

// Two claims made with the defaults agree in everything, so a case can change one argument and
// test that difference alone. The return type is qualified because this function has the same name
// as the struct.
smo::Claim Claim(Results results, int32_t end_reason = 2, int32_t frame = 300, std::vector<int32_t> scores = {}) {
  smo::Claim c;
  c.results = std::move(results);
  c.end_reason = end_reason;
  c.frame = frame;
  c.scores = std::move(scores);
  return c;
}

// Pairs of client id and result: 1 is a win, 0 a loss and -1 a draw.
const Results kOneWins = {{1, 1}, {2, 0}};
const Results kTwoWins = {{1, 0}, {2, 1}};
const Results kDraw = {{1, -1}, {2, -1}};
// Listed in the seat order of kTeams. The computers share id 0 yet differ in result, so it is the
// position that tells which team's computer a row means.
const Results kTeamZeroWins = {{1, 1}, {2, 1}, {0, 1}, {3, 0}, {0, 0}, {0, 0}};

TEST(SampleMatchOutcomeTest, TheReportsDecideOnlyWhereTheyAgreeOrConfirmThemselves) {
  // Says the same as kOneWins but is marked as naming a frame the match had not reached in time;
  // this alone makes the case disputed.
  smo::Claim late = Claim(kOneWins);
  late.in_time = false;
  smo::Claim unreadable;
  unreadable.readable = false;
  smo::Claim best_zero = Claim(kOneWins), best_one = Claim(kOneWins);
  // The key is the team and the value the member: the two claims differ in who was best of team 0.
  best_zero.best = {{0, 0}};
  best_one.best = {{0, 1}};
  smo::Seen surrender_by_two;
  // A team number, not a client id: client 2 sits on team 1.
  surrender_by_two.surrendered_team = 1;
  smo::Seen surrender_by_one;
  surrender_by_one.surrendered_team = 0;
  struct Case {
    const char* name;
    std::vector<smo::Seat> seats;
    std::map<int32_t, smo::Claim> claims;
    smo::Seen seen;
    Results results;  // empty: nothing decides the match
    int32_t end_reason;
    bool disputed;
  };
  // Every disputed row expects end reason 4 whatever the claims said. Its results column is not
  // compared, since the loop below builds the draw from the seats; that is why the 3v3 row can
  // leave it empty.
  const Case cases[] = {
      {"both agree", kPair, {{1, Claim(kOneWins)}, {2, Claim(kOneWins)}}, {}, kOneWins, 2, false},
      {"both claim the win", kPair, {{1, Claim(kOneWins)}, {2, Claim(kTwoWins)}}, {}, kDraw, 4, true},
      {"another frame", kPair, {{1, Claim(kOneWins, 2, 300)}, {2, Claim(kOneWins, 2, 301)}}, {}, kDraw, 4, true},
      {"other scores", kPair, {{1, Claim(kOneWins, 2, 300, {400, 200})}, {2, Claim(kOneWins, 2, 300, {400, 201})}}, {},
       kDraw, 4, true},
      {"another best player", kPair, {{1, best_zero}, {2, best_one}}, {}, kDraw, 4, true},
      {"another end reason", kPair, {{1, Claim(kOneWins, 2)}, {2, Claim(kOneWins, 6)}}, {}, kDraw, 4, true},
      {"both teams win", kPair, {{1, Claim({{1, 1}, {2, 1}})}, {2, Claim({{1, 1}, {2, 1}})}}, {}, kDraw, 4, true},
      {"a draw for one only", kPair, {{1, Claim({{1, -1}, {2, 0}})}, {2, Claim({{1, -1}, {2, 0}})}}, {}, kDraw, 4, true},
      {"a seat under another client", kPair, {{1, Claim({{1, 1}, {9, 0}})}, {2, Claim({{1, 1}, {9, 0}})}}, {}, kDraw,
       4, true},
      {"a result out of range", kPair, {{1, Claim({{1, 2}, {2, 0}})}, {2, Claim({{1, 2}, {2, 0}})}}, {}, kDraw, 4,
       true},
      {"a seat missing", kPair, {{1, Claim({{1, 1}})}, {2, Claim({{1, 1}})}}, {}, kDraw, 4, true},
      {"a frame not reached", kPair, {{1, late}, {2, Claim(kOneWins)}}, {}, kDraw, 4, true},
      {"unreadable", kPair, {{1, unreadable}}, {}, kDraw, 4, true},
      {"a win the partner in the match never confirms", kPair, {{1, Claim(kOneWins)}}, {}, kDraw, 4, true},
      {"a draw the partner never confirms", kPair, {{1, Claim(kDraw, 1)}}, {}, kDraw, 4, true},
      {"its own loss", kPair, {{1, Claim(kTwoWins)}}, {}, kTwoWins, 2, false},
      {"the partner left", kPairTwoGone, {{1, Claim(kOneWins)}}, {}, kOneWins, 2, false},
      {"the partner surrendered", kPair, {{1, Claim(kOneWins, 6)}}, surrender_by_two, kOneWins, 6, false},
      {"its own surrender, claimed a win", kPair, {{1, Claim(kOneWins)}}, surrender_by_one, kTwoWins, 6, false},
      {"no report, a surrender", kPair, {}, surrender_by_two, kOneWins, 6, false},
      {"no report", kPair, {}, {}, {}, 0, false},
      {"against the computer", kComputer, {{1, Claim({{1, 1}, {0, 0}})}}, {}, {{1, 1}, {0, 0}}, 2, false},
      {"a team's players agree, the other team silent", kTeams, {{1, Claim(kTeamZeroWins)}, {2, Claim(kTeamZeroWins)}},
       {}, {}, 4, true},
      {"both teams agree, one player silent", kTeams, {{1, Claim(kTeamZeroWins)}, {3, Claim(kTeamZeroWins)}}, {},
       kTeamZeroWins, 2, false},
  };
  for (const Case& c : cases) {
    const smo::Outcome o = smo::Decide(c.seats, c.claims, c.seen);
    Results expected = c.results;
    // A dispute is a draw for each seat, computers included, so the 3v3 row expects six results of
    // -1.
    if (c.disputed) {
      expected.clear();
      for (const smo::Seat& s : c.seats) expected.push_back({s.client_id, -1});
    }
    EXPECT_EQ(o.results, expected) << c.name;
    EXPECT_EQ(o.disputed, c.disputed) << c.name;
    // The outcome must give a reason exactly when it is disputed.
    EXPECT_EQ(o.disputed, !o.why.empty()) << c.name;
    // Without results the match is undecided and its end reason is not compared, so the 0 in the
    // "no report" row is not tested.
    if (!o.results.empty()) {
      EXPECT_EQ(o.end_reason, c.end_reason) << c.name;
    }
  }
}

TEST(SampleMatchOutcomeTest, AnEndRequestReadsAsAClaimAndTheOutcomeAsTheFirstAnswer) {
  TcpMapPacket end(14);
  end.put("frame", 120);
  end.put("end_reason", 2);
  end.put("member_scores", std::vector<int32_t>{500, 100});
  end.put("result_members", kOneWins);
  // The number inside the key is the team, so this reads as team 1 with member 1, the pair {1, 1}
  // expected in best below.
  end.put("team_1_mvp_member_id", 1);
  const smo::Claim c = smo::Read(end);
  EXPECT_TRUE(c.readable);
  EXPECT_EQ(c.results, kOneWins);
  EXPECT_EQ(c.frame, 120);
  EXPECT_EQ(c.scores, (std::vector<int32_t>{500, 100}));
  EXPECT_EQ(c.best, (std::map<int32_t, int32_t>{{1, 1}}));
  // An end reason alone is not enough: without the list of results the claim is unreadable.
  TcpMapPacket no_results(14);
  no_results.put("end_reason", 2);
  EXPECT_FALSE(smo::Read(no_results).readable);
  // One field of the wrong kind spoils the whole claim, even with a valid list of results beside
  // it. Read reports this through the flag, and the table above shows that such a claim leads to a
  // disputed draw.
  TcpMapPacket wrong_kind(14);
  wrong_kind.put("end_reason", std::string("two"));
  wrong_kind.put("result_members", kOneWins);
  EXPECT_FALSE(smo::Read(wrong_kind).readable);

  // The same claim stands for both clients, so they agree and its frame and best players pass into
  // the outcome unchanged.
  const smo::Outcome o = smo::Decide(kPair, {{1, c}, {2, c}}, {});
  EXPECT_EQ(o.frame, 120);
  EXPECT_EQ(o.best, c.best);
  EXPECT_EQ(o.ResultOf(2), 0);
  EXPECT_FALSE(o.ResultOf(0)) << "a computer has no result of its own";
  // The answer repeats the agreed results and end reason, read back here under the same names the
  // end request used.
  const TcpMapPacket first = smo::FirstAnswer(o);
  EXPECT_EQ(first.get<int32_t>("result"), 1);
  EXPECT_EQ(first.get<std::vector<MatchResultMember>>("result_members"), kOneWins);
  EXPECT_EQ(first.get<int32_t>("end_reason"), 2);
}

}  // namespace
