#include "tools/client/ClientTour.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <cstdlib>
#include <fstream>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/draw/DrawContext.h"
#include "engine/draw/PlaceholderArt.h"
#include "engine/draw/PictureCache.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "tools/client/TourLists.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/match/search/UISearchOpponent.h"

namespace {

constexpr int kFinger = 9;
// Frames a screen has to open (its animation) before it is looked at.
constexpr int kSettleFrames = 45;
// Screens deep beyond the lobby's own the tour taps on; deeper ones are
// pictured and left.
constexpr size_t kDeepest = 3;
// Taps and backs in all: bounds the tour's time.
constexpr int kMostActions = 900;
// Drags a screen's lists get on the way to their end, and the frames of one.
constexpr int kMostDrags = 12;
constexpr int kDragFrames = 8;
// Times the tour opens a screen again to try the rest of its buttons.
constexpr int kMostReopens = 3;
// Frames a route waits for the button of its next tap.
constexpr int kRouteWaitFrames = 300;
// Backs in a row on one set of screens before the tour gives it up.
constexpr int kMostBacks = 3;
// Frames the tour waits for the screen lock to lift.
constexpr int kMostLockFrames = 600;

std::string ClassName(const UIBase& screen) {
  const char* raw = typeid(screen).name();
  int status = 0;
  char* plain = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  std::string name = status == 0 && plain != nullptr ? plain : raw;
  std::free(plain);
  return name;
}

std::string PathOf(const engine::GameObject& o) {
  std::string path = o.name();
  for (const engine::GameObject* up = o.parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
  return path;
}

bool Centre(const engine::Engine& engine, const engine::GameObject& o, Vector2f& at) {
  const auto* rect = o.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return false;
  const auto c = rect->GetWorldCorners();
  at = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  return c[2].x - c[0].x > 1 && c[2].y - c[0].y > 1 && at.x >= 0 && at.y >= 0 &&
         at.x < static_cast<float>(engine.screen().width) && at.y < static_cast<float>(engine.screen().height);
}

std::string StateKey(const std::vector<std::string>& screens) {
  std::string key;
  for (const std::string& s : screens) key += s + ",";
  return key;
}

}  // namespace

ClientTour::ClientTour(std::filesystem::path folder, const std::filesystem::path& data_folder, Picture picture)
    : folder_(std::move(folder)), picture_(std::move(picture)), most_actions_(kMostActions) {
  if (!tour_lists::Read(data_folder, screens_, known_, error_)) return;
  std::vector<tour_lists::Content> content;
  if (!tour_lists::ReadRoutesAndContent(data_folder, routes_, content, error_)) return;
  if (!tour_lists::ReadPlaceholders(data_folder, placeholders_, error_)) return;
  for (tour_lists::Content& line : content) content_.push_back({std::move(line)});
  const engine::DrawOptions draw;
  font_ = engine::LoadFont(draw.font_file, error_, draw.fallback_font_files);
  if (font_ == nullptr) return;
  error_.clear();
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
}

ClientTour::~ClientTour() = default;

std::vector<std::string> ClientTour::ShownScreens(const engine::Engine& engine) {
  std::vector<std::string> names;
  for (const UIBase* screen : engine.FindComponents<UIBase>(false)) {
    if (screen->enabled()) names.push_back(ClassName(*screen));
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void ClientTour::Look(engine::Engine& engine, const std::string& name, const std::string& how) {
  if (!reached_.emplace(name, how).second) return;
  const std::string picture = name + ".png";
  picture_(engine, folder_ / picture);
  if (pictures_ != nullptr) {
    for (const std::string& sprite : pictures_->fell_back()) first_box_.emplace(sprite, name);
  }
  index_.push_back(fmt::format("{}\t{}\t{}", name, how, picture));
  fmt::print("tour: {} ({})\n", name, how);
  // The screen classes under a name of the run's own ("battle", "result").
  for (const std::string& shown : ShownScreens(engine)) {
    if (reached_.emplace(shown, how + ", in " + name).second) {
      index_.push_back(fmt::format("{}\t{}, in {}\t{}", shown, how, name, picture));
    }
  }
  // A sprite drawn as a picture has colours the check does not know; one
  // drawn as a box has its box's colour.
  readability::Options options;
  options.sprite_colour = [this](std::string_view sprite) -> std::optional<engine::Color> {
    if (pictures_ != nullptr && pictures_->fell_back().count(sprite) == 0) return std::nullopt;
    return engine::PlaceholderArt::ColorOf(sprite);
  };
  for (readability::Finding& f : readability::Check(engine, *font_, name, options)) {
    findings_.emplace(std::make_pair(f.path, f.rule), std::move(f));
  }
  CheckContent(engine, name);
}

namespace {

// The shown children of the object at `path` (its names from a root down);
// of several such objects, the most; -1 when none is there and shown (a
// page of the screen not shown now).
int ShownRows(const engine::GameObject& o, const std::vector<std::string>& names, size_t at) {
  if (o.name() != names[at]) return -1;
  if (at + 1 == names.size()) {
    if (!o.activeInHierarchy()) return -1;
    int rows = 0;
    for (int i = 0; i < o.childCount(); ++i) rows += o.GetChild(i)->activeSelf() ? 1 : 0;
    return rows;
  }
  int most = -1;
  for (int i = 0; i < o.childCount(); ++i) most = std::max(most, ShownRows(*o.GetChild(i), names, at + 1));
  return most;
}

}  // namespace

// The content lines of the screens shown now; and every list shown, with
// its rows, for DIR/lists.txt.
void ClientTour::CheckContent(engine::Engine& engine, const std::string& name) {
  const std::vector<std::string> shown = ShownScreens(engine);
  for (ContentSeen& c : content_) {
    if (c.line.screen != name && !std::binary_search(shown.begin(), shown.end(), c.line.screen)) continue;
    c.looked = true;
    const std::vector<std::string> names = tour_lists::Split(c.line.path, '/');
    int rows = -1;
    for (int i = 0; i < engine.rootCount(); ++i) rows = std::max(rows, ShownRows(*engine.GetRoot(i), names, 0));
    c.found = c.found || rows >= 0;
    c.shown = c.shown || rows > 0;
  }
  // The lists: a scroll view's content, or an object shown named as rows are.
  std::vector<const engine::GameObject*> lists;
  for (const engine::ScrollRect* list : engine.FindComponents<engine::ScrollRect>(false)) {
    if (list->enabled() && list->content != nullptr) lists.push_back(list->content->gameObject());
  }
  std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& o) {
    if (!o.activeSelf()) return;
    for (const char* row_name : {"Rows", "List", "Content", "Contents", "Slots", "Items"}) {
      if (o.name() == row_name) lists.push_back(&o);
    }
    for (int i = 0; i < o.childCount(); ++i) walk(*o.GetChild(i));
  };
  for (int i = 0; i < engine.rootCount(); ++i) walk(*engine.GetRoot(i));
  for (const engine::GameObject* content : lists) {
    int rows = 0;
    for (int i = 0; i < content->childCount(); ++i) rows += content->GetChild(i)->activeSelf() ? 1 : 0;
    int& most = lists_[{name, PathOf(*content)}];
    most = std::max(most, rows);
  }
}

void ClientTour::Watch(engine::Engine& engine, const std::string& how) {
  const std::vector<std::string> shown = ShownScreens(engine);
  // A screen that went before it settled starts over when it comes again.
  for (auto it = watched_.begin(); it != watched_.end();) {
    it = std::binary_search(shown.begin(), shown.end(), it->first) ? std::next(it) : watched_.erase(it);
  }
  for (const std::string& name : shown) {
    if (reached_.count(name) != 0) continue;
    if (++watched_[name] < kSettleFrames) continue;
    watched_.erase(name);
    Look(engine, name, how);
  }
}

bool ClientTour::CountPasses(const std::filesystem::path& passes) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(passes, ec)) {
    std::ifstream index(entry.path() / "index.txt");
    if (!entry.is_directory() || !index) continue;
    const std::string pass = entry.path().filename().string();
    std::string line;
    while (std::getline(index, line)) {
      if (line.empty() || line.front() == '#') continue;
      const size_t tab = line.find('\t');
      const size_t second = tab == std::string::npos ? tab : line.find('\t', tab + 1);
      if (second == std::string::npos) continue;
      const std::string name = line.substr(0, tab);
      const std::string how = fmt::format("the {} pass: {}", pass, line.substr(tab + 1, second - tab - 1));
      from_passes_.push_back({name, how, (entry.path() / line.substr(second + 1)).string()});
    }
  }
  if (ec) {
    error_ = fmt::format("cannot read the tour's passes in {}: {}", passes.string(), ec.message());
    return false;
  }
  return true;
}

