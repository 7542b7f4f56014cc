// The team waiting room against the loopback relay: entering, the member
// lists and their checks, other rooms' messages, leaving, the forced leave,
// the rematch room, and the start handed to the match starter through to a
// six-member start record.

#include <gtest/gtest.h>

#include "match/online/MatchStarter.h"
#include "match/online/MatchStarterListener.h"
#include "match/online/TeamMatchStarter.h"
#include "match_online/OnlineFixture.h"
#include "net/tcp/TcpMessageID.h"
#include "userdata/match/MatchStartMember.h"

namespace online_test {
namespace {

// The match starter's listener during a team search. It keeps the final result codes; the other
// callbacks are empty because the tests read the starter's progress from the starter itself.
struct SearchScreen : MatchStarterListener {
  std::vector<int32_t> results;
  void RequestMatchAck() override {}
  void OnConnectedToBattleServer() override {}
  void OnChangeStep(int32_t) override {}
  void MatchStarterCallback(int32_t result) override { results.push_back(result); }
  void MatchCancelable(bool) override {}
};

// Stands in for the waiting room's screens. Each kind of call goes to its own list or counter, so
// a test can tell a dropped message (nothing recorded) from one that was handled, and can see how
// often it was.
struct RoomScreens : TeamRoomScreens {
  std::vector<std::vector<TeamRoomMember>> member_lists;
  std::vector<TeamRoomMember> arrivals;
  std::vector<std::string> warnings;
  std::vector<std::string> popups;
  std::vector<int32_t> hero_acks;
  int closed = 0;
  int searches = 0;
  std::vector<std::vector<TeamRoomMember>> rematch_lists;
  // Held rather than run, so that a test plays the player's confirmation when it chooses. A new
  // popup replaces the one before.
  std::function<void()> popup_confirm;
  SearchScreen search;

  void SetMembersInfo_EnterRoomAck(const std::vector<TeamRoomMember>& m) override { member_lists.push_back(m); }
  void SetMemberInfo_EnterRoomInfo(const TeamRoomMember& m) override { arrivals.push_back(m); }
  void ChangeHeroAck(int32_t hero, int32_t, int32_t) override { hero_acks.push_back(hero); }
  void LeaveWaitingRoomAck() override { ++closed; }
  void StartTeamSearch(bool) override { ++searches; }
  // Points into this object, so the screens must outlive a search that reports to it.
  MatchStarterListener* search_listener() override { return &search; }
  void EnterRematchRoomAck(const std::vector<TeamRoomMember>& m) override { rematch_lists.push_back(m); }
  void ShowWarning(std::string_view text) override { warnings.emplace_back(text); }
  void ShowForceLeavePopup(std::string_view text, std::function<void()> confirm) override {
    popups.emplace_back(text);
    popup_confirm = std::move(confirm);
  }
};

// Adds the match starter and the waiting room to the online client. Tests enter a room with Enter,
// then play the server by handing packets to Deliver and read the outcome from screens_.
class TeamMatchStarterTest : public OnlineFixture {
 protected:
  // The base constructor has already made the client, and screens_ is constructed before this body
  // runs, so the address installed here is that of a live object.
  TeamMatchStarterTest() {
    starter_ = MatchStarter::InitSingleton();
    TeamRoomScreens::Install(&screens_);
    room_ = &TeamMatchStarter::instance();
  }
  // Runs before the base destructor, so the room and the starter go while the client still exists.
  // The open flag and the installed screens are static state that would otherwise reach the next
  // test, with the screens pointing at a dead object. Destroy queues the two objects and
  // DestroyQueuedNow removes them here.
  ~TeamMatchStarterTest() override {
    MatchStarter::set_waiting_room_open(false);
    TeamRoomScreens::Install(nullptr);
    engine_.Destroy(room_->gameObject());
    engine_.Destroy(starter_->gameObject());
    engine_.DestroyQueuedNow();
  }

