// The tutorial in the assembled client on the sample server: a new player's
// lobby starts the director, the castle's backdrop sends the player into
// the tutorial's battle, and a returning player sees no tutorial at all.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "match/online/MatchStarter.h"
#include "net/http/MessageID.h"
#include "platform/SignIn.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientRunner.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/collection/heroes/UINewUnitAppear.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/tutorial/TutorialHooks.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"
#include "engine/ui/graphics/Image.h"
#include "net/http/ServerConfig.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/screens/match/search/UISearchOpponent.h"

namespace clienttest {
namespace {

bool TutorialRemains() { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; }

TEST_F(LobbyClientTest, ANewPlayerIsLedIntoTheTutorialsBattle) {
  server->answers().SetNewPlayer(true);
  Start();
  FramesUntil([] { return UITutorial_TEST::instance() != nullptr && TutorialRemains(); }, 1500);
  ASSERT_TRUE(TutorialRemains());
  // The castle's backdrop sends a player at the start into the stage-3 battle.
  FramesUntil([] { return UITutorial_TEST::instance()->GetStageIndex() == 3; }, 1500);
  EXPECT_EQ(UITutorial_TEST::instance()->GetTutorialBattleIndex(), 2);
  const MatchStarter* starter = MatchStarter::instance();
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->match_type(), 3);
  screen_test::ScreenDriver(session->engine()).Screenshot("tutorial_client_new_player");
}

// The client as game_client runs it: the castle's start goes through the
// client's own offline start (the sample server names no match server), so
// the tutorial battle is requested, played by tapping the director's
// highlights, and its result shown.
TEST_F(LobbyClientTest, ANewPlayersTutorialBattleStartsAndPlaysInTheClient) {
  server->answers().SetNewPlayer(true);
  ClientOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.server = server->BaseUrl();
  options.ca_file = ca_.string();
  options.profile = dir_ / "device";
  options.play = true;
  // Through the whole tutorial and one battle after it, each match's
  // replay checked against it.
  options.max_frames = 9000;
  options.check_replay = true;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = RunClient(options);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  // Back in the lobby the tutorial goes on from the won battle's winner
  // pack (opened and turned over), through the collection's upgrade and the
  // first milestone to its end; then the player's own battle ends the run.
  EXPECT_EQ(status, 0) << out << err;
  // The check replays the battle after the tutorial; the tutorial's own is
  // refused by the replay, by design.
  EXPECT_NE(out.find("replay check: none, a tutorial battle is not replayed"), std::string::npos) << out;
  EXPECT_NE(out.find("replay check: every frame's state equals the match's"), std::string::npos) << out;
  // The defeat after the tutorial: the result's comparison rows hold both
  // sides' mana as the running client filled them, not "-".
  const size_t compared = out.find("result: compared ");
  ASSERT_NE(compared, std::string::npos) << out;
  const std::string rows = out.substr(compared, out.find('\n', compared) - compared);
  EXPECT_TRUE(std::regex_search(rows, std::regex("^result: compared [1-9][0-9]* \\S+ [1-9][0-9]*;"))) << rows;
  EXPECT_EQ(err.find("stopped after"), std::string::npos) << err;
  EXPECT_EQ(err.find("the pools grew"), std::string::npos) << err;
  for (const char* screen : {"screen: upgrade_result", "screen: card_collection", "screen: card_detail"}) {
    EXPECT_NE(out.find(screen), std::string::npos) << screen << "\n" << out;
  }
  EXPECT_NE(out.find("pools: ", out.find("screen: card_detail")), std::string::npos) << "a battle after the tutorial\n" << out;
  EXPECT_NE(out.find("battle: tutorial battle 2\n"), std::string::npos) << out;
  // The director leads the battle: its steps' highlights are tapped through
  // to the town hall's upgrade (the click gate logs each accepted tap's
  // step) and on into the free play that wins it.
  EXPECT_NE(out.find("battle: led by the tutorial director\n"), std::string::npos) << out;
  for (const char* step : {"main_step3, sub_step1", "main_step3, sub_step3", "main_step3, sub_step5", "main_step3, sub_step6"}) {
    EXPECT_NE(err.find(step), std::string::npos) << step;
  }
  EXPECT_NE(out.find("battle: end: Victory"), std::string::npos) << out;
  EXPECT_NE(out.find("screen: result"), std::string::npos) << out;
  EXPECT_NE(out.find("pools: "), std::string::npos) << "back in the lobby\n" << out;
  // The first match asked for is the tutorial's.
  std::shared_ptr<MsgPackMessage> first;
  for (const auto& r : server->answers().requests()) {
    if (first == nullptr && r->getLong(NetConst::Message_ID) == MessageID::Match_Request) first = r;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getLong("match_type"), 3);
  // The finished tutorial is saved on the server; the winner pack was opened.
  EXPECT_EQ(server->answers().tutorial_step_seq(), -1);
  int pack_opens = 0;
  for (const auto& r : server->answers().requests()) pack_opens += r->getLong(NetConst::Message_ID) == MessageID::Match_Reward_Get;
  EXPECT_EQ(pack_opens, 1);
}

// A tutorial battle cannot be lost by play (no menu to surrender from, the
// player's buildings held up, the clock frozen): given up through the
// match's surrender input, its result offers the tutorial's retry over OK,
// whose press starts the first tutorial battle again (the lost battle sets
// the tutorial back to its lobby steps) through the sample server's answer,
// without the battle page's start.
TEST_F(LobbyClientTest, ATutorialBattleGivenUpIsRetriedFromItsResult) {
  server->answers().SetNewPlayer(true);
  ClientOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.server = server->BaseUrl();
  options.ca_file = ca_.string();
  options.profile = dir_ / "device";
  options.play = true;
  options.tutorial_surrender = true;
  options.max_frames = 12000;
  options.screens_folder = dir_ / "screens";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = RunClient(options);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0) << out << err;
  const size_t given_up = out.find("battle: the player gives the tutorial battle up");
  ASSERT_NE(given_up, std::string::npos) << out;
  EXPECT_LT(out.find("battle: tutorial battle 2\n"), given_up) << out;
  const size_t defeat = out.find("battle: end: Defeat", given_up);
  ASSERT_NE(defeat, std::string::npos) << out;
  // The retry: the next battle is the first tutorial battle, started from
  // the result (the lobby shows no more between).
  const size_t retried = out.find("battle: tutorial battle 0\n", defeat);
  ASSERT_NE(retried, std::string::npos) << out;
  // The first round ends at the retry's start, the battle page's start never pressed.
  const size_t round = out.find("pools: ", defeat);
  ASSERT_NE(round, std::string::npos) << out;
  EXPECT_LT(round, retried) << out;
  EXPECT_NE(out.find("battle: end: ", retried), std::string::npos) << out;
  // Two tutorial starts asked of the sample server, and answered.
  int tutorial_starts = 0;
  for (const auto& r : server->answers().requests()) {
    tutorial_starts += r->getLong(NetConst::Message_ID) == MessageID::Match_Request && r->getLong("match_type") == 3;
  }
  EXPECT_EQ(tutorial_starts, 2);
  EXPECT_EQ(err.find("match start fail"), std::string::npos) << err;
  EXPECT_EQ(err.find("the pools grew"), std::string::npos) << err;
  EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "screens" / "result.png"));
  std::error_code ec;
  std::filesystem::copy_file(dir_ / "screens" / "result.png", std::filesystem::path(TEST_SCREENS_DIR) / "tutorial_retry_result.png",
                             std::filesystem::copy_options::overwrite_existing, ec);
}