void ClientTour::Observe(engine::Engine& engine) {
  for (const std::string& name : ShownScreens(engine)) {
    if (reached_.count(name) != 0) continue;
    Look(engine, name, last_action_);
    // Its lists, if it has any, are dragged to their end and pictured there.
    if (scroll_name_.empty()) {
      scroll_name_ = name;
      scroll_how_ = last_action_;
      drags_ = 0;
    }
  }
}

// The first list on the screen that is not at its end yet, with nothing in
// front of its middle; its middle and the way a finger drags it on.
engine::ScrollRect* ClientTour::ListToDrag(engine::Engine& engine, Vector2f& from, Vector2f& to) {
  std::vector<engine::RaycastResult> hits;
  for (engine::ScrollRect* list : engine.FindComponents<engine::ScrollRect>(false)) {
    if (!list->enabled() || list->content == nullptr) continue;
    const Vector2f offset = list->scrollOffset(), most = list->maxOffset(), view = list->viewSize();
    const bool down = list->vertical && most.y - offset.y > 1;
    const bool across = !down && list->horizontal && most.x - offset.x > 1;
    if (!down && !across) continue;
    const engine::GameObject& o = *list->gameObject();
    if (!Centre(engine, o, from)) continue;
    engine::UIRaycaster::RaycastAll(engine, from, hits);
    if (hits.empty() || hits.front().gameObject == nullptr) continue;
    const engine::GameObject& front = *hits.front().gameObject;
    if (&front != &o && !front.IsChildOf(o)) continue;
    // Up the screen shows what lies below; to the left what lies right.
    to = down ? Vector2f{from.x, from.y + 0.6f * view.y} : Vector2f{from.x - 0.6f * view.x, from.y};
    return list;
  }
  return nullptr;
}

