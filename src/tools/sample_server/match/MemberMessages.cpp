/*
 * Turns the match link's raw bytes into typed messages and back. Incoming bytes are first cut into
 * frames by TakeFrames, and a frame's body then goes to the reader for its message. Outgoing
 * bodies are packed into a local buffer and pass through the byte-span FrameOf, which adds the id
 * and length. The functions share no state; the unread tail of a stream lives in the caller's
 * pending buffer. Unreadable bodies surface as MemberMessageError, whatever the decoder threw.
 */
#include "tools/sample_server/match/MemberMessages.h"

#include <msgpack.hpp>

#include "foundation/msgpack/MsgPackReader.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMessageID.h"
#include "net/wire/WireRead.h"

namespace member_messages {

void TakeFrames(std::vector<uint8_t>& pending, std::vector<Frame>& out) {
  size_t at = 0;
  while (at < pending.size()) {
    const std::span<const uint8_t> rest(pending.data() + at, pending.size() - at);
    int length = 0;
    const int length_bytes = NetUtil::ReadCompactU16(rest, 0, static_cast<int>(rest.size()), length);
    // The length covers the id and body but not its own bytes. With 12 bytes pending and one-byte
    // lengths of 4 and 9, the first frame takes 5 bytes; the second needs 10, finds 7, and waits
    // for the next call.
    if (length_bytes == 0 || rest.size() < static_cast<size_t>(length_bytes + length)) break;
    const std::span<const uint8_t> payload = rest.subspan(static_cast<size_t>(length_bytes), static_cast<size_t>(length));
    int id = 0;
    const int id_bytes = NetUtil::ReadCompactU16(payload, 0, static_cast<int>(payload.size()), id);
    if (id_bytes == 0) throw MemberMessageError("a frame without a message id");
    Frame f;
    f.id = id;
    f.body.assign(payload.begin() + id_bytes, payload.end());
    out.push_back(std::move(f));
    at += static_cast<size_t>(length_bytes + length);
  }
  // Erasing once after the loop means a throw above leaves pending as it was, with the earlier
  // frames already in out.
  pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(at));
}

SyncInput ReadSyncReq(std::span<const uint8_t> body) {
  SyncInput in;
  try {
    MsgPackReader r(body);
    in.member_id = wire::ReadInt(r);
    const uint32_t n = wire::ReadArrayHeader(r);
    // Checked before the resize, so a count read from the wire cannot size the allocation: 64
    // passes, 65 throws.
    if (n > kMaxEventsPerMessage) throw MemberMessageError("an input message of " + std::to_string(n) + " events");
    in.events.resize(n);
    for (PlayEvent& e : in.events) e.Unpack(r);
    if (!r.AtEnd()) throw MemberMessageError("bytes after an input message's events");
  } catch (const MemberMessageError&) {
    // MemberMessageError is itself a std::exception; without this rethrow the next handler would
    // wrap its text a second time.
    throw;
  } catch (const std::exception& e) {
    throw MemberMessageError(std::string("an unreadable input message: ") + e.what());
  }
  return in;
}

PlayReport ReadPlayReport(std::span<const uint8_t> body) {
  PlayReport report;
  try {
    MsgPackReader r(body);
    report.frame = wire::ReadInt(r);
    const uint32_t n = wire::ReadArrayHeader(r);
    // The count is bounded before the resize here too: 6 members pass, 7 throw.
    if (n > kMaxReportMembers) throw MemberMessageError("a report of " + std::to_string(n) + " members");
    report.members.resize(n);
    for (SyncFrameMember& m : report.members) m.Unpack(r);
    if (!r.AtEnd()) throw MemberMessageError("bytes after a report's members");
  } catch (const MemberMessageError&) {
    throw;
  } catch (const std::exception& e) {
    throw MemberMessageError(std::string("an unreadable report: ") + e.what());
  }
  return report;
}

TcpMapPacket ReadMapPacket(int32_t id, std::span<const uint8_t> body) {
  TcpMapPacket p(id);
  try {
    MsgPackReader r(body);
    p.Unpack(r);
  } catch (const std::exception& e) {
    throw MemberMessageError(std::string("an unreadable key-value message: ") + e.what());
  }
  // Stands outside the try so that its text is not prefixed as unreadable; a map that decodes but
  // holds nothing is refused as well.
  if (p.param_map() == nullptr || p.param_map()->empty()) throw MemberMessageError("a key-value message without keys");
  return p;
}

std::optional<int64_t> Whole(const TcpMapPacket& packet, std::string_view key) {
  if (!packet.contains(key)) return std::nullopt;
  const MsgPackValue& v = packet.value(Util::MakeHashCode(key));
  // Either stored width is widened to 64 bits, so callers need not know which one the writer
  // chose.
  if (const int32_t* i = v.Get<int32_t>()) return *i;
  if (const int64_t* l = v.Get<int64_t>()) return *l;
  return std::nullopt;
}

std::vector<uint8_t> FrameOf(int32_t id, std::span<const uint8_t> body) {
  std::vector<uint8_t> payload;
  NetUtil::WriteCompactU16(payload, id);
  payload.insert(payload.end(), body.begin(), body.end());
  // Measured before the length prefix is added, so the id's bytes count towards the limit and the
  // prefix does not.
  if (payload.size() > kMaxFrameLength) throw MemberMessageError("a message too long for one frame");
  std::vector<uint8_t> frame;
  NetUtil::WriteCompactU16(frame, static_cast<int>(payload.size()));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

std::vector<uint8_t> FrameOf(const TcpMessage& message) {
  msgpack::sbuffer b;
  MsgPackWriter w(b);
  message.Pack(w);
  // The span borrows b's memory, which is enough because FrameOf copies the bytes before b goes
  // away.
  return FrameOf(message.getID(), std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
}

std::vector<uint8_t> SyncAckFrame(int32_t frame, const std::vector<SyncFrameMember>& members) {
  msgpack::sbuffer b;
  MsgPackWriter w(b);
  w.WriteInt(frame);
  w.WriteArrayHeader(static_cast<uint32_t>(members.size()));
  for (const SyncFrameMember& m : members) m.Pack(w);
  return FrameOf(10, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
}

std::vector<uint8_t> MatchStatusFrame(const std::vector<MatchMemberStatus>& members) {
  msgpack::sbuffer b;
  MsgPackWriter w(b);
  // The array counts members, yet their fields follow flat: 3 members give a count of 3 and then
  // nine values.
  w.WriteArrayHeader(static_cast<uint32_t>(members.size()));
  for (const MatchMemberStatus& m : members) {
    w.WriteInt(m.member_id);
    w.WriteInt(m.latency);
    w.WriteBool(m.is_online);
  }
  return FrameOf(TcpMessageID::MatchStatus,
                 std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
}

}  // namespace member_messages
