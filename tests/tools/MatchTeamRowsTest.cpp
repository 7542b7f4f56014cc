// The 3v3 result's team rows: the player's team from the start record (1 to
// 3 members, the spare rows hidden), the best player only when a team
// member, the rows turning ready and back as team mates enter and leave the
// rematch room, and the replayed rows from a stored log.

#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/log/MatchLog.h"
#include "match/online/TeamRoomScreens.h"
#include "support/SampleMatchFixture.h"
#include "tools/LobbyFixture.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/match/result/UIMatchOver_WaitingRoom.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"

namespace clienttest {
namespace {

// Builds the team panel by hand with three rows, so the tests call its methods directly without
// playing a result.
class MatchTeamRowsTest : public LobbyClientTest {
 protected:
  void SetUp() override {
    LobbyClientTest::SetUp();
    EnterLobby(5);
    engine::GameObject* o = WidgetSamples::Rect("Team", nullptr, {0, 0}, {900, 300});
    panel = o->AddComponent<UIMatchOver_WaitingRoom>();
    panel->txt_reason_bestPlayer = WidgetSamples::Label("Reason", o, {0, 0}, {300, 60}, 30, "");
    panel->tr_bestPlayer_base = WidgetSamples::Rect("Best", o, {0, 0}, {60, 60});
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* r = WidgetSamples::Rect("Row", o, {-300.0f + 300.0f * static_cast<float>(i), 0}, {280, 300});
      auto* row = r->AddComponent<UIMatchOver_UserItem>();
      row->hero_edge = WidgetSamples::Rect("Edge", r, {0, 0}, {100, 100})->AddComponent<UICardHeroEdge>();
      row->img_hero_icon = WidgetSamples::Panel("Hero", r, {0, 0}, {100, 100}, {1, 1, 1, 1});
      row->img_banner = WidgetSamples::Panel("Banner", r, {0, 0}, {100, 100}, {1, 1, 1, 1});
      row->img_profile_icon = WidgetSamples::Panel("Icon", r, {0, 0}, {100, 100}, {1, 1, 1, 1});
      row->txt_user_name = WidgetSamples::Label("Name", r, {0, 0}, {200, 40}, 24, "");
      row->txt_ready = WidgetSamples::Label("Ready", r, {0, 0}, {200, 40}, 24, "");
      row->tr_ready_effect = {WidgetSamples::Rect("Glow", r, {0, 0}, {10, 10})};
      // All three rows point to the same marker object, the one the panel itself holds.
      row->tr_best_player = panel->tr_bestPlayer_base;
      // The position in users_item is the row number used by Shown and by the checks.
      panel->users_item.push_back(row);
    }
  }
  // Team 0: the player (7001) and team mates; team 1 the other side.
  static std::vector<MatchStartMember> Start(int own_team_size) {
    std::vector<MatchStartMember> members;
    // The member ids run on across both teams. With three in the player's team they are 0 to 2 and
    // the other side has 3 to 5; with one, the other side has 1 to 3.
    int32_t id = 0;
    for (int i = 0; i < own_team_size; ++i) {
      // The player comes first as 7001, followed by the mates 7101 and 7102.
      members.push_back(testing_support::Member(id, i == 0 ? 7001 : 7100 + i, 0, 1000));
      members.back().user_data.member_id = id++;
    }
    for (int i = 0; i < 3; ++i) {
      members.push_back(testing_support::Member(id, 7200 + i, 1, 1009));
      members.back().user_data.member_id = id++;
    }
    return members;
  }
  bool Shown(int row) const { return panel->users_item[static_cast<size_t>(row)]->gameObject()->activeSelf(); }

  UIMatchOver_WaitingRoom* panel = nullptr;
};

TEST_F(MatchTeamRowsTest, OneToThreeMembersFillTheirRowsAndHideTheRest) {
  struct Case {
    int members;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{3, {true, true, true}}, Case{2, {true, true, false}}, Case{1, {true, false, true}}}) {
    // Switches all rows on first, so nothing hidden by the case before carries over. This is also
    // why the third row still shows with one member: the filling never reaches it.
    for (UIMatchOver_UserItem* row : panel->users_item) row->gameObject()->SetActive(true);
    panel->UpdateUsesInfo(Start(c.members), 0);
    // Filling stops at the first spare row: with one member only the
    // second is hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(i), c.shown[static_cast<size_t>(i)]) << c.members << " row " << i;
    EXPECT_EQ(panel->users_item[0]->img_banner->sprite(), "banner_team_me");
  }
  panel->UpdateUsesInfo(std::nullopt, 0);
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "no start record";
}