// A drag of a list a frame at a time; once no list has further to go, the
// screen is pictured at its lists' end. True while it takes this frame.
bool ClientTour::StepScroll(engine::Engine& engine) {
  if (scroll_name_.empty()) return false;
  if (drag_frame_ > 0) {
    if (drag_frame_ <= kDragFrames) {
      const float t = static_cast<float>(drag_frame_) / kDragFrames;
      engine.input().MoveTouch(kFinger, drag_from_ + (drag_to_ - drag_from_) * t);
      ++drag_frame_;
    } else {
      engine.input().EndTouch(kFinger);
      drag_frame_ = 0;
      settle_ = kSettleFrames;
    }
    return true;
  }
  if (drags_ < kMostDrags && ListToDrag(engine, drag_from_, drag_to_) != nullptr) {
    ++drags_;
    engine.input().BeginTouch(kFinger, drag_from_);
    drag_frame_ = 1;
    return true;
  }
  if (drags_ > 0) Look(engine, scroll_name_ + "-end", scroll_how_ + ", its lists dragged to their end");
  scroll_name_.clear();
  return false;
}

// The lobby's battle starts a match (the run plays one after the tour);
// the quit dialog's answer would end the run.
bool ClientTour::Denied(const engine::GameObject& button) const {
  if (std::find(denied_.begin(), denied_.end(), &button) != denied_.end()) return true;
  if (denied_paths_.count(PathOf(button)) != 0) return true;
  // Giving the battle up would end it before its result has been toured.
  if (button.name().find("Surrender") != std::string::npos) return true;
  // The battle's start (the team battle's button opens its choice).
  for (const engine::GameObject* up = &button; up != nullptr; up = up->parent()) {
    const auto* panel = up->GetComponent<MainBattle_BattleButton>();
    if (panel == nullptr) continue;
    const engine::GameObject* start = panel->btn_start != nullptr ? panel->btn_start->gameObject() : nullptr;
    return start == nullptr || &button == start || button.IsChildOf(*start);
  }
  return false;
}

