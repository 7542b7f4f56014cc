#pragma once
// The tutorial battle (match type 3): the scripted fight the tutorial
// director puts a new player through, one of five by tutorial step. It
// plays offline against the AI layer's scripted opponent (made through
// ComputerBrainFactory), with the player's rules in
// MatchBrain_Tutorial_Player; the start record's decks are rewritten for
// the step before the players are set up.
//
// The brains' timed routines (interval spawns, the hero's skill and size)
// run on this session's own component between simulation steps. That is
// sound only because the match runs offline on one client, at the host's
// fixed step; they are stopped whenever the match is cleared, so none
// outlives its match or reaches a pooled brain.

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "match/session/MatchManager.h"

class MatchBrain_Tutorial_Player;
class TcpMapPacket;

class MatchManager_Tutorial : public MatchManager {
 public:
  static constexpr int32_t kMatchType = 3;
  // The scripted steps: 0 to 4.
  static constexpr int32_t kStepCount = 5;

  ~MatchManager_Tutorial() override;

  // Replaces any session by a new tutorial session.
  static MatchManager_Tutorial* InitSingleton_Tutorial();
  static MatchManager_Tutorial* tutorial_instance() { return _tutorial_instance; }

  int32_t tutorial_step() const { return _tutorial_step; }
  void set_tutorial_step(int32_t step) { _tutorial_step = step; }

  // The map of the step becomes the session's map.
  void SetupTutorialMap();
  // Rewrites both members of the start record for the running session's
  // step (`step` is not read). False, the record untouched and the refusal
  // logged, when it does not hold exactly two members.
  static bool SetupTutorialMatch(TcpMapPacket& match_start, int32_t step);

  void Init() override;
  void DestroySingleton() override;
  void ClearMatch() override;
  void AddPerformQuest_MatchEndAck() override;

  // The player's brain of the running match, when it is the tutorial's
  // (the opponent's: MatchBrain_Tutorial_AI::Of).
  MatchBrain_Tutorial_Player* tutorial_player() const;

  // Starts a brain's routine on this session; it is stopped at the latest
  // when the match is cleared.
  void StartScriptRoutine(engine::Routine routine);
  void StopScriptRoutines();
  int32_t running_script_routines() const;

 protected:
  MatchBrain* CreatePlayerBrain(const MatchStartMember& member) override;
  void DeleteBrains() override;
  void ReadMatchConfig() override;
  void doStep() override;
  // Sudden death of a tutorial runs from -1 down and ends only with a
  // fallen hall: the clock below 0 does not stop the match then.
  bool clockRanOut() const override;
  void SpawnTownHalls() override;

 private:
  static inline MatchManager_Tutorial* _tutorial_instance = nullptr;
  int32_t _tutorial_step = 0;
  std::vector<engine::RoutineHandle> _script_routines;
};
