#pragma once
// The screen test driver: what a screen test does to an interface, the way a
// player would, through the engine's input and its frames, and what it reads
// back. One header for every screen test:
//
//   ScreenDriver ui(engine);
//   ui.Tap("Popup/Panel/Confirm");
//   ui.StepUntil([&] { return ui.IsActive("Result"); }, 100);
//   EXPECT_EQ(ui.TextOf("Result/Title"), "Victory");
//   ui.Screenshot("result_victory");
//
// Objects are found by path ("Root/Panel/Button": a root, then children by
// name; or a path from any object whose name is its first part) or by name
// alone (the first in scene order), inactive ones included. Pointer actions
// use the first finger at the centre of an object's rectangle as drawn (an
// overlay canvas in screen pixels, anything else through the main camera),
// one frame per step. A driver set to `Pointer::Mouse` makes every pointer
// action the mouse's events of a window at half scale, routed as the
// window routes them (engine/draw/WindowInput.h): what a person's clicks
// and drags do. Screenshots go through the draw layer's offscreen
// capture into `TEST_SCREENS_DIR` (the build tree's screens/).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/draw/Screenshot.h"
#include "engine/draw/WindowInput.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"

#ifndef TEST_SCREENS_DIR
#define TEST_SCREENS_DIR "screens"
#endif

namespace screen_test {

class ScreenDriver {
 public:
  static constexpr int kFinger = 1;
  // Window pixels per screen pixel of the mouse's window, as the client's.
  static constexpr float kWindowScale = 0.5f;
  enum class Pointer { Finger, Mouse };

  explicit ScreenDriver(engine::Engine& engine, double frame_seconds = 0.02) : engine_(engine), frame_(frame_seconds) {
    engine::EventSystem::Ensure();
  }

  engine::Engine& engine() { return engine_; }
  void set_pointer(Pointer pointer) { pointer_ = pointer; }
  Pointer pointer() const { return pointer_; }
  // The mouse's wheel pinches (as over a battle in the window) instead of
  // scrolling.
  void set_wheel_pinch(bool on) { window_input_.set_wheel_pinch(on); }

  // --- Finding --------------------------------------------------------------

  engine::GameObject* Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (int i = 0; i < engine_.rootCount(); ++i) {
      engine::GameObject* root = engine_.GetRoot(i);
      if (root->name() == head) {
        if (engine::GameObject* found = Follow(*root, rest)) return found;
      }
    }
    for (int i = 0; i < engine_.rootCount(); ++i) {
      if (engine::GameObject* found = Search(*engine_.GetRoot(i), head, rest)) return found;
    }
    return nullptr;
  }
  // The object, failing the test when there is none.
  engine::GameObject& Get(std::string_view path) const {
    engine::GameObject* o = Find(path);
    if (o == nullptr) {
      ADD_FAILURE() << "no object " << path;
      throw std::runtime_error("no object " + std::string(path));
    }
    return *o;
  }
  template <typename T>
  T* Widget(std::string_view path) const {
    engine::GameObject* o = Find(path);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }

  // --- Reading --------------------------------------------------------------

