// The window under a virtual X display: it shows the very pixels the
// offscreen capture draws, drawing in it leaves the match's state hash as
// headless at every frame, SDL's events reach the engine's input in screen
// pixels with y up and in the right phases (the left button as a finger,
// touch-made mouse events dropped, the watch controls kept for the
// window), and closing the window ends the watch.

#include "engine/draw/Window.h"

#include <gtest/gtest.h>

#include "MainReplayDrawing.h"
#include "XvfbDisplay.h"
#include "engine/Engine.h"
#include "engine/draw/WatchLoop.h"
#include "engine/draw/WatchWindow.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/InputField.h"
#include "support/ScreenDriver.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!draw_test::XvfbDisplay::Start(why)) GTEST_SKIP() << why;
  }

  static std::unique_ptr<engine::Window> Open(engine::Engine& engine) {
    std::string error;
    auto window = engine::Window::Open(engine, draw_test::TestDrawOptions(0.5f), "window test", error);
    EXPECT_NE(window, nullptr) << error;
    return window;
  }
};

TEST_F(WindowTest, ShowsThePixelsOfTheOffscreenCapture) {
  HeadlessReplay replay(draw_test::ReplayOptions(), draw_test::MainJobLog());
  engine::Engine& engine = replay.engine();
  ASSERT_TRUE(BattleView::Attach(engine, *Field::instance()));
  auto window = Open(engine);
  ASSERT_NE(window, nullptr);
  std::string error;
  auto shot = engine::Screenshot::Create(engine, draw_test::TestDrawOptions(0.5f), error);
  ASSERT_NE(shot, nullptr) << error;
  ASSERT_EQ(window->surface()->w, shot->surface()->w);
  ASSERT_EQ(window->surface()->h, shot->surface()->h);
  while (replay.frame() < 250) replay.Step();
  window->Show(engine);
  shot->Capture(engine);
  int differing = 0;
  for (int y = 0; y < shot->surface()->h; ++y) {
    for (int x = 0; x < shot->surface()->w; ++x) differing += window->RgbAt(x, y) != shot->RgbAt(x, y) ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(WindowTest, DrawingEveryFrameInTheWindowLeavesEveryFrameHashAsHeadless) {
  std::vector<uint64_t> headless;
  {
    HeadlessMatch match(draw_test::MainJobOptions(), draw_test::MainJobScript());
    match.Run([&](const HeadlessMatch& m) { headless.push_back(m.hash()); });
  }
  HeadlessMatch match(draw_test::MainJobOptions(), draw_test::MainJobScript());
  ASSERT_TRUE(BattleView::Attach(match.engine(), *Field::instance()));
  auto window = Open(match.engine());
  ASSERT_NE(window, nullptr);
  std::vector<uint64_t> drawn;
  match.Run([&](const HeadlessMatch& m) {
    window->Pump(m.engine());
    window->Show(m.engine());
    drawn.push_back(m.hash());
  });
  EXPECT_EQ(drawn, headless);
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event Typed(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof e.text.text);
  return e;
}

void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e = Mouse(type, x, y);
  e.button.button = button;
  return e;
}

const engine::Touch* TouchOf(const engine::Input& input, int finger) {
  for (const engine::Touch& t : input.touches()) {
    if (t.fingerId == finger) return &t;
  }
  return nullptr;
}

// The left button is a finger: down, moved and up as one touch at the
// pointer (flipped and scaled), never mouse button 0; the right button
// stays a mouse button; a finger of the screen arrives as itself and the
// mouse events SDL makes from it are dropped.
TEST_F(WindowTest, EventsReachTheInputFlippedAndInTheirPhases) {
  engine::Engine engine;  // a 1080 x 1920 screen: the window is 540 x 960
  auto window = Open(engine);
  ASSERT_NE(window, nullptr);
  engine::Input& input = engine.input();
  constexpr int kMouse = engine::WindowInput::kMouseFinger;
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  Push(Mouse(SDL_MOUSEMOTION, 100, 200));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 200));
  Push(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID));  // made from the finger
  Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  Push(Key(SDL_KEYDOWN, SDLK_SPACE));  // a watch control
  engine::WindowControls controls = window->Pump(engine);
  engine.Tick(0.02);
  EXPECT_TRUE(controls.toggle_pause);
  EXPECT_FALSE(controls.quit);
  EXPECT_EQ(input.mousePosition(), (Vector2f{200, 1920 - 400}));
  EXPECT_FALSE(input.GetMouseButtonDown(0)) << "the left button is a finger";
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  ASSERT_EQ(input.touchCount(), 2);
  ASSERT_NE(TouchOf(input, kMouse), nullptr);
  EXPECT_EQ(TouchOf(input, kMouse)->phase, engine::TouchPhase::Began);
  EXPECT_EQ(TouchOf(input, kMouse)->position, (Vector2f{200, 1520}));
  ASSERT_NE(TouchOf(input, 7), nullptr);
  EXPECT_EQ(TouchOf(input, 7)->phase, engine::TouchPhase::Began);
  EXPECT_EQ(TouchOf(input, 7)->position, (Vector2f{270, 1440}));
  EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::Escape));
  EXPECT_FALSE(input.GetKey(engine::KeyCode::Space));

  Push(Mouse(SDL_MOUSEMOTION, 150, 250));
  Push(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.75f));
  Push(Mouse(SDL_MOUSEBUTTONUP, 300, 300, SDL_TOUCH_MOUSEID));
  window->Pump(engine);
  engine.Tick(0.02);
  EXPECT_EQ(TouchOf(input, kMouse)->phase, engine::TouchPhase::Moved);
  EXPECT_EQ(TouchOf(input, kMouse)->position, (Vector2f{300, 1420}));
  EXPECT_EQ(TouchOf(input, 7)->phase, engine::TouchPhase::Moved);
  EXPECT_EQ(TouchOf(input, 7)->position, (Vector2f{540, 480}));
  EXPECT_EQ(input.touchCount(), 2) << "the touch-made release lifts nothing";

  Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.75f));
  Push(Mouse(SDL_MOUSEBUTTONUP, 160, 260));
  Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 160, 260));
  Push(Key(SDL_KEYUP, SDLK_ESCAPE));
  window->Pump(engine);
  engine.Tick(0.02);
  EXPECT_EQ(TouchOf(input, 7)->phase, engine::TouchPhase::Ended);
  EXPECT_EQ(TouchOf(input, kMouse)->phase, engine::TouchPhase::Ended);
  EXPECT_EQ(TouchOf(input, kMouse)->position, (Vector2f{320, 1400})) << "lifted where the button came up";
  EXPECT_TRUE(input.GetMouseButtonUp(1));
  EXPECT_TRUE(input.GetKeyUp(engine::KeyCode::Escape));

  // Moving with no button held only moves the pointer (it hovers).
  Push(Mouse(SDL_MOUSEMOTION, 50, 60));
  window->Pump(engine);
  engine.Tick(0.02);
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.mousePosition(), (Vector2f{100, 1800}));

  // The window losing the focus with the button held cancels the touch.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 50, 60));
  window->Pump(engine);
  engine.Tick(0.02);
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  lost.window.windowID = SDL_GetWindowID(window->window());
  Push(lost);
  Push(Mouse(SDL_MOUSEBUTTONUP, 50, 60));  // released elsewhere: nothing more
  window->Pump(engine);
  engine.Tick(0.02);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Canceled);
}