  // 68719476741, too big for 32 bits: an id cut to an int32 on its way would come out as 5 and
  // fail the room comparisons.
  static constexpr int64_t kRoom = (int64_t{1} << 36) + 5;
  // Returns once the relay has read the enter request. No ack is sent, so each test chooses its
  // own answer. It has to return void, because ASSERT_TRUE leaves the function with a plain
  // return.
  void Enter() {
    room_->EnterWaitingRoom("127.0.0.1", relay_.port(), 12, kRoom);
    ASSERT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::WaitingRoomEnterReq) == 1; }));
  }
  // The fields shared by most of the server's answers, with result 1 for success. Tests that need
  // a failure or a missing field build their packet by hand.
  static TcpMapPacket Packet(int32_t id, int64_t room = kRoom) {
    TcpMapPacket p(id);
    p.put("result", 1);
    p.put("room_id", room);
    return p;
  }
  // An enter ack of `n` members in slots 0.. (one list `short_key` shorter).
  static TcpMapPacket EnterAck(size_t n, const std::string& short_key = "", int64_t room = kRoom) {
    // Each column holds its own row index, so EnterAck(3) gives ids, slots and the rest as 0, 1, 2
    // and the names m0, m1, m2. A mixed-up row or column position then shows in the values.
    TcpMapPacket p = Packet(TcpMessageID::WaitingRoomEnterAck, room);
    p.put("match_type", 12);
    p.put("host_id", 100);
    std::vector<std::string> names;
    for (size_t i = 0; i < n; ++i) names.push_back("m" + std::to_string(i));
    p.put("members_name", names);
    for (const char* key : {"members_id", "members_status", "members_grade", "members_role", "members_slot_id",
                            "members_hero_ref_id", "members_hero_edge_id", "members_hero_skin_id",
                            "members_icon_ref_id"}) {
      std::vector<int32_t> column;
      for (size_t i = 0; i < n; ++i) column.push_back(static_cast<int32_t>(i));
      // Compares the text, since short_key is a std::string. The chosen column loses its last
      // entry: with n = 3 it holds 0, 1 against three names. pop_back needs n to be at least 1
      // here.
      if (key == short_key) column.pop_back();
      p.put(key, column);
    }
    return p;
  }
  // Settles for a fixed time instead of waiting for a condition, because many callers expect the
  // message to be dropped and then there is nothing to wait for.
  void Deliver(const TcpMapPacket& p, int member = 0) {
    relay_.SendMessage(member, p);
    Settle(8);
  }

  MatchStarter* starter_ = nullptr;
  TeamMatchStarter* room_ = nullptr;
  RoomScreens screens_;
};

TEST_F(TeamMatchStarterTest, EnterAcksFillSlotsOnlyWhenTheirListsAgree) {
  // Four members are one more than slots 0 to 2 can hold. The short rows cover a later column (two
  // skins against three ids) and the id column itself (one id against two of everything else), so
  // a check that trusts the length of the ids alone would let a row through.
  const struct {
    const char* name;
    TcpMapPacket ack;
    bool filled;
  } cases[] = {
      {"three members", EnterAck(3), true},
      {"four members", EnterAck(4), false},
      {"one list short", EnterAck(3, "members_hero_skin_id"), false},
      {"ids short", EnterAck(2, "members_id"), false},
  };
  Enter();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Counts start afresh for each case, so an accepted list from an earlier one can't hide a
    // refusal.
    screens_.member_lists.clear();
    Deliver(c.ack);
    ASSERT_EQ(screens_.member_lists.size(), c.filled ? 1u : 0u);
    EXPECT_TRUE(room_->is_acitve());  // the room stays in use
  }
  ASSERT_EQ(screens_.member_lists.size(), 0u);
  // After three refused acks a good one still fills the room, so a refusal leaves nothing behind
  // that blocks the next.
  Deliver(EnterAck(3));
  ASSERT_EQ(screens_.member_lists.size(), 1u);
  EXPECT_EQ(screens_.member_lists[0][2].member_slot_id, 2);
  EXPECT_EQ(screens_.member_lists[0][2].room_id, kRoom);
}

TEST_F(TeamMatchStarterTest, AFailedEnterShowsItsNoticeAndEndsTheRoom) {
  Enter();
  TcpMapPacket ack(TcpMessageID::WaitingRoomEnterAck);
  // The packet names no room: a failed enter has to be handled by its result alone.
  ack.put("result", 22);
  Deliver(ack);
  EXPECT_EQ(screens_.warnings, std::vector<std::string>{"ERROR_GUILD_PARTY_FULL"});
  EXPECT_FALSE(room_->is_acitve());
  // -1 is the id of no room, as it is after the hand-over to a match server.
  EXPECT_EQ(room_->room_id(), -1);
}

