// The search screen's hand-off of a found match: a session of the right
// kind for every match type that starts, none for an unknown one; the start
// record read for the player's side whichever member comes first, and
// refused when it cannot start; the search texts' tables.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "match/modes/single/MatchManager_Single.h"
#include "match/session/MatchManager.h"
#include "match/team/MatchManager_Team3v3.h"
#include "net/tcp/TcpMapPacket.h"
#include "support/SampleMatchFixture.h"
#include "ui/screens/match/search/MatchPreparation.h"
#include "ui/screens/match/search/SearchTexts.h"

namespace {

// The fixture's tests let PrepareMatchManager put a session into MatchManager::instance(), which
// the whole process shares, and then read that session back. Each test object brings its own
// engine and destroys the session at the end, so no session passes to the next test. The record
// and text tests need neither: they call functions of MatchPreparation and SearchTexts and compare
// what comes back. For a start record the path is packet, ReadStart, then EdgesOf on the result.
class MatchPreparationTest : public testing::Test {
 protected:
  // A destructor's body runs before the members are destroyed, so the session goes while engine_
  // is still alive. The null check covers a test that ended without a session.
  ~MatchPreparationTest() override {
    if (MatchManager* m = MatchManager::instance()) m->DestroySingleton();
  }
  engine::Engine engine_{engine::EngineOptions{}};
};

TEST_F(MatchPreparationTest, EveryStartingTypeGetsItsSessionAndAnUnknownOneNone) {
  // The second and third values come back as training_ai_bot_id 3 and training_ai_difficulty 2;
  // the server's 44 comes back as match_id.
  const MatchPreparation::BotOptions bot{1009, 3, 2};
  const MatchPreparation::Server server{44, "127.0.0.1", 9000};
  // Private, casual-private and the guild types start as a plain match too.
  for (int type : {1, 2, 4, 5, 6, 7, 10, 11}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(MatchPreparation::PrepareMatchManager(type, 0, 3, bot, server));
    // The instance is fetched again after every call, because a pointer from the round before need
    // not be the current session.
    MatchManager* m = MatchManager::instance();
    EXPECT_EQ(m->match_type(), type);
    EXPECT_EQ(m->field_index(), 3);
    EXPECT_EQ(m->training_ai_bot_id(), 3);
    EXPECT_EQ(m->training_ai_difficulty(), 2);
    EXPECT_EQ(m->match_id(), 44);
    EXPECT_EQ(m->server_id(), 1) << "a search start always names server 1";
  }
  ASSERT_TRUE(MatchPreparation::PrepareMatchManager(12, 0, 3, bot, server));
  EXPECT_NE(dynamic_cast<MatchManager_Team3v3*>(MatchManager::instance()), nullptr);

  // Practice plays without the last bot training's options.
  ASSERT_TRUE(MatchPreparation::PrepareMatchManager(9, 0, 3, bot, server));
  // The cast gives null for a session of any other class, so this checks the kind of session and
  // not just that there is one.
  EXPECT_NE(dynamic_cast<MatchManager_Single*>(MatchManager::instance()), nullptr);
  EXPECT_EQ(MatchManager::instance()->training_ai_bot_id(), 0);
  EXPECT_EQ(MatchManager::instance()->training_ai_difficulty(), 0);

  MatchManager* before = MatchManager::instance();
  // The refused call also leaves the running session alone: the practice session made above is
  // still the instance.
  EXPECT_FALSE(MatchPreparation::PrepareMatchManager(99, 0, 3, bot, server));
  EXPECT_EQ(MatchManager::instance(), before) << "an unknown type makes no session";
}

TEST(MatchStartReadTest, ThePlayersSideIsFoundWhicheverMemberComesFirst) {
  auto player = testing_support::Member(1, 7001, 1, 1000);
  player.hero_edge = 4;
  player.random_hero_edge = 5;
  // The opponent goes first in the array, so taking the first member as the player would fail
  // here. The four edges all differ, which makes any swap between them show.
  auto opponent = testing_support::Member(0, 7002, 0, 1009);
  opponent.hero_edge = 2;
  opponent.random_hero_edge = 3;
  TcpMapPacket start(8);
  start.put("map_id", 2);
  start.put("array_member", std::vector<MatchStartMember>{opponent, player});
  const MatchPreparation::Start read = MatchPreparation::ReadStart(start, 7001);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.player_index, 1);
  EXPECT_EQ(read.opponent_index, 0);
  const MatchPreparation::Edges edges = MatchPreparation::EdgesOf(read);
  EXPECT_EQ(edges.hero, 4);
  EXPECT_EQ(edges.random_hero, 5);
  EXPECT_EQ(edges.opponent, 2);
  EXPECT_EQ(edges.random_opponent, 3);
}

