#pragma once
// A player who knows nothing, for tests: from a seed, it presses random
// visible controls, taps and drags random points, scrolls lists, types into
// fields and presses back, through the engine's input like a finger and a
// keyboard, over whatever screen is up (the client's, a battle's or a
// replay's engine). It remembers its last actions, so a failure can say
// what led to it, and the same seed makes the same choices.
//
// A watchdog thread ends the process when no frame has come for a while (a
// hang); a crash, or a sanitizer's report, prints the seed and the last
// actions before the process dies.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "foundation/maths/FloatVector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class ClientMonkey {
 public:
  static constexpr size_t kRemembered = 50;
  // Frames with nothing to press in a row before the client counts as no
  // longer answering.
  static constexpr int64_t kQuietFrames = 3600;

  // `hang_seconds`: the longest wait for a frame before the watchdog ends
  // the run (0: no watchdog).
  ClientMonkey(uint32_t seed, int hang_seconds);
  ~ClientMonkey();
  ClientMonkey(const ClientMonkey&) = delete;
  ClientMonkey& operator=(const ClientMonkey&) = delete;

  // One frame of the engine that is up: a touch or key begun earlier goes
  // on or ends; else, after a short pause, one new action begins.
  void Step(engine::Engine& engine);
  // Lets go of a touch or key held on `engine`, before the run turns to
  // another engine or this one goes.
  void Release(engine::Engine& engine);
  int64_t frames() const { return frames_; }
  uint32_t seed() const { return seed_; }
  // Nothing could be pressed for kQuietFrames frames.
  bool stopped_answering() const { return quiet_frames_ >= kQuietFrames; }
  // The seed and the last actions, oldest first, one a line.
  std::string Report() const;
  // Prints the report to standard error with why the run failed.
  void Fail(const std::string& why) const;

 private:
  enum class Held { None, Touch, Drag, Key };
  uint32_t Pick(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(rng_() % n); }
  Vector2f RandomPoint(const engine::Engine& engine);
  bool Press(engine::Engine& engine);
  void TapAt(engine::Engine& engine, Vector2f at, const std::string& what);
  void DragFrom(engine::Engine& engine, Vector2f from, Vector2f to, const std::string& what);
  bool Scroll(engine::Engine& engine);
  bool Type(engine::Engine& engine);
  void Back(engine::Engine& engine);
  bool GoOnHeld(engine::Engine& engine);
  void Remember(std::string action);
  void Watch(int hang_seconds);

  uint32_t seed_;
  std::mt19937 rng_;
  int64_t frames_ = 0;
  int64_t quiet_frames_ = 0;
  int pause_ = 0;
  Held held_ = Held::None;
  engine::Engine* held_engine_ = nullptr;
  Vector2f drag_from_{};
  Vector2f drag_to_{};
  int drag_step_ = 0;
  std::deque<std::string> actions_;
  mutable std::mutex report_mutex_;
  std::atomic<int64_t> beat_{0};
  std::atomic<bool> stop_{false};
  std::thread watchdog_;
};
