// Hero story missions: the progress of each mission type, the update
// requests after a match and outside it, and what each reply brings.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "userdata/managers/CollectorFixture.h"

namespace {

using progresstest::CollectorTest;
using progresstest::HonorSync;
using progresstest::Reply;

// StoryProgress asks the collector what one mission would gain from the facts gathered so far,
// without sending anything. StoryCheck runs the whole exchange: a check sends one 292 request for
// each mission with progress, and a successful reply applies its rows, shows banners and checks
// again. That re-check can send further requests, so the tests answer the oldest open call first
// and count calls with care.
constexpr int32_t kHero = 1101;
constexpr int32_t kOpponentHero = 1201;

// Sets only what the progress rules read; the target and the other fields keep their defaults, so
// such a mission is not fit for the request path.
RefHonorStoryMission Mission(int32_t type, int32_t c1 = 0, int32_t c2 = 0, int32_t c3 = 0) {
  RefHonorStoryMission m;
  m.hero_ref_id = kHero;
  m.type = type;
  m.cond1 = c1;
  m.cond2 = c2;
  m.cond3 = c3;
  return m;
}

class StoryProgress : public CollectorTest {
 protected:
  StoryProgress() {
    collector.Init();
    // Slot 0 is the player's own hero, slot 1 the opponent's.
    collector.AddInfo_SetHeroID(0, kHero);
    collector.AddInfo_SetHeroID(1, kOpponentHero);
  }
  // story_type names the event being reported and p1 and p2 its values; with 0 the mission is
  // judged on the match facts.
  int32_t P(const RefHonorStoryMission& m, int32_t story_type = 0, int32_t p1 = 0, int32_t p2 = 0) {
    return collector.StoryProgress(m, story_type, p1, p2);
  }
};

TEST_F(StoryProgress, MatchWinsByEndReasonAndSuddenDeath) {
  EndMatch(1, true, 6);
  // For type 17, cond1 is the opponent's hero or 0 for no such test. cond2 is 1 for either result,
  // 2 for a win and 3 for a loss.
  EXPECT_EQ(P(Mission(17, 0, 2, 1)), 1);  // a surrender win
  EXPECT_EQ(P(Mission(17, kOpponentHero, 2, 2)), 1);
  EXPECT_EQ(P(Mission(17, 999, 2, 0)), 0);  // another opponent hero
  EndMatch(1, true, 2);
  EXPECT_EQ(P(Mission(17, 0, 2, 1)), 0);
  EXPECT_EQ(P(Mission(17, 0, 3, 0)), 0);
  collector.AddInfo_SuddenDeathMode();
  // A cond3 of 2 asks for a match without sudden death, so the same win stops counting once it is
  // noted; 3 asks for one with it.
  EXPECT_EQ(P(Mission(17, 0, 2, 2)), 0);
  EndMatch(1, false, 2);
  EXPECT_EQ(P(Mission(17, 0, 3, 3)), 1);
  EXPECT_EQ(P(Mission(17, 0, 1, 0)), 1);
  EXPECT_EQ(P(Mission(17, 0, 4, 0)), 0);
  collector.AddInfo_SetHeroID(0, 1102);  // the mission's hero did not play
  EXPECT_EQ(P(Mission(17, 0, 1, 0)), 0);
}

TEST_F(StoryProgress, PlayedMatchKinds) {
  for (int32_t t : {5, 6, 7, 10, 11}) {
    // A cond1 of 5 covers this whole group of match types, not just type 5.
    EndMatch(t, false);
    EXPECT_EQ(P(Mission(3, 5)), 1) << t;
  }
  EndMatch(2, false);
  EXPECT_EQ(P(Mission(3, 2)), 1);
  EXPECT_EQ(P(Mission(3, 1)), 0);
  map_id = 40;
  EndMatch(2, false);
  EXPECT_EQ(P(Mission(3, 2, 41, 40)), 1);  // cond3 names the map
  EXPECT_EQ(P(Mission(3, 2, 41, 42)), 0);
}

TEST_F(StoryProgress, EmotionsKillsAndEvents) {
  EndMatch(1, true);
  EXPECT_EQ(P(Mission(10, 9)), 1);  // no emotion at all
  EXPECT_EQ(P(Mission(10, 3)), 0);
  collector.AddInfo_Emotion(0, 3);
  collector.AddInfo_Emotion(0, 3);
  EXPECT_EQ(P(Mission(10, 3)), 1);  // once, however often
  EXPECT_EQ(P(Mission(10, 9)), 0);
  // The player's hero is no longer the mission's, so the kill counts below cannot depend on it.
  collector.AddInfo_SetHeroID(0, 1102);
  collector.AddInfo_Killed_Unit(205, true);
  collector.AddInfo_Killed_Unit(205, false);
  collector.AddInfo_Killed_Unit(206, false);
  // Three kills are noted: 205 with true, 205 with false and 206 with false. A cond2 of 0 counts
  // only those with true, which gives 1; a cond2 of 1 counts both kinds, which gives 2. A cond1 of
  // 0 takes any unit, which gives 3.
  EXPECT_EQ(P(Mission(30, 205, 0)), 1);  // no hero test
  EXPECT_EQ(P(Mission(30, 205, 1)), 2);
  EXPECT_EQ(P(Mission(30, 0, 1)), 3);
  EXPECT_EQ(P(Mission(30, 0, 2)), 0);
  // The progress is p2, here 3, if cond1 is 0 or equals p1, here 12. A cond1 of 11 gives 0.
  for (auto [cond1, p] : std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {12, 3}, {11, 0}}) {
    EXPECT_EQ(P(Mission(7, cond1), 7, 12, 3), p) << cond1;
  }
  EXPECT_EQ(P(Mission(6), 6, 1, 0), 1);
  EXPECT_EQ(P(Mission(26, 12), 26, 12, 0), 1);
  // The event's type must equal the mission's, so event 27 gives nothing to a mission of type 26.
  EXPECT_EQ(P(Mission(26, 12), 27, 12, 0), 0);
  EXPECT_EQ(P(Mission(99)), 0);
}

