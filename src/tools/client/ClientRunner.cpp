#include "tools/client/ClientRunner.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "app/headless/FrameHashLog.h"
#include "app/headless/HeadlessMatch.h"
#include "match/brain/MatchBrain.h"
#include "ai/data/AIDataFileManager.h"
#include "app/headless/HeadlessReplay.h"
#include "replay/MatchManager_Replay.h"
#include "ui/battle/replay/UIReplay.h"
#include "app/headless/HostOptions.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/views/BattleView.h"
#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/draw/Screenshot.h"
#include "engine/draw/Window.h"
#include "engine/scene/GameObjectCache.h"
#include "field/Field.h"
#include "net/ClientCodeVersion.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "tools/client/ClientDrawing.h"
#include "tools/client/ClientMatch.h"
#include "tools/client/ClientMatchLog.h"
#include "tools/client/ClientReplayCheck.h"
#include "tools/client/ClientMatchModes.h"
#include "tools/client/ClientMonkey.h"
#include "tools/client/ClientReplay.h"
#include "tools/client/ReplayKeys.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "tools/client/ClientPlayer.h"
#include "tools/client/ClientScreens.h"
#include "tools/client/ClientSocial.h"
#include "tools/client/ClientStore.h"
#include "tools/client/ClientTour.h"
#include "tools/client/LayoutDump.h"
#include "tools/client/ClientSession.h"
#include "tools/client/OfflineStart.h"
#include "tools/client/ClientPush.h"
#include "ui/screens/history/HistoryHooks.h"
#include "ui/screens/stats/statistics/UIBattleStatistics.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/ReplyText.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/sidemenu/SideMenuLinks.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "match/online/MatchStarter.h"
#include "match/online/TcpMatchServerLink.h"
#include "net/client/TcpClient.h"
#include "ui/screens/match/result/UIMatchOver_Tooltip_Item.h"
#include "ui/screens/match/result/UIMatchOver_WaitingRoom.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/match/result/UIMatchOver_Replay.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "refdata/constants/Const.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

// Frames the intro stays before the battle (2.5 s), and the frame of it at
// which the search screen's doors move away (once the curtain is up).
constexpr int kIntroFrames = 150;
constexpr int kClearFrame = 60;
// Popups of failure a headless run answers before it gives up.
constexpr int kFailureLimit = 3;
// The longest a monkey run waits for a frame before it counts as hung.
constexpr int kMonkeyHangSeconds = 60;
// The most frames a tour runs (its taps are bounded too).
constexpr int64_t kTourFrames = 200000;
// The taps and backs the tour spends over a battle and over its result.
constexpr int kTourBattleActions = 80;
constexpr int kTourLobbyActions = 900;
constexpr int kTourResultActions = 60;
// Frames a pass of the tour watches the lobby after its battle.
constexpr int64_t kTourPassEndFrames = 300;

