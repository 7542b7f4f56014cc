#pragma once
// One member's events for one simulation frame, and a member's frames as
// they travel between the client and the match server. A member's frames
// also travel inside key-value messages (the reconnect answer), so that
// record is registered with the object mapping and writes its own body.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/msgpack/CustomSerializer.h"
#include "foundation/msgpack/MsgPackTraits.h"
#include "net/wire/PlayEvent.h"
#include "net/wire/WireRawRead.h"
#include "net/wire/WireRead.h"

struct SyncFrame {
  int32_t frame = 0;
  std::vector<PlayEvent> event_list;

  // frame, array header n, n events (without their frames).
  void Pack(MsgPackWriter& w) const;
  void Unpack(MsgPackReader& r);
  // The same straight from the bytes (see wire::ByteCursor); inline below,
  // as the grant of every step reads through it.
  bool ReadRaw(wire::ByteCursor& c);

  friend bool operator==(const SyncFrame&, const SyncFrame&) = default;
};

class SyncFrameMember : public CustomSerializer {
 public:
  static constexpr std::string_view msgpack_name = "SyncFrameMember";
  static void MsgPackFields(auto& f) {
    f("member_id", &SyncFrameMember::member_id);
    f("frame_list", &SyncFrameMember::frame_list);
  }

  SyncFrameMember() = default;
  explicit SyncFrameMember(int32_t member_id_) : member_id(member_id_) {}
  SyncFrameMember(int32_t member_id_, std::vector<SyncFrame> frame_list_)
      : member_id(member_id_), frame_list(std::move(frame_list_)) {}

  int32_t member_id = 0;
  std::vector<SyncFrame> frame_list;

 private:
  // Frames of earlier reads, kept with their storage for the next one.
  wire::SpareRecords<SyncFrame> spare_frames_;

 public:
  // member_id, array header n, n frames.
  void Pack(MsgPackWriter& w) const override;
  void Unpack(MsgPackReader& r) override;
  // The same straight from the bytes, reusing the frames as Unpack does.
  bool ReadRaw(wire::ByteCursor& c);

  friend bool operator==(const SyncFrameMember& a, const SyncFrameMember& b) {
    return a.member_id == b.member_id && a.frame_list == b.frame_list;
  }
};

// The frame list as the mapping sees it: written and read only through the
// record's own body, so it never needs a form of its own.
template <>
struct MsgPackTraits<std::vector<SyncFrame>> {
  static void Pack(MsgPackWriter&, const std::vector<SyncFrame>&) {}
  static void Unpack(MsgPackReader&, std::vector<SyncFrame>&) {}
};

inline bool SyncFrame::ReadRaw(wire::ByteCursor& c) {
  uint32_t n = 0;
  if (!c.Int(frame) || !c.Array(n)) return false;
  event_list.clear();
  // Grows as events arrive, as Unpack does.
  for (uint32_t i = 0; i < n; ++i) {
    if (!event_list.emplace_back().ReadRaw(c)) return false;
  }
  return true;
}

inline bool SyncFrameMember::ReadRaw(wire::ByteCursor& c) {
  uint32_t n = 0;
  if (!c.Int(member_id) || !c.Array(n)) return false;
  return wire::ReadRawReusing(frame_list, spare_frames_.items, n, [&c](SyncFrame& f) { return f.ReadRaw(c); });
}