// A hand slot takes a press or tap only where the tutorial's lock lets the
// touch through.
TEST_F(LobbyClientTest, TheHandsSlotsTakeTouchesOnlyThroughTheTutorialsLock) {
  server->answers().SetNewPlayer(true);
  Start();
  FramesUntil([] { return UITutorial_TEST::instance() != nullptr && TutorialRemains(); }, 1500);
  UITargetLock* lock = UITargetLock::instance();
  ASSERT_NE(lock, nullptr);
  const auto* slot = session->engine().CreateGameObject("Slot")->AddComponent<UICardDeck_Item>();
  lock->ScreenLock();
  EXPECT_FALSE(UICardDeck_Item::TouchAllowed(*slot));
  lock->Disable();
  EXPECT_TRUE(UICardDeck_Item::TouchAllowed(*slot));
}

// The director's questions and calls to the lobby reach the player's
// records and the screens in the assembled client.
TEST_F(LobbyClientTest, TheDirectorsLobbyQuestionsAndCallsAreAnswered) {
  server->answers().SetNewPlayer(true);
  Start();
  FramesUntil([&] { return Showing("lobby") && TutorialRemains(); }, 1500);
  UserDataManager& data = UserDataManager::instance();
  ASSERT_NE(data.game_data(), nullptr);
  ASSERT_FALSE(data.card_list().empty());
  const CardItem& card = *data.card_list().front();
  constexpr int kAbsent = -7;
  const struct {
    std::string name;
    int answer;
  } cases[] = {
      {"UserGameData.rename_count", data.game_data()->rename_count},
      {"UserGameData.unpack_key", data.game_data()->iUnpackKey()},
      {"UserCard.Level." + std::to_string(card.ref_id), card.level},
      {"UserCard.Level.999999", 0},
      {"UserCard.Level.x", 0},
      {"UIDeck.Active", 0},
      {"UIRename.Shown", 0},
      {"UIOpenCardPack.Active", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TutorialHooks::Ask(c.name, kAbsent), c.answer) << c.name;
  int checks = 0;
  LobbyHooks::SetAction("UIShopNotice.Check_N_Show", [&checks] { ++checks; });
  TutorialHooks::Run("UIShopNotice.CheckAtLogin");
  EXPECT_EQ(checks, 1);
  std::vector<std::string> refreshed;
  const std::vector<std::string> menu = {
      "UIMenu_Button_CastleBottom.RefreshExNotiCount", "UIMenu_Button_Achievement.ResetRevision",
      "UIMenu_Button_Shop.ForcePackageBadge",          "UIMenu_Button_Option.check_n_UpdateAlarm",
      "UIMenu_Button_SingleMode.RefreshBubbleFreeHero", "UIMenu_Button_SingleMode.UpdateState"};
  for (const std::string& entry : menu) LobbyHooks::SetAction(entry, [&refreshed, entry] { refreshed.push_back(entry); });
  TutorialHooks::Run("UIMenu.RefreshAfterTutorial");
  EXPECT_EQ(refreshed, menu);
  TutorialHooks::Run("UINewUnitAppear.SetupActorData." + std::to_string(card.ref_id));
  Frames(2);
  ASSERT_NE(UINewUnitAppear::instance(), nullptr);
  EXPECT_TRUE(UINewUnitAppear::instance()->gameObject()->activeInHierarchy());
  // It plays while the card pack that brought the unit is still open: over it.
  ASSERT_NE(UIOpenCardPack::instance(), nullptr);
  EXPECT_GT(UINewUnitAppear::instance()->transform().GetSiblingIndex(), UIOpenCardPack::instance()->transform().GetSiblingIndex());
  TutorialHooks::Run("UINewUnitAppear.Hide");
  Frames(30);
  EXPECT_FALSE(UINewUnitAppear::instance()->gameObject()->activeSelf());
  TutorialHooks::Run("UIRename.ShowTutorial");
  Frames(2);
  EXPECT_EQ(TutorialHooks::Ask("UIRename.Shown"), 1);
}

// The director's targets and waits on the lobby's screens of other
// features are found and answered in the assembled client.
TEST_F(LobbyClientTest, TheDirectorsLobbyTargetsAndWaitsAreFound) {
  server->answers().SetNewPlayer(true);
  Start();
  FramesUntil([&] { return Showing("lobby") && TutorialRemains(); }, 1500);
  ASSERT_TRUE(TutorialHooks::Get().find_target);
  using T = TutorialSubStep::TargeType;
  const TutorialSubStep step;
  // On the lobby's own page: each a button the handler can listen to.
  for (const T type : {T::CastleButton_Bottom, T::MainBattleButton_Bottom, T::UIMainBattle_BattleStart, T::CardpackBase,
                       T::Button_CardDeckOpen}) {
    const engine::Transform* found = TutorialHooks::Get().find_target(type, step);
    ASSERT_NE(found, nullptr) << static_cast<int>(type);
  }
  engine::LogCapture log;
  EXPECT_EQ(TutorialHooks::Get().find_target(T::UpgradeButton_UIDeck, step), nullptr) << "no card description open";
  EXPECT_TRUE(log.Contains(LogLevel::kError, "deck_desc is null!"));
  constexpr int kAbsent = -7;
  for (const char* wait : {"MainBattle_Milestone.HasTutorialTarget", "UIWinnerCardpack.FirstSlotInfoShown", "UIMainBattle.InPlace"}) {
    EXPECT_NE(TutorialHooks::Ask(wait, kAbsent), kAbsent) << wait;
  }
  EXPECT_EQ(TutorialHooks::Ask("UIMainBattle.InPlace", kAbsent), 1) << "the battle page at rest";
  // The director's calls that only the lobby's registry answers are there.
  for (const char* name : {"GameServices.CompleteTutorialAchievement", "UIMainBattle.UpdateQuestInfo", "UIRankUp.ResetLeague"}) {
    EXPECT_TRUE(LobbyHooks::Has(name)) << name;
  }
  // The finished tutorial's achievement, for a player signed in to the game services only.
  platform::SignIn::SetPrimaryActive(false);
  TutorialHooks::Run("GameServices.CompleteTutorialAchievement");
  platform::SignIn::SetPrimaryActive(true);
  TutorialHooks::Run("GameServices.CompleteTutorialAchievement");
  Frames(2);
  int reports = 0;
  for (const std::string& call : platform::SignIn::calls()) reports += call == "report achievement achievement_complete_tutorial 100";
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(log.Contains(LogLevel::kInfo, "Google Achievement : Complete Tutorial. (True)"));
  platform::SignIn::Reset();
  // The card-pack step after the first won battle, over the lobby.
  UITutorial_TEST& director = *UITutorial_TEST::instance();
  director.SetStep(4, 1);
  director.UpdateCurrentStep();
  Frames(10);
  ASSERT_NE(director.GetCurrentSubStep(), nullptr);
  EXPECT_EQ(director.GetCurrentSubStep()->tr_target, TutorialHooks::Get().find_target(T::CardpackBase, step));
  screen_test::ScreenDriver(session->engine()).Screenshot("tutorial_client_card_pack_step");
}

// Test mode: the lock's skip button marks the tutorial finished on the
// server, and the menu's skip routine ends on the lobby's screens (the
// search screen's doors drawn again, the side menu's skip pressable).
TEST_F(LobbyClientTest, TheSkipButtonEndsTheTutorialOnTheServerAndTheLobbysScreens) {
  server->answers().SetNewPlayer(true);
  Start();
  FramesUntil([&] { return Showing("lobby") && TutorialRemains(); }, 1500);
  ASSERT_TRUE(ServerConfig::current().skip_tutorial);
  for (const char* call : {"UIOption.MoveUnderViewport", "UIMainBattle.EndTutorial", "UISideMenu.SkipButton.Interactable",
                           "UISearchOpponent.SetEnabledBaseUI.On", "UISearchOpponent.SetEnabledBaseUI.Off"}) {
    EXPECT_TRUE(LobbyHooks::Has(call)) << call;
  }
  UISearchOpponent* search = UISearchOpponent::instance();
  ASSERT_NE(search, nullptr);
  ASSERT_NE(search->door_top, nullptr);
  ASSERT_NE(search->door_bottom, nullptr);
  LobbyHooks::Run("UISearchOpponent.SetEnabledBaseUI.Off");
  EXPECT_FALSE(search->door_top->GetComponent<engine::Image>()->enabled());
  EXPECT_FALSE(search->door_bottom->GetComponent<engine::Image>()->enabled());
  UISideMenu* side = UISideMenu::instance();
  ASSERT_NE(side, nullptr);
  QButton* skip = side->btns_left[UISideMenu::kSkipSlot];
  ASSERT_NE(skip, nullptr);
  skip->set_interactable(false);
  UITargetLock::instance()->SkipTutorial();
  FramesUntil([] { return !TutorialRemains(); }, 300);
  EXPECT_EQ(server->answers().tutorial_step_seq(), -1);
  EXPECT_FALSE(UITutorial_TEST::instance()->gameObject()->activeSelf());
  EXPECT_TRUE(search->door_top->GetComponent<engine::Image>()->enabled());
  EXPECT_TRUE(search->door_bottom->GetComponent<engine::Image>()->enabled());
  EXPECT_TRUE(skip->interactable());
}

TEST_F(LobbyClientTest, AReturningPlayerSeesNoTutorial) {
  EnterLobby(30);
  EXPECT_FALSE(TutorialRemains());
  EXPECT_FALSE(UITutorial_TEST::instance()->gameObject()->activeSelf());
  EXPECT_TRUE(UITargetLock::RectangleContainsScreenPoint({10, 10}));
}

}  // namespace
}  // namespace clienttest