// Where a run that stopped early left the tutorial, if one still leads.
std::string TutorialWhere() {
  if (LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") == 0) return {};
  return fmt::format(" (the tutorial waits at step {}.{})", LobbyHooks::Ask("UITutorial_TEST.StageIndex"),
                     LobbyHooks::Ask("UITutorial_TEST.SubStepIndex"));
}

bool SearchShown() {
  UISearchOpponent* search = UISearchOpponent::instance();
  return search != nullptr && search->gameObject()->activeSelf();
}

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Run {
 public:
  Run(const ClientOptions& o, TourSettings tour)
      : o_(o), tour_settings_(std::move(tour)), tour_folder_(tour_settings_.folder), draw_(ClientDrawOptions(o)) {}

  int Go();

 private:
  bool SetUpDrawing(engine::Engine& engine);
  void SaveShot(engine::Engine& engine, const std::filesystem::path& file);
  void ReportScreens(engine::Engine& engine);
  void OpenDeveloperScreen();
  static constexpr int64_t kDeveloperShowDelay = 60;
  // The frame the developer command's screen opens at; -1: none pending.
  int64_t developer_show_at_ = -1;
  // A picture of the castle is asked: its page opens a second after the
  // lobby shows, and the run waits until someone has walked in.
  int64_t castle_page_at_ = -1;
  bool WantsCastle() const {
    for (const ClientScreenshot& shot : o_.screenshots) {
      if (shot.screen == "castle") return true;
    }
    return false;
  }
  // A headless run with a developer screen ends a second after the screen
  // shows; one that opens only after a wait of its own (the shop notice
  // waits for the store's prices) is waited for at most this long.
  int64_t developer_done_at_ = -1;
  static constexpr int64_t kDeveloperShowWait = 1800;
  bool developer_shown_ = false;
  void ShowIntro(const TcpMapPacket& start);
  void EndRound();
  void ResetRound();
  void BackToLobby();
  void PlayHallCrash(ClientMatch& match, double& last);
  void ShowResult(const std::optional<TcpMapPacket>& first, const std::optional<TcpMapPacket>& second,
                  int32_t client_id);
  ClientMatch::Request BattleRequest() const;
  // What the result shows of the last battle played, and its record (the
  // result's replay).
  ClientMatchModes::Played played_;
  // The last battle's opponent was a computer (the tutorial's retry asks).
  bool opponent_is_ai_ = false;
  // --tutorial-surrender: the first tutorial battle is given up once it runs.
  void GiveUpTutorialBattle(HeadlessMatch& m);
  bool tutorial_given_up_ = false;
  std::shared_ptr<UserMatchLog4> last_record_;
  // The two sides' records the result compares; the matches kept this run.
  ResultNumbers::Comparison last_comparison_;
  int kept_matches_ = 0;
  // The match's log kept in the battle log; with --check-replay its replay
  // checked against the match, frame by frame.
  void KeepMatch(const ClientReplayCheck* check);
  // The last result's two answers, shown again after its replay.
  std::optional<TcpMapPacket> last_first_;
  std::optional<TcpMapPacket> last_second_;
  bool replay_of_result_ = false;
  // The assembled result's statistics: the newest match of the server's log.
  std::function<void()> newest_statistics_;
  void PlayMatch(engine::Engine& client);
  // The --replay file watched once the lobby has settled; -1: none pending.
  void WatchReplay();
  int64_t replay_at_ = -1;
  // A stored replay chosen in the replays browser, watched at the next frame.
  std::shared_ptr<MatchLog> browsed_log_;
  bool replay_watched_ = false;
  // A headless run ends a second after the watch, back in the lobby.
  int64_t replay_done_at_ = -1;
  bool Done() const;
  void Pace(double& last, double frame_seconds);
  // A monkey run's frame on `engine`; false once its frames are up or it
  // found the client no longer answering.
  bool MonkeyStep(engine::Engine& engine);
  void MonkeyEnd();
  std::unique_ptr<ClientMonkey> monkey_;
  // The controls' places for a driver outside (--layout); the lobby's every
  // few frames, a battle's at each of its (slower) steps.
  static constexpr int64_t kLayoutEvery = 6;
  void DumpLayout(const engine::Engine& engine);
  void WindowShot(engine::Engine& engine);
  int window_shots_ = 0;

  // The tour, in phases: the start-up tapped through by the player (0); the
  // player's battle from the fresh lobby, toured as it plays (2); the tour
  // of its result (3); the player's OK on it (4); back in the lobby, the
  // tour of the lobby's screens (1); done (5).
  std::unique_ptr<ClientTour> tour_;
  int tour_phase_ = 0;
  int64_t tour_from_ = -1;
  void TourStep(engine::Engine& engine);
  // The player taps the start-up through, then the battle button, then,
  // after the tour of the result, its OK.
  bool TourLetsPlayerTap() const {
    return tour_ == nullptr || TourPass() || tour_phase_ == 0 || (tour_phase_ == 2 && !match_played_) || tour_phase_ == 4;
  }

  const ClientOptions& o_;
  const TourSettings tour_settings_;
  const std::filesystem::path tour_folder_;
  // A pass of the tour over what a server option brings: the screens are
  // watched as the player plays; the battle, its result and the lobby are
  // not explored.
  bool TourPass() const { return tour_ != nullptr && !tour_->pass().empty(); }
  engine::DrawOptions draw_;
  std::unique_ptr<ClientSession> session_;
  std::unique_ptr<engine::Screenshot> shot_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<ClientPlayer> player_;
  std::set<std::string> seen_;
  // The screens up in the last frame, and how many times each came up: a
  // screen coming up again (after a match or a replay) is pictured again.
  std::set<std::string> up_;
  std::map<std::string, int> showings_;
  void PictureAgain(engine::Engine& engine, const std::vector<std::string>& shown);
  std::set<size_t> taken_;
  std::unique_ptr<OfflineStart> start_;
  std::unique_ptr<ClientPush> push_;
  // The lockstep's link to the match server, over the client's match-server
  // client, made for the first online battle.
  mutable std::unique_ptr<TcpMatchServerLink> online_link_;
  // --hash-log's file, over every battle of the run.
  std::unique_ptr<FrameHashLog> hash_log_;
  // An online battle runs on the wall clock: the client's own engine ticks
  // beside it (its match-server client and reconnecter), the battle's for
  // the time that passed.
  // One real-time step of an online match and of the client's engine under
  // it; `frame_done` after each frame the match plays.
  void StepOnline(engine::Engine& client, HeadlessMatch& m, double& last, const std::function<void()>& frame_done = {});
  // After an online match: the match server's end answers, awaited.
  void AwaitEndAnswers(engine::Engine& client, ClientMatch& match);
  int64_t intro_frame_ = -1;
  bool doors_cleared_ = false;
  bool match_played_ = false;
  bool back_in_lobby_ = false;
  int rounds_ = 0;
  size_t first_round_clones_ = 0;
  bool last_was_tutorial_ = false;
  bool baseline_is_tutorial_ = false;
  bool quit_ = false;
  bool layout_failed_ = false;
  int status_ = kHostExitOk;
};

bool Run::SetUpDrawing(engine::Engine& engine) {
  std::string error;
  // A monkey plays the battle and the replay on their screens, which need the drawing.
  const bool shots =
      !o_.screenshots.empty() || !o_.screens_folder.empty() || !tour_folder_.empty() || o_.monkey_seed >= 0;
  if (shots || o_.window) {
    shot_ = engine::Screenshot::Create(engine, draw_, error);
    if (shot_ == nullptr) {
      fmt::print(stderr, "game_client: {}\n", error);
      status_ = kHostExitDrawing;
      return false;
    }
  }
  if (o_.window) {
    window_ = engine::Window::Open(engine, draw_, "game_client", error);
    if (window_ == nullptr) {
      fmt::print(stderr, "game_client: no display for --window: {}\n", error);
      status_ = kHostExitNoDisplay;
      return false;
    }
    engine.input().SetMousePresent(true);
  }
  return true;
}

void Run::SaveShot(engine::Engine& engine, const std::filesystem::path& file) {
  std::string error;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  shot_->Capture(engine);
  if (!shot_->Save(file, error)) {
    fmt::print(stderr, "game_client: cannot write {}: {}\n", file.string(), error);
    status_ = kHostExitDrawing;
    return;
  }
  fmt::print("screenshot: {}\n", file.string());
}

// Once, a second after the lobby first shows (its start-up has settled the
// pages by then); a name without a hook is refused.
void Run::OpenDeveloperScreen() {
  const std::string& name = o_.show_screen;
  if (!LobbyHooks::Has(name + ".Show")) {
    fmt::print(stderr, "game_client: --show: no lobby screen \"{}\"\n", name);
    status_ = kHostExitFailure;
    quit_ = true;
    return;
  }
  fmt::print("developer: show {}\n", name);
  LobbyHooks::Show(name);
  developer_done_at_ = session_->frame() + kDeveloperShowWait;
}

void Run::ReportScreens(engine::Engine& engine) {
  if (replay_at_ >= 0 && session_->frame() >= replay_at_) {
    replay_at_ = -1;
    WatchReplay();
  }
  if (castle_page_at_ >= 0 && session_->frame() >= castle_page_at_) {
    castle_page_at_ = -1;
    if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(UIMenuPage::kCastle);
  }
  if (developer_show_at_ >= 0 && session_->frame() >= developer_show_at_) {
    developer_show_at_ = -1;
    OpenDeveloperScreen();
  }
  if (developer_done_at_ >= 0 && !developer_shown_ && LobbyHooks::Shown(o_.show_screen)) {
    developer_shown_ = true;
    developer_done_at_ = std::min(developer_done_at_, session_->frame() + kDeveloperShowDelay);
  }
  const std::vector<std::string> shown = ClientScreens::Shown();
  PictureAgain(engine, shown);
  for (const std::string& name : shown) {
    if (!seen_.insert(name).second) continue;
    fmt::print("screen: {} (frame {})\n", name, session_->frame());
    if (name == "lobby" && match_played_) back_in_lobby_ = true;
    if (name == "lobby" && tour_ != nullptr && tour_phase_ == 0) {
      tour_->Look(engine, "lobby", "the lobby, after the start-up");
      tour_phase_ = 2;
      player_ = std::make_unique<ClientPlayer>(engine, true);
    }
    if ((name == "search" || name == "intro") && tour_ != nullptr) tour_->Look(engine, name, "the lobby's battle button");
    if (name == "result" && TourPass()) tour_phase_ = 4;
    if (name == "result" && tour_ != nullptr && !TourPass()) {
      tour_->Look(engine, "result", "the battle's end");
      // The result's own buttons (statistics, replay) toured before its OK.
      const UIMatchOver* result = UIMatchOver::instance();
      tour_->Restart("result", kTourResultActions, {result->btn_ok != nullptr ? result->btn_ok->gameObject() : nullptr,
                                          result->btn_rematch != nullptr ? result->btn_rematch->gameObject() : nullptr});
      tour_phase_ = 3;
    }
    if (name == "lobby" && !o_.show_screen.empty()) developer_show_at_ = session_->frame() + kDeveloperShowDelay;
    if (name == "lobby" && WantsCastle()) castle_page_at_ = session_->frame() + kDeveloperShowDelay;
    if (name == "lobby" && !o_.replay_file.empty() && !replay_watched_) replay_at_ = session_->frame() + kDeveloperShowDelay;
    for (size_t i = 0; i < o_.screenshots.size(); ++i) {
      if (o_.screenshots[i].screen == name && taken_.insert(i).second) SaveShot(engine, o_.screenshots[i].file);
    }
    if (!o_.screens_folder.empty()) SaveShot(engine, o_.screens_folder / (name + ".png"));
  }
  // The lobby again after the battle counts as a new showing.
  if (match_played_ && !back_in_lobby_) {
    UIMain* lobby = UIMain::instance();
    if (lobby != nullptr && lobby->gameObject()->activeInHierarchy()) {
      back_in_lobby_ = true;
      fmt::print("screen: lobby (frame {})\n", session_->frame());
    }
  }
}

// With --screens, a screen's later showings as NAME-2.png, NAME-3.png. The
// lobby comes back under the search screen's curtain, which then opens onto
// it: it is up again, and pictured, once the search screen has gone.
void Run::PictureAgain(engine::Engine& engine, const std::vector<std::string>& shown) {
  constexpr int kPicturedShowings = 3;
  std::set<std::string> now(shown.begin(), shown.end());
  if (SearchShown()) now.erase("lobby");
  for (const std::string& name : now) {
    if (up_.count(name) != 0) continue;
    const int n = ++showings_[name];
    if (n >= 2 && n <= kPicturedShowings && !o_.screens_folder.empty()) {
      SaveShot(engine, o_.screens_folder / fmt::format("{}-{}.png", name, n));
    }
  }
  up_ = std::move(now);
}

// The search screen found the match: the intro shows the two sides.
void Run::ShowIntro(const TcpMapPacket& start) {
  // A rematch from the result (the tutorial's retry) starts the next round
  // without the lobby between.
  if (match_played_) EndRound();
  const auto& game = UserDataManager::instance().game_data();
  const int32_t user_id = game != nullptr ? game->user_id : 0;
  // The battle runs in its own engine (PlayMatch): the intro here only
  // shows the sides and times the curtain and the doors.
  UIMatchStart::Hooks& hooks = UIMatchStart::hooks();
  hooks = {};
  hooks.own_client_id = [user_id] { return user_id; };
  hooks.match_type = [] { return UISearchOpponent::instance() != nullptr ? UISearchOpponent::instance()->match_type() : 1; };
  intro_frame_ = session_->frame();
  // The intro under the curtain: its timeline lifts the curtain and clears
  // the doors; the battle runs once it has hidden itself.
  if (UIMatchStart* intro = UIMatchStart::instance()) {
    intro->Show(start);
  } else if (UISearchOpponent* search = UISearchOpponent::instance()) {
    search->BattleReady();
  }
}

// Back in the lobby after a match: the next one may start. Headless, the
// client's pools must not grow from one match to the next (a check of the
// runs and tests: a window never ends a person's game by itself).
void Run::EndRound() {
  ++rounds_;
  const size_t clones = GameObjectCache::CloneCount();
  fmt::print("pools: {} clones after match {}\n", clones, rounds_);
  if (o_.window) {
    ResetRound();
    return;
  }
  // A tutorial battle makes other actors than an ordinary match: the
  // ordinary matches after it are measured against each other.
  if (rounds_ == 1 || baseline_is_tutorial_) {
    first_round_clones_ = clones;
    baseline_is_tutorial_ = last_was_tutorial_;
  } else if (clones > first_round_clones_ && monkey_ == nullptr) {
    fmt::print(stderr, "game_client: the pools grew from {} to {} clones between matches\n", first_round_clones_, clones);
    status_ = kHostExitFailure;
    quit_ = true;
  }
  ResetRound();
}

void Run::ResetRound() {
  match_played_ = false;
  back_in_lobby_ = false;
  intro_frame_ = -1;
  doors_cleared_ = false;
}

// The result's OK: the search screen's doors carry the player back to the
// lobby, where the battle page's start is open again.
// The result's comparison rows as they read, "player gap opponent" each,
// empty when the result shows none (a win).
std::string ComparisonRows(const UIMatchOver& result) {
  std::string rows;
  const auto text = [](const engine::Text* t) { return t != nullptr ? t->text() : std::string("?"); };
  for (const UIMatchOver_Tooltip_Item* row : result.arr_tooltip_info) {
    if (row == nullptr || !row->gameObject()->activeInHierarchy()) continue;
    rows += fmt::format("{}{} {} {}", rows.empty() ? "" : "; ", text(row->txt_my_value), text(row->txt_gap_value),
                        text(row->txt_opponent_value));
  }
  return rows;
}

// The 3v3 result's team rows as shown, "name" each and " (me)" on the
// player's own; empty when no row shows.
std::string TeamRows(const UIMatchOver& result) {
  std::string rows;
  if (result.waiting_room == nullptr || !result.waiting_room->gameObject()->activeInHierarchy()) return rows;
  for (const UIMatchOver_UserItem* row : result.waiting_room->users_item) {
    if (row == nullptr || !row->gameObject()->activeInHierarchy() || row->txt_user_name == nullptr) continue;
    const bool me = row->img_banner != nullptr && row->img_banner->sprite() == row->banners_sprite[0];
    rows += fmt::format("{}{}{}", rows.empty() ? "" : ", ", row->txt_user_name->text(), me ? " (me)" : "");
  }
  return rows;
}

void Run::BackToLobby() {
  if (const UIMatchOver* result = UIMatchOver::instance(); result != nullptr && result->gameObject()->activeInHierarchy()) {
    if (const std::string rows = ComparisonRows(*result); !rows.empty()) fmt::print("result: compared {}\n", rows);
    if (const std::string rows = TeamRows(*result); !rows.empty()) fmt::print("result: team {}\n", rows);
  }
  if (UISearchOpponent* search = UISearchOpponent::instance()) {
    search->StartGoBackCastleAnimation();
  } else if (UIMain* lobby = UIMain::instance()) {
    lobby->Show();
  }
}

// F12 in the window: the frame as shown, numbered, into the screens folder
// (else the working folder).
void Run::WindowShot(engine::Engine& engine) {
  const std::filesystem::path folder = o_.screens_folder.empty() ? std::filesystem::path(".") : o_.screens_folder;
  SaveShot(engine, folder / fmt::format("window-{:03}.png", ++window_shots_));
}

void Run::DumpLayout(const engine::Engine& engine) {
  if (o_.layout_file.empty()) return;
  if (!LayoutDump::Write(engine, draw_.scale, o_.layout_file) && !layout_failed_) {
    fmt::print(stderr, "game_client: cannot write the layout to {}\n", o_.layout_file.string());
    layout_failed_ = true;
  }
}

void Run::Pace(double& last, double frame_seconds) {
  const double now = Seconds();
  const double wait = frame_seconds - (now - last);
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  last = Seconds();
}

// The server's match, a tutorial battle when the search started one.
ClientMatch::Request Run::BattleRequest() const {
  ClientMatch::Request request = start_->request();
  request.person_plays = ClientMatchModes::PersonPlays(o_.window, o_.play);
  if (!o_.window) request.script = o_.script;
  const MatchStarter* starter = MatchStarter::instance();
  if (start_->online() && starter != nullptr && starter->match_start().has_value() && TcpClient::instance() != nullptr) {
    if (online_link_ == nullptr) online_link_ = std::make_unique<TcpMatchServerLink>(*TcpClient::instance());
    HeadlessMatchOptions::Online online;
    online.start = std::make_shared<TcpMapPacket>(*starter->match_start());
    online.match_type = starter->match_type();
    online.match_id = starter->match_id();
    online.server_id = starter->server_id();
    online.server_addr = starter->server_addr();
    online.server_port = starter->server_port();
    online.link = online_link_.get();
    if (online.start->contains("map_id")) {
      try {
        request.map_id = online.start->get<int32_t>("map_id");
      } catch (const std::exception&) {
        // The match refuses a record without a map it can read.
      }
    }
    request.online = std::move(online);
  }
  const UISearchOpponent* search = UISearchOpponent::instance();
  if (search != nullptr && search->match_type() == Const::MatchType_Tutorial) request.tutorial_step = search->tutorial_step();
  return request;
}

void Run::PlayMatch(engine::Engine& client) {
  std::optional<TcpMapPacket> first;
  std::optional<TcpMapPacket> second;
  int32_t client_id = 0;
  played_ = {};
  opponent_is_ai_ = false;
  last_comparison_ = {};
  std::unique_ptr<ClientReplayCheck> check;
  try {
    const ClientMatch::Request request = BattleRequest();
    last_was_tutorial_ = request.tutorial_step >= 0;
    if (request.tutorial_step >= 0) fmt::print("battle: tutorial battle {}\n", request.tutorial_step);
    ClientMatch match(o_.data_folder, request);
    if (o_.check_replay && !o_.window) {
      // The replay refuses a tutorial battle's log (its director leads it):
      // there is nothing to compare.
      if (request.tutorial_step < 0) {
        check = std::make_unique<ClientReplayCheck>();
      } else {
        fmt::print("replay check: none, a tutorial battle is not replayed\n");
      }
    }
    if (match.tutorial() != nullptr) fmt::print("battle: led by the tutorial director\n");
    HeadlessMatch& m = match.match();
    if (const std::string kind = ClientMatchModes::Describe(request); !kind.empty()) fmt::print("battle: {}\n", kind);
    if (!match.screen_built() && shot_ != nullptr) match.BuildScreen();
    // Headless, the player's side of a battle the tutorial leads is tapped
    // through its steps as the director's finger asks.
    std::unique_ptr<ClientPlayer> tapper;
    if (match.tutorial() != nullptr && !o_.window && player_ != nullptr) tapper = std::make_unique<ClientPlayer>(m.engine(), true);
    // Over the battle the wheel zooms, as a pinch would.
    if (window_ != nullptr) window_->set_wheel_pinch(true);
    double last = Seconds();
    int32_t frame = m.frame();
    if (monkey_ != nullptr) monkey_->Release(client);
    bool battle_touring = false;
    // A return to start-up (a lost session, a maintenance break) clears the
    // match under the battle: it ends there, with no end of its own.
    const auto cleared = [&] { return m.match().player() == nullptr; };
    while (!m.finished() && !quit_ && !cleared()) {
      if (window_ != nullptr) {
        const engine::WindowControls controls = window_->Pump(m.engine());
        if (controls.quit) quit_ = true;
        if (controls.screenshot) WindowShot(m.engine());
      }
      if (tapper != nullptr) tapper->StepTutorialBattle();
      // The battle's menu, boards and popups, each opened, pictured and closed.
      if (battle_touring && !tour_->Step(m.engine())) battle_touring = false;
      if (request.tutorial_step >= 0) GiveUpTutorialBattle(m);
      if (monkey_ != nullptr && !MonkeyStep(m.engine())) break;
      // Every frame the match plays is seen, however many a step runs.
      const auto frame_done = [&] {
        if (check != nullptr) check->Frame(m.match());
        if (hash_log_ != nullptr && !o_.window) hash_log_->Frame(m.match());
      };
      if (m.online()) {
        StepOnline(client, m, last, frame_done);
      } else {
        const int32_t before = m.frame();
        m.Step();
        if (m.frame() != before) frame_done();
      }
      if (m.frame() != frame) {
        frame = m.frame();
        for (size_t i = 0; i < o_.screenshots.size(); ++i) {
          const ClientScreenshot& s = o_.screenshots[i];
          if (s.screen == "battle" && s.frame == frame && taken_.insert(i).second) SaveShot(m.engine(), s.file);
        }
        if (!o_.screens_folder.empty() && frame == 300) SaveShot(m.engine(), o_.screens_folder / "battle.png");
        if (TourPass()) tour_->Watch(m.engine(), tour_->pass() + ": in a battle");
        if (tour_ != nullptr && !TourPass() && frame == 300) {
          tour_->Look(m.engine(), "battle", "the lobby's battle button");
          tour_->Restart("battle", kTourBattleActions);
          tour_->Script({{"", "/BtnEmotion", "battle_emotions"},
                         {"EmotionBoard", "/BtnClose", ""},
                         {"", "/BtnMenu", "battle_menu"},
                         {"BattleGameMenu", "/BtnClose", ""}});
          battle_touring = true;
        }
      }
      // In the window every step is shown and paced, the paused ones too (a
      // tutorial step waits for the person's tap).
      if (window_ != nullptr) {
        window_->Show(m.engine());
        DumpLayout(m.engine());
        if (!m.online()) Pace(last, HeadlessMatch::kStepSeconds);
      }
    }
    if (monkey_ != nullptr) monkey_->Release(m.engine());
    if (cleared()) {
      fmt::print("battle: left for the start-up\n");
      if (window_ != nullptr) window_->set_wheel_pinch(false);
      match_played_ = true;
      return;
    }
    if (m.online()) AwaitEndAnswers(client, match);
    fmt::print("{}\n", match.EndLine());
    if (!quit_ && monkey_ == nullptr) PlayHallCrash(match, last);
    const KeptMatch kept = match.Kept();
    last_record_ = kept.entry;
    last_comparison_ = kept.comparison;
    first = match.FirstEndAnswer();
    second = match.SecondEndAnswer();
    client_id = match.client_id();
    played_ = ClientMatchModes::Settle(request, m);
    opponent_is_ai_ = m.match().opponent() != nullptr && m.match().opponent()->is_ai();
  } catch (const HeadlessMatchError& e) {
    fmt::print(stderr, "game_client: the battle cannot start: {}\n", e.what());
  }
  if (window_ != nullptr) window_->set_wheel_pinch(false);
  match_played_ = true;
  if (last_record_ != nullptr) KeepMatch(check.get());
  ShowResult(first, second, client_id);
}

void Run::StepOnline(engine::Engine& client, HeadlessMatch& m, double& last, const std::function<void()>& frame_done) {
  constexpr double kLongestStep = 0.25;
  // Short enough that the catch-up's fourfold clock runs at most one frame
  // of 0.1 s in each piece.
  constexpr double kLongestPiece = 0.02;
  std::this_thread::sleep_for(std::chrono::milliseconds(window_ != nullptr ? 5 : 10));
  const double now = Seconds();
  double delta = std::clamp(now - last, 0.0, kLongestStep);
  last = now;
  do {
    const double piece = std::min(delta, kLongestPiece);
    delta -= piece;
    client.Tick(piece);
    const int32_t before = m.frame();
    m.StepFor(piece);
    if (m.frame() != before && frame_done) frame_done();
  } while (delta > 0.0);
}

void Run::AwaitEndAnswers(engine::Engine& client, ClientMatch& match) {
  constexpr double kEndAnswerSeconds = 15.0;
  const double until = Seconds() + kEndAnswerSeconds;
  double last = Seconds();
  while (!match.HasEndAnswers() && Seconds() < until && !quit_) StepOnline(client, match.match(), last);
  if (!match.HasEndAnswers()) fmt::print(stderr, "game_client: the match server sent no end answers\n");
}

// Once the battle's clock runs (past the director's first pause), the
// player's side surrenders through the match's own input.
void Run::GiveUpTutorialBattle(HeadlessMatch& m) {
  constexpr int32_t kGiveUpFrame = 60;
  if (!o_.tutorial_surrender || tutorial_given_up_ || !m.match().start_game() || m.frame() < kGiveUpFrame) return;
  tutorial_given_up_ = true;
  fmt::print("battle: the player gives the tutorial battle up at frame {}\n", m.frame());
  m.match().AbandonMatch();
}

void Run::KeepMatch(const ClientReplayCheck* check) {
  if (check != nullptr) {
    std::string report;
    const bool same = check->Check(o_.data_folder, last_record_->getMatchLog(), report);
    fmt::print("{}\n", report);
    if (!same) {
      fmt::print(stderr, "game_client: {}\n", report);
      status_ = kHostExitDesync;
      quit_ = true;
    }
  }
  // A copy: the result keeps the record as the match made it.
  UserMatchLog4 entry = *last_record_;
  ClientMatchLog::KeepInBattleLog(entry, HttpClient::instance().ClientID());
  fmt::print("battle log: match {} kept ({} this run)\n", entry.match_id, ++kept_matches_);
}

// Played at the match's step under the battle screen, which carries the
// replay screen over a replay; closing it (or the window) ends the watch.
void Run::WatchReplay() {
  replay_watched_ = true;
  std::shared_ptr<MatchLog> browsed = std::move(browsed_log_);
  fmt::print("replay: {}\n", browsed != nullptr ? std::string("stored replay") : o_.replay_file.string());
  try {
    ClientReplay watch = browsed != nullptr ? ClientReplay(o_.data_folder, browsed) : ClientReplay(o_.data_folder, o_.replay_file);
    HeadlessReplay& r = watch.replay();
    BattleScreen screen;
    if (shot_ != nullptr && Field::instance() != nullptr && BattleView::Attach(r.engine(), *Field::instance())) {
      screen = BattleScreen::Build(r.engine(), *Field::instance());
    }
    if (window_ != nullptr) window_->set_wheel_pinch(true);
    const MatchManager_Replay& session = r.replay();
    double last = Seconds();
    int32_t frame = r.frame();
    if (monkey_ != nullptr) monkey_->Release(session_->engine());
    while (!r.finished() && !quit_ && !(screen.replay != nullptr && !screen.replay->gameObject()->activeSelf())) {
      if (monkey_ != nullptr && !MonkeyStep(r.engine())) break;
      if (window_ != nullptr) {
        // Over the replay screen the keys press its buttons; Q closes the replay.
        const engine::WindowControls controls = window_->Pump(r.engine());
        if (controls.screenshot) WindowShot(r.engine());
        if (screen.replay != nullptr) {
          PressReplayButtons(*screen.replay, controls);
        } else if (controls.quit) {
          quit_ = true;
        }
      }
      r.Step();
      if (window_ != nullptr) {
        window_->Show(r.engine());
        DumpLayout(r.engine());
        Pace(last, HeadlessMatch::kStepSeconds);
      }
      if (r.frame() == frame) continue;
      frame = r.frame();
      // The tour looks at a replay under way, then closes it.
      if (tour_ != nullptr && frame == 300) {
        tour_->Look(r.engine(), "replay", "the result's replay button");
        break;
      }
      for (size_t i = 0; i < o_.screenshots.size(); ++i) {
        const ClientScreenshot& s = o_.screenshots[i];
        if (s.screen == "battle" && s.frame == frame && taken_.insert(i).second) SaveShot(r.engine(), s.file);
      }
    }
    if (monkey_ != nullptr) monkey_->Release(r.engine());
    fmt::print("replay: {} frames{}\n", frame, session.replay_finished() ? ", to its end" : "");
    if (window_ != nullptr) window_->set_wheel_pinch(false);
    // The battle screen goes with the replay's engine.
    BattleHand::Install(nullptr);
  } catch (const HeadlessMatchError& e) {
    fmt::print(stderr, "game_client: the replay cannot be watched: {}\n", e.what());
    // A stored replay the player chose is refused as the lobby's screens
    // refuse one, and the run goes on; a log named on the command line is
    // what the run was for.
    if (browsed != nullptr) {
      ClientReplay::ShowStoredRefusal(e.what());
    } else {
      ClientReplay::ShowRefusal(e.what());
      // Refusing a replay is the client answering well, not a failure of a
      // monkey's run; the tour pictures the refusal and goes on.
      if (monkey_ == nullptr && tour_ == nullptr) status_ = kHostExitBadLog;
    }
  }
  // The result's replay goes back to the result, shown as a replay's; any
  // other to the lobby.
  UIMatchOver* result = UIMatchOver::instance();
  if (replay_of_result_ && result != nullptr && last_first_.has_value()) {
    result->ApplyEndResult(*last_first_, true);
    if (last_second_.has_value()) result->StartShow(*last_second_);
  } else {
    ClientReplay::BackToLobby();
  }
  replay_of_result_ = false;
  replay_done_at_ = session_->frame() + kDeveloperShowDelay;
}

// The fallen hall's slowed crash on the battle screen, before the result
// takes over; bounded, as a hall that never leaves would hold the run.
void Run::PlayHallCrash(ClientMatch& match, double& last) {
  constexpr int kMostSteps = 100;
  constexpr int kPictureStep = 4;
  if (!match.StartHallCrash()) return;
  HeadlessMatch& m = match.match();
  for (int i = 0; i < kMostSteps && match.HallCrashPlaying() && !quit_; ++i) {
    if (window_ != nullptr && window_->Pump(m.engine()).quit) quit_ = true;
    m.Step();
    if (i == kPictureStep && !o_.screens_folder.empty()) SaveShot(m.engine(), o_.screens_folder / "battle_hall_crash.png");
    if (window_ != nullptr) {
      window_->Show(m.engine());
      DumpLayout(m.engine());
      Pace(last, HeadlessMatch::kStepSeconds);
    }
  }
}

// The match's end answers on the result screen, as the match server's
// would come; without them (no battle) an error popup leads back.
void Run::ShowResult(const std::optional<TcpMapPacket>& first, const std::optional<TcpMapPacket>& second,
                     int32_t client_id) {
  UIMatchOver* result = UIMatchOver::instance();
  if (result == nullptr || !first.has_value()) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) {
      popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("ERROR_MATCH_TITLE"),
                         StringManager::FindUIString("ERROR_MATCH_NOT_STARTED"), [this](UIPopup&) { BackToLobby(); },
                         nullptr);
    } else {
      BackToLobby();
    }
    return;
  }
  const int32_t match_type = UISearchOpponent::instance() != nullptr ? UISearchOpponent::instance()->match_type() : 1;
  // The 3v3 result's rows are the team the intro placed the player in.
  const UIMatchStart* intro = UIMatchStart::instance();
  const int32_t player_team_type = intro != nullptr ? intro->player_team_type() : -1;
  UIMatchOver::hooks().match_view = [client_id, match_type, player_team_type, played = played_,
                                     comparison = last_comparison_] {
    UIMatchOver::MatchView view;
    ClientMatchModes::FillResultView(view, played);
    view.client_id = client_id;
    view.match_type = match_type;
    view.player_team_type = player_team_type;
    view.comparison = comparison.values;
    view.comparison_frames = comparison.frames;
    // A tutorial battle's result goes on with the tutorial (its stage saved).
    view.tutorial_running = LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0;
    return view;
  };
  // The result's statistics and replay are those of the battle just played
  // (the replay on an engine of its own, as a stored one is watched).
  UIMatchOver::hooks().last_match_log = [record = last_record_] { return record; };
  // The battle's session is gone by now: its opponent is remembered.
  UIMatchOver::hooks().opponent_is_ai = [ai = opponent_is_ai_] { return ai; };
  UIMatchOver::hooks().open_battle_info = [this, record = last_record_] {
    if (record != nullptr && HistoryHooks::Get().open_statistics) {
      HistoryHooks::Get().open_statistics(record);
      // Over the result, which lies later in the interface's order.
      if (UIBattleStatistics* statistics = UIBattleStatistics::instance()) statistics->transform().SetAsLastSibling();
    } else if (newest_statistics_) {
      newest_statistics_();
    }
  };
  UIMatchOver_Replay::prepare_replay() = [this](const std::shared_ptr<UserMatchLog4>& record) {
    browsed_log_ = record != nullptr ? record->getMatchLog() : nullptr;
    replay_of_result_ = browsed_log_ != nullptr;
    if (browsed_log_ != nullptr) replay_at_ = session_->frame() + 1;
  };
  last_first_ = first;
  last_second_ = second;
  result->ApplyEndResult(*first, false);
  if (second.has_value()) result->StartShow(*second);
}

