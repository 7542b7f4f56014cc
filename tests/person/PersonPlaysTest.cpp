// A person plays the client in a real window: under a virtual X display,
// with X input events made outside the program (xdotool), against the
// sample game server on loopback. The client says where it draws each
// control (its --layout file) and prints each match's end with the
// player's plays; the test clicks and drags by those places only, and
// checks the printed plays and the pictures taken at each step (F12).
// Without Xvfb or xdotool it is skipped.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <regex.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "PersonProcess.h"
#include "draw/XvfbDisplay.h"

namespace person_test {
namespace {

using Clock = std::chrono::steady_clock;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Whether `text` matches the extended regular expression (POSIX).
bool Matches(const std::string& text, const std::string& pattern) {
  regex_t re;
  if (regcomp(&re, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
    ADD_FAILURE() << "bad pattern " << pattern;
    return false;
  }
  const bool found = regexec(&re, text.c_str(), 0, nullptr, 0) == 0;
  regfree(&re);
  return found;
}

// The rest of the line after the first `head` in `text` from `from`; empty
// when there is no whole such line yet.
std::string LineAfter(const std::string& text, const std::string& head, size_t from = 0) {
  const size_t at = text.find(head, std::min(from, text.size()));
  if (at == std::string::npos) return {};
  const size_t end = text.find('\n', at);
  if (end == std::string::npos) return {};
  return text.substr(at + head.size(), end - at - head.size());
}

// A picture the client saved, its pixels read back.
class Picture {
 public:
  explicit Picture(const std::string& file) : surface_(IMG_Load(file.c_str())) {
    if (surface_ != nullptr) {
      SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB888, 0);
      SDL_FreeSurface(surface_);
      surface_ = rgb;
    }
  }
  ~Picture() {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool ok() const { return surface_ != nullptr; }
  uint32_t At(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
  }
  int w() const { return surface_->w; }
  int h() const { return surface_->h; }

 private:
  SDL_Surface* surface_;
};

// The share of pixels that differ between two pictures in the box of
// `radius` about `at` (the whole picture for a radius of 0).
double Changed(const Picture& a, const Picture& b, Point at = {}, int radius = 0) {
  if (!a.ok() || !b.ok() || a.w() != b.w() || a.h() != b.h()) return -1.0;
  const int x0 = radius > 0 ? std::max(0, at.x - radius) : 0;
  const int y0 = radius > 0 ? std::max(0, at.y - radius) : 0;
  const int x1 = radius > 0 ? std::min(a.w(), at.x + radius) : a.w();
  const int y1 = radius > 0 ? std::min(a.h(), at.y + radius) : a.h();
  int differ = 0;
  int all = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      differ += a.At(x, y) != b.At(x, y) ? 1 : 0;
      ++all;
    }
  }
  return all > 0 ? static_cast<double>(differ) / all : 0.0;
}

class PersonPlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xdotool_ = OnPath("xdotool");
    if (xdotool_.empty()) GTEST_SKIP() << "xdotool is not installed (the xdotool package); the person test skipped";
    std::string why;
    if (!draw_test::XvfbDisplay::Start(why)) GTEST_SKIP() << why;
    dir_ = std::filesystem::path(PERSON_TEST_DIR);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    std::filesystem::create_directories(dir_ / "shots");
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
  }
  void TearDown() override {
    Stop(client_);
    Stop(server_);
  }

  void StartServer(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {SAMPLE_SERVER_PATH, "--data", PROJECT_DATA_DIR, "--ca-out",
                                     (dir_ / "ca.pem").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    server_ = Start(args, dir_ / "server.out", dir_ / "server.err");
    ASSERT_TRUE(Until([&] {
      url_ = LineAfter(ReadAll(dir_ / "server.out"), "listening on ");
      return !url_.empty();
    }, 60)) << ReadAll(dir_ / "server.err");
  }

  void StartClient(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {GAME_CLIENT_PATH, "--server", url_, "--ca", (dir_ / "ca.pem").string(), "--data",
                                     PROJECT_DATA_DIR, "--window", "--layout", (dir_ / "layout.txt").string(),
                                     "--screens", (dir_ / "shots").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    client_ = Start(args, dir_ / "client.out", dir_ / "client.err");
    int status = 0;
    ASSERT_TRUE(Until([&] {
      const std::string found = RunToEnd({xdotool_, "search", "--onlyvisible", "--name", "game_client"}, status);
      window_ = found.substr(0, found.find('\n'));
      return status == 0 && !window_.empty();
    }, 120)) << Out() << Err();
  }

  std::string Out() const { return ReadAll(dir_ / "client.out"); }
  std::string Err() const { return ReadAll(dir_ / "client.err"); }

  // Polls the condition every 0.1 s for at most `seconds`; false then, or
  // at once when the client has ended.
  bool Until(const std::function<bool()>& condition, double seconds) {
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end) {
      if (condition()) return true;
      if (client_.pid > 0 && Poll(client_)) return condition();
      Sleep(0.1);
    }
    return condition();
  }
  // The client printed `text` after `from` (a position in its output).
  bool Printed(const std::string& text, double seconds, size_t from = 0) {
    return Until([&] { return Out().find(text, from) != std::string::npos; }, seconds);
  }

  // The first control whose name matches, as the client last drew it.
  std::optional<Point> Find(const std::string& pattern) const {
    for (const auto& [name, p] : ReadLayout(dir_ / "layout.txt")) {
      if (Matches(name, pattern)) return p;
    }
    return std::nullopt;
  }
  Point Wait(const std::string& pattern, double seconds = 30) {
    std::optional<Point> p;
    const bool found = Until([&] { return (p = Find(pattern)).has_value(); }, seconds);
    EXPECT_TRUE(found) << "no control " << pattern << " in the layout:\n" << ReadAll(dir_ / "layout.txt");
    return p.value_or(Point{});
  }
  bool Gone(const std::string& pattern, double seconds = 10) {
    return Until([&] { return !Find(pattern).has_value(); }, seconds);
  }

  void Xdo(std::vector<std::string> args) {
    args.insert(args.begin(), xdotool_);
    int status = 0;
    RunToEnd(args, status);
    EXPECT_EQ(status, 0) << args[1];
  }
  void MoveTo(Point p) { Xdo({"mousemove", "--window", window_, std::to_string(p.x), std::to_string(p.y)}); }
  // Held for a few of the battle's steps (ten a second), so that the press
  // and the release fall in frames of their own.
  void Click(Point p) {
    MoveTo(p);
    Sleep(0.15);
    Xdo({"mousedown", "1"});
    Sleep(0.25);
    Xdo({"mouseup", "1"});
    Sleep(0.3);
  }
  void Click(const std::string& pattern, double seconds = 30) { Click(Wait(pattern, seconds)); }
  void Drag(Point from, Point to, int steps = 8) {
    MoveTo(from);
    Sleep(0.15);
    Xdo({"mousedown", "1"});
    Sleep(0.25);
    for (int i = 1; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      MoveTo({static_cast<int>(std::lround(from.x + (to.x - from.x) * t)),
              static_cast<int>(std::lround(from.y + (to.y - from.y) * t))});
      Sleep(0.12);
    }
    Sleep(0.3);
    Xdo({"mouseup", "1"});
    Sleep(0.3);
  }
  void Wheel(Point at, int notches) {
    MoveTo(at);
    Sleep(0.1);
    for (int i = 0; i < std::abs(notches); ++i) {
      Xdo({"click", notches > 0 ? "4" : "5"});
      Sleep(0.4);
    }
  }
  void Key(const std::string& key) {
    Xdo({"windowfocus", window_});
    Sleep(0.1);
    Xdo({"key", key});
    Sleep(0.2);
  }
  // A picture of the window as it is now: F12 has the client save one.
  std::string Shot(const std::string& what) {
    const size_t from = Out().size();
    Key("F12");
    std::string file;
    EXPECT_TRUE(Until([&] {
      const std::string out = Out();
      for (size_t at = from; !(file = LineAfter(out, "screenshot: ", at)).empty(); at = out.find("screenshot: ", at) + 1) {
        if (file.find("window-") != std::string::npos) return true;
      }
      return false;
    }, 20)) << "no picture of " << what;
    shots_.push_back(what + ": " + file);
    return file;
  }


  // The first match line printed after `from`, with its plays.
  std::string EndLine(size_t from) {
    std::string line;
    Until([&] {
      const std::string out = Out();
      const size_t at = out.find("battle: end: ", from);
      if (at == std::string::npos || out.find('\n', at) == std::string::npos) return false;
      line = out.substr(at, out.find('\n', at) - at);
      return true;
    }, 600);
    return line;
  }
  static int PlaysOf(const std::string& line, const std::string& kind) {
    // "..., 2 units, ...": the number before the kind.
    const size_t at = line.find(" " + kind);
    if (at == std::string::npos) return -1;
    const size_t start = line.rfind(' ', at - 1);
    try {
      return std::stoi(line.substr(start == std::string::npos ? 0 : start + 1, at - start - 1));
    } catch (const std::exception&) {
      return -1;
    }
  }

  // The start-up as a new device meets it: the transfer notice, the terms
  // (agree to all), the data consent, the download question, each answered
  // by clicks until it goes, then the lobby's battle button.
  void ThroughConsentAndDownload() {
    const Clock::time_point end = Clock::now() + std::chrono::seconds(240);
    while (!Find(kBattleButton) && Clock::now() < end && !Poll(client_)) {
      if (!AnswerStartUp()) Sleep(0.5);
    }
  }
  // One panel of the start-up answered by clicks until it goes; false when
  // none shows.
  bool AnswerStartUp() {
    struct Panel {
      const char* shown;
      std::vector<const char*> clicks;
    };
    static const std::vector<Panel> panels = {
        {"TransferNotice/Confirm$", {"TransferNotice/Confirm$"}},
        {"Terms/List/Confirm$", {"Terms/List/AgreeAll$", "Terms/List/Confirm$"}},
        {"GDPR/Confirm$", {"GDPR/Agree/Check$", "GDPR/Confirm$"}},
        {"^popup\\.[0-9]+ (Yes|YES|Download|OK)", {"^popup\\.[0-9]+ (Yes|YES|Download|OK)"}},
    };
    for (const Panel& panel : panels) {
      if (!Find(panel.shown)) continue;
      for (const char* control : panel.clicks) {
        if (const std::optional<Point> p = Find(control)) Click(*p);
      }
      Gone(panel.shown, 5);
      return true;
    }
    return false;
  }

  // A picture of the lobby once it is drawn whole: coming back after a
  // match it opens from under the search screen's curtain.
  std::string LobbyShown() {
    std::string shot = Shot("lobby");
    if (first_lobby_.empty()) {
      first_lobby_ = shot;
      return shot;
    }
    const auto whole = [&] {
      const double changed = Changed(Picture(first_lobby_), Picture(shot));
      return changed >= 0.0 && changed < 0.5;
    };
    Until([&] { return whole() || (shot = Shot("lobby"), whole()); }, 60);
    EXPECT_TRUE(whole()) << "the lobby shows again whole: " << first_lobby_ << " -> " << shot;
    return shot;
  }
  // The player's whole mana as the client last drew it (its "mana N" line).
  int Mana() const {
    for (const auto& [name, p] : ReadLayout(dir_ / "layout.txt")) {
      if (name.rfind("mana ", 0) == 0) return std::atoi(name.c_str() + 5);
    }
    return -1;
  }
  bool BattleEnded(size_t from) const { return Out().find("battle: end: ", from) != std::string::npos; }
  // Waits until the mana reaches `mana` (it refills as the match goes on).
  void WaitMana(int mana, size_t from) {
    EXPECT_TRUE(Until([&] { return Mana() >= mana || BattleEnded(from); }, 90)) << "the mana never reached " << mana;
  }
  // A picture taken now differs from `before` in the box of `radius` about
  // `at` (the whole window for 0) by more than `share`.
  void ExpectChanged(const std::string& before, const std::string& after, double share, const std::string& what,
                     Point at = {}, int radius = 0) {
    EXPECT_GT(Changed(Picture(before), Picture(after), at, radius), share) << what << " (" << before << " -> " << after << ")";
  }

  // The person's plays by mouse in the first battle: an unlock from an
  // empty slot, a unit tapped onto the field and one dragged, the hero
  // dragged and its skill aimed, a camp where it opens a mine slot and the
  // mine on it, the hall's upgrade, the emotions and the menu opened and
  // closed, and the wheel's zoom in and out.
  void PlayEverything(size_t from, const std::string& start) {
    const Point own = Wait("^field\\.own$");
    // The hero first: it holds the goblins off the hall a while.
    Drag(Wait(kHeroSlot), Wait("^field\\.own2$"));
    // An empty slot opens the unlock board; a unit of it is unlocked.
    Click(kEmptySlot);
    const Point card = Wait(kUnlockUnit);
    const std::string board = Shot("unlock board");
    ExpectChanged(start, board, 0.05, "the unlock board shows");
    Click(card);
    Click(kUnlockConfirm);
    // Tapped, the unlocked card goes to the nearest open cell; dragged, where it is dropped.
    const Point unit = Wait(kUnitSlot, 90);
    WaitMana(12, from);
    Click(unit);
    Click(own);
    WaitMana(12, from);
    Drag(unit, Wait("^field\\.own2$"));
    // A camp where it opens a mine slot, then the mine on the slot.
    WaitMana(25, from);
    const std::string before_camp = Shot("before the camp");
    Drag(Wait(kCampSlot), Wait("^field\\.camp$"));
    const Point slot = Wait("^field\\.mine$", 30);
    WaitMana(20, from);
    Drag(Wait(kMineSlot), slot);
    Sleep(1.0);
    const std::string mine = Shot("camp and mine");
    ExpectChanged(before_camp, mine, 0.05, "the mine stands on its slot", slot, 30);
    // The hero's skill, aimed on the field once it has cooled down; dragged
    // again while its slot still offers it (a drag a loaded machine's slow
    // frames lost), as a person would.
    Drag(Wait(kSkillSlot, 60), Wait("^field\\.front$"));
    for (int again = 0; again < 2 && !Gone(kSkillSlot, 3); ++again) Drag(Wait(kSkillSlot), Wait("^field\\.front$"));
    // The hall's upgrade: begun, or refused while its price or its unlocked
    // cards are short (the button shows which it is).
    Click(Wait("^hand\\.upgrade$"));
    Shot("hall upgrade");
    // The emotions and the menu, opened and closed.
    Click(kEmotionButton);
    Wait(kEmotionClose);
    const std::string emotions = Shot("emotions");
    ExpectChanged(mine, emotions, 0.02, "the emotions show");
    Click(kEmotionClose);
    EXPECT_TRUE(Gone(kEmotionClose)) << "the emotions close";
    Click(kMenuButton);
    Wait(kMenuClose);
    const std::string menu = Shot("menu");
    ExpectChanged(mine, menu, 0.05, "the menu shows");
    Click(kMenuClose);
    EXPECT_TRUE(Gone(kMenuClose)) << "the menu closes";
    // The wheel pinches about the pointer, in and out. The view eases back
    // to its rest zoom within a fifth of a second of each notch, as after
    // fingers lift (only a game master's recording holds it), too soon for
    // a picture from outside: the battle controls' test pictures the pinch.
    Wheel(own, 2);
    Wheel(own, -2);
  }

  // The deck's building unlocked from an empty slot and dragged onto the
  // player's side once it has unlocked.
  void PlaceABuilding(size_t from) {
    Click(kEmptySlot);
    Click(Wait(kBuildingUnlock));
    Click(kUnlockConfirm);
    Click(kBoardClose);
    EXPECT_TRUE(Gone(kBoardClose)) << "the unlock board closes";
    const Point slot = Wait(kBuildingSlot, 90);
    WaitMana(30, from);
    const std::string before = Shot("before the building");
    const Point cell = Wait("^field\\.own2$");
    Drag(slot, cell);
    Sleep(1.0);
    ExpectChanged(before, Shot("building"), 0.05, "the building stands where it was dropped", cell, 30);
  }

  // The result's Stats in front of it and its Replay played in the window
  // (paused, sped up and closed by its buttons), back to the result.
  void StatsAndReplay() {
    const std::string result = Shot("result");
    Click(kResultStats);
    Wait(kStatsClose);
    Sleep(1.0);
    const std::string stats = Shot("stats");
    ExpectChanged(result, stats, 0.05, "the statistics show");
    Click(kStatsClose);
    EXPECT_TRUE(Gone(kStatsClose)) << "the statistics close";
    const size_t replay_from = Out().size();
    Click(kResultReplay);
    ASSERT_TRUE(Printed("replay: ", 60, replay_from)) << Out();
    Click(kReplayPause, 60);
    Click(kReplaySpeed);
    const std::string replay = Shot("replay");
    ExpectChanged(result, replay, 0.3, "the replay plays in the window");
    Click(kReplayClose);
    ASSERT_TRUE(Until([&] { return Matches(Out().substr(replay_from), "replay: [0-9]+ frames"); }, 60))
        << "the replay's close ends it\n" << Out();
    Wait(kResultOk, 60);
  }

  // One battle from the lobby, surrendered from the menu (unless the hall
  // fell first), then the result, back to the lobby.
  void PlayABattle(bool everything, bool building = false) {
    const size_t from = Out().size();
    const std::string lobby = LobbyShown();
    // The battle's start, pressed again while it has not taken (the lobby
    // may still be coming back); the search screen's controls show once it has.
    ASSERT_TRUE(Until([&] {
      if (Find("^field\\.own$")) return true;
      if (!Find("UISearchOpponent/") && Find(kBattleButton)) {
        Click(*Find(kBattleButton));
        Sleep(4.0);
      }
      return false;
    }, 300)) << "no battle started:\n" << Out() << Err();
    const std::string start = Shot("battle start");
    ExpectChanged(lobby, start, 0.3, "the battle shows");
    if (everything) PlayEverything(from, start);
    if (building) PlaceABuilding(from);
    if (!BattleEnded(from)) {
      Click(kMenuButton);
      Click(kSurrender);
      Click(kSurrenderConfirm);
    }
    const std::string line = EndLine(from);
    std::cout << line << "\n";
    ASSERT_FALSE(line.empty()) << Out() << Err();
    if (building) {
      EXPECT_GE(PlaysOf(line, "building"), 1) << line;
    }
    if (everything) {
      EXPECT_GE(PlaysOf(line, "unlock"), 1) << line;
      EXPECT_GE(PlaysOf(line, "unit"), 2) << line;
      EXPECT_GE(PlaysOf(line, "building"), 2) << line;
      EXPECT_GE(PlaysOf(line, "hero"), 1) << line;
      EXPECT_GE(PlaysOf(line, "skill"), 1) << line;
    }
    Wait(kResultOk, 60);
    if (everything) StatsAndReplay();
    // The result's OK takes a click once the result has shown its rows.
    EXPECT_TRUE(Until([&] {
      const std::optional<Point> ok = Find(kResultOk);
      if (!ok) return true;
      Click(*ok);
      Sleep(2.0);
      return false;
    }, 120)) << "the result's OK leads back to the lobby";
    Wait(kBattleButton, 120);
  }

  static constexpr const char* kBattleButton = "MainBattle_BattleButton/Start$";
  static constexpr const char* kEmptySlot = "^hand\\.[0-7]\\.empty$";
  static constexpr const char* kUnlockUnit = "^unlock\\.[0-9]+\\.unit$";
  static constexpr const char* kUnlockConfirm = "UnlockBoard/.*BtnUnlock$";
  static constexpr const char* kUnitSlot = "^hand\\.[0-9]+\\.unit$";
  static constexpr const char* kMineSlot = "^hand\\.[0-9]+\\.mine$";
  static constexpr const char* kCampSlot = "^hand\\.[0-9]+\\.camp$";
  static constexpr const char* kHeroSlot = "^hand\\.[0-9]+\\.hero$";
  static constexpr const char* kSkillSlot = "^hand\\.[0-9]+\\.skill$";
  static constexpr const char* kEmotionButton = "/BtnEmotion$";
  static constexpr const char* kEmotionClose = "EmotionBoard.*/BtnClose$";
  static constexpr const char* kMenuButton = "/BtnMenu$";
  static constexpr const char* kMenuClose = "BattleGameMenu/BtnClose$";
  static constexpr const char* kSurrender = "BattleGameMenu/BtnSurrender$";
  static constexpr const char* kSurrenderConfirm = "^popup\\.0 ";
  static constexpr const char* kBuildingUnlock = "^unlock\\.[0-9]+\\.building$";
  static constexpr const char* kBuildingSlot = "^hand\\.[0-9]+\\.building$";
  static constexpr const char* kBoardClose = "UnlockBoard/BtnClose$";
  static constexpr const char* kResultOk = "Buttons/OK$";
  static constexpr const char* kResultStats = "Buttons/BattleInfo$";
  static constexpr const char* kStatsClose = "UIBattleStatistics.*/Close$";
  static constexpr const char* kResultReplay = "Buttons/Replay$";
  static constexpr const char* kReplayPause = "Controls/Pause$";
  static constexpr const char* kReplaySpeed = "Controls/Speed$";
  static constexpr const char* kReplayClose = "Controls/Close$";

  std::filesystem::path dir_;
  std::string xdotool_;
  std::string url_;
  std::string window_;
  Child server_;
  Child client_;
  std::vector<std::string> shots_;
  std::string first_lobby_;
};

