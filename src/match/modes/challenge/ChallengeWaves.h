#pragma once
// The challenge opponent's wave schedule and mana, live and in a replay
// alike: wave 1 is due at its row's start time (whole seconds), each next
// wave at its row's start time on the match clock (whole seconds, rounded
// up), 10 s on when no row follows; each wave gives its row's `ai_mana`,
// a wave past the table the last row found again. No wave is due before
// frame 1: a frame of 0 or less would mean none, and the waves would stop.

#include <cstdint>

class RefChallengeModeWave;

class ChallengeWaves {
 public:
  // Looks a wave row up by its sequence number; null when there is none.
  using FindWave = const RefChallengeModeWave* (*)(int32_t wave_id);
  static const RefChallengeModeWave* FindInReferenceData(int32_t wave_id);

  explicit ChallengeWaves(FindWave find = &FindInReferenceData) : _find(find) {}

  // At the players' start (frame 0); without row 1 no wave ever comes.
  void Start();
  // The next wave is due `delay_seconds` after `current_frame`.
  void ResetNextSpawnTime(int32_t current_frame, float delay_seconds);
  bool is_due(int32_t current_frame) const { return _next_wave_frame != 0 && current_frame >= _next_wave_frame; }
  // The wave due at `current_frame`: `wave_sequence` (the last wave
  // spawned) moves on to it, the next one is scheduled, and its mana is
  // returned. Its row, or null past the table, is `current_row()`.
  int32_t Step(int32_t current_frame, int32_t& wave_sequence);

  const RefChallengeModeWave* current_row() const { return _current_row; }
  const RefChallengeModeWave* Find(int32_t wave_id) const { return _find(wave_id); }
  // 0 while no wave is due.
  int32_t next_wave_frame() const { return _next_wave_frame; }

 private:
  FindWave _find;
  int32_t _next_wave_frame = 0;
  const RefChallengeModeWave* _ref_prev_wave = nullptr;
  const RefChallengeModeWave* _current_row = nullptr;
};
