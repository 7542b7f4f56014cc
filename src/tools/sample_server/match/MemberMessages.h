#pragma once
// What the sample match server reads from its members and writes to them,
// on the match link's framing: a compact length, a compact message id and
// the body. Everything a member sends is outside input: the frame reader
// and the body decoders check what they read and throw MemberMessageError
// (the connection is then dropped), never trusting a length or a count
// beyond the frame that carries it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "net/tcp/TcpMapPacket.h"
#include "net/wire/LockstepMessages.h"
#include "net/wire/PlayEvent.h"
#include "net/wire/SyncFrame.h"

class MemberMessageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace member_messages {

// Events one input message may carry; more is a flood.
inline constexpr uint32_t kMaxEventsPerMessage = 64;

struct Frame {
  int32_t id = 0;
  std::vector<uint8_t> body;
};

// Takes every whole frame off the front of `pending` (what the member sent
// and was not read yet) into `out`; an unfinished frame stays. Throws on a
// frame without an id.
void TakeFrames(std::vector<uint8_t>& pending, std::vector<Frame>& out);

// A member's input message (9): its member id and events, read to the end
// of the body.
struct SyncInput {
  int32_t member_id = 0;
  std::vector<PlayEvent> events;
};
SyncInput ReadSyncReq(std::span<const uint8_t> body);

// A member's report of the frames it played (11), in a match against the
// computer, which each member steps by itself: the frame reached and every
// member's frames since the last report.
inline constexpr uint32_t kMaxReportMembers = 6;
struct PlayReport {
  int32_t frame = 0;
  std::vector<SyncFrameMember> members;
};
PlayReport ReadPlayReport(std::span<const uint8_t> body);

// A key-value message (login, room entry, ready, end, reconnection).
TcpMapPacket ReadMapPacket(int32_t id, std::span<const uint8_t> body);
// A whole number under the key however the member's writer narrowed it;
// none when missing or of another kind.
std::optional<int64_t> Whole(const TcpMapPacket& packet, std::string_view key);

// One framed message, ready to send.
std::vector<uint8_t> FrameOf(int32_t id, std::span<const uint8_t> body);
std::vector<uint8_t> FrameOf(const TcpMessage& message);
// The grant up to `frame`: every member's frames in member order.
std::vector<uint8_t> SyncAckFrame(int32_t frame, const std::vector<SyncFrameMember>& members);
// The members' states (18): each member's id, latency and whether it is
// online.
std::vector<uint8_t> MatchStatusFrame(const std::vector<MatchMemberStatus>& members);
// The largest framed message the link carries (length bytes excluded).
inline constexpr size_t kMaxFrameLength = 32767;

}  // namespace member_messages
