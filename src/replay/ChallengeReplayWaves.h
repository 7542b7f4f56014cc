#pragma once
// The computer's mana income when a challenge match is replayed. Its units
// come from its logged events; the waves only give it the mana it had, at
// the frames it had it: each wave's row adds its `ai_mana` (a missing row
// the last one found again), and the next wave is due at the next row's
// start time, or 10 s on when there is none.

#include <cstdint>

class RefChallengeModeWave;

class ChallengeReplayWaves {
 public:
  // Looks a wave row up by its sequence number; null when there is none.
  using FindWave = const RefChallengeModeWave* (*)(int32_t wave_id);
  static const RefChallengeModeWave* FindInReferenceData(int32_t wave_id);

  explicit ChallengeReplayWaves(FindWave find = &FindInReferenceData) : _find(find) {}

  // Wave 1 is due at its start time; without a row no wave comes.
  void Start();
  // The next wave is due `delay_seconds` after `current_frame`.
  void ResetNextSpawnTime(int32_t current_frame, float delay_seconds);
  bool is_due(int32_t current_frame) const { return _next_wave_frame != 0 && current_frame >= _next_wave_frame; }
  // The wave due at `current_frame`: advances `wave_sequence`, schedules
  // the next one and returns the mana it gives.
  int32_t Step(int32_t current_frame, int32_t& wave_sequence);

  // 0 while no wave is due.
  int32_t next_wave_frame() const { return _next_wave_frame; }

 private:
  FindWave _find;
  int32_t _next_wave_frame = 0;
  const RefChallengeModeWave* _ref_prev_wave = nullptr;
};
