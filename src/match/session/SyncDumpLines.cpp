#include "match/session/SyncDumpLines.h"

#include "net/wire/SyncFrame.h"
#include "net/wire/LockstepMessages.h"

namespace SyncDumpLines {

void WriteSyncAck(int32_t session_frame, const SyncAck& packet) {
  // Member 0's frame count, and that of the last member of another id: in
  // a 1v1 match the two members.
  int64_t member_0 = 0;
  int64_t member_1 = 0;
  for (const SyncFrameMember& m : packet.members) {
    (m.member_id == 0 ? member_0 : member_1) = static_cast<int64_t>(m.frame_list.size());
  }
  SyncDebugger::GetWriter_For_Packet()
      .write("SyncAck", "frame", session_frame, "ack.frame", packet.frame, "member_0", member_0, "member_1",
             member_1)
      .writeLine();
}

void WriteFrame(const char* what, int32_t member_id, const SyncFrame& frame) {
  SyncDebugger::GetWriter_For_Packet()
      .write(what, "member_id", member_id, "frame", frame.frame, "event",
             static_cast<int64_t>(frame.event_list.size()))
      .writeLine();
}

}  // namespace SyncDumpLines
