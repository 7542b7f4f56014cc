#pragma once
// One region's measured latency in milliseconds (-1 when unknown), sent to
// the match server under "latencies".

#include <cstdint>
#include <string_view>

struct MatchRegionLatency {
  int32_t region_hash_id = 0;
  int32_t min = -1;
  int32_t max = -1;
  int32_t last = -1;

  static constexpr std::string_view msgpack_name = "MatchRegionLatency";
  static void MsgPackFields(auto& f) {
    f("region_hash_id", &MatchRegionLatency::region_hash_id);
    f("min", &MatchRegionLatency::min);
    f("max", &MatchRegionLatency::max);
    f("last", &MatchRegionLatency::last);
  }

  friend bool operator==(const MatchRegionLatency&, const MatchRegionLatency&) = default;
};
