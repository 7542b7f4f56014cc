#pragma once
// The tour (game_client --tour DIR): over a battle, its result and then the
// lobby it taps, as a player would, every button in front on every screen
// it comes to (a screen is an active screen component, named by its class),
// a few screens deep, its own buttons before those that leave it, and goes
// back by the screen's close button or the back key; each screen the first
// time it shows is pictured as DIR/NAME.png, written into DIR/index.txt
// ("NAME<TAB>how it was reached<TAB>NAME.png") and read by the readability
// check. A screen neither its buttons nor the back key close is said and
// hidden, so the tour goes on. What the run shows besides (the battle's
// named states, the result, a replay) comes through `Look`.
//
// Two lists in the data folder's tour/ say what may be missing:
//   screens.txt         every screen class of the interface's screens, one a
//                       line; "NAME<TAB>why" for one the tour does not reach
//                       (an operator's screen, one only a server option
//                       brings). A screen neither reached nor given a reason
//                       fails the tour.
//   known_findings.txt  "PATH<TAB>RULE<TAB>why" for a finding not mended
//                       yet (a PATH ending in '*' takes every path it
//                       starts); any other finding fails the tour. The tour
//                       writes every finding it met, in this form, into
//                       DIR/findings.txt: copy lines from there when a
//                       finding is known, drop a line once it is mended.
//   routes.txt          the taps from the lobby to a screen the exploring
//                       does not come to (deeper, or behind a button it
//                       leaves by): after the exploring, each route is
//                       tapped from the lobby and left by its close buttons
//                       or the back key.
//   placeholders.txt    "SPRITE<TAB>why" for a sprite that may be drawn as
//                       a placeholder box (it has no picture yet). Once any
//                       sprite had a picture, every other drawn as a box
//                       fails the tour; DIR/placeholders.txt lists each
//                       with the screen that first showed it as a box.
//   content.txt         a list or area of a screen that shows what the
//                       server sent: each time the screen is looked at it
//                       should show a row; a screen reached whose list never
//                       did fails the tour, unless the line says why it may
//                       be empty. DIR/lists.txt names every list the tour
//                       saw and its rows, to write lines from.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "tools/client/TourLists.h"
#include "tools/readability/ReadabilityCheck.h"

namespace engine {
class Engine;
class PictureCache;
class FontFace;
class GameObject;
class ScrollRect;
}  // namespace engine

class ClientTour {
 public:
  using Picture = std::function<void(engine::Engine&, const std::filesystem::path&)>;
  // False with the reason in `error` when the lists cannot be read.
  ClientTour(std::filesystem::path folder, const std::filesystem::path& data_folder, Picture picture);
  ~ClientTour();

  bool ready() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // A frame of the engine toured since the last Restart: a tap's touch
  // ends, a screen settles, or the next tap or back begins. False once its
  // screens have all been tried.
  bool Step(engine::Engine& engine);
  // The tour again over what another engine or screen shows now (a battle,
  // the result, named `where`): its screens are the new start, the buttons untried, at
  // most `most_actions` taps and backs; `denied` are never tapped (the
  // result's OK and rematch, which would leave it).
  void Restart(const std::string& where, int most_actions, std::vector<const engine::GameObject*> denied = {});
  // Named states tapped to before the exploring: the button whose path
  // holds `within` and ends in `ends`, and the picture's name for what it
  // opens (none: only tapped, a close).
  struct ScriptedTap {
    std::string within;
    std::string ends;
    std::string picture;
  };
  void Script(std::vector<ScriptedTap> taps) { script_ = std::move(taps); }
  // Pictures and checks what `engine` shows now as NAME (once per name),
  // reached as `how` says.
  void Look(engine::Engine& engine, const std::string& name, const std::string& how);
  // A frame of `engine` while the run's player plays (the start-up, a
  // tutorial, the season's end): each screen not met yet is looked at once
  // it has stayed up for a screen's settling time.
  void Watch(engine::Engine& engine, const std::string& how);
  // A pass over what a server option brings: the screens it does not reach
  // are left to the whole tour (Finish does not ask for them).
  void set_pass(const std::string& pass) { pass_ = pass; }
  // The pictures the pictured screens are drawn with (none: no sprite is
  // listed or checked).
  void set_pictures(const engine::PictureCache* pictures) { pictures_ = pictures; }
  const std::string& pass() const { return pass_; }
  // The passes run before, each a folder of `passes` with its index.txt:
  // their screens count as reached. False with the reason in `error`.
  bool CountPasses(const std::filesystem::path& passes);
  // The index and the findings written, the screens not reached and the
  // findings not listed printed; true when there are none.
  bool Finish();