TEST_F(WindowTest, TheWatchControlsAndClosingTheWindow) {
  engine::Engine engine;
  auto window = Open(engine);
  ASSERT_NE(window, nullptr);
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (SDL_Keycode k : {SDLK_PERIOD, SDLK_PLUS, SDLK_EQUALS, SDLK_MINUS, SDLK_F12}) Push(Key(SDL_KEYDOWN, k));
  engine::WindowControls c = window->Pump(engine);
  EXPECT_TRUE(c.step_once);
  EXPECT_EQ(c.speed_change, 1);
  EXPECT_TRUE(c.screenshot);
  EXPECT_FALSE(c.quit);

  // A control key types nothing, held down (its repeats) or not; other keys type.
  SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_SPACE);
  repeat.key.repeat = 1;
  for (const SDL_Event& e : {Key(SDL_KEYDOWN, SDLK_SPACE), Typed(" "), repeat, Typed(" "), repeat, Typed(" "),
                             Key(SDL_KEYDOWN, SDLK_a), Typed("a")}) {
    Push(e);
  }
  c = window->Pump(engine);
  engine.Tick(0.02);
  EXPECT_TRUE(c.toggle_pause) << "one pause for a held key";
  EXPECT_EQ(engine.input().inputString(), "a");

  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(window->window());
  Push(close);
  EXPECT_TRUE(window->Pump(engine).quit);
  Push(Key(SDL_KEYDOWN, SDLK_q));
  EXPECT_TRUE(window->Pump(engine).quit);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_TRUE(window->Pump(engine).quit);
}