class StoryCheck : public CollectorTest {
 protected:
  StoryCheck() {
    // Heroes 1101 (match win by surrender), 1102 (always), 1103 (always, no
    // banner), 1104 (casual play), 1105 (kills), 1106 (no emotion).
    StoryMissions("[1101,1,0],[1102,1,0],[1103,1,0],[1104,1,0],[1105,1,0],[1106,1,0]");
    collector.Init();
    collector.AddInfo_SetHeroID(0, 1101);
  }
  std::vector<int32_t> Heroes() const {
    std::vector<int32_t> heroes;
    for (const auto& c : server.calls) heroes.push_back(c.hero);
    return heroes;
  }
};

TEST_F(StoryCheck, ARankedSurrenderWinSendsOnePerMissionWithProgress) {
  EndMatch(1, true, 6);
  collector.CheckConfirmStoryReward(0, 0, 0);
  EXPECT_EQ(Heroes(), (std::vector<int32_t>{1101, 1102, 1103}));
  EXPECT_EQ(collector._end_reason, -1);  // reset after the check
  EXPECT_EQ(server.calls[0].add, 1);
}

TEST_F(StoryCheck, OutsideRankedOnlySomeTypesAreLookedAt) {
  collector.AddInfo_SetHeroID(0, 1104);
  EndMatch(2, true, 6);
  collector.CheckConfirmStoryReward(0, 0, 0);
  // Mission 1104 wants casual play, and match type 2 fits its cond1 of 2.
  EXPECT_EQ(Heroes(), (std::vector<int32_t>{1102, 1103, 1104}));
}