bool Run::MonkeyStep(engine::Engine& engine) {
  // A player may ask to leave the game; the run goes on.
  engine::Application::ClearQuitRequest();
  monkey_->Step(engine);
  if (monkey_->stopped_answering()) {
    monkey_->Fail(fmt::format("nothing could be pressed for {} frames (stopped answering)", ClientMonkey::kQuietFrames));
    status_ = kHostExitFailure;
    quit_ = true;
  } else if (monkey_->frames() >= o_.max_frames) {
    quit_ = true;
  }
  return !quit_;
}

// Every screen the run reached, and whether it passed.
void Run::MonkeyEnd() {
  std::string screens;
  for (const std::string& name : seen_) screens += (screens.empty() ? "" : ", ") + name;
  fmt::print("monkey: {} frames, {} screens reached: {}\n", monkey_->frames(), seen_.size(), screens);
  if (status_ == kHostExitOk) {
    fmt::print("monkey: passed (seed {})\n", monkey_->seed());
  } else {
    monkey_->Fail(fmt::format("the run ended with status {}", status_));
  }
}

bool Run::Done() const {
  if (monkey_ != nullptr) return monkey_->frames() >= o_.max_frames;
  if (o_.window) return quit_;
  if (WantsCastle() && seen_.count("castle") == 0) return false;
  if (tour_ != nullptr) return tour_phase_ == 5;
  // The hero edges the last match earned are confirmed before the run ends.
  if (o_.play) return rounds_ >= o_.matches && (player_ == nullptr || !player_->hero_edge_pending());
  // A developer screen is shown and looked at before a headless run ends.
  if (!o_.show_screen.empty()) return developer_done_at_ >= 0 && session_->frame() >= developer_done_at_;
  if (!o_.replay_file.empty()) return replay_done_at_ >= 0 && session_->frame() >= replay_done_at_;
  return seen_.count("lobby") > 0;
}

