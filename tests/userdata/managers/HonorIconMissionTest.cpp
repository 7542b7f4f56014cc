// The player-icon missions the client judges: the update after a match,
// the completion of those at their target, their banners and their replies.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "userdata/managers/CollectorFixture.h"

namespace {

using progresstest::CollectorTest;
using progresstest::HonorSync;
using progresstest::Reply;

// Follows a match through the collector: AddInfo calls gather facts, CheckConfirmHonorIcon sends
// them as one 290 update, and a successful reply applies its rows and sends 291 for the missions
// at their target. The reply to 291 brings the banners, either through a routine that waits for a
// blocking screen or at once for rows handed in directly. The mission rows must be set before the
// step that judges them, since a complete or absent row is not reported.
class HonorIcon : public CollectorTest {
 protected:
  HonorIcon() {
    IconMissions("[12,0,false],[22,0,false],[24,0,false],[25,0,false],[26,0,false],[29,0,false],[32,0,false]");
    collector.Init();
  }
};

TEST_F(HonorIcon, ARankedWinWithTheGolemNeverDeployed) {
  // The card is registered but AddInfo_DeployUnit is never called for it, which is what mission 12
  // looks for.
  collector.AddInfo_RegistSlot(2, 301, false, 0);
  EndMatch(1, true);
  collector.CheckConfirmHonorIcon();
  ASSERT_EQ(server.calls.size(), 1u);
  EXPECT_EQ(server.calls[0].message_id, 290);
  const MsgPackMessage& params = *server.calls[0].params;
  EXPECT_EQ(Param(params, "ID_12_Client_Win_DecorationGolem"), 1);  // keyed by the name's hash
  EXPECT_EQ(params.param_map()->size(), 1u);
}

TEST_F(HonorIcon, WhatEachMatchReports) {
  struct Case {
    const char* what;
    int32_t match_type;
    bool win;
    bool deploy_golem;
    std::vector<std::pair<const char*, int32_t>> sent;
  };
  const std::vector<Case> cases = {
      {"deployed once", 1, true, true, {}},
      {"a loss", 1, false, false, {}},
      {"casual", 2, true, false, {}},
      {"ranked camps", 1, false, false, {{"ID_24_Client_BuildCamp", 2}, {"ID_25_Client_KillOpponentCamp", 1}}},
  };
  for (const Case& c : cases) {
    // The cases share one server and one collector, so calls, the answer index and the collected
    // facts are all cleared for each.
    server.calls.clear();
    server.answered = 0;
    collector.Init();
    collector.AddInfo_RegistSlot(2, 301, false, 0);
    if (c.deploy_golem) collector.AddInfo_DeployUnit(301, 0);
    if (!c.sent.empty()) {
      // Two camps with 1 and one with 2 give mission 24 a count of 2 and mission 25 a count of 1.
      collector.AddInfo_CampInfo(1);
      collector.AddInfo_CampInfo(1);
      collector.AddInfo_CampInfo(2);
    }
    EndMatch(c.match_type, c.win);
    collector.CheckConfirmHonorIcon();
    ASSERT_EQ(server.Count(290), c.sent.empty() ? 0u : 1u) << c.what;
    for (auto [name, count] : c.sent) EXPECT_EQ(Param(*server.calls[0].params, name), count) << c.what << name;
  }
}

TEST_F(HonorIcon, CampsOutsideRankedGoStraightToCompletion) {
  IconMissions("[24,3,false]");  // at its target
  collector.AddInfo_CampInfo(1);
  EndMatch(2, true);
  collector.CheckConfirmHonorIcon();
  // A match of type 2 sends no 290 for the camp, yet mission 24 at 3 of 3 is still completed.
  ASSERT_EQ(server.calls.size(), 1u);
  EXPECT_EQ(server.calls[0].message_id, 291);
  EXPECT_EQ(server.calls[0].ids, (std::vector<int32_t>{24}));
}

TEST_F(HonorIcon, TheChallengeBossAndACompleteMission) {
  collector.AddInfo_Kill_ChallengeBoss();
  collector.AddInfo_Kill_ChallengeBoss();
  collector.AddInfo_SuddenDeathMode();
  // Set after the sudden death was noted but before the check, so the row's state at the check
  // decides and mission 22 is left out.
  IconMissions("[22,0,true]");  // completed meanwhile
  EndMatch(8, false);
  collector.CheckConfirmHonorIcon();
  ASSERT_EQ(server.Count(290), 1u);
  // The value is a count, so two kills send 2.
  EXPECT_EQ(Param(*server.calls[0].params, "ID_32_Client_KillChallengeModeBoss"), 2);
  EXPECT_EQ(Param(*server.calls[0].params, "ID_22_Client_BurningTime"), -1);
}

TEST_F(HonorIcon, AFailedOrUnreadableUpdateChangesNothing) {
  // One reply carries a refusing result code, the other is an empty message without a result.
  for (auto reply : {Reply(5), std::make_shared<MsgPackMessage>()}) {
    server.calls.clear();
    server.answered = 0;
    collector.Init();
    collector.AddInfo_CampInfo(1);
    EndMatch(1, true);
    collector.CheckConfirmHonorIcon();
    engine::LogCapture log;
    server.Answer(*reply);
    EXPECT_EQ(collector._build_camp_count, 1);  // not reset
    EXPECT_EQ(server.calls.size(), 1u);         // no completion
    EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty());
  }
}