TEST_F(StoryCheck, RepliesBannerRecheckAndComplete) {
  IconMissions("[12,0,false]");
  EndMatch(1, true, 6);
  collector.CheckConfirmStoryReward(0, 0, 0);
  ASSERT_EQ(server.calls.size(), 3u);
  // 1101 completes; the reply brings an icon mission at its target.
  server.Answer(*Reply(1, HonorSync("[12,1,false]", "[1101,1,1]")));
  ASSERT_EQ(screens.banners.size(), 1u);
  EXPECT_FLOAT_EQ(screens.banners[0].delay, 0.0f);
  EXPECT_EQ(screens.story_checks, 1);
  // The re-check sends 1102 and 1103 again (always progress), then the icon completion.
  EXPECT_EQ(server.Count(292), 5u);
  EXPECT_EQ(server.calls.back().message_id, 291);
  // This answers the first request for 1102, not the repeated one, since the oldest open call goes
  // first.
  server.Answer(*Reply(1, HonorSync("", "[1102,1,1]")));
  ASSERT_EQ(screens.banners.size(), 2u);
  // One banner is already counted, so this one waits two seconds behind it.
  EXPECT_FLOAT_EQ(screens.banners[1].delay, 2.0f);
  server.Answer(*Reply(1, HonorSync("", "[1103,1,1]")));  // display-known 2: no banner
  EXPECT_EQ(screens.banners.size(), 2u);
  EXPECT_EQ(screens.completes.back(), (std::pair<int32_t, int32_t>{2, 9}));
}

TEST_F(StoryCheck, RowsAtTheirTargetAreSkippedAndChainsStop) {
  StoryMissions("[1101,1,1],[1103,1,1]");
  collector.CheckConfirmStoryReward(0, 0, 0);
  // 1101 and 1103 stand at their target of 1. No match was reported either, so only 1102, which
  // gains progress without one, is sent.
  EXPECT_EQ(Heroes(), (std::vector<int32_t>{1102}));
  engine::LogCapture log;
  // A server that never applies the count: the chain ends after 8 re-checks.
  for (int i = 0; i < 20 && server.answered < server.calls.size(); ++i) server.Answer(*Reply(1, HonorSync("", "[1105,1,0]")));
  // The replies carry a row for 1105 at 0, so 1102 never moves and each re-check sends it again:
  // one first request and then the permitted re-checks. The loop's bound of 20 ends the test even
  // if the chain did not.
  EXPECT_EQ(server.calls.size(), 1u + InfoCollecterClient::kMaxStoryRechecks);
  EXPECT_FALSE(log.texts(engine::LogLevel::kWarning).empty());
}

TEST_F(StoryCheck, AFailedReplyResetsAndStops) {
  collector.AddInfo_Kill_ChallengeBoss();
  collector.CheckConfirmStoryReward(0, 0, 0);
  // Noted after the check, because the check itself resets the facts; the 0 below can then only
  // come from the failed reply.
  collector.AddInfo_CampInfo(1);
  engine::LogCapture log;
  server.Answer(*Reply(9));
  EXPECT_EQ(collector._build_camp_count, 0);
  // One call is answered and one is still open, so the failure sent nothing more.
  EXPECT_EQ(server.answered, server.calls.size() - 1);  // nothing new for the failure
  EXPECT_TRUE(screens.banners.empty());
  EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty());
}

TEST_F(StoryCheck, TheLobbyStartCompletesMissionsAtTheirTarget) {
  StoryMissions("[1101,1,1],[1104,1,5],[1105,1,3]");
  collector.CheckStroyComplete();
  // 1101 at 1 of 1 and 1104 at 5 of 5 are sent, while 1105 at 3 of 9 is not.
  ASSERT_EQ(server.calls.size(), 2u);
  EXPECT_EQ(server.calls[0].add, 1);
  EXPECT_EQ(screens.story_checks, 1);
  server.Answer(*Reply(1));
  engine::LogCapture log;
  server.Answer(*Reply(4));
  // Only the accepted request for 1101 brings a banner; the refused one for 1104 is logged.
  ASSERT_EQ(screens.banners.size(), 1u);
  EXPECT_EQ(screens.banners[0].story_key, RefHonorStoryMission::MakeKey(1, 1101));
  EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty());
}

}  // namespace