// The result's buttons toured; after the battle, the lobby's screens a
// second after the lobby is back; then the run ends.
void Run::TourStep(engine::Engine& engine) {
  if (tour_phase_ == 3) {
    if (!tour_->Step(engine)) tour_phase_ = 4;
    return;
  }
  if (TourPass() && tour_phase_ != 1) {
    tour_->Watch(engine, tour_->pass() + ": while the player plays");
    if (tour_phase_ != 4 || rounds_ < 1) return;
    // The lobby back after the battle, watched a while before the pass ends.
    tour_phase_ = 1;
    tour_from_ = session_->frame() + kTourPassEndFrames;
    return;
  }
  if (TourPass()) {
    // A tutorial led on in the lobby is followed to its end (its battles
    // too, as the player plays them), and a won battle's presentations
    // (the rank-up, a hero's new edge) to theirs.
    if (match_played_ || SearchShown() || LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0 ||
        LobbyHooks::Shown("UIRankUp") || LobbyHooks::Ask("UIRankUp.rankup_product") != 0 ||
        LobbyHooks::Ask("UIHeroWinComplete.is_product") != 0) {
      tour_from_ = session_->frame() + kTourPassEndFrames;
    }
    if (session_->frame() >= tour_from_) tour_phase_ = 5;
    tour_->Watch(engine, tour_->pass() + ": back in the lobby");
    return;
  }
  if (tour_phase_ == 4 && rounds_ >= 1) {
    tour_phase_ = 1;
    tour_from_ = session_->frame() + kDeveloperShowDelay;
    tour_->Restart("lobby", kTourLobbyActions);
    return;
  }
  if (tour_phase_ != 1 || session_->frame() < tour_from_) return;
  if (tour_->Step(engine)) return;
  tour_phase_ = 5;
  fmt::print("tour: the lobby's screens done (frame {})\n", session_->frame());
}

