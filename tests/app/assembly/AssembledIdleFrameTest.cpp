// An idle frame of the assembled client in the lobby state allocates
// nothing: the root and every service it made, the interface's screens and
// the platform adapters all sit still without touching the heap.

#include "../../../bench/CountingAllocator.h"
#include "app/LobbyState.h"
#include "app/assembly/AssemblyFixture.h"
#include "match/online/TeamRoomScreens.h"
#include "net/MatchResultMember.h"
#include "net/tcp/TcpMapPacket.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Waiting.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Waiting.h"
#include "ui/screens/match/team/UIWaitingRoom.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/options/UIOption.h"
#include "ui/screens/lobby/battletab/UIMain_Battle.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "engine/ui/RectTransform.h"
#include "social/profiles/Profile.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/social/profile/UIProfileMenu.h"
#include "userdata/league/LeagueData.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace assembly_test {
namespace {

// The frames run on the test's own thread; the loopback server answers on
// threads of its own, which are not the client's and do not count.
const bool only_the_frames_count = [] {
  g_counted_thread = std::this_thread::get_id();
  return true;
}();

TEST_F(AssemblyTest, AnIdleLobbyStateFrameOfTheAssembledRootAllocatesNothing) {
  StartRoot();
  Login(R"({"/game":{"":{"c":["gold"],"r":[["100"]]}}})");
  LobbyState::is_finish_startup = true;
  Frames(120);  // warm: the services' first passes are behind
  AnswerEveryCall();  // the login's own request

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 60.0);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);

  // The counter sees a frame that does allocate: a notice shown.
  g_counting = true;
  UIInform::instance()->Single(UIInform::Type_Info, "A notice");
  engine.Tick(1.0 / 60.0);
  g_counting = false;
  EXPECT_GT(g_allocations.load(), 0);
  LobbyState::is_finish_startup = false;
}

// The rooms that wait: the 3v3 waiting room with its members (its cards'
// entry routines waiting for the social page), the private room's and the
// friendship match's waiting screens sit still without touching the heap.
TEST_F(AssemblyTest, IdleFramesOfTheWaitingRoomsAllocateNothing) {
  StartRoot();
  Login(R"({"/game":{"":{"c":["user_id","gold"],"r":[[7001,"100"]]}}})");
  LobbyState::is_finish_startup = true;
  Frames(120);
  AnswerEveryCall();
  UIWaitingRoom* room = UIWaitingRoom::instance();
  ASSERT_NE(room, nullptr);
  room->PrepareEnterRoom("127.0.0.1", 1, 12, 9);
  TeamRoomMember mine;
  mine.room_id = 9;
  mine.member_id = 7001;
  mine.member_name = "Me";
  mine.member_role = 1;
  TeamRoomMember mate = mine;
  mate.member_id = 8002;
  mate.member_role = 0;
  mate.member_slot_id = 1;
  room->SetMembersInfo_EnterRoomAck({mine, mate});
  room->gameObject()->SetActive(true);
  UIPrivateMatch_Waiting::instance()->gameObject()->SetActive(true);
  UIFriendshipMatch_Waiting::instance()->gameObject()->SetActive(true);
  Frames(10);
  AnswerEveryCall();  // a reply still on its way would count as the rooms'

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 60.0);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  LobbyState::is_finish_startup = false;
}

// The options with the country change still waiting: between the
// countdown's once-a-second redraws its frames sit still.
TEST_F(AssemblyTest, IdleFramesOfTheOptionsWithTheCountdownRunningAllocateNothing) {
  StartRoot();
  Login(R"({"/game":{"":{"c":["user_id","gold"],"r":[[7001,"100"]]}},
             "/system":{"":{"c":["next_cc_change_time"],"r":[[0]]}}})");
  LobbyState::is_finish_startup = true;
  Frames(120);
  AnswerEveryCall();
  ASSERT_NE(UserDataManager::instance().user_system(), nullptr);
  UserDataManager::instance().user_system()->next_cc_change_time = Util::UtcNow() + std::chrono::hours(30);
  UIOption* option = UIOption::instance();
  ASSERT_NE(option, nullptr);
  option->Show();
  Frames(70);  // past the first tick
  ASSERT_FALSE(option->btn_change_cc->enabled()) << "the countdown runs";

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 60.0);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  LobbyState::is_finish_startup = false;
}