// Arrivals: slots 0-2 only, nothing negative, nothing missing.
TEST_F(TeamMatchStarterTest, ArrivalsNeedASlotOfTheRoom) {
  Enter();
  // 1 is a slot of the room, 3 is the first past the end and -1 lies below the start. The other
  // fields are the same in all three messages, so the slot alone decides.
  for (int32_t slot : {1, 3, -1}) {
    TcpMapPacket info(TcpMessageID::WaitingRoomEnterInfo);
    info.put("room_id", kRoom);
    for (const char* key : {"member_id", "member_role", "member_grade", "member_status", "member_hero_ref_id",
                            "member_hero_edge_id", "member_hero_skin_id", "member_icon_ref_id"}) {
      info.put(key, 7);
    }
    info.put("member_name", std::string("new"));
    info.put("member_slot_id", slot);
    Deliver(info);
  }
  // Its slot is valid, so a refusal can come from the missing fields and not from the slot.
  TcpMapPacket partial(TcpMessageID::WaitingRoomEnterInfo);
  partial.put("room_id", kRoom);
  partial.put("member_slot_id", 0);
  Deliver(partial);
  // Four messages went in and the one for slot 1 came out.
  ASSERT_EQ(screens_.arrivals.size(), 1u);
  EXPECT_EQ(screens_.arrivals[0].member_slot_id, 1);
}

// Another room's answers change nothing; a failed leave keeps the player in.
TEST_F(TeamMatchStarterTest, AnotherRoomsMessagesAreDropped) {
  Enter();
  // Complete and successful except for the room, so the room id is the one ground for dropping it.
  TcpMapPacket hero = Packet(TcpMessageID::WaitingRoomChangeHeroAck, kRoom + 1);
  hero.put("hero_ref_id", 1003);
  hero.put("hero_edge_id", 0);
  hero.put("hero_skin_id", 0);
  Deliver(hero);
  Deliver(Packet(TcpMessageID::WaitingRoomLeaveAck, kRoom + 1));
  // The right room with a failing result, the counterpart of the two messages before it.
  TcpMapPacket failed_leave(TcpMessageID::WaitingRoomLeaveAck);
  failed_leave.put("result", 2);
  failed_leave.put("room_id", kRoom);
  Deliver(failed_leave);
  EXPECT_TRUE(screens_.hero_acks.empty());
  EXPECT_EQ(screens_.closed, 0);
  EXPECT_TRUE(room_->is_acitve());
  // The same kind of message with the right room and result 1 does close the room, which shows
  // that the earlier ones were dropped for their contents and not lost on the way.
  Deliver(Packet(TcpMessageID::WaitingRoomLeaveAck));
  EXPECT_EQ(screens_.closed, 1);
  EXPECT_FALSE(room_->is_acitve());
  EXPECT_FALSE(client_->is_connected());
}

TEST_F(TeamMatchStarterTest, AForcedLeaveShowsTheCausesText) {
  Enter();
  for (auto [cause, text] : {std::pair{2, "TEAM_MOD_EXPIRED_PARTY"}, std::pair{3, "TEAM_MOD_MATCHING_CANCELED"},
                             std::pair{5, ""}}) {
    TcpMapPacket force = Packet(TcpMessageID::WaitingRoomForceLeaveInfo);
    force.put("expire_cause", cause);
    Deliver(force);
    // Stops the test before back() is called on an empty vector, which is undefined.
    ASSERT_FALSE(screens_.popups.empty());
    EXPECT_EQ(screens_.popups.back(), text);
  }
  // Three popups have been shown by now, yet closed reaches just 1: showing a popup closes
  // nothing, and the room is left when the player confirms.
  screens_.popup_confirm();
  EXPECT_EQ(screens_.closed, 1);
  EXPECT_FALSE(client_->is_connected());
}