int Run::Go() {
  // In a window each line is out as it is printed: whoever watches the run
  // (a person test) follows it.
  if (o_.window) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  std::filesystem::path device = o_.profile;
  const bool fresh = device.empty();
  if (fresh) device = std::filesystem::temp_directory_path() / fmt::format("game_client-{}", ::getpid());
  ClientSocial::SignIn(o_.social_id, o_.social_friends);
  ClientSocial::AllowGameServices(o_.game_services_id);
  if (!o_.store_key.empty()) {
    std::string error;
    if (!ClientStore::Install(o_.store_key, device, o_.window, o_.store_pays, error)) {
      fmt::print(stderr, "game_client: {}\n", error);
      return kHostExitFailure;
    }
  }
  {
    ClientSession::Setup setup;
    setup.data_folder = o_.data_folder;
    setup.catalogue_file = o_.catalogue_file;
    setup.server = o_.server;
    // The sample server's texts name its own pages as the outside links.
    SideMenuLinks::allowed_hosts.push_back(SideMenuLinks::HttpsHost(o_.server));
    setup.ca_file = o_.ca_file;
    setup.device_folder = device;
    setup.language = o_.language;
    setup.wait_for_network = !o_.window;
    session_ = std::make_unique<ClientSession>(setup);
    // The sample server stands in for the push service too.
    if (!o_.server.empty()) push_ = std::make_unique<ClientPush>(o_.server, o_.ca_file);
    if (!o_.hash_log.empty()) {
      hash_log_ = std::make_unique<FrameHashLog>(o_.hash_log);
      if (!hash_log_->ok()) {
        fmt::print(stderr, "game_client: cannot write {}\n", o_.hash_log.string());
        return kHostExitFailure;
      }
    }
    engine::Engine& engine = session_->engine();
    // A computer's data files are downloaded on this engine and read on the
    // battle's, whose cache folder is another: both use this one's.
    AIDataFileManager::cache_folder = engine.paths().temporaryCachePath();
    if (!SetUpDrawing(engine)) return status_;
    if (!tour_folder_.empty()) {
      tour_ = std::make_unique<ClientTour>(tour_folder_, o_.data_folder,
                                           [this](engine::Engine& e, const std::filesystem::path& f) { SaveShot(e, f); });
      tour_->set_pass(tour_settings_.pass);
      tour_->set_pictures(draw_.pictures.get());
      if (!tour_->ready() || (!tour_settings_.passes.empty() && !tour_->CountPasses(tour_settings_.passes))) {
        fmt::print(stderr, "game_client: --tour: {}\n", tour_->error());
        return kHostExitFailure;
      }
    }
    if (o_.monkey_seed >= 0) {
      monkey_ = std::make_unique<ClientMonkey>(static_cast<uint32_t>(o_.monkey_seed), kMonkeyHangSeconds);
      fmt::print("monkey: seed {}, {} frames\n", o_.monkey_seed, o_.max_frames);
    } else if (!o_.window || o_.play) {
      player_ = std::make_unique<ClientPlayer>(engine, o_.play);
    }
    if (player_ != nullptr) player_->set_battle_limit(o_.matches);
    if (player_ != nullptr) player_->set_team(o_.team);
    if (player_ != nullptr && !o_.friendship.empty()) {
      player_->set_friendship(o_.friendship == "invite" ? client_friendship::Role::Invite : client_friendship::Role::Accept);
    }
    if (player_ != nullptr) player_->set_tutorial_retry(o_.tutorial_surrender);
    // The search screen starts the match against the computer that the
    // server names; the intro hands over to the battle.
    start_ = std::make_unique<OfflineStart>();
    SearchHooks::Get().show_intro = [this](const TcpMapPacket& start) { ShowIntro(start); };
    UIMatchOver::hooks().confirm = [this] { BackToLobby(); };
    newest_statistics_ = UIMatchOver::hooks().open_battle_info;
    ReplayBrowserHooks::Get().start_replay = [this](const std::shared_ptr<UserMatchLog4>& entry) {
      browsed_log_ = entry != nullptr ? entry->getMatchLog() : nullptr;
      if (browsed_log_ != nullptr) replay_at_ = session_->frame() + 1;
    };
    double last = Seconds();
    // The tour taps its way through every screen: it takes longer than a run.
    const int64_t max_frames = tour_ != nullptr && !o_.max_frames_given ? kTourFrames : o_.max_frames;
    while ((session_->frame() < max_frames || (o_.window && !o_.max_frames_given)) && !Done() && !quit_) {
      double delta = ClientSession::kFrameSeconds;
      if (window_ != nullptr) {
        const engine::WindowControls controls = window_->Pump(engine);
        if (controls.quit) break;
        if (controls.screenshot) WindowShot(engine);
        delta = std::min(0.1, std::max(ClientSession::kFrameSeconds, Seconds() - last));
      }
      // A headless run goes as fast as the machine, but not while it talks
      // to a match server, whose clock and limits are the wall's.
      if (window_ == nullptr && TcpClient::instance() != nullptr && TcpClient::instance()->is_connected()) {
        Pace(last, ClientSession::kFrameSeconds);
      }
      session_->Frame(delta);
      if (push_ != nullptr) push_->Step();
      if (window_ != nullptr) ClientStore::AskInWindow(*window_);
      if (tour_ != nullptr) TourStep(engine);
      if (player_ != nullptr && TourLetsPlayerTap()) player_->Step();
      if (monkey_ != nullptr && !MonkeyStep(engine)) break;
      ReportScreens(engine);
      if (match_played_ && back_in_lobby_ && !SearchShown()) EndRound();
      start_->Step();
      // Once the curtain is up the intro clears the doors away; the battle
      // runs when the intro has had its time.
      if (intro_frame_ >= 0 && !doors_cleared_ && session_->frame() - intro_frame_ >= kClearFrame) {
        UIMatchStart* intro = UIMatchStart::instance();
        if (intro == nullptr) {
          doors_cleared_ = true;
          if (UISearchOpponent* search = UISearchOpponent::instance()) {
            search->PlayUIAnimation_Clear(search->ui_move_time_open);
          }
        } else {
          doors_cleared_ = !intro->gameObject()->activeSelf();
        }
      }
      if (doors_cleared_ && !match_played_ && !SearchShown() && session_->frame() - intro_frame_ >= kIntroFrames) {
        PlayMatch(engine);
      }
      if (window_ != nullptr) {
        window_->Show(engine);
        if (session_->frame() % kLayoutEvery == 0) DumpLayout(engine);
        Pace(last, ClientSession::kFrameSeconds);
      } else if (player_ != nullptr && (player_->season_end_pending() || player_->waits_for_a_friend())) {
        Pace(last, ClientSession::kFrameSeconds);
      }
      if (player_ != nullptr && player_->failure_popups() >= kFailureLimit && !o_.window) {
        fmt::print(stderr, "game_client: the start-up keeps failing: {}\n", player_->last_failure());
        status_ = kHostExitFailure;
        break;
      }
    }
    if (monkey_ != nullptr) MonkeyEnd();
    if (tour_ != nullptr) {
      fmt::print("tour: the run ended at frame {}{}\n", session_->frame(), Done() ? "" : ", before the tour's end");
      // Where it stood instead, for whoever looks into why.
      if (!Done()) SaveShot(engine, tour_folder_ / "not_played.png");
      if (!tour_->Finish() && status_ == kHostExitOk) status_ = kHostExitFailure;
    }
    if (status_ == kHostExitOk && !o_.window && !Done()) {
      fmt::print(stderr, "game_client: stopped after {} frames before the run's end{}\n", session_->frame(), TutorialWhere());
      status_ = kHostExitFailure;
    }
    for (size_t i = 0; i < o_.screenshots.size() && status_ == kHostExitOk; ++i) {
      if (taken_.count(i) == 0 && !quit_) {
        fmt::print(stderr, "game_client: the screen {} was never shown: no screenshot written to {}\n",
                   o_.screenshots[i].screen, o_.screenshots[i].file.string());
        status_ = kHostExitDrawing;
      }
    }
    tour_.reset();
    window_.reset();
    shot_.reset();
    player_.reset();
    monkey_.reset();
    start_.reset();
    // Before the match-server client it listens on goes with the session.
    online_link_.reset();
    SearchHooks::Get().show_intro = nullptr;
    UIMatchStart::hooks() = {};
    UIMatchOver_Replay::prepare_replay() = nullptr;
    session_.reset();
    AIDataFileManager::cache_folder.clear();
  }
  if (fresh) {
    std::error_code ec;
    std::filesystem::remove_all(device, ec);
  }
  return status_;
}

}  // namespace

int RunClient(const ClientOptions& options, const TourSettings& tour) {
  Run run(options, tour);
  return run.Go();
}
