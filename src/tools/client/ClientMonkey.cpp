/*
 * Drives an engine with pseudo-random input, one Step a frame, and keeps a printable record of
 * what it did. A Step first carries on a touch, drag or key begun earlier, then sits out a short
 * pause, then rolls for a new action. An action is recorded before its input is sent, so a crash
 * while handling it still finds it in the report. The report sits in file-wide storage shared by
 * the signal handlers, the watchdog thread and the stepping thread, so one monkey at a time can
 * own it. Release must be called before the run leaves an engine whose touch or key is still held.
 */
#include "tools/client/ClientMonkey.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Selectable.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define MONKEY_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this macro. If both tests hold, repeating the identical
// define is legal.
#define MONKEY_SANITIZED 1
#endif
#ifdef MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The same touch id begins, moves and ends a gesture, so there is one finger at a time and an end
// matches its begin.
constexpr int kFinger = 7;
constexpr int kDragSteps = 6;
// An exclusive bound: Pick(20) gives pauses of 0 to 19 frames.
constexpr int kLongestPause = 20;

// The report a dying process writes: kept rendered after every action, as
// a signal handler may only copy bytes out.
constexpr size_t kReportBytes = 16384;
// Static and of fixed size, so a handler needs no allocation to print it. It has no terminating
// zero; g_report_length says how many bytes count, and 0 means there is nothing to print.
char g_report[kReportBytes];
std::atomic<size_t> g_report_length{0};

void WriteReport() {
  const size_t n = g_report_length.load();
  if (n == 0) return;
  const char* head = "\nmonkey: the client failed\n";
  ssize_t ignored = ::write(2, head, std::strlen(head));
  ignored = ::write(2, g_report, n);
  (void)ignored;
}

// After the report the default action is put back and the signal raised again, so the process
// still dies of the original signal and its parent sees that in the exit status.
void OnFatalSignal(int signal) {
  WriteReport();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// A sanitizer handles the faults itself and calls back before the process
// dies; an abort is the process's own.
void InstallCrashReport() {
  std::signal(SIGABRT, OnFatalSignal);
#ifdef MONKEY_SANITIZED
  __sanitizer_set_death_callback(WriteReport);
#else
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(s, OnFatalSignal);
#endif
}

bool Visible(const engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }

// The object's place in the scene, for the action list: its name and its
// parents' (three at most).
std::string PathOf(const engine::GameObject* o) {
  // With parents Panel, Window, Canvas and Root, going upwards, a button Ok gives
  // "Canvas/Window/Panel/Ok"; Root is the fourth and is left out.
  std::string path = o->name();
  const engine::GameObject* up = o->parent();
  for (int i = 0; i < 3 && up != nullptr; ++i, up = up->parent()) path = up->name() + "/" + path;
  return path;
}

// The centre of an object's rectangle when it lies on the screen.
bool CentreOnScreen(const engine::Engine& engine, const engine::GameObject& o, Vector2f& centre) {
  const auto* rect = o.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return false;
  // Corners 0 and 2 are taken as the low and high ends of a diagonal. A rectangle one unit or less
  // across, or with the two reversed, is refused, as is a centre at exactly the screen's width or
  // height.
  const auto c = rect->GetWorldCorners();
  centre = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  const float w = static_cast<float>(engine.screen().width);
  const float h = static_cast<float>(engine.screen().height);
  return c[2].x - c[0].x > 1 && c[2].y - c[0].y > 1 && centre.x >= 0 && centre.y >= 0 && centre.x < w && centre.y < h;
}

// Pairs each usable component with the point to touch. The order is that of FindComponents, and
// callers pick by index, so a repeatable run depends on that order too. The pointers are meant for
// the current frame.
template <class T>
std::vector<std::pair<T*, Vector2f>> OnScreen(const engine::Engine& engine, bool (*usable)(const T&)) {
  std::vector<std::pair<T*, Vector2f>> found;
  for (T* c : engine.FindComponents<T>(false)) {
    Vector2f at;
    if (c->enabled() && Visible(c->gameObject()) && usable(*c) && CentreOnScreen(engine, *c->gameObject(), at)) {
      found.emplace_back(c, at);
    }
  }
  return found;
}

bool Pressable(const engine::Selectable& s) { return s.interactable(); }
bool AnyField(const engine::InputField&) { return true; }
bool AnyList(const engine::ScrollRect&) { return true; }

// What a player might type: words, digits, spaces, marks, a long run, or
// letters of other scripts.
std::string TextToType(uint32_t kind, uint32_t n) {
  switch (kind % 6) {
    case 0: return "hello";
    case 1: return std::to_string(n);
    case 2: return "  a b  ";
    case 3: return "<b>{0}</b>%s\\";
    // Gives 60 to 159 characters: n = 250 makes 60 + 50 = 110.
    case 4: return std::string(60 + n % 100, 'x');
    default: return "\xed\x95\x9c\xea\xb8\x80 \xf0\x9f\x98\x80";
  }
}

}  // namespace

