#pragma once
// One offline 1v1 match against the computer, headless and as fast as the
// machine goes: the engine on a manual clock at the match's fixed step, the
// battlefield, the offline match server inside the client, the computer on
// team 1 and, on team 0, the player's scripted inputs, each given at its
// frame through the player's input operations, as a touch would be.
//
// The match is a function of its options and script: the seed seeds the
// engine's shared random source (the computer's picks and the input-side
// jitter) and is the match id (which seeds the actors' streams).
//
// One match at a time per process: the match, the battlefield and the
// engine are singletons while it lives. A match makes its own engine, or
// plays on a kept one (app/headless/KeptEngine.h) whose pools earlier matches warmed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/scripted/MatchScript.h"
#include "match/modes/ModeScreens.h"

class AIDataLoader;
class BaseActor;
class Field;
class HeadlessViews;
class KeptEngine;
class LocalMatchServer;
class MatchBrain;
class MatchManager;
class MatchServerLink;
class RecordingMatchLink;
struct MatchStartMember;
class ScriptedPlayer;
class TcpMapPacket;
class HeadlessMatch;
namespace engine {
class Engine;
class ManualClock;
}  // namespace engine

// A match that cannot be set up: bad data, an unknown map, a refused start.
class HeadlessMatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The data folder cannot serve the match: its reference tables or actor
// templates do not load, or the card table is missing. A replay throws it
// apart from a refused log, so the fault is laid on the data, not the log.
class HeadlessDataError : public HeadlessMatchError {
 public:
  using HeadlessMatchError::HeadlessMatchError;
};

// Engine ticks a run of `frame_limit` frames may take: a frame a tick once
// the match runs at the normal time scale (more while it catches up, fewer
// down to an eighth of that speed), and a few before its first frame. A run
// whose frames stop advancing ends there instead of spinning.
inline int64_t HeadlessTickLimit(int32_t frame_limit) { return 8 * static_cast<int64_t>(frame_limit) + 100; }

// Steps a headless match or replay until it is finished, calling
// `each_frame(run)` after every step that played a new frame.
template <class Run, class F>
void StepUntilFinished(Run& run, F& each_frame) {
  int32_t last = run.frame();
  while (!run.finished()) {
    run.Step();
    if (run.frame() != last) {
      last = run.frame();
      each_frame(run);
    }
  }
}

// A mode's own start and pacing (the tutorial's, say): its session with
// map and preparation, its rewrite of the start record (false refuses the
// record), and what it does before each engine step. Empty: a training
// match against the computer.
struct HeadlessModeHooks {
  std::function<MatchManager*()> make_session;
  std::function<bool(TcpMapPacket&)> rewrite_start;
  std::function<void(HeadlessMatch&)> before_step;
};

struct HeadlessMatchOptions {
  std::filesystem::path data_folder;
  int32_t map_id = 1;
  uint32_t seed = 1;
  // Frames to play at most; 0 plays until the match is over (with a guard
  // past the match's own length, see HeadlessMatch::frame_limit).
  int32_t max_frames = 0;
  int32_t bot_id = 1;
  int32_t bot_difficulty = 1;
  // Training against the computer unless a test plays another kind.
  int32_t match_type = 4;
  // The local player's fog and territory views, as the host shows them
  // (app/headless/HeadlessViews.h); they never change what the match computes.
  bool views = true;
  // The computer plays the sample behaviour graphs of the data folder
  // (AI_Tool/Data, through the development loader) instead of its build
  // order.
  bool ai_graphs = false;
  // A match against a scripted opponent of that mode ("single",
  // "challenge"; see match/modes/ModeMatchKinds.h), started through the
  // modes' starter: the script's decks are the start record's (the
  // player's is the challenge draft, hero first), which the mode rewrites.
  // Empty: the match against the computer.
  std::string mode;
  // The practice choice of a single match.
  ModeScreens::PracticeChoice stage;
  // The hooks of a mode started by the host itself (the tutorial's).
  HeadlessModeHooks mode_hooks;
  // A team map (app/headless/TeamMembers.h) plays a team match unless this
  // asks for a 1v1 on it, which keeps the 1v1 rules of such maps.
  bool one_against_one = false;
  // A client that downloaded its tables plays on them: reloading the data
  // folder's would free the rows its lobby screens still point at.
  bool use_loaded_tables = false;
  // A match the match server started, played over `link` (the
  // match-server link) at the pace of its grants: the server's start
  // record (its members and map), the match's id (its seed) and server.
  struct Online {
    std::shared_ptr<TcpMapPacket> start;
    int32_t match_type = 1;
    int64_t match_id = 0;
    int32_t server_id = 0;
    std::string server_addr;
    int32_t server_port = 0;
    MatchServerLink* link = nullptr;
  };
  std::optional<Online> online;
  // A person plays at a window's pace: a pause (a tutorial step waiting
  // for the person's tap) lasts as long as the person takes, and no count
  // of engine ticks ends the match.
  bool person_paced = false;
};

