// The social tab on the sample server: its new-chat count, the guild chat
// poll with its cursor and intervals, and the friendship-match query that
// waits while another is in flight or the client is offline.

#include <nlohmann/json.hpp>

#include "engine/ui/text/Text.h"
#include "net/client/HttpClient.h"
#include "net/http/MessageID.h"
#include "platform/PushService.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"
#include "userdata/UserDataManager.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

// Wraps column names and rows as one table node of a sync tree. Values match columns by position:
// with columns slot_id and event_time, the first value in each row is the slot.
json Table(json columns, json rows) { return {{"", {{"c", std::move(columns)}, {"r", std::move(rows)}}}}; }

class LobbySocialTabTest : public LobbyClientTest {
 protected:
  // Each test calls this first, because social stays null until the lobby is up. A failed ASSERT
  // in here only returns from Enter and does not end the calling test.
  void Enter() {
    EnterLobby(30);
    social = UIMenu_Button_Social::instance();
    ASSERT_NE(social, nullptr);
  }
  // Applies the tree straight to the client's data without a request, so it adds nothing to what
  // Requests finds.
  static void Sync(const json& sync_data) {
    LobbyReply::ApplySyncData(*ReplyJson::Pack(json{{"sync_data", sync_data}}), "test");
  }
  // One row in the user's guild table is enough to make IsGuildMember true.
  static void JoinGuild(int guild_id) {
    Sync({{"/user", {{"/guild", Table({"guild_id"}, json::array({{guild_id}}))}}}});
  }
  // Filters everything the server has recorded, oldest first. Nothing here clears that record, so
  // counts are running totals: a later check that still expects 1 means that no further request
  // went out.
  std::vector<std::shared_ptr<MsgPackMessage>> Requests(int32_t id) const {
    std::vector<std::shared_ptr<MsgPackMessage>> found;
    for (const auto& r : server->answers().requests()) {
      if (r->getLong(NetConst::Message_ID) == id) found.push_back(r);
    }
    return found;
  }
  // Seconds until the next chat poll, from an absolute time on the session's clock. An unscheduled
  // poll stands at 0, which makes this negative, so a check for more than a second also proves
  // that a poll was scheduled.
  float Due() const { return social->_next_update_time_chat - session->engine().time().time(); }

  UIMenu_Button_Social* social = nullptr;
};

TEST_F(LobbySocialTabTest, TheNewChatCountHidesAtZeroAndStopsAt99) {
  Enter();
  // 99 is the last count printed as it is, and 100 is the first to become "99+". At 0 the badge is
  // hidden, so its text is not compared.
  for (auto [count, shown, text] : {std::tuple{0, false, ""}, std::tuple{99, true, "99"}, std::tuple{100, true, "99+"}}) {
    social->ShowChatCount(count);
    EXPECT_EQ(social->tr_chat_noti->activeSelf(), shown) << count;
    if (shown) {
      EXPECT_EQ(social->txt_chat_noti_count->text(), text) << count;
    }
  }
}

TEST_F(LobbySocialTabTest, WithoutAGuildNoChatIsPolled) {
  Enter();
  ASSERT_FALSE(UIMenu_Button_Social::IsGuildMember());
  // A delay of zero would make the poll due at once. Without a guild the time stays at 0, and the
  // 90 frames, 1.5 s at 60 a second, give a wrongly scheduled poll time to go out.
  social->RefreshChatUpdateTime(0.0f);
  Frames(90);
  EXPECT_EQ(social->_next_update_time_chat, 0.0f);
  EXPECT_TRUE(Requests(MessageID::Guild_Chat_Recv).empty());
}

TEST_F(LobbySocialTabTest, TheChatPollSendsTheCursorOfTheRowsItLastApplied) {
  Enter();
  JoinGuild(77);
  ASSERT_TRUE(UIMenu_Button_Social::IsGuildMember());
  // Two rows at one time: the higher slot is the cursor.
  server->answers().SetOverride(MessageID::Guild_Chat_Recv, [](const MsgPackMessage&) {
    // The higher slot comes first on purpose: a cursor copied from the last row would end at 3
    // instead of 5.
    return ReplyJson::Pack(json{{"sync_data",
                                 {{"/guild", {{"/chat", Table({"slot_id", "event_time", "data"},
                                                              json::array({{5, 1767000000000, "b"},
                                                                           {3, 1767000000000, "a"}}))}}}}}});
  });
  social->RefreshChatUpdateTime(0.0f);
  // Three frames cover sending the poll, receiving the reply and applying it. They take about 0.05
  // s, which the 0.1 s tolerance on the next due time absorbs.
  Frames(3);
  auto polls = Requests(MessageID::Guild_Chat_Recv);
  ASSERT_EQ(polls.size(), 1u);
  EXPECT_EQ(polls[0]->getLong("slot_id"), 0);
  EXPECT_EQ(social->_last_chat_slot_id, 5) << "the cursor moves past the rows this reply brought";
  EXPECT_NEAR(Due(), UIMenu_Button_Social::kInactiveChatSeconds, 0.1f) << "no interval sent: 30 s off screen";
  // Brings the second poll forward, so that the test need not run through the 30 s interval.
  social->RefreshChatUpdateTime(0.0f);
  Frames(3);
  polls = Requests(MessageID::Guild_Chat_Recv);
  ASSERT_EQ(polls.size(), 2u);
  EXPECT_EQ(polls[1]->getLong("slot_id"), 5);
}