void ClientTour::Restart(const std::string& where, int most_actions, std::vector<const engine::GameObject*> denied) {
  where_ = where;
  base_.clear();
  tried_.clear();
  openers_.clear();
  exhausted_.clear();
  reopened_.clear();
  tapped_from_.clear();
  tapped_.clear();
  scroll_name_.clear();
  drag_frame_ = 0;
  denied_ = std::move(denied);
  most_actions_ = most_actions;
  actions_ = 0;
  backs_here_ = 0;
  settle_ = 0;
  done_ = false;
  last_action_ = where + ", as its tour began";
  routes_begun_ = false;
  route_ = 0;
  route_tap_ = 0;
  route_backs_ = 0;
}

// In order: a button not tapped yet here that keeps to the screen; the
// button that opened a screen over this one whose buttons are not all
// tried yet (a button there led elsewhere before they were), at most a few
// times each; then the close buttons not tapped yet.
engine::GameObject* ClientTour::NextButton(engine::Engine& engine, const std::string& state) {
  const auto untried = [this, &state](const engine::GameObject& o) {
    return !Denied(o) && tried_.count(state + "|" + PathOf(o)) == 0;
  };
  // The lobby's bottom tabs leave the page shown: its buttons go first.
  const auto leaves = [](const engine::GameObject& o) {
    return IsCloseButton(o) || PathOf(o).find("/BottomBar/") != std::string::npos;
  };
  if (engine::GameObject* b = InFront(engine, [&](const engine::GameObject& o) { return untried(o) && !leaves(o); })) {
    return b;
  }
  for (const auto& [child, opener] : openers_) {
    if (opener.first != state || exhausted_.count(child) != 0 || reopened_[child] >= kMostReopens) continue;
    if (engine::GameObject* b = InFront(engine, [&](const engine::GameObject& o) { return PathOf(o) == opener.second; })) {
      ++reopened_[child];
      return b;
    }
  }
  return InFront(engine, untried);
}

// A button that closes its screen, by its name.
bool ClientTour::IsCloseButton(const engine::GameObject& o) {
  std::string name = o.name();
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto ends = [&name](std::string_view end) {
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
  };
  if (ends("close") || ends("exit") || ends("cancel")) return true;
  for (const std::string word : {"back", "ok", "no"}) {
    if (name == word || name == "btn" + word || name == "btn_" + word || name == word + "button") return true;
  }
  return false;
}

// The first pressable button that `wanted` takes whose centre is on the
// screen with nothing in front of it there.
engine::GameObject* ClientTour::InFront(engine::Engine& engine, const std::function<bool(const engine::GameObject&)>& wanted) {
  std::vector<engine::RaycastResult> hits;
  for (engine::Button* button : engine.FindComponents<engine::Button>(false)) {
    engine::GameObject& o = *button->gameObject();
    if (!button->enabled() || !button->interactable() || !wanted(o)) continue;
    Vector2f at;
    if (!Centre(engine, o, at)) continue;
    engine::UIRaycaster::RaycastAll(engine, at, hits);
    if (hits.empty() || hits.front().gameObject == nullptr) continue;
    const engine::GameObject& front = *hits.front().gameObject;
    if (&front != &o && !front.IsChildOf(o)) continue;
    return &o;
  }
  return nullptr;
}

void ClientTour::TapAt(engine::Engine& engine, const engine::GameObject& button) {
  Vector2f at;
  Centre(engine, button, at);
  engine.input().BeginTouch(kFinger, at);
  touching_ = true;
}

// The lobby's own screens: those up when the tour starts, the bottom bar's
// and side menu's buttons and the roots the lobby's layers hang from.
bool ClientTour::PartOfLobby(const std::string& name) const {
  if (std::find(base_.begin(), base_.end(), name) != base_.end()) return true;
  if (lobby_pages_.count(name) != 0) return true;
  if (name.rfind("UIMenu_Button_", 0) == 0) return true;
  return name.size() > 4 && name.compare(name.size() - 4, 4, "Root") == 0;
}

