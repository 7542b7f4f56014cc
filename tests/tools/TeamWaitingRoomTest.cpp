// The 3v3 waiting room on the loopback match relay: the room entered with
// its members, the host's start (alone, with an unready member, after a
// departure), the ready mark before a hero change, a host who leaves, and
// member messages of a card outside the room.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/online/TeamMatchStarter.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageID.h"
#include "refdata/strings/StringManager.h"
#include "support/LoopbackMatchRelay.h"
#include "tools/LobbyFixture.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIFindGuild.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/team/UIWaitingRoom.h"
#include "app/MainControl.h"
#include "tools/client/ClientScreens.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/collection/heroes/UISelectHero.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/HonorSystem.h"
#include "ui/screens/match/team/UIWaitingRoom_Slot.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace clienttest {
namespace {

namespace id = TcpMessageID;
// The same id goes into EnterWaitingRoom and, through Packet(), into each message the relay sends
// back, so client and server talk about one room.
constexpr int64_t kRoom = 9;
constexpr int32_t kOther = 8002;
constexpr int32_t kThird = 8003;
// A placeholder, since the player's real user id is known only after the lobby is entered.
// EnterRoom replaces it before any id is sent.
constexpr int32_t kMe = -1;

// One entry of the room's roster, whose position in the list becomes its slot. These tests give
// role 1 to the host and 0 to a mate, and status 1 means ready.
struct Member {
  int32_t id;
  int32_t role;
  int32_t status;
};

// The test itself plays the match server. The client connects to the relay as connection 0, the
// test waits for its request to be counted there, then hands back the answer it wants and runs
// frames until the screen shows the effect. The relay answers nothing a test relies on by itself,
// so each acknowledgement and notice is built here with Packet() and sent by Deliver().
class TeamWaitingRoomTest : public LobbyClientTest {
 protected:
  // In the room with these members in slots 0.. (id kMe: the player).
  void Enter(std::vector<Member> members) {
    // For tests that start cold. A test that has to set hooks, edges or a page in the lobby first
    // calls EnterLobby itself and then EnterRoom.
    EnterLobby(10);
    EnterRoom(std::move(members));
  }
  // The same, from wherever the lobby is.
  void EnterRoom(std::vector<Member> members) {
    me = UserDataManager::instance().game_data()->user_id;
    for (Member& m : members) {
      if (m.id == kMe) m.id = me;
    }
    // Replaces the opening of the hero choice with a counter, so a test can tell exactly when the
    // room asks for it.
    RoomHooks::Get().select_hero_show = [this] { ++selections; };
    room = UIWaitingRoom::instance();
    ASSERT_NE(room, nullptr);
    TeamMatchStarter::instance().EnterWaitingRoom("127.0.0.1", relay.port(), 12, kRoom);
    // The acknowledgement goes out on connection 0, so the client has to have connected and asked
    // first. The wait gives up after 300 frames, and the assertion below then reports the absent
    // request.
    FramesUntil([&] { return relay.count(0, id::WaitingRoomEnterReq) >= 1; }, 300, true);
    ASSERT_EQ(relay.count(0, id::WaitingRoomEnterReq), 1);
    TcpMapPacket ack = Packet(id::WaitingRoomEnterAck);
    ack.put("match_type", 12);
    std::vector<std::string> names;
    std::vector<int32_t> ids, roles, statuses, slots, zeros;
    // The roster travels as parallel arrays, where index i describes the same member in each of
    // them. {{kOther, 1, 0}, {kMe, 0, 1}} becomes ids {8002, me}, roles {1, 0}, statuses {0, 1}
    // and slots {0, 1}.
    for (size_t i = 0; i < members.size(); ++i) {
      names.push_back(members[i].id == me ? "Me" : "Mate " + std::to_string(i));
      ids.push_back(members[i].id);
      roles.push_back(members[i].role);
      statuses.push_back(members[i].status);
      slots.push_back(static_cast<int32_t>(i));
      zeros.push_back(0);
    }
    // The first member is named host whatever its role says, so a test lists the member with role
    // 1 first. The list must not be empty, as front() needs an element.
    ack.put("host_id", members.front().id);
    ack.put("members_name", names);
    ack.put("members_id", ids);
    ack.put("members_status", statuses);
    ack.put("members_grade", zeros);
    ack.put("members_role", roles);
    ack.put("members_slot_id", slots);
    // Each member comes in with hero 1008; the tests that change heroes count on this starting
    // value.
    ack.put("members_hero_ref_id", std::vector<int32_t>(members.size(), 1008));
    // Edges set by a test need one entry per member to stay in step with the other arrays.
    ack.put("members_hero_edge_id", edges.empty() ? zeros : edges);
    ack.put("members_hero_skin_id", zeros);
    ack.put("members_icon_ref_id", zeros);
    // The room becomes interactable only once it has taken the acknowledgement, which makes this
    // the sign that entering is complete.
    Deliver(ack, [&] { return room->interactable(); });
  }
  // The fields shared by all messages of the room, with result 1 for success. Callers add what
  // their own message needs.
  static TcpMapPacket Packet(int32_t message) {
    TcpMapPacket p(message);
    p.put("result", 1);
    p.put("room_id", kRoom);
    return p;
  }
  // Waits on a visible effect instead of a fixed number of frames. Running out of the 300 frames
  // raises no failure here, so callers check the outcome afterwards.
  void Deliver(const TcpMapPacket& p, const std::function<bool()>& done) {
    relay.SendMessage(0, p);
    FramesUntil(done, 300, true);
  }
  void Press() {
    // A fatal assertion ends only this helper, not the calling test, so the test's later checks
    // still run.
    ASSERT_TRUE(room->btn_battle->interactable());
    room->btn_battle->Click();
    Frames(3);
  }
  UIWaitingRoom_Slot* Slot(int i) const { return room->_members_slot[static_cast<size_t>(i)]; }
  static bool Toasted(const char* key) { return UIInform::instance()->Find(StringManager::FindUIString(key)) != nullptr; }
  void StatusInfo(int32_t member, int32_t status) {
    TcpMapPacket info = Packet(id::WaitingRoomChangeStatusInfo);
    info.put("member_id", member);
    info.put("member_status", status);
    // Looks for the member and the status on the same card, as another card may already show that
    // status. The id is compared first, so _member_info is read only on the matching card.
    Deliver(info, [&] {
      for (UIWaitingRoom_Slot* slot : room->_members_slot) {
        if (slot->member_id() == member && slot->_member_info->member_status == status) return true;
      }
      return false;
    });
  }

