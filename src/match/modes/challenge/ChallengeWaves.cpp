#include "match/modes/challenge/ChallengeWaves.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/maths/FloatVector.h"
#include "foundation/FrameTime.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/RefDataManager.h"

namespace {

constexpr float kSecondsWithoutNextWave = 10.0f;

}  // namespace

const RefChallengeModeWave* ChallengeWaves::FindInReferenceData(int32_t wave_id) {
  // The row after the last is looked for at every wave: its absence is no
  // fault, so it is looked up without a warning.
  const auto* table = RefDataManager::FindRefDataDic<RefChallengeModeWave>();
  if (table == nullptr) return nullptr;
  auto it = table->find(wave_id);
  return it != table->end() ? dynamic_cast<const RefChallengeModeWave*>(it->second.get()) : nullptr;
}

void ChallengeWaves::Start() {
  _ref_prev_wave = _current_row = nullptr;
  _next_wave_frame = 0;
  if (const RefChallengeModeWave* first = _find(1)) {
    ResetNextSpawnTime(0, static_cast<float>(floatvector_detail::TruncToInt32(first->start_time)));
  }
}

void ChallengeWaves::ResetNextSpawnTime(int32_t current_frame, float delay_seconds) {
  // Saturated: a far-off wave never wraps round; never before frame 1.
  const int64_t at = int64_t{current_frame} + FrameTime::TimeToFrameRound(delay_seconds);
  _next_wave_frame = static_cast<int32_t>(std::clamp<int64_t>(at, 1, INT32_MAX));
}

int32_t ChallengeWaves::Step(int32_t current_frame, int32_t& wave_sequence) {
  ++wave_sequence;
  int32_t mana = 0;
  _current_row = _find(wave_sequence);
  if (_current_row != nullptr) {
    _ref_prev_wave = _current_row;
    mana = _current_row->ai_mana;
  } else if (_ref_prev_wave != nullptr) {
    mana = _ref_prev_wave->ai_mana;
  }
  float delay = kSecondsWithoutNextWave;
  if (const RefChallengeModeWave* next = _find(wave_sequence + 1)) {
    // The match's clock in whole seconds, rounded up, as the screen shows it.
    const auto elapsed = static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(current_frame)));
    delay = static_cast<float>(floatvector_detail::TruncToInt32(next->start_time) - elapsed);
  }
  ResetNextSpawnTime(current_frame, delay);
  return mana;
}
