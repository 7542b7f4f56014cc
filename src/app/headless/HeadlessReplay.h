#pragma once
// A saved match played again headless: the engine at the match's fixed
// step, the battlefield and the replay session, as fast as the machine goes.
// Each frame's state hash (without the lockstep transport) can be compared
// with the live run's.
//
// One match or replay at a time per process, as for HeadlessMatch; on its
// own engine or on a kept one (app/headless/KeptEngine.h).

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/headless/HeadlessMatch.h"

class Field;
class HeadlessViews;
class KeptEngine;
class MatchLog;
class MatchManager_Replay;
namespace engine {
class Engine;
class ManualClock;
}  // namespace engine

struct HeadlessReplayOptions {
  std::filesystem::path data_folder;
  // The viewer: the member of this user, else `viewer_member`.
  int32_t viewer_user_id = 1001;
  int32_t viewer_member = 0;
  // Frames to play at most; 0 plays to the log's final frame. A log whose
  // final frame is 0 plays until this limit.
  int32_t max_frames = 0;
  // The viewer's fog and territory views, as the host shows them
  // (app/headless/HeadlessViews.h).
  bool views = true;
  // Plays on the reference tables already loaded (the client's, from its
  // game server) instead of loading those of data_folder: screens of the
  // running client point into the loaded rows, and reloading would free
  // them. A log recorded on other tables is refused by its revision.
  bool use_loaded_tables = false;
};

class HeadlessReplay {
 public:
  // Frames a log without a final frame plays when no limit is given.
  static constexpr int32_t kOpenEndedFrames = 36000;

  // Sets the replay up, ready; HeadlessMatchError with the one-line refusal
  // when the log is refused or the data cannot be loaded.
  HeadlessReplay(const HeadlessReplayOptions& options, std::shared_ptr<MatchLog> log);
  // The same on `kept` (holding the data of options.data_folder), given
  // back cleared when the replay ends.
  HeadlessReplay(KeptEngine& kept, const HeadlessReplayOptions& options, std::shared_ptr<MatchLog> log);
  ~HeadlessReplay();
  HeadlessReplay(const HeadlessReplay&) = delete;
  HeadlessReplay& operator=(const HeadlessReplay&) = delete;

  void Step();
  // At the log's final frame, at the frame limit, or at the tick limit.
  bool finished() const;
  // The tick limit ended the replay: its frames stopped advancing.
  bool stalled() const;
  // The limit, not the log, ended the replay.
  bool stopped_at_limit() const;
  // Steps until finished; `each_frame` after every new frame.
  template <class F>
  void Run(F&& each_frame) {
    StepUntilFinished(*this, each_frame);
  }

  int32_t frame() const;
  int32_t frame_limit() const { return frame_limit_; }
  uint64_t hash() const;
  MatchManager_Replay& replay() const { return *replay_; }
  engine::Engine& engine() const { return *engine_; }

 private:
  HeadlessReplay(KeptEngine* kept, const HeadlessReplayOptions& options, std::shared_ptr<MatchLog> log);
  void StartEngine();
  void Teardown();

  HeadlessReplayOptions options_;
  std::shared_ptr<MatchLog> log_;
  KeptEngine* kept_ = nullptr;
  std::unique_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::Engine> own_engine_;
  engine::Engine* engine_ = nullptr;  // own_engine_, or the kept one while this replay holds it
  Field* field_ = nullptr;
  std::unique_ptr<HeadlessViews> views_;
  MatchManager_Replay* replay_ = nullptr;
  int32_t frame_limit_ = 0;
  int64_t ticks_ = 0;
  int64_t tick_limit_ = 0;
};
