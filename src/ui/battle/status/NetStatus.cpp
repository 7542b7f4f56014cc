/*
 * Maps latency and network reachability to the levels and labels shown, with the unknown latency
 * handled apart from measured ones.
 */
#include "ui/battle/status/NetStatus.h"

#include <fmt/format.h>

namespace net_status {

int32_t PingLevel(int32_t latency_ms) {
  // Each bound belongs to the level below it: 99 gives 4, 100 gives 3.
  if (latency_ms < 100) return 4;
  if (latency_ms < 200) return 3;
  if (latency_ms < 400) return 2;
  if (latency_ms < 600) return 1;
  return 0;
}

std::string PingText(int32_t latency_ms) {
  if (latency_ms == kUnknownLatency) return "-";
  return fmt::format("{}ms", latency_ms < 1 ? 1 : latency_ms);
}

// PingLevel alone would rate the unknown value 0 and so raise the warning.
int32_t ShownLevel(int32_t latency_ms) { return latency_ms == kUnknownLatency ? 4 : PingLevel(latency_ms); }

const char* NetTypeText(engine::NetworkReachability reachability) {
  switch (reachability) {
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
      return "WIFI";
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
      return "Cellular";
    case engine::NetworkReachability::NotReachable:
      break;
  }
  return "-";
}

}  // namespace net_status