// The tutorial's step waiting for a touch, as the client last drew it:
// its name ("tutorial.3.1.highlight", "tutorial.3.4.field",
// "tutorial.3.0.lock") and where to touch.
struct TutorialStep {
  std::string name;
  Point at;
};

class PersonTutorialTest : public PersonPlaysTest {
 protected:
  std::optional<TutorialStep> Step() const {
    for (const auto& [name, p] : ReadLayout(dir_ / "layout.txt")) {
      if (name.rfind("tutorial.", 0) == 0) return TutorialStep{name, p};
    }
    return std::nullopt;
  }
  // A hand slot at `p` whose card still unlocks takes no touch yet (a
  // skill the director points at takes its tap while the match waits).
  bool SlotWaitsAt(Point p) const {
    for (const auto& [name, q] : ReadLayout(dir_ / "layout.txt")) {
      if (Matches(name, "^hand\\.[0-9]+\\.(unit|spell|hero|building|mine|camp)\\.waiting$") && std::abs(q.x - p.x) < 3 &&
          std::abs(q.y - p.y) < 3) {
        return true;
      }
    }
    return false;
  }
  // A step's highlight touched where the player sees it, a little off its
  // centre as a finger lands; true once the director has gone on.
  bool Follow(const TutorialStep& step) {
    if (step.name.find(".lock") != std::string::npos) return Gone(step.name, 5);
    const std::string before = Shot(step.name);
    const Point at = step.name.find(".highlight") != std::string::npos ? Point{step.at.x + 12, step.at.y - 16} : step.at;
    Click(at);
    if (!Gone(step.name, 10)) return false;
    Sleep(0.5);
    ExpectChanged(before, Shot(step.name + " taken"), 0.01, "the step " + step.name + " goes on");
    followed_.push_back(step.name);
    return true;
  }
  // Free play once the director lifts its lock: a playable unit tapped,
  // then a cell of the player's side.
  void PlayAUnit() {
    const std::optional<Point> unit = Find(kUnitSlot);
    const std::optional<Point> own = Find("^field\\.own$");
    if (!unit || !own || Mana() < 10) return;
    Click(*unit);
    Click(*own);
  }