// Every control key pressed between two redraws counts: three quick '+'
// reach x8, two '.' give two single steps.
TEST_F(WindowTest, EveryControlKeyOfOnePassIsTaken) {
  engine::Engine engine;
  auto window = Open(engine);
  ASSERT_NE(window, nullptr);
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (SDL_Keycode k : {SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS, SDLK_PERIOD, SDLK_PERIOD}) Push(Key(SDL_KEYDOWN, k));
  int32_t frame = 0;
  int passes = 0;
  engine::WatchedRun run;
  run.finished = [&] { return passes > 0; };
  run.step = [&] { ++frame; };
  run.frame = [&] { return frame; };
  run.each_frame = [] {};
  engine::WatchLoop loop(0.1);
  EXPECT_FALSE(engine::WatchInWindow(*window, engine, loop, run, [] { return 0.0; }, [&] { ++passes; }));
  EXPECT_EQ(loop.speed(), 8);
  EXPECT_TRUE(loop.paused());
  EXPECT_EQ(frame, 2);
}

// The keys of the watch controls are typing while a field has the focus:
// typed into a focused field they all land in it and the window runs on;
// once the field lets the focus go they control the window again.
TEST_F(WindowTest, AFocusedFieldTakesEveryKeyAndTheWindowRunsOn) {
  engine::Engine engine;
  engine::GameObject* root = WidgetSamples::Rect("UI", nullptr, {540, 960}, {1080, 1920});
  engine::InputField* field = WidgetSamples::BuildInputField(root, "Name", {0, 0}, {600, 100});
  screen_test::ScreenDriver ui(engine);
  auto window = Open(engine);
  ASSERT_NE(window, nullptr);
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  ui.Tap("Name");
  ASSERT_TRUE(field->isFocused());
  const std::string typed = "a b.+-q";
  for (char c : typed) {
    const SDL_Keycode sym = c == ' ' ? SDLK_SPACE : static_cast<SDL_Keycode>(c);
    Push(Key(SDL_KEYDOWN, sym));
    Push(Typed(std::string(1, c).c_str()));
    Push(Key(SDL_KEYUP, sym));
  }
  const engine::WindowControls c = window->Pump(engine);
  ui.Step();
  EXPECT_FALSE(c.quit);
  EXPECT_FALSE(c.toggle_pause);
  EXPECT_FALSE(c.step_once);
  EXPECT_EQ(c.speed_change, 0);
  EXPECT_EQ(field->text(), typed);
  window->Show(engine);
  ui.Tap(Vector2f{50, 50});
  ASSERT_FALSE(field->isFocused());
  Push(Key(SDL_KEYDOWN, SDLK_q));
  Push(Typed("q"));
  EXPECT_TRUE(window->Pump(engine).quit);
  ui.Step();
  EXPECT_EQ(field->text(), typed) << "a control key types nothing without the focus";
}

// A watched run of a counter on a manual clock: each idle pass moves the
// clock by 1/60 s and may push an event, as a person at the window would.
TEST_F(WindowTest, TheWatchStepsBySpeedOnTheClockNonePausedAndClosingEndsIt) {
  engine::Engine engine;
  auto window = Open(engine);
  ASSERT_NE(window, nullptr);
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  int32_t frame = 0;
  int pass = 0;
  double clock = 0.0;
  std::vector<int32_t> frames_at;  // the frame after each pass
  engine::WatchedRun run;
  run.finished = [&] { return frame >= 1000; };
  run.step = [&] { ++frame; };
  run.frame = [&] { return frame; };
  run.each_frame = [] {};
  // 60 passes a second: one second at x1, '+' twice, one second at x4,
  // Space, one second paused, '.', then the window is closed.
  const auto idle = [&] {
    clock += 1.0 / 60.0;
    frames_at.push_back(frame);
    ++pass;
    if (pass == 60) {
      Push(Key(SDL_KEYDOWN, SDLK_PLUS));
      Push(Key(SDL_KEYDOWN, SDLK_PLUS));
    } else if (pass == 120) {
      Push(Key(SDL_KEYDOWN, SDLK_SPACE));
    } else if (pass == 180) {
      Push(Key(SDL_KEYDOWN, SDLK_PERIOD));
    } else if (pass == 190) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      Push(quit);
    }
  };
  engine::WatchLoop loop(0.1);
  EXPECT_TRUE(engine::WatchInWindow(*window, engine, loop, run, [&] { return clock; }, idle));
  ASSERT_EQ(frames_at.size(), 190u);
  EXPECT_NEAR(frames_at[59], 10, 1) << "a second at x1";
  EXPECT_NEAR(frames_at[119] - frames_at[59], 40, 1) << "a second at x4";
  EXPECT_EQ(frames_at[179], frames_at[120]) << "paused";
  EXPECT_EQ(frames_at[189], frames_at[179] + 1) << "one step";
  EXPECT_EQ(frame, frames_at[189]) << "closing ends the watch";
}

}  // namespace