bool ClientTour::Step(engine::Engine& engine) {
  if (done_) return false;
  // A button may ask the application to quit; the tour goes on.
  engine::Application::ClearQuitRequest();
  if (touching_) {
    engine.input().EndTouch(kFinger);
    touching_ = false;
    settle_ = kSettleFrames;
    return true;
  }
  if (key_down_) {
    engine.input().ReleaseKey(engine::KeyCode::Escape);
    key_down_ = false;
    settle_ = kSettleFrames;
    return true;
  }
  if (settle_ > 0) {
    --settle_;
    return true;
  }
  // A request or a reward's animation holds the screen lock: a player waits
  // for it to lift (for a while: a lock that stays is a stuck screen).
  if (!UIScreenLock::IsShown()) {
    lock_wait_ = 0;
  } else if (lock_wait_ < kMostLockFrames) {
    ++lock_wait_;
    return true;
  }
  if (StepScript(engine)) return true;
  if (LeaveSearch(engine)) return true;
  if (StepScroll(engine)) return true;
  const std::vector<std::string> shown = ShownScreens(engine);
  if (base_.empty()) base_ = shown;
  // The lobby's pages (its tabs' screens) are the lobby too.
  for (const UIBase* screen : engine.FindComponents<UIBase>(false)) {
    if (PathOf(*screen->gameObject()).rfind("UIRoot/UIMain/", 0) == 0) lobby_pages_.insert(ClassName(*screen));
  }
  if (routes_begun_) return StepRoute(engine);
  Observe(engine);
  // A screen just come with a list: it is dragged first, from the next frame.
  if (!scroll_name_.empty()) return true;
  // The screens over the lobby's own: the tour knows where it is by them
  // (the lobby's tabs and their buttons come and go with the tab shown).
  std::vector<std::string> over;
  for (const std::string& s : shown) {
    if (!PartOfLobby(s)) over.push_back(s);
  }
  const std::string state = StateKey(over);
  const size_t extra = over.size();
  if (++actions_ > most_actions_) {
    fmt::print("tour: stopped after {} taps and backs, on {}\n", most_actions_, state);
    routes_begun_ = where_ == "lobby" && pass_.empty() && route_ < routes_.size();
    done_ = !routes_begun_;
    return routes_begun_;
  }
  // What the last tap opened, and from where: the way back to it.
  if (!tapped_from_.empty() || !tapped_.empty()) {
    if (state != tapped_from_ && openers_.count(state) == 0) openers_[state] = {tapped_from_, tapped_};
    tapped_from_.clear();
    tapped_.clear();
  }
  engine::GameObject* next = extra <= kDeepest ? NextButton(engine, state) : nullptr;
  if (next == nullptr) exhausted_.insert(state);
  if (next != nullptr) {
    tried_.insert(state + "|" + PathOf(*next));
    tapped_from_ = state;
    tapped_ = PathOf(*next);
    last_action_ = (over.empty() ? where_ : over.back()) + ": tap " + PathOf(*next);
    // Each tap in the run's output, for whoever follows why a screen was missed.
    fmt::print("tap: {} on {}\n", PathOf(*next), state.empty() ? where_ : state);
    backs_here_ = 0;
    TapAt(engine, *next);
    return true;
  }
  // Nothing left to tap here: back, unless this is the lobby itself.
  if (extra == 0 || ++backs_here_ > kMostBacks) {
    if (extra == 0) {
      // The lobby's exploring done: the routes to the screens it missed.
      routes_begun_ = where_ == "lobby" && pass_.empty() && route_ < routes_.size();
      done_ = !routes_begun_;
      return routes_begun_;
    }
    // Neither its buttons nor the back key close it: a player would be stuck
    // here. Said, and the screens over the lobby hidden, so the tour goes on.
    fmt::print("tour: stuck on {}: closed by hand\n", state);
    stuck_.push_back(state);
    for (UIBase* screen : engine.FindComponents<UIBase>(false)) {
      // The search keeps its own state: hiding it would leave a search
      // under way that nothing shows.
      if (!PartOfLobby(ClassName(*screen)) && dynamic_cast<UISearchOpponent*>(screen) == nullptr) screen->Hide();
    }
    backs_here_ = 0;
    settle_ = kSettleFrames;
    return true;
  }
  last_action_ = "back from " + over.back();
  // As a player leaves: the screen's own close button first, else the back key.
  if (backs_here_ == 1) {
    if (engine::GameObject* close = InFront(engine, IsCloseButton)) {
      TapAt(engine, *close);
      return true;
    }
  }
  engine.input().PressKey(engine::KeyCode::Escape);
  key_down_ = true;
  return true;
}