  std::vector<std::string> followed_;
};

// A new player is led by the tutorial from the start-up into its battle,
// follows every step by mouse where the director points, plays the battle
// to its end and is led back to the lobby.
TEST_F(PersonTutorialTest, ANewPlayerPlaysTheTutorialsBattleToItsEndByMouse) {
  StartServer({"--new-player"});
  StartClient();
  const Clock::time_point end = Clock::now() + std::chrono::seconds(600);
  std::string stuck;
  int tries = 0;
  while (!BattleEnded(0) && Clock::now() < end && !Poll(client_)) {
    if (AnswerStartUp()) continue;
    const std::optional<TutorialStep> step = Step();
    if (step && !SlotWaitsAt(step->at)) {
      if (Follow(*step)) {
        tries = 0;
        continue;
      }
      // A touch where the director points always takes.
      EXPECT_LT(++tries, 3) << "the step " << step->name << " takes no click at " << step->at.x << "," << step->at.y
                            << "\n" << ReadAll(dir_ / "layout.txt");
      if (tries >= 3) break;
      continue;
    }
    if (!step) PlayAUnit();
    Sleep(0.3);
  }
  const std::string line = EndLine(0);
  std::cout << line << "\n";
  // The result's OK, then the lobby's steps followed where they point,
  // until none has come for a while: a short while once the tutorial has
  // led into the collection, a long one before (on a loaded machine the
  // winner pack's reveal and the next step can take far more than 20 s).
  const auto in_collection = [](const std::string& name) { return name.rfind("tutorial.5.", 0) == 0; };
  const auto quiet_limit = [&] {
    const bool collection = std::any_of(followed_.begin(), followed_.end(), in_collection);
    return std::chrono::seconds(collection ? 20 : 90);
  };
  Clock::time_point quiet = Clock::now();
  const Clock::time_point lobby_end = Clock::now() + std::chrono::seconds(300);
  while (Clock::now() < lobby_end && Clock::now() - quiet < quiet_limit() && !Poll(client_)) {
    if (AnswerStartUp()) continue;
    if (const std::optional<Point> ok = Find(kResultOk)) {
      Click(*ok);
      Sleep(1.0);
      quiet = Clock::now();
      continue;
    }
    if (const std::optional<TutorialStep> step = Step()) {
      if (Follow(*step)) {
        quiet = Clock::now();
      } else {
        Sleep(0.5);
      }
      continue;
    }
    // A new card shown on its own, taken back by its OK.
    if (const std::optional<Point> ok = Find("UIUpgradeComplete/Panel/Ok$")) {
      Click(*ok);
      Sleep(1.0);
      quiet = Clock::now();
      continue;
    }
    // The winner pack being revealed: its cards turned over at once, then
    // a click below them flies them away.
    if (const std::optional<Point> all = Find("RevealPage/OpenAllButton$")) {
      Shot("pack reveal");
      Click(*all);
      Sleep(2.0);
      if (const std::optional<Point> fade = Find("RevealPage/Fade$")) Click(Point{fade->x, fade->y * 184 / 100});
      quiet = Clock::now();
      continue;
    }
    Sleep(0.5);
  }
  for (const std::string& name : followed_) std::cout << "followed " << name << "\n";
  EXPECT_TRUE(Find(kBattleButton).has_value()) << "back in the lobby, its battle button shown:\n"
                                               << ReadAll(dir_ / "layout.txt");
  // The lobby's part led on from the winner pack to the collection.
  EXPECT_TRUE(std::any_of(followed_.begin(), followed_.end(), in_collection))
      << "the tutorial led on into the collection";
  EXPECT_NE(Out().find("screen: card_detail"), std::string::npos) << Out();
  ASSERT_NE(Out().find("battle: tutorial battle "), std::string::npos) << Out();
  EXPECT_NE(Out().find("battle: led by the tutorial director"), std::string::npos) << Out();
  EXPECT_EQ(line.rfind("battle: end: Victory", 0), 0u) << line << "\n" << Out() << Err();
  // The steps' unlock and deploy, then the free play's, are the person's.
  EXPECT_GE(PlaysOf(line, "unlock"), 1) << line;
  EXPECT_GE(PlaysOf(line, "unit"), 2) << line;
  for (const std::string& shot : shots_) std::cout << "picture " << shot << "\n";
}

// Three battles: the first played by mouse in every way the battle takes,
// its result's Stats and Replay; a building placed in the second; the third
// surrendered at once.
TEST_F(PersonPlaysTest, APersonPlaysThreeBattlesByMouseAndQuitsWithQ) {
  StartServer();
  StartClient();
  ThroughConsentAndDownload();
  Wait(kBattleButton, 120);
  PlayABattle(true);
  if (HasFatalFailure()) return;
  PlayABattle(false, true);
  if (!HasFatalFailure()) PlayABattle(false);
  if (HasFatalFailure()) return;
  Key("q");
  EXPECT_TRUE(Until([&] { return Poll(client_); }, 60)) << "Q ends the client";
  EXPECT_EQ(client_.status.value_or(-1), 0) << Err();
  EXPECT_EQ(Err().find("the pools grew"), std::string::npos) << Err();
  for (const std::string& shot : shots_) std::cout << "picture " << shot << "\n";
}

}  // namespace
}  // namespace person_test