// Each packet breaks one rule: no map_id, a single member, an asking player who is not a member,
// and a map_id of the wrong kind.
TEST(MatchStartReadTest, ARecordThatCannotStartIsRefused) {
  const auto a = testing_support::Member(0, 7001, 0, 1000);
  const auto b = testing_support::Member(1, 7002, 1, 1009);
  TcpMapPacket no_map(8);
  no_map.put("array_member", std::vector<MatchStartMember>{a, b});
  TcpMapPacket one_member(8);
  one_member.put("map_id", 1);
  one_member.put("array_member", std::vector<MatchStartMember>{a});
  // This record is well formed; it is refused only because it is read for 7555, while its members
  // are 7001 and 7002.
  TcpMapPacket not_mine(8);
  not_mine.put("map_id", 1);
  not_mine.put("array_member", std::vector<MatchStartMember>{a, b});
  TcpMapPacket wrong_kind(8);
  wrong_kind.put("map_id", std::string("one"));
  wrong_kind.put("array_member", std::vector<MatchStartMember>{a, b});
  EXPECT_FALSE(MatchPreparation::ReadStart(no_map, 7001).ok());
  EXPECT_FALSE(MatchPreparation::ReadStart(one_member, 7001).ok());
  EXPECT_FALSE(MatchPreparation::ReadStart(not_mine, 7555).ok());
  EXPECT_FALSE(MatchPreparation::ReadStart(wrong_kind, 7001).ok());
  // EdgesOf accepts a refused read too and then gives 1 for the opponent.
  EXPECT_EQ(MatchPreparation::EdgesOf(MatchPreparation::ReadStart(not_mine, 7555)).opponent, 1);
}

TEST(SearchTextsTest, StepsShareTheirLines) {
  EXPECT_EQ(SearchTexts::StepKey(1), "BATTLE_LOADING_SEARCHING_STEP_1");
  for (int step : {4, 5, 6, 7}) EXPECT_EQ(SearchTexts::StepKey(step), "BATTLE_LOADING_SEARCHING_STEP_4");
  for (int step : {8, 9}) EXPECT_EQ(SearchTexts::StepKey(step), "BATTLE_LOADING_SEARCHING_STEP_5");
  EXPECT_EQ(SearchTexts::StepKey(0), "");
  EXPECT_EQ(SearchTexts::StepKey(10), "");
}

TEST(SearchTextsTest, TheFirstTipIsNeverTheLastUnlessItIsTheOnlyOne) {
  EXPECT_EQ(SearchTexts::FirstTipPosition(0, 0.5f), -1) << "an empty list shows no tip";
  EXPECT_EQ(SearchTexts::FirstTipPosition(1, 0.9f), 0);
  // With three tips the answer must be 0 or 1, never 2. The draw of 1.0 is the edge where a plain
  // multiplication by the count would run past the end.
  for (float draw : {0.0f, 0.49f, 0.5f, 0.99f, 1.0f}) {
    const int position = SearchTexts::FirstTipPosition(3, draw);
    EXPECT_GE(position, 0);
    EXPECT_LE(position, 1) << draw;
  }
  EXPECT_EQ(SearchTexts::TipGroupOf(8), -1);
  EXPECT_EQ(SearchTexts::TipGroupOf(9), -1);
  // Group 0 is a real answer, so a caller has to test for a negative value to find that there is
  // no group.
  EXPECT_EQ(SearchTexts::TipGroupOf(2), 1);
  EXPECT_EQ(SearchTexts::TipGroupOf(12), 2);
  EXPECT_EQ(SearchTexts::TipGroupOf(1), 0);
}

// The second argument matters for type 3, where 1 and 4 choose different titles.
TEST(SearchTextsTest, TheTitleFollowsTheMatchTypeAndTheTutorialBattle) {
  EXPECT_EQ(SearchTexts::ModeTitleKey(3, 1), "MATCH_TYPE_TUTORIAL");
  EXPECT_EQ(SearchTexts::ModeTitleKey(3, 4), "MATCH_TYPE_TRAINING");
  EXPECT_EQ(SearchTexts::ModeTitleKey(3, 5), "") << "another tutorial index keeps the title shown";
  EXPECT_EQ(SearchTexts::ModeTitleKey(10, 0), "GUILD_MATCH_TITLE");
  EXPECT_EQ(SearchTexts::ModeTitleKey(11, 0), "GUILD_MATCH_TITLE");
  EXPECT_EQ(SearchTexts::ModeTitleKey(9, 0), "MODE_PRACTICE_TITLE");
}

}  // namespace
