/*
 * Turns the lockstep messages into bare positional values and back, so the order of calls in each
 * pair of methods is the wire layout. Frame-and-member lists nest: the message handles the frame
 * number and array header, then each SyncFrameMember handles its own part. SyncAck can be filled
 * from a token reader or directly from bytes, and both paths draw on the same spare records.
 */
#include "net/wire/LockstepMessages.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "net/tcp/TcpFrameWriter.h"
#include "net/wire/WireRead.h"
#include "net/wire/WireRawRead.h"
#include "net/wire/WireWrite.h"

namespace {

// The layout is the one SyncAck::Unpack reads: frame, array header, then the members.
void PackMembers(MsgPackWriter& w, int32_t frame, const std::vector<SyncFrameMember>& members) {
  w.WriteInt(frame);
  w.WriteArrayHeader(members.size());
  for (const SyncFrameMember& m : members) m.Pack(w);
}

}  // namespace

void SyncReq::Pack(MsgPackWriter& w) const {
  wire::WriteInt(w, member_id);
  w.WriteArrayHeader(event_list.size());
  for (const PlayEvent& e : event_list) wire::WritePlayEvent(w, e);
}

bool SyncReq::AppendFrame(TcpFrameWriter& w) const { return w.AppendDirect(*this); }

bool HeartBeatReq::AppendFrame(TcpFrameWriter& w) const { return w.AppendDirect(*this); }

bool SyncAck::ReadRawBody(const uint8_t* data, size_t size) {
  wire::ByteCursor c(data, size);
  uint32_t n = 0;
  if (!c.Int(frame) || !c.Array(n)) return false;
  // The lambda holds the cursor by reference, so each member starts where the previous one
  // stopped.
  return wire::ReadRawReusing(members, spare_members_.items, n, [&c](SyncFrameMember& m) { return m.ReadRaw(c); });
}

void SyncAck::Unpack(MsgPackReader& r) {
  frame = wire::ReadInt(r);
  uint32_t n = wire::ReadArrayHeader(r);
  wire::ReadReusing(members, spare_members_.items, n, [&r](SyncFrameMember& m) { m.Unpack(r); });
}

void SyncReq_SinglePlay::Pack(MsgPackWriter& w) const { PackMembers(w, frame, members); }

void PingReq::Pack(MsgPackWriter& w) const {
  w.WriteInt(member_id);
  w.WriteInt(time);
}

void PingReq::Unpack(MsgPackReader& r) {
  member_id = wire::ReadInt(r);
  time = wire::ReadLong(r);
}

void PingAck::Pack(MsgPackWriter& w) const {
  w.WriteInt(member_id);
  w.WriteInt(time);
}

void PingAck::Unpack(MsgPackReader& r) {
  member_id = wire::ReadInt(r);
  time = wire::ReadLong(r);
}

void MatchStatus::Unpack(MsgPackReader& r) {
  uint32_t n = wire::ReadArrayHeader(r);
  member_status_list.clear();
  for (uint32_t i = 0; i < n; ++i) {
    // Entries carry no header of their own: two members are six values in a row after the array
    // header.
    MatchMemberStatus s;
    s.member_id = wire::ReadInt(r);
    s.latency = wire::ReadInt(r);
    s.is_online = wire::ReadBool(r);
    member_status_list.push_back(s);
  }
}