// A button that leaves what is in front: a popup's answer that says so,
// else a close button by its name.
engine::GameObject* ClientTour::CloseInFront(engine::Engine& engine) {
  const auto says_close = [](const engine::GameObject& o) {
    for (const engine::Text* text : o.GetComponentsInChildren<engine::Text>()) {
      for (const char* word : {"Cancel", "No", "Close", "OK", "X"}) {
        if (text->text() == word) return true;
      }
    }
    return false;
  };
  engine::GameObject* close = InFront(engine, says_close);
  return close != nullptr ? close : InFront(engine, IsCloseButton);
}

// What a route's tap touches: a button in front whose path holds the tap
// ("PART=TEXT": of those, the one that reads TEXT, as a list's row); with
// "touch:PART", any object shown there (what a screen takes touches on
// without a button, as a list's reward icons).
engine::GameObject* ClientTour::RouteTarget(engine::Engine& engine, const std::string& tap) {
  constexpr std::string_view kTouch = "touch:";
  if (tap.rfind(kTouch, 0) == 0) {
    const std::string part = tap.substr(kTouch.size());
    for (engine::RectTransform* rect : engine.FindComponents<engine::RectTransform>(false)) {
      engine::GameObject& o = *rect->gameObject();
      Vector2f at;
      if (o.activeInHierarchy() && PathOf(o).find(part) != std::string::npos && Centre(engine, o, at)) return &o;
    }
    return nullptr;
  }
  const size_t equals = tap.find('=');
  const std::string part = tap.substr(0, equals);
  const std::string reads = equals == std::string::npos ? std::string() : tap.substr(equals + 1);
  return InFront(engine, [&](const engine::GameObject& o) {
    if (PathOf(o).find(part) == std::string::npos) return false;
    if (reads.empty()) return true;
    for (const engine::Text* text : o.GetComponentsInChildren<engine::Text>()) {
      if (text->text() == reads) return true;
    }
    return false;
  });
}

// The screens over the lobby's own.
std::vector<std::string> ClientTour::OverLobby(const engine::Engine& engine) const {
  std::vector<std::string> over;
  for (const std::string& s : ShownScreens(engine)) {
    if (!PartOfLobby(s)) over.push_back(s);
  }
  return over;
}

void ClientTour::NextRoute() {
  ++route_;
  route_tap_ = 0;
  route_backs_ = 0;
  route_home_ = false;
}