  // A field's text, else the text on the object or the first one below it.
  std::string TextOf(const engine::GameObject& o) const {
    if (const auto* field = o.GetComponent<engine::InputField>()) return field->text();
    if (const auto* text = o.GetComponent<engine::Text>()) return text->text();
    const auto* below = o.GetComponentInChildren<engine::Text>();
    return below != nullptr ? below->text() : std::string();
  }
  std::string TextOf(std::string_view path) const { return TextOf(Get(path)); }
  std::string SpriteOf(std::string_view path) const {
    const auto* image = Get(path).GetComponent<engine::Image>();
    return image != nullptr ? image->sprite() : std::string();
  }
  engine::Color ColorOf(std::string_view path) const {
    const auto* graphic = Get(path).GetComponent<engine::Graphic>();
    return graphic != nullptr ? graphic->color() : engine::Color{};
  }
  bool IsActive(std::string_view path) const {
    const engine::GameObject* o = Find(path);
    return o != nullptr && o->activeInHierarchy();
  }
  // The centre of the object's rectangle on the screen.
  Vector2f Centre(const engine::GameObject& o) const {
    const auto* rect = o.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
      ADD_FAILURE() << o.name() << " has no rectangle";
      return {};
    }
    const std::array<Vector3f, 4> c = rect->GetWorldCorners();
    const Vector3f mid = (c[0] + c[2]) * 0.5f;
    const engine::Camera* camera = engine::Canvas::CameraFor(o, engine::Camera::main(engine_));
    if (camera == nullptr) return {mid.x, mid.y};
    const Vector3f s = camera->WorldToScreenPoint(mid);
    return {s.x, s.y};
  }
  Vector2f Centre(std::string_view path) const { return Centre(Get(path)); }

  // --- Time -----------------------------------------------------------------

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      if (pointer_ == Pointer::Mouse) window_input_.Pump(engine_);
      engine_.Tick(frame_);
    }
  }
  // Steps until the condition holds, at most `frame_limit` frames; false
  // (and a test failure) when it never did.
  bool StepUntil(const std::function<bool()>& condition, int frame_limit) {
    for (int i = 0; i < frame_limit; ++i) {
      if (condition()) return true;
      Step();
    }
    if (condition()) return true;
    ADD_FAILURE() << "the condition did not hold within " << frame_limit << " frames";
    return false;
  }

  // --- Pointer --------------------------------------------------------------

  // The pointer's primitives, a frame not included: the first finger, or
  // the left mouse button through the window's routing.
  void Down(Vector2f at) {
    last_ = at;
    if (pointer_ == Pointer::Finger) return engine_.input().BeginTouch(kFinger, at);
    RouteMouse(SDL_MOUSEMOTION, at);
    RouteMouse(SDL_MOUSEBUTTONDOWN, at);
  }
  void Move(Vector2f at) {
    last_ = at;
    if (pointer_ == Pointer::Finger) return engine_.input().MoveTouch(kFinger, at);
    RouteMouse(SDL_MOUSEMOTION, at);
  }
  void Up() {
    if (pointer_ == Pointer::Finger) return engine_.input().EndTouch(kFinger);
    RouteMouse(SDL_MOUSEBUTTONUP, last_);
  }

  void Tap(Vector2f at) {
    Down(at);
    Step();
    Up();
    Step();
  }
  void Tap(const engine::GameObject& o) { Tap(Centre(o)); }
  void Tap(std::string_view path) { Tap(Get(path)); }

  // Down for `seconds`, then up.
  void Hold(Vector2f at, double seconds) {
    Down(at);
    Step();
    for (double held = frame_; held < seconds; held += frame_) Step();
    Up();
    Step();
  }
  void Hold(std::string_view path, double seconds) { Hold(Centre(path), seconds); }

  // Down at `from`, moved to `to` in `steps` even moves (a frame each),
  // held still there `still_frames` frames (0: lifted moving, so a scroll
  // view glides on), then up.
  void Drag(Vector2f from, Vector2f to, int steps = 10, int still_frames = 0) {
    Down(from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      Move(from + (to - from) * t);
      Step();
    }
    for (int i = 0; i < still_frames; ++i) {
      Move(to);
      Step();
    }
    Up();
    Step();
  }
  // From the centre of an object, by a distance in screen pixels.
  void DragBy(std::string_view path, Vector2f by, int steps = 10, int still_frames = 0) {
    const Vector2f from = Centre(path);
    Drag(from, from + by, steps, still_frames);
  }
  // Scrolls a view by dragging its content: a finger moving the content by
  // `by` (y up moves the content up, showing what lies below), held still
  // long enough before it is lifted that the view hardly glides on.
  void ScrollByDrag(std::string_view view, Vector2f by) { DragBy(view, by, 10, 20); }
  // Mouse wheel notches over the object (y up: away from the user).
  void Wheel(std::string_view path, Vector2f notches) { Wheel(Centre(path), notches); }
  void Wheel(Vector2f at, Vector2f notches) {
    if (pointer_ == Pointer::Mouse) {
      RouteMouse(SDL_MOUSEMOTION, at);
      SDL_Event e{};
      e.type = SDL_MOUSEWHEEL;
      e.wheel.x = static_cast<Sint32>(notches.x);
      e.wheel.y = static_cast<Sint32>(notches.y);
      engine::WindowControls ignored;
      window_input_.Route(e, engine_, ignored);
      Step();
      return;
    }
    engine::Input& input = engine_.input();
    input.SetMousePresent(true);
    input.MoveMouse(at);
    input.ScrollWheel(notches);
    Step();
  }

  // --- Keys -----------------------------------------------------------------

  // Taps the field (it takes the focus), types the text, one frame.
  void Type(std::string_view path, std::string_view text) {
    Tap(path);
    engine_.input().TypeText(text);
    Step();
  }
  void Key(engine::KeyCode key) {
    engine_.input().PressKey(key);
    Step();
    engine_.input().ReleaseKey(key);
    Step();
  }

  // --- Pictures -------------------------------------------------------------

  // The frame as drawn now, at `scale` output pixels per screen pixel.
  std::unique_ptr<engine::Screenshot> Capture(float scale = 0.5f) {
    engine::DrawOptions options;
    options.scale = scale;
    options.sizes_file = PROJECT_DATA_DIR "/art/placeholders.json";
    std::string error;
    auto shot = engine::Screenshot::Create(engine_, options, error);
    if (shot == nullptr) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    shot->Capture(engine_);
    return shot;
  }
  // Captures and saves NAME.png under the screens folder; the path.
  std::filesystem::path Screenshot(const std::string& name, float scale = 0.5f) {
    auto shot = Capture(scale);
    if (shot == nullptr) return {};
    return Save(*shot, name);
  }
  static std::filesystem::path Save(const engine::Screenshot& shot, const std::string& name) {
    std::filesystem::create_directories(TEST_SCREENS_DIR);
    const std::filesystem::path file = std::filesystem::path(TEST_SCREENS_DIR) / (name + ".png");
    std::string error;
    EXPECT_TRUE(shot.Save(file, error)) << error;
    return file;
  }

 private:
  // A mouse event of the window at the screen point.
  void RouteMouse(Uint32 type, Vector2f at) {
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(std::lround(at.x * kWindowScale));
    const int y = static_cast<int>(std::lround((static_cast<float>(engine_.screen().height) - at.y) * kWindowScale));
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    engine::WindowControls ignored;
    window_input_.Route(e, engine_, ignored);
  }

  static engine::GameObject* Child(const engine::GameObject& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
      if (parent.GetChild(i)->name() == name) return parent.GetChild(i);
    }
    return nullptr;
  }
  static engine::GameObject* Follow(engine::GameObject& from, std::string_view rest) {
    engine::GameObject* o = &from;
    while (o != nullptr && !rest.empty()) {
      const size_t slash = rest.find('/');
      o = Child(*o, rest.substr(0, slash));
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return o;
  }
  // Pre-order: the first object named `head` from which `rest` leads on.
  static engine::GameObject* Search(engine::GameObject& o, std::string_view head, std::string_view rest) {
    if (o.name() == head) {
      if (engine::GameObject* found = Follow(o, rest)) return found;
    }
    for (int i = 0; i < o.childCount(); ++i) {
      if (engine::GameObject* found = Search(*o.GetChild(i), head, rest)) return found;
    }
    return nullptr;
  }

  engine::Engine& engine_;
  double frame_;
  Pointer pointer_ = Pointer::Finger;
  engine::WindowInput window_input_{kWindowScale};
  Vector2f last_{};
};

}  // namespace screen_test