  // The class names of the screens active on `engine`, sorted.
  static std::vector<std::string> ShownScreens(const engine::Engine& engine);

 private:
  void Observe(engine::Engine& engine);
  engine::GameObject* NextButton(engine::Engine& engine, const std::string& state);
  bool Denied(const engine::GameObject& button) const;
  bool PartOfLobby(const std::string& name) const;
  bool Known(const std::pair<std::string, std::string>& key) const;
  static engine::GameObject* InFront(engine::Engine& engine, const std::function<bool(const engine::GameObject&)>& wanted);
  static bool IsCloseButton(const engine::GameObject& o);
  void TapAt(engine::Engine& engine, const engine::GameObject& button);

  // Writes DIR/placeholders.txt; false when a sprite drawn as a box is not listed.
  bool FinishPlaceholders() const;

  std::filesystem::path folder_;
  Picture picture_;
  const engine::PictureCache* pictures_ = nullptr;
  tour_lists::Placeholders placeholders_;
  std::map<std::string, std::string> first_box_;  // sprite -> the screen it was first a box on
  std::string error_;
  std::shared_ptr<engine::FontFace> font_;
  // The screens to reach: name -> why it may be missed (empty: it may not).
  std::map<std::string, std::string> screens_;
  std::map<std::pair<std::string, std::string>, std::string> known_;  // (path, rule) -> why
  std::map<std::string, std::string> reached_;                        // name -> how
  std::vector<std::string> index_;
  std::map<std::pair<std::string, std::string>, readability::Finding> findings_;
  // The buttons tapped, by the screens shown then and the button's path.
  std::set<std::string> tried_;
  // Each set of screens by the one it was opened from and the button that
  // opened it; those whose every button was tried; reopenings of each.
  std::map<std::string, std::pair<std::string, std::string>> openers_;
  std::set<std::string> exhausted_;
  std::map<std::string, int> reopened_;
  std::string tapped_from_;  // the last tap's screens and button
  std::string tapped_;
  std::vector<std::string> base_;
  std::vector<std::string> stuck_;
  std::set<std::string> lobby_pages_;  // screens inside the lobby's root  // screens no tap or back closed  // the lobby's screens at the start
  std::string last_action_ = "the lobby, after the start-up";
  int settle_ = 0;
  int lock_wait_ = 0;  // frames waited for the screen lock to lift
  bool touching_ = false;
  bool key_down_ = false;
  int actions_ = 0;
  int backs_here_ = 0;
  bool done_ = false;
  int most_actions_;
  std::vector<const engine::GameObject*> denied_;
  std::vector<ScriptedTap> script_;
  std::string where_ = "lobby";  // what the tour started from, for the index
  std::string pending_picture_;
  bool StepScript(engine::Engine& engine);
  bool LeaveSearch(engine::Engine& engine);
  // A new screen's lists dragged to their end, then pictured as NAME-end.
  bool StepScroll(engine::Engine& engine);
  static engine::ScrollRect* ListToDrag(engine::Engine& engine, Vector2f& from, Vector2f& to);
  std::string scroll_name_;
  std::string scroll_how_;
  int drags_ = 0;
  int drag_frame_ = 0;
  Vector2f drag_from_;
  Vector2f drag_to_;
  std::set<std::string> denied_paths_;  // buttons that began a search
  std::string pass_;
  // The routes, the one under way (its next tap, or past its end: leaving
  // it), and the backs spent leaving it.
  std::vector<tour_lists::Route> routes_;
  size_t route_ = 0;
  size_t route_tap_ = 0;
  int route_backs_ = 0;
  int route_wait_ = 0;
  bool route_home_ = false;  // the battle page tapped to before its taps
  bool routes_begun_ = false;
  bool StepRoute(engine::Engine& engine);
  void NextRoute();
  std::vector<std::string> OverLobby(const engine::Engine& engine) const;
  static engine::GameObject* CloseInFront(engine::Engine& engine);
  static engine::GameObject* RouteTarget(engine::Engine& engine, const std::string& tap);
  // The content lines, each with whether its screen was looked at, its
  // path found and a row seen; the lists seen (screen, path -> most rows).
  struct ContentSeen {
    tour_lists::Content line;
    bool looked = false;
    bool found = false;
    bool shown = false;
  };
  std::vector<ContentSeen> content_;
  std::map<std::pair<std::string, std::string>, int> lists_;
  void CheckContent(engine::Engine& engine, const std::string& name);
  struct PassScreen {
    std::string name;
    std::string how;
    std::string picture;  // its path
  };
  std::vector<PassScreen> from_passes_;
  std::map<std::string, int> watched_;  // a screen up while the player plays -> its frames up
};
