#pragma once
// The single-player (practice) session, match type 9: a match against a
// scripted opponent that attacks in timed waves of the stage level's rows.
// Before the players are set up it rewrites both decks of the start record;
// both halls stand at tier 3; the match clock never runs down, so the match
// ends only by a fallen hall or a surrender (the opponent gives up once its
// last wave is beaten). It runs offline: the opponent reports itself as a
// computer player.
//
// The practice choice (league, stage, level) is read once, when the record
// is rewritten, and kept for the match: both sides start from it.

#include <cstdint>
#include <vector>

#include "match/session/MatchManager.h"
#include "match/modes/ModeScreens.h"

class RefSingleModeStageInfo;
class RefSingleModeWave;

class MatchManager_Single : public MatchManager {
 public:
  // This mode's running session, null unless one runs (Session<M>()).
  static MatchManager_Single* mode_instance() { return _single_mode_instance; }
  // Destroys any session and makes a single-mode one the current session.
  static MatchManager_Single* InitSingleton_SingleMode();

  void Init() override;
  void DestroySingleton() override;
  // Rewrites the decks of the start record for the practice choice; false
  // (logged, the record left as it was) when the record or the stage's rows
  // would be misread: not two members, no player deck, no stage row, no
  // wave rows. Nothing is set up then.
  static bool SetupSingleModeMatch(TcpMapPacket& ack);
  void AddPerformQuest_MatchEndAck() override {}
  // The mode's cells on "chellenge.battle.map"; the entry screen selects the
  // map from the record instead (nothing calls this).
  void SetupSingleModeMap();

  // ---- read by the HUD and the members ----
  const ModeScreens::PracticeChoice& practice_choice() const { return _choice; }
  int32_t match_single_mode_frame() const { return _match_single_mode_frame; }
  // Whole seconds stepped in this mode, rounded up.
  int32_t match_single_mode_time() const;
  int32_t wave_sequence() const { return _wave_sequence; }
  int32_t cur_subwave_max() const { return _cur_subwave_max; }
  const RefSingleModeStageInfo* CurSingleModeStageInfo() const { return _ref_single_mode_info; }
  const RefSingleModeWave* CurRefSingleModeWave() const { return _cur_single_mode_wave; }
  const RefSingleModeWave* NextRefSingleModeWave() const { return _next_single_mode_wave; }

  // ---- the opponent's wave bookkeeping ----
  void set_wave_sequence(int32_t v);
  void set_cur_subwave_max(int32_t v) { _cur_subwave_max = v; }
  void set_cur_wave(const RefSingleModeWave* row) { _cur_single_mode_wave = row; }
  void set_next_wave(const RefSingleModeWave* row) { _next_single_mode_wave = row; }

  void VisitModeState(MatchStateVisitor& visitor) const override;

 protected:
  MatchBrain* CreatePlayerBrain(const MatchStartMember& member) override;
  void SpawnTownHalls() override;
  // The session's step, then the frame given back to the match clock.
  void doStep() override;

 private:
  static inline MatchManager_Single* _single_mode_instance = nullptr;

  ModeScreens::PracticeChoice _choice;
  int32_t _match_single_mode_frame = 0;
  int32_t _wave_sequence = 0;
  int32_t _cur_subwave_max = 0;
  const RefSingleModeStageInfo* _ref_single_mode_info = nullptr;
  const RefSingleModeWave* _cur_single_mode_wave = nullptr;
  const RefSingleModeWave* _next_single_mode_wave = nullptr;
};