// A route a frame at a time: its next tap; past its last, the screens it
// brought looked at and left, as a player leaves them. False once every
// route is done.
bool ClientTour::StepRoute(engine::Engine& engine) {
  if (route_ >= routes_.size()) {
    routes_begun_ = false;
    done_ = true;
    return false;
  }
  const tour_lists::Route& route = routes_[route_];
  for (const std::string& name : ShownScreens(engine)) {
    if (reached_.count(name) == 0) Look(engine, name, last_action_);
  }
  // Each route starts from the lobby's battle page, as the lobby opens.
  if (!route_home_) {
    route_home_ = true;
    if (engine::GameObject* tab = InFront(engine, [](const engine::GameObject& o) {
          return PathOf(o).find("/BottomBar/TabBattle") != std::string::npos;
        })) {
      TapAt(engine, *tab);
      return true;
    }
  }
  if (route_tap_ < route.taps.size()) {
    const std::string& tap = route.taps[route_tap_];
    engine::GameObject* button = RouteTarget(engine, tap);
    // A screen still opening (or the lobby still coming back) is waited
    // for; before the route's first tap, one in the way (the login's
    // notice) is closed.
    if (button == nullptr && ++route_wait_ < kRouteWaitFrames) {
      const bool in_the_way = route_tap_ == 0 && route_wait_ % kSettleFrames == 0;
      if (engine::GameObject* close = in_the_way ? CloseInFront(engine) : nullptr) {
        last_action_ = "the route to " + route.screen + ": close " + PathOf(*close);
        TapAt(engine, *close);
      }
      return true;
    }
    route_wait_ = 0;
    if (button == nullptr) {
      fmt::print("tour: the route to {} stops: nothing to tap for \"{}\" on {} (its picture: route-{}.png)\n",
                 route.screen, tap, StateKey(ShownScreens(engine)), route.screen);
      picture_(engine, folder_ / ("route-" + route.screen + ".png"));
      route_tap_ = route.taps.size() + 1;
      return true;
    }
    ++route_tap_;
    last_action_ = fmt::format("the route to {}: tap {}", route.screen, PathOf(*button));
    fmt::print("tap: {} on the route to {}\n", PathOf(*button), route.screen);
    TapAt(engine, *button);
    return true;
  }
  if (route_tap_ == route.taps.size()) {
    // A screen that waits for the server's answer is waited for too.
    if (reached_.count(route.screen) == 0 && ++route_wait_ < kRouteWaitFrames) return true;
    route_wait_ = 0;
    if (reached_.count(route.screen) == 0) fmt::print("tour: the route to {} did not bring it\n", route.screen);
    ++route_tap_;
  }
  const std::vector<std::string> over = OverLobby(engine);
  if (over.empty()) {
    NextRoute();
    return true;
  }
  if (++route_backs_ > 2 * kMostBacks) {
    fmt::print("tour: stuck on {} after the route to {}: closed by hand\n", StateKey(over), route.screen);
    stuck_.push_back(StateKey(over));
    for (UIBase* screen : engine.FindComponents<UIBase>(false)) {
      if (!PartOfLobby(ClassName(*screen)) && dynamic_cast<UISearchOpponent*>(screen) == nullptr) screen->Hide();
    }
    NextRoute();
    settle_ = kSettleFrames;
    return true;
  }
  last_action_ = "back from " + over.back();
  // A popup's answer that leaves it, else the screen's close button, else
  // the battle tab (from a lobby's page: the social page), else the back key.
  engine::GameObject* close = CloseInFront(engine);
  if (close == nullptr) {
    close = InFront(engine, [](const engine::GameObject& o) { return PathOf(o).find("/BottomBar/TabBattle") != std::string::npos; });
  }
  if (close != nullptr) {
    fmt::print("tap: {} leaving the route to {}\n", PathOf(*close), route.screen);
    TapAt(engine, *close);
    return true;
  }
  fmt::print("tap: the back key leaving the route to {}\n", route.screen);
  engine.input().PressKey(engine::KeyCode::Escape);
  key_down_ = true;
  return true;
}

// Listed as known: by its path, or by a path ending in '*' that starts it
// (rows of a list, people walking about, whose names count up).
bool ClientTour::Known(const std::pair<std::string, std::string>& key) const {
  if (known_.count(key) != 0) return true;
  for (const auto& [known, why] : known_) {
    const std::string& path = known.first;
    if (known.second == key.second && !path.empty() && path.back() == '*' &&
        key.first.compare(0, path.size() - 1, path, 0, path.size() - 1) == 0) {
      return true;
    }
  }
  return false;
}

// The picture a scripted tap asked for, then the next scripted tap; true
// while the script takes this frame.
bool ClientTour::StepScript(engine::Engine& engine) {
  if (!pending_picture_.empty()) {
    Look(engine, pending_picture_, last_action_);
    pending_picture_.clear();
  }
  while (!script_.empty()) {
    const ScriptedTap tap = script_.front();
    script_.erase(script_.begin());
    engine::GameObject* button = InFront(engine, [&tap](const engine::GameObject& o) {
      const std::string path = PathOf(o);
      return path.find(tap.within) != std::string::npos && path.size() >= tap.ends.size() &&
             path.compare(path.size() - tap.ends.size(), tap.ends.size(), tap.ends) == 0;
    });
    if (button == nullptr) {
      fmt::print("tour: nothing to tap for {} ({}...{})\n", tap.picture.empty() ? "a close" : tap.picture, tap.within, tap.ends);
      continue;
    }
    last_action_ = where_ + ": tap " + PathOf(*button);
    pending_picture_ = tap.picture;
    TapAt(engine, *button);
    return true;
  }
  return false;
}

// A search the tour's tap began (a practice stage's start) is the battle's
// way in, which the run takes after the tour: the search is cancelled, as a
// player would, and its button left alone from then on. True while a search
// is up.
bool ClientTour::LeaveSearch(engine::Engine& engine) {
  UISearchOpponent* search = UISearchOpponent::instance();
  if (where_ != "lobby" || search == nullptr || &search->engine() != &engine || !search->gameObject()->activeInHierarchy()) return false;
  if (!tapped_.empty()) {
    fmt::print("tour: {} begins a search: cancelled, and not tapped again\n", tapped_);
    denied_paths_.insert(tapped_);
    tapped_.clear();
    tapped_from_.clear();
  }
  if (search->btn_cancel != nullptr && search->btn_cancel->interactable() &&
      search->btn_cancel->gameObject()->activeInHierarchy()) {
    last_action_ = "cancel the search";
    TapAt(engine, *search->btn_cancel->gameObject());
  } else {
    settle_ = kSettleFrames;
  }
  return true;
}