// The first Remember fills the report before the handlers and the watchdog exist, so even a
// failure before the first Step prints the seed.
ClientMonkey::ClientMonkey(uint32_t seed, int hang_seconds) : seed_(seed), rng_(seed) {
  Remember("start");
  InstallCrashReport();
  if (hang_seconds > 0) watchdog_ = std::thread([this, hang_seconds] { Watch(hang_seconds); });
}

// The watchdog looks at stop_ about every 100 ms, so the join is short. Clearing the length last
// makes a later crash print nothing about this finished run, since the handlers stay installed.
ClientMonkey::~ClientMonkey() {
  stop_ = true;
  if (watchdog_.joinable()) watchdog_.join();
  g_report_length = 0;
}

// Polls the beat that Step sets and restarts the clock when it changes. With a limit of 30 and the
// beat stuck at 1200, the first poll past 30 seconds ends the process. Time before the first Step
// counts as well.
void ClientMonkey::Watch(int hang_seconds) {
  int64_t last = beat_.load();
  auto since = std::chrono::steady_clock::now();
  while (!stop_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int64_t now = beat_.load();
    if (now != last) {
      last = now;
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(hang_seconds)) {
      // The stepping thread is stuck, so the process leaves by _exit, which runs no destructors; a
      // normal teardown would wait for this very thread.
      Fail(fmt::format("no frame for {} seconds (hung)", hang_seconds));
      ::_exit(1);
    }
  }
}

// Renders the whole report again on each call, under the lock because the watchdog may be reading
// it.
void ClientMonkey::Remember(std::string action) {
  std::lock_guard<std::mutex> lock(report_mutex_);
  actions_.push_back(fmt::format("{:>7}  {}", frames_, action));
  while (actions_.size() > kRemembered) actions_.pop_front();
  std::string text = fmt::format("monkey seed {}, after {} frames; the last {} actions:\n", seed_, frames_, actions_.size());
  for (const std::string& a : actions_) text += a + "\n";
  const size_t n = std::min(text.size(), kReportBytes);
  // The length is zero while the bytes change, so a signal arriving in the middle prints nothing
  // instead of half a report. Text beyond the buffer is cut at the end.
  g_report_length = 0;
  std::memcpy(g_report, text.data(), n);
  g_report_length = n;
}

std::string ClientMonkey::Report() const {
  std::lock_guard<std::mutex> lock(report_mutex_);
  return std::string(g_report, g_report_length.load());
}

void ClientMonkey::Fail(const std::string& why) const {
  fmt::print(stderr, "monkey: the client failed: {}\n{}", why, Report());
  std::fflush(stderr);
}

Vector2f ClientMonkey::RandomPoint(const engine::Engine& engine) {
  // The floor of 1 keeps a negative size from turning into a huge unsigned one. A width of 1280
  // gives x from 0 to 1279.
  return {static_cast<float>(Pick(static_cast<uint32_t>(std::max(1, engine.screen().width)))),
          static_cast<float>(Pick(static_cast<uint32_t>(std::max(1, engine.screen().height))))};
}

void ClientMonkey::Step(engine::Engine& engine) {
  ++frames_;
  // Set before any early return, so frames spent holding or pausing also count as signs of life.
  beat_ = frames_;
  // Walking the scene for controls costs; twice a second is often enough.
  constexpr int64_t kLookEvery = 30;
  if (frames_ % kLookEvery == 0) {
    const bool answering = !OnScreen<engine::Selectable>(engine, Pressable).empty() ||
                           !OnScreen<engine::InputField>(engine, AnyField).empty();
    // Grows by 30 for a look that finds nothing, so kQuietFrames takes 120 empty looks in a row; a
    // single usable control or field starts it over.
    quiet_frames_ = answering ? 0 : quiet_frames_ + kLookEvery;
  }
  // The old engine pointer is compared but not followed, so it may dangle here. No end of touch is
  // sent, as there is nothing left to receive it.
  if (held_ != Held::None && held_engine_ != &engine) held_ = Held::None;  // that engine is gone
  if (GoOnHeld(engine)) return;
  if (pause_ > 0) {
    --pause_;
    return;
  }
  pause_ = static_cast<int>(Pick(kLongestPause));
  const uint32_t roll = Pick(100);
  // Of 100 rolls, 55 press, 15 tap, 10 drag, 8 scroll, 7 type and 5 go back. With no control to
  // press, the roll falls through to the tap below; scroll and type have their own fallbacks.
  if (roll < 55 && Press(engine)) return;
  if (roll < 70) {
    TapAt(engine, RandomPoint(engine), "tap");
  } else if (roll < 80) {
    DragFrom(engine, RandomPoint(engine), RandomPoint(engine), "drag");
  } else if (roll < 88) {
    if (!Scroll(engine)) DragFrom(engine, RandomPoint(engine), RandomPoint(engine), "drag");
  } else if (roll < 95) {
    if (!Type(engine)) TapAt(engine, RandomPoint(engine), "tap");
  } else {
    Back(engine);
  }
}