// An empty rematch code sends nothing and keeps the room; a code enters the
// rematch room, whose ack passes at most 3 members.
TEST_F(TeamMatchStarterTest, TheRematchRoom) {
  Enter();
  room_->OnEnterRematchRoom("", 0);
  Settle(5);
  EXPECT_FALSE(room_->is_rematch());
  EXPECT_EQ(relay_.count(0, TcpMessageID::WaitingRoomRematchReq), 0);
  room_->OnEnterRematchRoom("R7", 1'800'000'000'000);
  ASSERT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::WaitingRoomRematchReq) == 1; }));
  EXPECT_TRUE(room_->is_rematch());
  // Room 9 is not the room entered, yet the answer counts: a rematch ack brings the new room's id.
  // This one is refused for its four members, and the next, with two, makes 9 the current room.
  TcpMapPacket ack = Packet(TcpMessageID::WaitingRoomRematchAck, 9);
  ack.put("members_id", std::vector<int32_t>{1, 2, 3, 4});
  Deliver(ack);
  EXPECT_TRUE(screens_.rematch_lists.empty());
  TcpMapPacket ok = Packet(TcpMessageID::WaitingRoomRematchAck, 9);
  ok.put("members_id", std::vector<int32_t>{1, 2});
  Deliver(ok);
  ASSERT_EQ(screens_.rematch_lists.size(), 1u);
  EXPECT_EQ(room_->room_id(), 9);
  // The rematch starts as a team match.
  TcpMapPacket start = Packet(TcpMessageID::WaitingRoomStartMatchInfo, 9);
  start.put("estimate_time", 20);
  Deliver(start);
  EXPECT_EQ(screens_.searches, 1);
  // The same type that Enter passed for the first room.
  EXPECT_EQ(starter_->match_type(), 12);
  EXPECT_TRUE(starter_->is_active());
}

// The start ack hands the team to the starter; the server names the match
// server (153), the room is let go, and the starter enters there and gets
// the six-member start record.
TEST_F(TeamMatchStarterTest, TheStartGoesThroughTheNamedServerToASixMemberStart) {
  Enter();
  Deliver(EnterAck(3));
  // A static flag, so the destructor clears it again.
  MatchStarter::set_waiting_room_open(true);
  TcpMapPacket start_ack(TcpMessageID::WaitingRoomStartMatchAck);
  start_ack.put("result", 1);
  start_ack.put("estimate_time", 30);
  Deliver(start_ack);
  EXPECT_EQ(screens_.searches, 1);
  ASSERT_TRUE(starter_->is_active());
  EXPECT_EQ(starter_->step(), MatchStarter::Step_WaitMatch);

  // A relay of its own, on another port, so that an EnterRoomReq arriving here proves that the
  // starter followed server_port and did not reuse the waiting room's link.
  testing_support::LoopbackMatchRelay match_server;
  TcpMapPacket info(TcpMessageID::WaitingRoomCompleteMatchInfo);
  info.put("room_id", kRoom);
  info.put("server_addr", std::string("127.0.0.1"));
  info.put("server_port", match_server.port());
  info.put("server_id", 4);
  // 17179869184, past the range of an int32 like the room id.
  info.put("match_id", int64_t{1} << 34);
  Deliver(info);
  EXPECT_EQ(room_->room_id(), -1);
  EXPECT_EQ(room_->server_port(), -1);
  // The clock is manual, so the time before the starter enters is moved on by hand.
  Pass(0.55);
  ASSERT_TRUE(RunUntil([&] { return match_server.count(0, TcpMessageID::EnterRoomReq) == 1; }));
  TcpMapPacket enter(TcpMessageID::EnterRoomAck);
  enter.put("result", 1);
  match_server.SendMessage(0, enter);
  TcpMapPacket record(TcpMessageID::MatchStart);
  record.put("result", 1);
  record.put("map_id", 300);
  // Six default members: the test checks how many reach the starter, not what they hold.
  record.put("array_member", std::vector<MatchStartMember>(6));
  match_server.SendMessage(0, record);
  ASSERT_TRUE(RunUntil([&] { return !screens_.search.results.empty(); }));
  EXPECT_EQ(screens_.search.results, std::vector<int32_t>{1});
  EXPECT_EQ(starter_->match_start()->get<std::vector<MatchStartMember>>("array_member").size(), 6u);
}

}  // namespace
}  // namespace online_test
