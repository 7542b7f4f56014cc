#pragma once
// The desync dump lines of the lockstep traffic: what the server granted,
// which member frames were filed and applied, and each applied event. Each
// call writes nothing, and costs a test, while dumps are off.

#include <cstdint>

#include "field/desync/SyncDebugger.h"

class SyncAck;
struct SyncFrame;

namespace SyncDumpLines {

void WriteSyncAck(int32_t session_frame, const SyncAck& packet);
void WriteFrame(const char* what, int32_t member_id, const SyncFrame& frame);

// A server grant arrived (packet dump).
inline void SyncAckArrived(int32_t session_frame, const SyncAck& packet) {
  if (SyncDebugger::IsEnabled()) WriteSyncAck(session_frame, packet);
}
// A member's frame was filed (packet dump).
inline void FrameReserved(int32_t member_id, const SyncFrame& frame) {
  if (SyncDebugger::IsEnabled()) WriteFrame("reserveSync", member_id, frame);
}
// A member's frame was applied (packet dump).
inline void FrameProcessed(int32_t member_id, const SyncFrame& frame) {
  if (SyncDebugger::IsEnabled()) WriteFrame("processSync", member_id, frame);
}
// One input event was applied (frame dump).
inline void EventApplied(int32_t frame, int32_t member_id, int32_t event_type) {
  SyncDebugger::writeLine(frame, member_id, "se", event_type);
}

}  // namespace SyncDumpLines
