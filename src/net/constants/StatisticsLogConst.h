#pragma once
// Event types of the replay-view statistics ("event_type" of the
// statistics log request).

#include <cstdint>

struct StatisticsLogConst {
  static constexpr int32_t recomm_replay_view = 2;
  static constexpr int32_t search_replay_view = 3;
};