  testing_support::LoopbackMatchRelay relay;
  UIWaitingRoom* room = nullptr;
  int32_t me = 0;
  int selections = 0;
  // The members' hero edges, by slot (none when empty).
  std::vector<int32_t> edges;
};

TEST_F(TeamWaitingRoomTest, TheHostStartsWithEveryMateReadyOrGoneButNotWithAnUnreadyOne) {
  // The host's own status stays 0 throughout: only the mates' marks count for the start.
  Enter({{kMe, 1, 0}, {kOther, 0, 1}});
  ASSERT_TRUE(room->interactable());
  // Brought into view: the social page, where the guild page holds the room.
  EXPECT_EQ(UIMenu::instance()->CurrentSelectedMenu(), UIMenuPage::kSocial);
  EXPECT_EQ(room->_my_member_slot, Slot(0));
  EXPECT_TRUE(Slot(0)->tr_host->activeSelf());
  EXPECT_TRUE(Slot(0)->tr_mine->activeSelf());
  EXPECT_TRUE(Slot(1)->tr_ready->activeSelf());
  EXPECT_FALSE(Slot(2)->tr_root->activeSelf()) << "two entries: the third card stays empty";
  EXPECT_EQ(room->txt_btn_status->text(), StringManager::FindUIString("BATTLE_TEXT_START"));
  EXPECT_TRUE(room->tr_effect_outline->activeSelf());
  Frames(2);
  Driver().Screenshot("team_waiting_room_host_ready_empty");
  // Takes the mate's ready mark back, so the press below meets the refusal: a toast and no start
  // request.
  StatusInfo(kOther, 0);
  Press();
  EXPECT_TRUE(Toasted("ERROR_NEED_TO_READY"));
  EXPECT_EQ(relay.count(0, id::WaitingRoomStartMatchReq), 0);
  EXPECT_TRUE(room->btn_battle->interactable());
  // The unready mate leaves slot 1 and the player stays host. With nobody left to wait for, the
  // same press must now send the start.
  TcpMapPacket leave = Packet(id::WaitingRoomLeaveInfo);
  leave.put("member_id", kOther);
  leave.put("member_slot_id", 1);
  leave.put("host_id", me);
  Deliver(leave, [&] { return Slot(1)->is_empty(); });
  Press();
  // The count was still 0 after the refused press, so the one request seen here belongs to the
  // second press.
  FramesUntil([&] { return relay.count(0, id::WaitingRoomStartMatchReq) >= 1; }, 300, true);
  EXPECT_EQ(relay.count(0, id::WaitingRoomStartMatchReq), 1) << "alone now: no ready check";
}

TEST_F(TeamWaitingRoomTest, AReadyMateUnreadiesBeforeTheHeroChoiceAndTheSameHeroSendsNothing) {
  // The player is a ready mate in slot 1, not the host, which is the case where the hero choice
  // has to wait.
  Enter({{kOther, 1, 0}, {kMe, 0, 1}});
  ASSERT_EQ(room->_my_member_slot, Slot(1));
  room->ShowSelectHero();
  // Checked before any frame runs: the call may only ask for the status change, and the choice
  // opens when the acknowledgement arrives.
  EXPECT_EQ(selections, 0) << "not before the room took the unready mark";
  FramesUntil([&] { return relay.count(0, id::WaitingRoomChangeStatusReq) >= 1; }, 300, true);
  ASSERT_EQ(relay.count(0, id::WaitingRoomChangeStatusReq), 1);
  // Status 0 confirms the player as unready. This releases the held hero choice, and the button
  // offers to get ready again.
  TcpMapPacket ack = Packet(id::WaitingRoomChangeStatusAck);
  ack.put("status", 0);
  Deliver(ack, [&] { return selections > 0; });
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(room->txt_btn_status->text(), StringManager::FindUIString("TEAM_MOD_PARTY_WAITING_READY"));
  // 1008 is the hero EnterRoom gave the player, so choosing it changes nothing and no request may
  // go out.
  room->OnBtnChangeHero(1008);
  Frames(5);
  EXPECT_EQ(relay.count(0, id::WaitingRoomChangeHeroReq), 0) << "the hero it has";
}

// The chooser wears the player's edge of the hero it shows, and the match
// starting under it closes it without a choice.
TEST_F(TeamWaitingRoomTest, TheHeroChooserWearsThePlayersEdgeAndClosesWhenTheMatchStarts) {
  Enter({{kMe, 1, 0}, {kOther, 0, 1}});
  UISelectHero* chooser = UISelectHero::instance();
  ASSERT_NE(chooser, nullptr);
  chooser->Show();
  // Two entries are needed because the hero is taken from index 1, not from the first entry.
  ASSERT_GE(chooser->list_hero_id().size(), 2u) << "the player owns a hero";
  const int32_t hero = chooser->list_hero_id()[1];
  auto edge = std::make_shared<UserHonorHeroEdge>();
  edge->hero_ref_id = hero;
  edge->level = 3;  // the highest edge of the shipped table
  UserDataManager::instance().honor_system_manager().UpdateHeroEdge(edge);
  // Shown again so that the chooser reads the edge just stored. The loop below has no frame limit;
  // it ends because the hero comes from the chooser's own list.
  chooser->Show();
  while (chooser->cur_card_id() != hero) chooser->OnBtnRight();
  ASSERT_NE(chooser->hero_edge, nullptr);
  EXPECT_EQ(chooser->hero_edge->edge_level(), 3);
  chooser->OnBtnRight();
  EXPECT_EQ(chooser->hero_edge->edge_level(), 1) << "random, or a hero without an edge";
  TcpMapPacket start = Packet(id::WaitingRoomStartMatchInfo);
  start.put("estimate_time", 30);
  // The start arrives while the chooser is open. It has to close without sending the hero it
  // happened to show, hence the zero count of change requests below.
  Deliver(start, [&] { return !chooser->gameObject()->activeSelf(); });
  EXPECT_FALSE(chooser->gameObject()->activeSelf());
  EXPECT_EQ(relay.count(0, id::WaitingRoomChangeHeroReq), 0);
}

TEST_F(TeamWaitingRoomTest, AHostWhoLeavesHandsTheStartToTheMemberNamed) {
  // The player is a mate in slot 1 with another mate in slot 2, so the new host has to come from
  // the message's host_id and not from being the only one left.
  Enter({{kOther, 1, 0}, {kMe, 0, 0}, {kThird, 0, 0}});
  EXPECT_EQ(room->txt_btn_status->text(), StringManager::FindUIString("TEAM_MOD_PARTY_WAITING_READY"));
  TcpMapPacket leave = Packet(id::WaitingRoomLeaveInfo);
  leave.put("member_id", kOther);
  leave.put("member_slot_id", 0);
  leave.put("host_id", me);
  Deliver(leave, [&] { return Slot(1)->is_host(); });
  EXPECT_TRUE(Slot(1)->is_host());
  EXPECT_EQ(Slot(1)->last_trigger, "idle");
  EXPECT_TRUE(Slot(0)->is_empty());
  EXPECT_EQ(room->txt_btn_status->text(), StringManager::FindUIString("BATTLE_TEXT_START"));
  EXPECT_TRUE(room->tr_effect_outline->activeSelf());
}

TEST_F(TeamWaitingRoomTest, AMemberOfACardOutsideTheRoomIsIgnoredAndTallScreensLowerTheRoom) {
  Enter({{kMe, 1, 0}});
  TeamRoomMember stray;
  stray.room_id = kRoom;
  stray.member_id = kThird;
  stray.member_slot_id = 5;
  // Calls the room directly with slot 5, which has no card. Every card is then searched, since the
  // member must not land on a different one either.
  room->SetMemberInfo_EnterRoomInfo(stray);
  for (int i = 0; i < UIWaitingRoom::member_count; ++i) EXPECT_NE(Slot(i)->member_id(), kThird) << i;
  engine::Screen& screen = session->engine().screen();
  // The screen is a reference into the running engine, so a copy is kept and put back at the end
  // for whatever runs after the loop.
  const engine::Screen saved = screen;
  struct Case {
    engine::Screen size;
    float y;
  };
  // Both sides of the tall-screen choice: 1080 / 540 is 2.0 and takes the tall position, 1920 /
  // 1080 is about 1.78 and keeps the normal one.
  for (const Case& c : {Case{{540, 1080}, UIWaitingRoom::kTallRootY}, Case{{1080, 1920}, UIWaitingRoom::kRootY}}) {
    screen = c.size;
    // The root's position is set during this call from the screen size of the moment, so it is
    // repeated for each size.
    room->InitSingleton();
    EXPECT_FLOAT_EQ(room->tr_root->anchoredPosition().y, c.y) << c.size.width << "x" << c.size.height;
  }
  screen = saved;
}

// Each card wears its member's hero edge; the guild chat's cell of the room
// hears of every hero change and departure.
TEST_F(TeamWaitingRoomTest, TheCardsWearTheirHeroEdgesAndTheChatCellFollowsHeroesAndDepartures) {
  struct Change {
    int32_t member, hero, edge, skin;
  };
  std::vector<Change> changes;
  int departures = 0;
  EnterLobby(10);
  RoomHooks::Get().chat_item_change_hero = [&changes](int32_t m, int32_t h, int32_t e, int32_t s) {
    changes.push_back({m, h, e, s});
  };
  RoomHooks::Get().chat_item_leave = [&departures] { ++departures; };
  // Has to be set before EnterRoom, which copies it into the acknowledgement: slot 0 gets edge 3
  // and slot 1 gets edge 1.
  edges = {3, 1};
  EnterRoom({{kMe, 1, 0}, {kOther, 0, 0}});
  ASSERT_NE(Slot(0)->hero_edge, nullptr);
  EXPECT_EQ(Slot(0)->hero_edge->edge_level(), 3);
  EXPECT_EQ(Slot(1)->hero_edge->edge_level(), 1) << "level 1 is no edge";
  EXPECT_NE(Slot(1)->hero_edge, Slot(0)->hero_edge) << "each card has its own";
  TcpMapPacket info = Packet(id::WaitingRoomChangeHeroInfo);
  info.put("member_id", kOther);
  info.put("member_hero_ref_id", 1009);
  info.put("member_hero_edge_id", 2);
  info.put("member_hero_skin_id", 0);
  Deliver(info, [&] { return Slot(1)->selected_hero_id() == 1009; });
  EXPECT_EQ(Slot(1)->hero_edge->edge_level(), 2);
  TcpMapPacket stray = Packet(id::WaitingRoomChangeHeroInfo);
  stray.put("member_id", kThird);
  stray.put("member_hero_ref_id", 1009);
  stray.put("member_hero_edge_id", 2);
  stray.put("member_hero_skin_id", 0);
  // Sent without Deliver because an ignored message has no effect to wait for; ten frames give it
  // time to arrive.
  relay.SendMessage(0, stray);
  Frames(10);
  // Exactly one entry also proves that entering the room was not reported as a hero change.
  ASSERT_EQ(changes.size(), 1u) << "no card, nothing to mirror";
  EXPECT_EQ(changes[0].member, kOther);
  EXPECT_EQ(changes[0].hero, 1009);
  EXPECT_EQ(changes[0].edge, 2);
  TcpMapPacket leave = Packet(id::WaitingRoomLeaveInfo);
  leave.put("member_id", kOther);
  leave.put("member_slot_id", 1);
  leave.put("host_id", me);
  Deliver(leave, [&] { return Slot(1)->is_empty(); });
  EXPECT_EQ(departures, 1);
}

// A member of a guild on its chat page: the page makes room for the live
// room and hides its buttons; the room's end gives both back.
TEST_F(TeamWaitingRoomTest, TheGuildPageMakesRoomForALiveRoomAndTakesItsButtonsBackAtItsEnd) {
  EnterLobby(10);
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kSocial);
  // The list is filled over the network, so the row can be tapped only once both guilds of the
  // sample server are in.
  FramesUntil([&] { return UIFindGuild::instance()->list_guild_ranker().size() == 2; }, 400, true);
  Driver().Tap("FindGuild/List/Content/GuildRow");
  FramesUntil([&] { return Showing("guild_info"); }, 400, true);
  Frames(40);
  Driver().Tap("Details/Main");
  // Joining is complete when the guild id is set and the social screen has gone to its first tab.
  FramesUntil([&] { return GuildScreenKit::MyGuildId() != 0 && UISocial::instance()->current_tab() == 0; }, 400, true);
  UISocial_GuildPage* page = UISocial_GuildPage::instance();
  FramesUntil([&] { return page->gameObject()->activeInHierarchy(); }, 100, true);
  ASSERT_TRUE(page->tr_btn_root->activeSelf());
  ASSERT_FALSE(page->arr_root_3v3.empty());
  // Measured before the room opens: the chat has to move up from here while the room lives and
  // return to exactly this height.
  const float chat_y = page->arr_root_3v3.back()->transform().localPosition().y;
  // EnterRoom rather than Enter, which would go through the lobby again and lose the guild page
  // reached above.
  EnterRoom({{kMe, 1, 0}, {kOther, 0, 1}});
  EXPECT_TRUE(room->gameObject()->activeSelf());
  EXPECT_FALSE(page->tr_btn_root->activeSelf()) << "the room stands where the buttons were";
  EXPECT_GT(page->arr_root_3v3.back()->transform().localPosition().y, chat_y);
  Frames(2);
  Driver().Screenshot("team_waiting_room_in_guild_page");
  room->OnBtnLeaveRoom();
  FramesUntil([&] { return relay.count(0, id::WaitingRoomLeaveReq) >= 1; }, 300, true);
  // The request alone does not close the room. The screen goes, and the page gets its buttons
  // back, on the server's acknowledgement.
  Deliver(Packet(id::WaitingRoomLeaveAck), [&] { return !room->interactable(); });
  EXPECT_FALSE(room->gameObject()->activeSelf());
  EXPECT_TRUE(page->tr_btn_root->activeSelf());
  EXPECT_FLOAT_EQ(page->arr_root_3v3.back()->transform().localPosition().y, chat_y);
}

