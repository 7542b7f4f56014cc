#pragma once
// One online 1v1 played by the headless host against a game server and the
// match server it names, on the wall clock: the least of the entry flow
// (the server URL, the login, the match request, the match server's login,
// its notice and the room), then the match from its start record, the
// player's scripted inputs given at their frames, until the match has its
// result or is aborted.
//
// Only granted frames decide the match, so two hosts playing one match
// compute the same states whatever the network did to either of them.
//
// One match per process, as for HeadlessMatch; on its own engine or on a
// kept one (app/headless/KeptEngine.h).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/scripted/MatchScript.h"
#include "net/tcp/TcpMapPacket.h"

class Field;
class HostTeamRoom;
class KeptEngine;
class MatchBrain;
class MatchManager;
class MatchStarter;
class ScriptedPlayer;
class TcpMatchServerLink;
namespace engine {
class Engine;
class GameObject;
class ManualClock;
}  // namespace engine

struct OnlineHostOptions {
  std::filesystem::path data_folder;
  // The game server's base URL (https://host:port), and the certificate
  // authority its certificate must chain to (empty: the system's).
  std::string game_server;
  std::string ca_file;
  int32_t match_type = 1;
  int32_t map_id = 1;
  // Network limits of seconds instead of tens of seconds (silence, the
  // reconnection's waits), for tests that make a host lose its link.
  bool short_limits = false;
  // Wall-clock seconds the whole run may take before it gives up.
  double time_limit = 600.0;
  // A team match (type 12) instead: the game server names a waiting room,
  // the host enters it, says it is ready and, as the room's host, starts
  // the team's search (app/headless/HostTeamRoom.h); the match server
  // named then starts the match.
  bool team = false;
  // Wall-clock seconds each awaited server answer may take (the login, the
  // room, the start record, the end answers); an opponent is awaited as
  // long as the run may take.
  double answer_deadline = 30.0;
};

class OnlineHostMatch {
 public:
  enum class Phase { kLogin, kStart, kPlay, kDone, kFailed };

  // Sets the engine and the clients up; HeadlessMatchError when the data
  // cannot serve a match.
  OnlineHostMatch(const OnlineHostOptions& options, const MatchScript& script, KeptEngine* kept = nullptr);
  ~OnlineHostMatch();
  OnlineHostMatch(const OnlineHostMatch&) = delete;
  OnlineHostMatch& operator=(const OnlineHostMatch&) = delete;

  // Runs on the wall clock until done or failed; `each_frame` after every
  // new simulation frame (one at a time, also while catching up).
  void Run(const std::function<void(const OnlineHostMatch&)>& each_frame);

  Phase phase() const { return phase_; }
  // Why the run failed, or how the match was aborted.
  const std::string& failure() const { return failure_; }
  bool aborted() const { return !abort_text_.empty(); }
  const std::string& abort_text() const { return abort_text_; }
  int32_t frame() const;
  MatchManager& match() const { return *match_; }
  MatchBrain& player() const;
  engine::Engine& engine() const { return *engine_; }
  int32_t inputs_given() const;
  int32_t inputs_refused() const;

 private:
  struct Screens;
  struct StartListener;
  // After the login: the waiting room of a team match.
  void EnterTeamRoom();
  void Tick(double real_delta);
  void Login();
  void OnStartResult(int32_t result);
  void StartMatch();
  void Fail(std::string why);
  // The room's stand-in screens go, before the clients.
  void LeaveTeamRoom();
  // The server answer the run awaits now, or empty (OnlineHostMatch.Answers.cpp).
  std::string_view AwaitedAnswer() const;
  void Teardown();

  OnlineHostOptions options_;
  KeptEngine* kept_ = nullptr;
  std::unique_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::Engine> own_engine_;
  engine::Engine* engine_ = nullptr;
  std::unique_ptr<Screens> screens_;
  std::unique_ptr<StartListener> listener_;
  std::unique_ptr<HostTeamRoom> team_room_;
  int32_t client_id_ = 0;
  std::unique_ptr<TcpMatchServerLink> link_;
  std::unique_ptr<ScriptedPlayer> scripted_;
  MatchStarter* starter_ = nullptr;
  Field* field_ = nullptr;
  engine::GameObject* pref_object_ = nullptr;
  MatchManager* match_ = nullptr;
  Phase phase_ = Phase::kLogin;
  std::string failure_;
  std::string abort_text_;
  // The server's start record as the match starts from it: a computer
  // member's AI data files prepared first.
  std::optional<TcpMapPacket> start_record_;
};

// The network limits of OnlineHostOptions::short_limits, set into the
// loaded match rules (they decide nothing the simulation computes).
void ApplyShortNetworkLimits();
