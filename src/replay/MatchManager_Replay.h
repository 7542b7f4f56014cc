#pragma once
// Plays a finished match again from its match log, with no server: the
// members are set up from the log through the live set-up path, each
// member's logged events are fed to its rules at their frames through the
// live dispatcher, and the simulation steps as it did live. The end is the
// log's final frame alone; nothing is sent and no log of the replay is kept.
//
// A log is outside data like a peer's input: before anything is set up, a
// log that a live start would refuse (members, decks, teams, opponent), of
// a kind this client does not replay, or of other reference data is refused
// with one line.
//
// A computer member (client id 0) replays as the computer's rules state with
// its thinking off: its logged events are its decisions, and its bot and
// difficulty, which its own rules read, come from the log.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/log/MatchLog.h"
#include "match/session/MatchManager.h"
#include "replay/MatchLogService_Replay.h"
#include "userdata/battlelog/UserMatchLog4.h"

class MatchManager_Replay : public MatchManager {
 public:
  ~MatchManager_Replay() override;

  // Destroys any session and makes a replay session, on a scene object
  // "MatchManager_Replay", the current one.
  static MatchManager_Replay* InitSingleton_Replay();
  static MatchManager_Replay* instance_replay() { return _instance_replay; }
  // An entry for a log kept outside a battle log (a saved file): member
  // descriptions taken from the log, viewed by that user.
  static std::shared_ptr<UserMatchLog4> MakeEntry(std::shared_ptr<MatchLog> log, int32_t viewer_user_id);

  void DestroySingleton() override;
  // The entry to replay; its log is parsed here when it was not yet.
  using MatchManager::PrepareMatch;  // the live form stays callable
  void PrepareMatch(std::shared_ptr<UserMatchLog4> entry);
  // Why the prepared entry cannot be replayed, or empty when it can.
  std::string CheckReplayable() const;
  // Sets the replay up at frame 0, waiting for ready. False, with the
  // refusal logged as one error line and kept in `refusal()`, when the log
  // is refused; nothing is set up then.
  bool StartGame_Replay();
  const std::string& refusal() const { return _refusal; }

  // Playback waits for this, as a live match waits for the card hand.
  void setMatchReady() override { _wait_ready = false; }
  // One frame per fixed step while started, ready and not paused.
  void FixedStepTick() override;
  // The computer's thinking is off in a replay; nothing else runs per
  // rendered frame.
  void RenderFrameTick() override {}
  // Each member's logged events of that frame, in member order, each
  // member's in recorded order.
  void ProcessReplayEvent(int32_t target_frame);
  void Pause(bool pause);
  // Stops playback (only while started or paused).
  void CancelReplay();

  bool is_replay() const override { return true; }
  bool is_paused() const { return _is_pause; }
  // The log's final frame was played.
  bool replay_finished() const { return _replay_finished; }
  const std::shared_ptr<MatchLog>& replay_data() const { return _replay_data; }
  const std::shared_ptr<UserMatchLog4>& user_match_log() const { return _user_match_log; }
  // Whole seconds left to the final frame, rounded up.
  int32_t replay_remain_time() const;
  // The fresh record of each member: what the rules applied in this
  // viewing.
  const MatchLog_Player* fresh_record(int32_t member_id) const;

  // ---- challenge replays ----
  // The two sides are marked as they are set up (the computer is the
  // member of client id 0). The computer's deck is the reference data's,
  // built as the challenge session builds it, with the early-access cards
  // of the logged deck, not of the viewer's screen.
  virtual void SetupChallengeDeck(MatchBrain* local, MatchBrain* opponent);
  // The waves as spawned and the next one's frame, as the live session
  // hashes them.
  void VisitModeState(MatchStateVisitor& visitor) const override;
  int32_t replay_wave_sequence() const { return _replay_wave_sequence; }
  void set_replay_wave_sequence(int32_t v) { _replay_wave_sequence = v; }
  // ---- end of challenge replays ----

  // The end of a replay is the log's final frame: nothing ends it early and
  // nothing is reported. A surrender is kept as state, as live.
  void EndGame_Surrender(int32_t member_id) override;
  void processTownHallDestroied() override {}
  void EndGame_Draw() override {}
  void EndGame_TownHallDestroyed(BaseActor* town_hall) override { (void)town_hall; }
  // The upgrade reaches the members of the hall's side, nothing else: a
  // replay counts nothing toward the viewer's statistics.
  void OnTownHallUpgraded(TownHall* town_hall, int32_t tier) override;
  void PerformQuest_AddEvent(const PerformQuestEvent& e) override { (void)e; }
  void precacheActor(const RefActor* ref_actor) override { (void)ref_actor; }
  // Stops the replay and lets its members go; no match log is sent and no
  // battle-log entry is made.
  void CleanUpMatch() override;
  void SendMatchLog() override {}

 protected:
  // The simulation step; a challenge's match clock does not count down.
  void doStep() override;
  MatchBrain* CreatePlayerBrain(const MatchStartMember& member) override;
  // The live set-up; a challenge log's decks are then those of the mode.
  bool SetPlayers(const TcpMapPacket& match_start_ack) override;
  void DeleteBrains() override;
  // The local member is the viewer's (the entry's user, else the entry's
  // member, else member 0); the opponent the last main member of another
  // team.
  void makeBrainShortcut() override;
  // A team match log: each team's main spawns the hall its subs share
  // (SpawnTownHalls3v3), as live.
  void SpawnTownHalls() override;
  void SpawnTownHalls3v3();

 private:
  bool IsChallengeLog() const;
  MatchBrain* ChallengeComputer() const;
  MatchBrain* ChallengePlayer() const;
  int32_t ViewerMember() const;
  std::vector<MatchStartMember> StartMembers() const;
  // The surrender a 1v1 log's end record holds, applied in its final frame.
  void ApplyLoggedSurrender();
  void FinishReplay();

  static inline MatchManager_Replay* _instance_replay = nullptr;

  std::shared_ptr<UserMatchLog4> _user_match_log;
  std::shared_ptr<MatchLog> _replay_data;
  // The log's member records, index = member id.
  std::vector<MatchLog_Player*> _replay_logs;
  MatchLogService_Replay _fresh_records;
  std::string _refusal;
  int32_t _viewer_member = 0;
  int32_t _viewer_client_id = 0;
  bool _is_pause = false;
  int32_t _replay_wave_sequence = 0;
  bool _replay_finished = false;
};