TEST_F(MatchTeamRowsTest, TheBestPlayerIsMarkedOnlyForATeamMember) {
  panel->UpdateUsesInfo(Start(3), 0);
  // With three in each team, member 4 belongs to the other side, so the call leaves the id at -1,
  // which means no best player.
  panel->UpdateMvpMemberID(4);  // of the other team
  EXPECT_EQ(panel->_mvp_member_id, -1);
  panel->UpdateMvpMemberID(1);
  panel->UpdateMvpType(2);
  // Sets the rows up again after the best player is known, so the id and the reason must outlast a
  // new set-up for the marker to show.
  panel->UpdateUsesInfo(Start(3), 0);
  EXPECT_TRUE(panel->tr_bestPlayer_base->activeSelf());
  EXPECT_EQ(panel->txt_reason_bestPlayer->text(), StringManager::FindUIString("TEAM_MOD_BEST_PLAYER_HERO_KILL"));
}

TEST_F(MatchTeamRowsTest, RowsTurnReadyAsMatesEnterTheRematchRoomAndBackWhenTheyLeave) {
  panel->UpdateUsesInfo(Start(3), 0);
  TeamRoomMember mate;
  // The room's member_id holds the user's number, here 7101, and not the 0 to 5 that the start
  // record uses under the same name.
  mate.member_id = 7101;
  TeamRoomMember self;
  self.member_id = 7001;
  // The Ack takes the list of members in the room, while the Info call after it reports a single
  // one who enters.
  panel->EnterRematchRoomAck({self});
  panel->EnterRematchRoomInfo(mate);
  // The list has one entry for each row, empty where that member is not in the rematch room. It is
  // returned by value, so it has to be fetched again after a change.
  std::vector<std::optional<MatchStartMember>> rematch = panel->GetRematchMember();
  ASSERT_EQ(rematch.size(), 3u);
  EXPECT_TRUE(rematch[0].has_value());
  EXPECT_TRUE(rematch[1].has_value());
  EXPECT_FALSE(rematch[2].has_value());
  EXPECT_TRUE(panel->users_item[1]->txt_ready->gameObject()->activeSelf());
  panel->LeaveRematchRoomInfo(7101);
  rematch = panel->GetRematchMember();
  EXPECT_FALSE(rematch[1].has_value());
  panel->UpdateUsesInfo(Start(3), 0);
  EXPECT_FALSE(panel->GetRematchMember()[0].has_value()) << "a new set-up is not ready";
}

TEST_F(MatchTeamRowsTest, AReplayedTeamReadsTheStoredDescriptionsAndTheTeamsBestPlayer) {
  // The player's team is team 1 here, so code that took team 0 for granted would fail. The other
  // side's member sits between the two mates, which means that stored positions and rows do not
  // match: member 2 belongs in the second row.
  UserMatchLog4 log;
  log.user_id = 7001;
  log.setMember(0, R"({"user_id":7001,"team_type":1,"role_type":0,"user_name":"Me","hero_edge":2})");
  log.setMember(1, R"({"user_id":7002,"team_type":0,"role_type":0,"user_name":"Them"})");
  log.setMember(2, R"({"user_id":7003,"team_type":1,"role_type":1,"user_name":"Mate"})");
  // Both teams name a best player. Member 1 is the other side's, so only the 2 from the player's
  // own team may be taken.
  log.team_0 = R"({"mvp_member_id":1})";
  log.team_1 = R"({"mvp_member_id":2,"mvp_type":0})";
  auto match_log = std::make_shared<MatchLog>();
  for (int32_t id : {7001, 7002, 7003}) {
    MatchLog_Player p;
    p.client_id = id;
    BattleUserData user;
    // Turns 7001, 7002 and 7003 into the member ids 0, 1 and 2, the same positions as the stored
    // descriptions.
    user.member_id = id - 7001;
    user.team_type = id == 7002 ? 0 : 1;
    p.user_data = user;
    match_log->members.push_back(p);
  }
  log.replay_data = UserMatchLogReplay::Create(7001, 1, match_log);
  panel->UpdateUserInfo_Replay(log, 1);
  EXPECT_EQ(panel->users_item[0]->txt_user_name->text(), "Me");
  EXPECT_EQ(panel->users_item[1]->txt_user_name->text(), "Mate");
  // Two of the three stored members are in team 1, so the third row has nobody to show.
  EXPECT_FALSE(Shown(2));
  EXPECT_EQ(panel->_mvp_member_id, 2);
  EXPECT_TRUE(panel->tr_bestPlayer_base->activeSelf()) << "the mate is member 2";
  EXPECT_TRUE(panel->users_item[0]->img_hero_icon->gameObject()->activeSelf()) << "no deck keeps the icon";
}

}  // namespace
}  // namespace clienttest
