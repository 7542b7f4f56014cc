#pragma once
// The client as the program runs it: an engine on a clock that follows its
// frames, the assembled scene with the start-up screens and the stand-in
// lobby, the actor templates of the package, the sample server as CDN and
// game server, and the root that starts everything. Headless, each frame
// first waits (up to a bound) for the network work in flight, so that a run
// counts frames as if the server answered between two of them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/time/Clock.h"

namespace engine {
class Engine;
}
class MainControl;

class ClientSession {
 public:
  struct Setup {
    std::filesystem::path data_folder;
    // The bundle catalogue; empty: the data folder's.
    std::filesystem::path catalogue_file;
    std::string server;
    std::string ca_file;
    // The device's preferences and downloads; the caller owns the folder.
    std::filesystem::path device_folder;
    std::string language = "en";
    bool wait_for_network = true;
  };

  // Throws std::runtime_error when the package data cannot be read.
  explicit ClientSession(const Setup& setup);
  ~ClientSession();
  ClientSession(const ClientSession&) = delete;
  ClientSession& operator=(const ClientSession&) = delete;

  engine::Engine& engine() { return *engine_; }
  MainControl* root() const { return root_; }
  int64_t frame() const { return frame_; }
  // One frame of `delta` seconds.
  void Frame(double delta);
  // Whether a frame first waits for the network work in flight (a test
  // holding a reply back turns it off).
  void set_wait_for_network(bool wait) { setup_.wait_for_network = wait; }
  // Waits (up to a bound) until no network work is in flight.
  void WaitForNetwork() const;

  static constexpr double kFrameSeconds = 1.0 / 60.0;

 private:
  Setup setup_;
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  MainControl* root_ = nullptr;
  int64_t frame_ = 0;
};