void ClientMonkey::Release(engine::Engine& engine) {
  if (held_ == Held::None || held_engine_ != &engine) return;
  if (held_ == Held::Key) {
    engine.input().ReleaseKey(engine::KeyCode::Escape);
  } else {
    engine.input().EndTouch(kFinger);
  }
  held_ = Held::None;
}

// Returns true when it used up the frame, so a tap lasts from one Step to the next and no new
// action starts in the frame that ends one.
bool ClientMonkey::GoOnHeld(engine::Engine& engine) {
  switch (held_) {
    case Held::None: return false;
    case Held::Touch: engine.input().EndTouch(kFinger); break;
    case Held::Key: engine.input().ReleaseKey(engine::KeyCode::Escape); break;
    case Held::Drag:
      // Steps 1 to 6 move the finger and the seventh call lifts it. A drag from x 100 to 400
      // passes 150, 200, 250, 300, 350 and 400, so it reaches its target before the release.
      if (++drag_step_ <= kDragSteps) {
        const float t = static_cast<float>(drag_step_) / kDragSteps;
        engine.input().MoveTouch(kFinger, drag_from_ + (drag_to_ - drag_from_) * t);
        return true;
      }
      engine.input().EndTouch(kFinger);
      break;
  }
  held_ = Held::None;
  return true;
}

bool ClientMonkey::Press(engine::Engine& engine) {
  const auto controls = OnScreen<engine::Selectable>(engine, Pressable);
  if (controls.empty()) return false;
  const auto& [control, at] = controls[Pick(static_cast<uint32_t>(controls.size()))];
  TapAt(engine, at, "press " + PathOf(control->gameObject()));
  return true;
}

void ClientMonkey::TapAt(engine::Engine& engine, Vector2f at, const std::string& what) {
  Remember(fmt::format("{} ({:.0f}, {:.0f})", what, at.x, at.y));
  engine.input().BeginTouch(kFinger, at);
  held_ = Held::Touch;
  held_engine_ = &engine;
}

void ClientMonkey::DragFrom(engine::Engine& engine, Vector2f from, Vector2f to, const std::string& what) {
  Remember(fmt::format("{} ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", what, from.x, from.y, to.x, to.y));
  engine.input().BeginTouch(kFinger, from);
  drag_from_ = from;
  drag_to_ = to;
  drag_step_ = 0;
  held_ = Held::Drag;
  held_engine_ = &engine;
}

// A drag across a visible list, along either axis.
bool ClientMonkey::Scroll(engine::Engine& engine) {
  const auto lists = OnScreen<engine::ScrollRect>(engine, AnyList);
  if (lists.empty()) return false;
  const auto& [list, at] = lists[Pick(static_cast<uint32_t>(lists.size()))];
  // A reach of 100 to 599 in either direction from the list's centre; the end point may lie off
  // the screen.
  const float reach = static_cast<float>(100 + Pick(500)) * (Pick(2) == 0 ? 1.0f : -1.0f);
  const Vector2f to = Pick(2) == 0 ? Vector2f{at.x, at.y + reach} : Vector2f{at.x + reach, at.y};
  DragFrom(engine, at, to, "scroll " + PathOf(list->gameObject()));
  return true;
}

// Types into the focused field, or taps a visible field to focus it.
bool ClientMonkey::Type(engine::Engine& engine) {
  // Focusing and typing take separate turns: a tap gives a field the focus, and a later turn that
  // finds it focused types. Typing holds nothing, so no release follows it.
  if (engine::InputField* field = engine::InputField::focused(); field != nullptr && Visible(field->gameObject())) {
    const std::string text = TextToType(Pick(6), Pick(100000));
    Remember(fmt::format("type {} characters into {}", text.size(), PathOf(field->gameObject())));
    engine.input().TypeText(text);
    return true;
  }
  const auto fields = OnScreen<engine::InputField>(engine, AnyField);
  if (fields.empty()) return false;
  const auto& [field, at] = fields[Pick(static_cast<uint32_t>(fields.size()))];
  TapAt(engine, at, "focus " + PathOf(field->gameObject()));
  return true;
}

void ClientMonkey::Back(engine::Engine& engine) {
  Remember("back");
  // The key stays down until the next Step, where GoOnHeld releases it.
  engine.input().PressKey(engine::KeyCode::Escape);
  held_ = Held::Key;
  held_engine_ = &engine;
}