bool ClientTour::FinishPlaceholders() const {
  if (pictures_ == nullptr) return true;
  // Without a picture at all (the build made none) every sprite is a box.
  const bool checked = pictures_->decoded() > 0;
  if (!checked) fmt::print("tour: no sprite had a picture: the placeholder check is left out\n");
  bool passed = true;
  std::ofstream out(folder_ / "placeholders.txt");
  out << "# every sprite drawn as a placeholder box at the end: sprite, the first screen pictured after it was, why\n";
  for (const std::string& sprite : pictures_->fell_back()) {
    const auto screen = first_box_.find(sprite);
    const std::string where = screen != first_box_.end() ? screen->second : "no screen pictured";
    const auto listed = placeholders_.find(sprite);
    out << fmt::format("{}\t{}\t{}\n", sprite, where,
                       listed != placeholders_.end() ? listed->second : "not listed in placeholders.txt");
    if (listed == placeholders_.end() && checked) {
      fmt::print(stderr, "tour: a placeholder: {} has no picture ({})\n", sprite, where);
      passed = false;
    }
  }
  return passed;
}

bool ClientTour::Finish() {
  bool passed = FinishPlaceholders();
  for (const PassScreen& p : from_passes_) {
    if (reached_.emplace(p.name, p.how).second) index_.push_back(fmt::format("{}\t{}\t{}", p.name, p.how, p.picture));
  }
  std::ofstream index(folder_ / "index.txt");
  index << "# screen\thow it was reached\tpicture\n";
  for (const std::string& line : index_) index << line << "\n";
  std::ofstream all(folder_ / "findings.txt");
  all << "# every finding of this tour, in known_findings.txt's form (PATH, RULE, why)\n";
  for (const auto& [key, f] : findings_) {
    all << fmt::format("{}\t{}\tnot mended yet ({}: {})\n", f.path, f.rule, f.screen, f.detail);
    if (Known(key)) continue;
    fmt::print(stderr, "tour: unreadable: {}\n", readability::Line(f));
    passed = false;
  }
  for (const auto& [key, why] : known_) {
    if (findings_.count(key) == 0 && key.first.back() != '*') fmt::print("tour: known finding not met this time: {} {}\n", key.first, key.second);
  }
  for (const auto& [name, why] : screens_) {
    if (reached_.count(name) != 0 || !pass_.empty()) continue;
    if (!why.empty()) {
      fmt::print("tour: not reached, as listed: {} ({})\n", name, why);
      continue;
    }
    fmt::print(stderr, "tour: not reached: {}\n", name);
    passed = false;
  }
  for (const ContentSeen& c : content_) {
    if (!c.looked || c.shown) continue;
    if (!c.found) {
      fmt::print("tour: content not seen: {} did not show {} ({})\n", c.line.screen, c.line.path, c.line.what);
    } else if (c.line.why_empty.empty()) {
      fmt::print(stderr, "tour: empty: {} shows no {} ({})\n", c.line.screen, c.line.what, c.line.path);
      passed = false;
    } else {
      fmt::print("tour: empty, as listed: {} shows no {} ({})\n", c.line.screen, c.line.what, c.line.why_empty);
    }
  }
  std::ofstream lists(folder_ / "lists.txt");
  lists << "# every list the tour saw: screen, its content's path, the most rows it showed\n";
  for (const auto& [key, rows] : lists_) lists << fmt::format("{}\t{}\t{}\n", key.first, key.second, rows);
  for (const std::string& state : stuck_) fmt::print("tour: a player is stuck on {} (no button or back closes it)\n", state);
  fmt::print("tour: {} screens pictured, {} findings ({} known), {}\n", reached_.size(), findings_.size(),
             std::count_if(findings_.begin(), findings_.end(), [this](const auto& f) { return Known(f.first); }),
             passed ? "passed" : "failed");
  return passed;
}
