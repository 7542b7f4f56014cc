#include "replay/ChallengeReplayWaves.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/FrameTime.h"
#include "refdata/RefChallengeMode.h"
#include "refdata/RefDataManager.h"

namespace {

constexpr float kSecondsWithoutNextWave = 10.0f;

int32_t FramesRounded(float seconds) { return FrameTime::TimeToFrameRound(seconds); }

}  // namespace

const RefChallengeModeWave* ChallengeReplayWaves::FindInReferenceData(int32_t wave_id) {
  // The row after the last is looked for at every wave: its absence is no
  // fault, so it is looked up without a warning.
  const auto* table = RefDataManager::GetRefDataDic<RefChallengeModeWave>();
  if (table == nullptr) return nullptr;
  auto it = table->find(wave_id);
  return it != table->end() ? dynamic_cast<const RefChallengeModeWave*>(it->second.get()) : nullptr;
}

void ChallengeReplayWaves::Start() {
  _ref_prev_wave = nullptr;
  const RefChallengeModeWave* first = _find(1);
  _next_wave_frame = first != nullptr ? FramesRounded(first->start_time) : 0;
}

void ChallengeReplayWaves::ResetNextSpawnTime(int32_t current_frame, float delay_seconds) {
  // Saturated: a far-off wave (or a clock not yet set) never wraps round.
  const int64_t at = int64_t{current_frame} + FramesRounded(delay_seconds);
  _next_wave_frame = static_cast<int32_t>(std::clamp<int64_t>(at, INT32_MIN, INT32_MAX));
}

int32_t ChallengeReplayWaves::Step(int32_t current_frame, int32_t& wave_sequence) {
  ++wave_sequence;
  int32_t mana = 0;
  if (const RefChallengeModeWave* wave = _find(wave_sequence)) {
    _ref_prev_wave = wave;
    mana = wave->ai_mana;
  } else if (_ref_prev_wave != nullptr) {
    mana = _ref_prev_wave->ai_mana;
  }
  float delay = kSecondsWithoutNextWave;
  if (const RefChallengeModeWave* next = _find(wave_sequence + 1)) {
    // The match's clock in whole seconds, rounded up, as the screen shows it.
    const auto elapsed = static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(current_frame)));
    delay = static_cast<float>(static_cast<int32_t>(next->start_time) - elapsed);
  }
  ResetNextSpawnTime(current_frame, delay);
  return mana;
}