TEST_F(HonorIcon, ASuccessAppliesTheRowsCompletesAndResets) {
  collector.AddInfo_CampInfo(1);
  EndMatch(1, true);
  collector.CheckConfirmHonorIcon();
  // The reply's rows decide, not the local count: one camp was noted, but 24 arrives at 3 of 3 and
  // 25 at 1 of 1, so both are completed.
  server.Answer(*Reply(1, HonorSync("[24,3,false],[25,1,false]")));
  EXPECT_EQ(collector._build_camp_count, 0);
  ASSERT_EQ(server.calls.size(), 2u);
  EXPECT_EQ(server.calls[1].message_id, 291);
  EXPECT_EQ(server.calls[1].ids, (std::vector<int32_t>{24, 25}));
}

TEST_F(HonorIcon, BannersTwoSecondsApartBehindTheRankUpScreen) {
  IconMissions("[12,1,false],[25,1,false],[26,1,false]");
  screens.blocked = true;
  collector.SendCompleteMission();
  ASSERT_EQ(server.calls.size(), 1u);
  server.Answer(*Reply(1));
  Frames(1.2);
  EXPECT_TRUE(screens.banners.empty());
  // Mission 26 is now complete, so the second request lists only 12 and 25. The three banners
  // below show that the waiting routine holds its own list from the first request.
  IconMissions("[26,1,true]");
  collector.SendCompleteMission();  // refills the shared list meanwhile, without 26
  screens.blocked = false;
  Frames(0.5);
  ASSERT_EQ(screens.banners.size(), 3u);
  // The screen was freed at about 1.2 s, but the routine looks only every 0.5 s, so it goes on at
  // 1.5.
  EXPECT_NEAR(screens.banners[0].at, 1.5, 0.11);  // woke at a 0.5 s step
  std::vector<float> delays;
  for (const auto& b : screens.banners) delays.push_back(b.delay);
  EXPECT_EQ(delays, (std::vector<float>{0.0f, 2.0f, 4.0f}));
  // Three banners of two seconds each lock the screen for 3 * 2 = 6 seconds.
  EXPECT_FLOAT_EQ(screens.lock, 6.0f);
  EXPECT_EQ(screens.icon_noti, 1);
}

TEST_F(HonorIcon, TheReplayView) {
  collector.UpdateConfirmHonor(12);
  // Mission 12 has an open row, but it is not one that this call reports.
  EXPECT_TRUE(server.calls.empty());
  collector.UpdateConfirmHonor(29);
  ASSERT_EQ(server.calls.size(), 1u);
  EXPECT_EQ(Param(*server.calls[0].params, "ID_29_Client_ViewReplay"), 1);
  UserDataManager::instance().honor_system_manager().Reset();
  collector.UpdateConfirmHonor(29);  // no row
  EXPECT_EQ(server.calls.size(), 1u);
}

TEST_F(HonorIcon, RowsFromAStoryReplyShowWithoutWaiting) {
  IconMissions("[12,1,false],[25,0,false]");
  const auto& map = UserDataManager::instance().honor_system_manager().PlayerIconMissionMap();
  collector.SendCompleteMission({map.at(12), map.at(25), nullptr});
  ASSERT_EQ(server.calls.size(), 1u);
  // Mission 25 is at 0 of 1 and the last entry is null; both are passed over.
  EXPECT_EQ(server.calls[0].ids, (std::vector<int32_t>{12}));
  screens.blocked = true;
  server.Answer(*Reply(1));
  // No frame has run and the screen is still blocked, so this path does not go through the waiting
  // routine.
  ASSERT_EQ(screens.banners.size(), 1u);
  EXPECT_FLOAT_EQ(screens.banners[0].delay, 2.0f);
  EXPECT_EQ(screens.completes, (std::vector<std::pair<int32_t, int32_t>>{{1, 8}}));
}

}  // namespace