// A profile shown with its heroes, frames and statistics, and then the
// player quick menu following its row (its checks every tenth of a second
// included), sit still without touching the heap.
TEST_F(AssemblyTest, IdleFramesOfTheProfileAndTheQuickMenuAllocateNothing) {
  StartRoot();
  Login(R"({"/game":{"":{"c":["user_id","gold"],"r":[[7001,"100"]]}}})");
  LobbyState::is_finish_startup = true;
  Frames(120);
  AnswerEveryCall();
  auto profile = std::make_shared<Profile>();
  profile->user_game_data = std::make_shared<UserGameData>();
  profile->user_game_data->user_id = 9102;
  profile->user_game_data->castle_level = 3;
  profile->user_league = std::make_shared<UserLeague>();
  auto log = std::make_shared<UserMatchLogHero>();
  log->hero_id = 1008;
  log->match_type = 1;
  log->wins = 5;
  profile->list_match_log_hero.push_back(log);
  auto edge = std::make_shared<UserHonorHeroEdge>();
  edge->hero_ref_id = 1008;
  edge->level = 2;
  profile->list_hero_edge.push_back(edge);
  UIProfile* screen = UIProfile::instance();
  ASSERT_NE(screen, nullptr);
  screen->Show();
  screen->SetOtherInfo("Bo", 0, 9102);
  screen->SetProfileInfo(profile);
  screen->OnBtnDownEdgeInfo();
  Frames(10);
  AnswerEveryCall();  // the profile's own request
  ASSERT_FALSE(screen->hero_list().empty());

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 60.0);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0) << "the profile";

  // Gone at once: a profile still closing would close the menu at its first
  // check (the menu stays only while no profile shows).
  screen->HideNLockAni();
  ASSERT_FALSE(screen->gameObject()->activeSelf());
  UIProfileMenu* menu = UIProfileMenu::instance();
  auto* target = UIOption::instance()->gameObject()->GetComponent<engine::RectTransform>();
  UIOption::instance()->gameObject()->SetActive(true);
  menu->Show(target, 9102, 3, "Bo", 0, true, UIProfileMenu::DEFAULT);
  Frames(10);
  AnswerEveryCall();
  ASSERT_TRUE(menu->gameObject()->activeSelf());
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 20; ++i) engine.Tick(1.0 / 60.0);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0) << "the quick menu";
  EXPECT_TRUE(menu->gameObject()->activeSelf());
  LobbyState::is_finish_startup = false;
}

}  // namespace
}  // namespace assembly_test

namespace assembly_test {
namespace {

// The second battle tab shown with the side menu's bars in: its hero strip,
// slots, key row and 3v3 badge sit still between the badge's once-a-second
// redraws.
TEST_F(AssemblyTest, IdleFramesOfTheSecondBattleTabWithTheSideMenuAllocateNothing) {
  StartRoot();
  Login(R"({"/game":{"":{"c":["user_id","gold","hero"],"r":[[7001,"100",0]]}}})");
  LobbyState::is_finish_startup = true;
  Frames(120);
  AnswerEveryCall();
  UIMain_Battle* tab = UIMain_Battle::instance();
  ASSERT_NE(tab, nullptr);
  if (UISideMenu* side = UISideMenu::instance()) side->ShowSideUI(true);
  tab->Show();
  Frames(90);  // the effects' half-second wait and the strip's pop-ins are behind
  ASSERT_TRUE(tab->gameObject()->activeSelf());

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 60.0);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  LobbyState::is_finish_startup = false;
}


// The result waiting for OK with the 3v3 rematch countdown running: its
// frames, a countdown refresh among them, touch nothing on the heap, and
// without a touch going down the card-pack gauge is never ray-cast.
TEST_F(AssemblyTest, IdleFramesOfTheResultWithTheRematchCountdownAllocateNothing) {
  StartRoot();
  Login(R"({"/game":{"":{"c":["gold"],"r":[["100"]]}}})");
  LobbyState::is_finish_startup = true;
  Frames(120);
  AnswerEveryCall();
  UIMatchOver* result = UIMatchOver::instance();
  ASSERT_NE(result, nullptr);
  UIMatchOver::hooks().match_view = [] {
    UIMatchOver::MatchView v;
    v.client_id = 7001;
    v.match_type = 12;
    return v;
  };
  TcpMapPacket first(15);
  first.put("result", 1);
  first.put("result_members", std::vector<MatchResultMember>{{7001, 1}, {7002, 0}});
  first.put("end_reason", 2);
  result->ApplyEndResult(first, false);
  result->SetRematch(std::string("R-1"), 100, 60000);
  TcpMapPacket second(16);
  second.put("result", 1);
  result->StartShow(second);
  for (int i = 0; i < 3000 && !(result->wait_ok() && result->btn_ok->interactable()); ++i) engine.Tick(1.0 / 60.0);
  ASSERT_TRUE(result->wait_ok());
  ASSERT_TRUE(result->is_alive_rematch_room());
  Frames(120);  // every count and gauge has ended; the countdown keeps on

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 75; ++i) engine.Tick(1.0 / 60.0);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_EQ(result->raycast_count(), 0);
  EXPECT_TRUE(result->is_alive_rematch_room());
  LobbyState::is_finish_startup = false;
}

}  // namespace
}  // namespace assembly_test
