#pragma once
// How the battle shows a connection: latency levels from 4 (best) to 0,
// the latency text, the slow-connection warning and the network type.
// Pure functions, shared by the player's own readout and the opponent's
// antenna on the status bar.

#include <cstdint>
#include <string>

#include "engine/app/DeviceState.h"

namespace net_status {

// Reported when no latency has been measured.
constexpr int32_t kUnknownLatency = 9999;

int32_t PingLevel(int32_t latency_ms);
// "-" at the best level when unknown; otherwise at least "1ms".
std::string PingText(int32_t latency_ms);
int32_t ShownLevel(int32_t latency_ms);
// 400 ms and above.
inline bool ShowsWarning(int32_t latency_ms) { return ShownLevel(latency_ms) <= 1; }
const char* NetTypeText(engine::NetworkReachability reachability);

}  // namespace net_status