class HeadlessMatch {
 public:
  static constexpr double kStepSeconds = 0.1;
  static constexpr int32_t kFramesPerMinute = 600;

  // Sets the match up and starts it; HeadlessMatchError when it cannot be.
  // The script must have passed ValidateMatchScript for the map (done here).
  HeadlessMatch(const HeadlessMatchOptions& options, const MatchScript& script);
  // The same on `kept`, which must hold the data of options.data_folder and
  // outlive the match; the match gives it back cleared when it ends.
  HeadlessMatch(KeptEngine& kept, const HeadlessMatchOptions& options, const MatchScript& script);
  ~HeadlessMatch();
  HeadlessMatch(const HeadlessMatch&) = delete;
  HeadlessMatch& operator=(const HeadlessMatch&) = delete;

  // One fixed step of the engine: the due scripted inputs, then the step
  // (a simulation frame once the match runs).
  void Step();
  // Online: the due inputs, then the engine for `real_delta` seconds (its
  // fixed steps play the frames granted, faster while it catches up).
  void StepFor(double real_delta);
  // Over, at the frame limit, or at the tick limit.
  bool finished() const;
  // The tick limit ended the run: frames stopped advancing short of both
  // the match's end and the frame limit.
  bool stalled() const;
  // Steps until finished; `each_frame` (may be empty) after every new frame.
  template <class F>
  void Run(F&& each_frame) {
    StepUntilFinished(*this, each_frame);
  }

  int32_t frame() const;
  // The first frame played in sudden death; -1 while it has not begun.
  int32_t sudden_death_frame() const { return sudden_death_frame_; }
  // The last frame this run will play.
  int32_t frame_limit() const { return frame_limit_; }
  uint64_t hash() const;
  MatchManager& match() const { return *match_; }
  engine::Engine& engine() const { return *engine_; }
  // The offline server inside the client: what the match sent it (the end
  // request with the results, among others).
  const LocalMatchServer& server() const { return *server_; }
  // The end requests the match sent, to its own server or the real one.
  const std::vector<TcpMapPacket>& end_requests() const;
  bool online() const { return options_.online.has_value(); }
  MatchBrain& player() const;
  MatchBrain& computer() const;
  const HeadlessMatchOptions& options() const { return options_; }
  // A team match (a team map): the player is team 0's main member and the
  // other five are computers; computer() is team 1's main.
  bool team() const { return team_; }
  // Scripted inputs given so far, and those the input operations refused
  // (by reason, in the order first met).
  int32_t script_input_count() const;
  int32_t inputs_given() const;
  int32_t inputs_refused() const;
  const std::vector<std::pair<std::string, int32_t>>& input_refusals() const;
  // The views, when the options ask for them and a maker is installed.
  HeadlessViews* views() const { return views_.get(); }

 private:
  HeadlessMatch(KeptEngine* kept, const HeadlessMatchOptions& options, const MatchScript& script);
  void Start(const MatchScript& script);
  void StartEngine();
  // The match of options_.mode through the modes' starter.
  void StartMode(std::vector<MatchStartMember> members);
  // Ready, and the run's frame and tick limits.
  void FinishStart();
  // Leaves no match, link or engine behind (also after a failed start).
  void Teardown();

  HeadlessMatchOptions options_;
  KeptEngine* kept_ = nullptr;
  std::unique_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::Engine> own_engine_;
  engine::Engine* engine_ = nullptr;  // own_engine_, or the kept one while this match holds it
  LocalMatchServer* server_ = nullptr;
  std::unique_ptr<RecordingMatchLink> online_link_;
  // Online: the start record's members and map.
  void StartOnline(std::vector<MatchStartMember>& members);
  Field* field_ = nullptr;
  std::unique_ptr<HeadlessViews> views_;
  MatchManager* match_ = nullptr;
  std::unique_ptr<ScriptedPlayer> scripted_;
  std::unique_ptr<AIDataLoader> ai_loader_;
  // What the mode's screens would have chosen, from the options and script.
  std::unique_ptr<ModeScreens> mode_screens_;
  // A team match: map with team halls, six members (app/headless/TeamMembers.h).
  bool team_ = false;
  int32_t frame_limit_ = 0;
  int32_t sudden_death_frame_ = -1;
  int64_t ticks_ = 0;
  int64_t tick_limit_ = 0;
};
