/*
 * Packs and unpacks a frame's events and a member's frames as positional values with no keys, so
 * reads must take them in the order they are written.
 */
#include "net/wire/SyncFrame.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "net/wire/WireRead.h"

void SyncFrame::Pack(MsgPackWriter& w) const {
  w.WriteInt(frame);
  w.WriteArrayHeader(event_list.size());
  for (const PlayEvent& e : event_list) e.Pack(w);
}

void SyncFrame::Unpack(MsgPackReader& r) {
  frame = wire::ReadInt(r);
  uint32_t n = wire::ReadArrayHeader(r);
  event_list.clear();
  // Grows as events arrive: the count is not trusted before they are read.
  for (uint32_t i = 0; i < n; ++i) event_list.emplace_back().Unpack(r);
}

void SyncFrameMember::Pack(MsgPackWriter& w) const {
  w.WriteInt(member_id);
  w.WriteArrayHeader(frame_list.size());
  for (const SyncFrame& f : frame_list) f.Pack(w);
}

void SyncFrameMember::Unpack(MsgPackReader& r) {
  member_id = wire::ReadInt(r);
  uint32_t n = wire::ReadArrayHeader(r);
  // Going from five frames to three moves the other two, with their event storage, to the spares
  // if there is room.
  wire::ReadReusing(frame_list, spare_frames_.items, n, [&r](SyncFrame& f) { f.Unpack(r); });
}