TEST_F(LobbySocialTabTest, AnIntervalSentAsZeroStillWaitsASecondAndASentOneIsUsed) {
  Enter();
  JoinGuild(77);
  const auto& intervals = UserDataManager::instance().refresh_interval();
  ASSERT_NE(intervals, nullptr);
  // No frame runs between rescheduling and reading the time, hence the tight tolerance. A sent 0
  // is raised to the minimum and does not poll on every frame, while 12 gives 12 s.
  for (auto [sent, due] : {std::pair{0, UIMenu_Button_Social::kMinChatSeconds}, std::pair{12, 12.0f}}) {
    intervals->Set("guild_chat_deactive", sent);
    social->UpdateLastChatValue();
    EXPECT_NEAR(Due(), due, 0.01f) << sent;
  }
}

TEST_F(LobbySocialTabTest, AFailedPollAppliesNothingAndIsScheduledAgain) {
  Enter();
  JoinGuild(77);
  server->answers().SetOverride(MessageID::Guild_Chat_Recv, [](const MsgPackMessage&) {
    // The reply carries a well-formed chat row beside its failing result. If the rows were applied
    // regardless of the result, the cursor would read 8.
    return ReplyJson::Pack(json{{"result", 9}, {"sync_data", {{"/guild", {{"/chat", Table({"slot_id"}, json::array({{8}}))}}}}}});
  });
  social->RefreshChatUpdateTime(0.0f);
  Frames(3);
  EXPECT_EQ(social->_last_chat_slot_id, 0);
  EXPECT_FALSE(social->_call_receive_chat);
  EXPECT_GT(Due(), 1.0f);
}

// A friendship invitation reaches the assembled client as a push: the tab
// asks for the proposal and shows its button; a push of another type asks
// nothing.
TEST_F(LobbySocialTabTest, APushedInvitationAsksForTheProposalAndShowsItsButton) {
  Enter();
  server->answers().SetOverride(MessageID::Friend_QueryFriendshipMatch, [](const MsgPackMessage&) {
    return ReplyJson::Pack(
        json{{"sync_data", {{"/user", {{"/friendshipmatch", Table({"user_id", "status"}, json::array({{7001, 2}}))}}}}}});
  });
  ASSERT_TRUE(platform::PushService::registered()) << "the client listens for pushes";
  // The requests are counted only after both pushes, so a total of one means that just one of the
  // two types asked the server.
  for (const char* type : {"2", "1"}) {
    platform::PushMessage push;
    push.data = {{"type", type}, {"request_msg", "one more?"}};
    platform::PushService::DeliverMessage(push);
    Frames(5);
  }
  EXPECT_EQ(Requests(MessageID::Friend_QueryFriendshipMatch).size(), 1u);
  EXPECT_TRUE(social->btn_friendship_match->activeSelf()) << "an invitation waits";
}

TEST_F(LobbySocialTabTest, AFriendshipQueryAskedWhileOneIsInFlightOrOfflineWaitsItsTurn) {
  Enter();
  server->answers().SetOverride(MessageID::Friend_QueryFriendshipMatch, [](const MsgPackMessage&) {
    return ReplyJson::Pack(
        json{{"sync_data", {{"/user", {{"/friendshipmatch", Table({"user_id", "status"}, json::array({{7001, 2}}))}}}}}});
  });
  // The flag is set by hand in place of a real query, which lets the test hold the in-flight state
  // for as long as it needs.
  social->_updating_friendship_match = true;
  social->UpdateFriendshipMatch();
  Frames(3);
  EXPECT_TRUE(Requests(MessageID::Friend_QueryFriendshipMatch).empty());
  EXPECT_TRUE(social->_update_friendship_match) << "still pending";
  // Clearing the flag is enough: the pending request goes out on a following frame without a
  // second call to UpdateFriendshipMatch.
  social->_updating_friendship_match = false;
  Frames(3);
  EXPECT_EQ(Requests(MessageID::Friend_QueryFriendshipMatch).size(), 1u);
  EXPECT_TRUE(social->btn_friendship_match->activeSelf()) << "an invitation waits";
  // Offline, the new request is kept and not dropped. The total stays at the one query sent
  // before, and the pending flag remains set.
  HttpClient::instance().setOffline();
  social->UpdateFriendshipMatch();
  Frames(3);
  EXPECT_EQ(Requests(MessageID::Friend_QueryFriendshipMatch).size(), 1u);
  EXPECT_TRUE(social->_update_friendship_match);
}

