/*
 * Describes the four challenge mode tables and gives the waves and settings their lookups. Linking
 * the wave table rebuilds a sorted list of raw pointers beside a second list that owns the rows.
 * Settings are probed by id, with a missing one logged and read as 0; the frame and IntFloat
 * readers go through that same path.
 */
#include "refdata/challenge/RefChallengeMode.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"

const RecordType& RefChallengeModeWave::Type() {
  using Self = RefChallengeModeWave;
  static const RecordType type = RecordType::Of<Self>("RefChallengeModeWave", {
      RECORD_FIELD(wave_id), RECORD_FIELD(start_time),      RECORD_FIELD(ai_mana),
      RECORD_FIELD(boss),    RECORD_FIELD(prev_unit_count),
  });
  return type;
}

void RefChallengeModeWave::PostLink_Static() {
  // The raw pointers are dropped before the owners they depend on.
  list_wave.clear();
  _wave_rows.clear();
  RefRows::ForEachShared<RefChallengeModeWave>([](std::shared_ptr<RefChallengeModeWave> row) {
    // The raw pointer is taken before the move, which leaves row empty.
    list_wave.push_back(row.get());
    _wave_rows.push_back(std::move(row));
  });
  // Stable, so rows with equal ids would keep table order: 2, 1, 2 becomes 1, the first 2, the
  // second 2.
  std::stable_sort(list_wave.begin(), list_wave.end(),
                   [](const RefChallengeModeWave* a, const RefChallengeModeWave* b) { return a->wave_id < b->wave_id; });
}

const RecordType& RefChallengeModeSeasonRewards::Type() {
  using Self = RefChallengeModeSeasonRewards;
  static const RecordType type = RecordType::Of<Self>("RefChallengeModeSeasonRewards", {
      RECORD_FIELD(rate_id),     RECORD_FIELD(type),          RECORD_FIELD(cutline),
      RECORD_FIELD(reward_type), RECORD_FIELD(reward_ref_id), RECORD_FIELD(reward_amount),
  });
  return type;
}

const RecordType& RefChallengeModeConfig::Type() {
  using Self = RefChallengeModeConfig;
  static const RecordType type = RecordType::Of<Self>("RefChallengeModeConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}

float RefChallengeModeConfig::GetValue(int32_t id) {
  if (const auto* row = RefRows::Probe<RefChallengeModeConfig>(id)) return row->value;
  engine::LogWarning("can't find challenge mode config : {0}", id);
  return 0.0f;
}

float RefChallengeModeConfig::GetFrameValueRound(int32_t id) {
  // Rounding to frames happens before the cast, so the float holds a whole number.
  return static_cast<float>(FrameTime::TimeToFrameRound(GetValue(id)));
}

IntFloat RefChallengeModeConfig::GetValueIntFloat(int32_t id) { return IntFloat(GetValue(id)); }

const RecordType& RefChallengeModeAccTimeReward::Type() {
  using Self = RefChallengeModeAccTimeReward;
  static const RecordType type = RecordType::Of<Self>("RefChallengeModeAccTimeReward", {
      RECORD_FIELD(key),           RECORD_FIELD(season_year),     RECORD_FIELD(season_seq),
      RECORD_FIELD(season_acc_play_time), RECORD_FIELD(reward_type_0), RECORD_FIELD(reward_ref_id_0),
      RECORD_FIELD(reward_amount_0), RECORD_FIELD(reward_amount_view_option_0),
  });
  return type;
}
