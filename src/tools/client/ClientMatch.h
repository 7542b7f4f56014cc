#pragma once
// The stand-in battle until the battle screens exist: the match against the
// computer that the server's answer names (map, computer, seed), or the
// mode the search screen started (tools/client/ClientMatchModes.h), played
// offline on the client's own match server, the player's side from the
// sample scripts (headless) or a person's taps (in a window). It runs on an engine of its own; while it lives the
// client's engine-wide roots (the pools, the timed actions), its match
// session and its result screen are set aside, and they come back when it
// ends: the client shows the result from the match's end answers.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/headless/HeadlessMatch.h"
#include "match/modes/ModeScreens.h"
#include "net/tcp/TcpMapPacket.h"
#include "tools/client/ClientMatchLog.h"
#include "ui/battle/BattleScreen.h"

class GameObjectCache;
struct HeadlessMatchResult;
class UIInform;
class UIPopupRoot;
class UIRecord_Option;
class HeadlessMatch;
class MatchResultScreens;
class MatchTutorialScreen;
class MsgPackMessage;
class TutorialBattle;
class UserMatchLog4;
namespace engine {
class EventSystem;
class MainControl;
}  // namespace engine

class ClientMatch {
 public:
  struct Request {
    int32_t map_id = 1;
    int32_t bot_id = 1;
    int32_t bot_difficulty = 1;
    uint32_t seed = 1;
    std::string opponent_name = "Computer";
    // A tutorial battle's index (0..4): the tutorial session plays it with
    // that battle's scripted player and director; -1: the training match.
    int32_t tutorial_step = -1;
    // What the search screen started (tools/client/ClientMatchModes.h): its
    // match type (0: none known), a practice start's stage, bot training's
    // computer hero (0: the script's); and whether a person plays in a
    // window (no scripted inputs on the player's side, the player's deck).
    int32_t started_match_type = 0;
    ModeScreens::PracticeChoice stage;
    int32_t computer_hero = 0;
    bool person_plays = false;
    // Headless, a script whose inputs the player's side plays in place of
    // the mode's sample script (not in a tutorial battle); empty: none.
    std::filesystem::path script;
    // A match the match server started (its start record, id and server,
    // over the client's match-server link); empty: the offline match.
    std::optional<HeadlessMatchOptions::Online> online;
  };
  // The server's answer to the match request; fields it lacks (or of
  // another kind) keep their defaults.
  static Request FromReply(const MsgPackMessage& reply);

  // HeadlessMatchError when the match cannot be set up.
  ClientMatch(const std::filesystem::path& data_folder, const Request& request);
  ~ClientMatch();
  ClientMatch(const ClientMatch&) = delete;
  ClientMatch& operator=(const ClientMatch&) = delete;

  HeadlessMatch& match() { return *match_; }
  // A tutorial battle the client's director leads: the battle screen is
  // built (headless too, its targets are the director's), the director's
  // steps play over it and the player's side is played by touch, its script
  // giving only the deck and the first slots. Null otherwise.
  TutorialBattle* tutorial() const { return tutorial_.get(); }
  // The battle screen, when this match built it (a led tutorial battle, or
  // asked for by BuildScreen).
  bool screen_built() const { return screen_built_; }
  // The battle screen over the match, for a person or pictures; it goes
  // with the match. False when the field cannot show.
  bool BuildScreen();
  const BattleScreen& screen() const { return screen_; }
  // Online: both end answers have come from the match server.
  bool HasEndAnswers() const { return online_first_.has_value() && online_second_.has_value(); }
  // The match server's two end answers to the match's end, once it ended;
  // and the player's client id in them.
  std::optional<TcpMapPacket> FirstEndAnswer() const;
  std::optional<TcpMapPacket> SecondEndAnswer() const;
  int32_t client_id() const;
  // "Victory", "Defeat" or "Draw", with the frames played.
  std::string ResultText() const;
  // The one line a match end prints: the result, the frames and the
  // player's plays by kind (tools/client/ClientPlays.h).
  std::string EndLine() const;
  // A won or lost battle's end as the result's first phase begins it, on
  // the battle screen: the camera zooms onto the fallen main hall and its
  // crash plays with the drawing slowed (the result's own zoom, through its
  // hook). False, and nothing happens, for a draw, a match not ended or no
  // battle screen. Steps of the battle engine then play it (HallCrashPlaying).
  bool StartHallCrash();
  // The crash's zoom or its slow motion still runs.
  bool HallCrashPlaying() const;
  // The finished match's record with its replay, as a stored one reads;
  // null before the end.
  std::shared_ptr<UserMatchLog4> Record() const;
  // What the match kept once it ended: its battle-log entry with the log
  // to replay, and the comparison of the two sides' records.
  KeptMatch Kept() const;

 private:
  void Restore();
  void LeadTutorial();
  void ListenForEndAnswers();
  const char* Outcome(const HeadlessMatchResult& result) const;

  engine::MainControl* client_root_ = nullptr;
  UIInform* client_inform_ = nullptr;
  UIPopupRoot* client_popups_ = nullptr;
  UIRecord_Option* client_record_option_ = nullptr;
  engine::EventSystem* client_events_ = nullptr;
  GameObjectCache* client_cache_ = nullptr;
  MatchResultScreens* client_results_ = nullptr;
  MatchTutorialScreen* client_tutorial_screen_ = nullptr;
  // The client's mode screens, which a mode's match sets aside.
  ModeScreens* client_mode_screens_ = nullptr;
  std::unique_ptr<HeadlessMatch> match_;
  bool screen_built_ = false;
  BattleScreen screen_;
  std::unique_ptr<TutorialBattle> tutorial_;
  // The match is recorded (its plays counted, its replay watched from the
  // result) unless a recorder was installed already.
  bool own_recorder_ = false;
  // Online: the end answers as the match server sent them, and the
  // listeners that keep them.
  std::optional<TcpMapPacket> online_first_;
  std::optional<TcpMapPacket> online_second_;
  std::vector<std::pair<int32_t, int>> end_listeners_;
};