TEST_F(LobbySocialTabTest, RepliesWithMissingOrMistypedPartsChangeNothingAndPollingGoesOn) {
  Enter();
  JoinGuild(77);
  server->answers().SetOverride(MessageID::Guild_Chat_Recv, [](const MsgPackMessage&) {
    // A string stands where the reply should hold an object, so there are no chat rows to find and
    // the cursor must stay at 0.
    return ReplyJson::Pack(json{{"sync_data", "not a tree"}});
  });
  server->answers().SetOverride(MessageID::Friend_QueryFriendshipMatch, [](const MsgPackMessage&) {
    // Here the tree is sound and only the status cell has the wrong type, text in place of a
    // number.
    return ReplyJson::Pack(json{{"sync_data", {{"/user", {{"/friendshipmatch", Table({"status"}, json::array({{"two"}}))}}}}}});
  });
  social->RefreshChatUpdateTime(0.0f);
  social->UpdateFriendshipMatch();
  Frames(3);
  EXPECT_EQ(Requests(MessageID::Guild_Chat_Recv).size(), 1u);
  EXPECT_EQ(social->_last_chat_slot_id, 0);
  EXPECT_FALSE(social->_call_receive_chat);
  EXPECT_GT(Due(), 1.0f) << "the next poll is scheduled";
  EXPECT_FALSE(social->_updating_friendship_match);
  EXPECT_FALSE(social->btn_friendship_match->activeSelf()) << "a mistyped status reads 0";
}

// One "/user/notify" of guild rows.
void NotifyRows(const std::vector<json>& lv1) {
  // Starting from an empty array makes a call without notices produce a table with no rows, not a
  // null.
  json rows = json::array();
  for (size_t i = 0; i < lv1.size(); ++i) {
    // Slots count up from 1 and all rows share one event time. The notice itself is JSON text
    // inside the data column, hence the dump.
    rows.push_back({static_cast<int>(i) + 1, 1767000000000, json{{"type", "guild"}, {"data_lv1", lv1[i]}}.dump()});
  }
  LobbyReply::ApplySyncData(
      *ReplyJson::Pack(json{{"sync_data", {{"/user", {{"/notify", Table({"slot_id", "event_time", "data"}, rows)}}}}}}),
      "test");
}

TEST_F(LobbySocialTabTest, ABanishmentLeavesTheGuildAndMovesToTheSocialTabButNotAtTheLogin) {
  Enter();
  JoinGuild(77);
  NotifyRows({json{{"type", "leave"}, {"guild_name", "Owls"}}});
  // With the login flag up, the pass over the notices leaves the membership alone and then lowers
  // the flag itself.
  social->_login = true;
  social->Check_N_Show_User_Notify();
  Frames(150);
  EXPECT_TRUE(UIMenu_Button_Social::IsGuildMember()) << "the login's notices only toast";
  EXPECT_FALSE(social->_login);
  // The notice was delivered once, before the first check. This second check still finds it and,
  // with the login flag down, acts on it: the guild is left and the menu moves from the battle tab
  // to tab 2.
  social->Check_N_Show_User_Notify();
  Frames(90);
  EXPECT_FALSE(UIMenu_Button_Social::IsGuildMember());
  EXPECT_EQ(UIMenu::instance()->CurrentSelectedMenu(), 2);
  EXPECT_EQ(social->_next_update_time_chat, 0.0f) << "no guild, no poll";
}

TEST_F(LobbySocialTabTest, ADonationRefreshesTheCardSupportOnTheNextFrame) {
  Enter();
  JoinGuild(77);
  int refreshes = 0;
  // The hook holds a reference to the local counter, so it may run only while this test body is
  // alive.
  LobbyHooks::SetAction("GuildDataManager_Client.RefreshSupport", [&refreshes] { ++refreshes; });
  NotifyRows({json{{"type", "cardsupport_response"}, {"response_user_id", 5}, {"card_ref_id", 1001},
                   {"response_user_name", "Ann"}}});
  // Lowered first, since a pass made under the login flag only shows toasts, as the banishment
  // test demonstrates.
  social->_login = false;
  social->Check_N_Show_User_Notify();
  Frames(90);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(LobbySocialTabTest, PictureOfTheSocialTabWithItsCountAndTheFriendshipButton) {
  Enter();
  // 100 is the smallest count that shows the "99+" form. The button below is switched on directly,
  // so the picture needs no friendship query.
  social->ShowChatCount(100);
  social->btn_friendship_match->SetActive(true);
  Frames(2);
  Driver().Screenshot("lobby_social_tab_99_plus_and_friendship_button");
}

}  // namespace
}  // namespace clienttest