// A lost session while the room is up: the popup's confirm leaves the room
// (its leave goes to the server) and leaves the start-up screen alone.
TEST_F(TeamWaitingRoomTest, ALostSessionInTheRoomLeavesItAndTheStartupAlone) {
  EnterLobby(10);
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kSocial);
  FramesUntil([&] { return Showing("social"); }, 100, true);
  EnterRoom({{kMe, 1, 0}, {kOther, 0, 1}});
  ASSERT_TRUE(room->interactable());
  // Raises the lost session directly, with the link to the relay still up, so the leave request
  // can still reach it.
  MainControl::client_root()->ProcessClientSessionInvalid();
  Frames(40);
  UIPopup* popup = TopPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_FALSE(popup->button_list.empty());
  Driver().Tap(Driver().Centre(*popup->button_list[0]->gameObject()));
  FramesUntil([&] { return relay.count(0, id::WaitingRoomLeaveReq) >= 1; }, 300, true);
  EXPECT_EQ(relay.count(0, id::WaitingRoomLeaveReq), 1) << "the room is left";
  // Compares the whole list, so a second screen shown beside the start-up one would fail as well.
  EXPECT_EQ(ClientScreens::Shown(), std::vector<std::string>{"startup"});
}

// The server closes the room (its party expired): a popup says so, and its
// confirm closes the room screen and drops the room's link.
TEST_F(TeamWaitingRoomTest, TheServerClosingTheRoomSaysSoAndItsConfirmClosesTheRoomAndItsLink) {
  Enter({{kMe, 1, 0}, {kOther, 0, 1}});
  TcpMapPacket closed = Packet(id::WaitingRoomForceLeaveInfo);
  closed.put("expire_cause", 2);
  Deliver(closed, [&] { return TopPopup() != nullptr; });
  UIPopup* popup = TopPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(PopupText(), StringManager::FindUIString("TEAM_MOD_EXPIRED_PARTY"));
  // The notice by itself changes nothing in the room; the closing hangs on the player's confirm.
  EXPECT_TRUE(room->interactable()) << "the room waits for the confirm";
  Frames(40);
  Driver().Screenshot("team_waiting_room_closed_by_server", 1.0f);
  ASSERT_EQ(popup->button_list.size(), 1u);
  EXPECT_EQ(popup->button_list[0]->button_text->text(), StringManager::FindUIString("POPUP_COMMON_BUTTON_OK"))
      << "a confirm that leaves the room, not a reconnection";
  Driver().Tap(Driver().Centre(*popup->button_list[0]->gameObject()));
  FramesUntil([&] { return !room->gameObject()->activeSelf(); }, 100, true);
  EXPECT_FALSE(room->gameObject()->activeSelf()) << "the room screen closes";
  // Waited for separately from the screen, because the relay sees the connection end only after
  // the client has closed its side.
  FramesUntil([&] { return relay.ended(0); }, 300, true);
  EXPECT_TRUE(relay.ended(0)) << "the room's link is dropped";
}

}  // namespace
}  // namespace clienttest
