/*
 * Converts one input event between its fields and a compact form in which the low four bits of a
 * head int tell which parameters follow. Unpack and ReadRaw decode the same layout from different
 * sources and must stay in step with each other and with the writer. The with-frame pair only puts
 * the frame number in front of that form.
 */
#include "net/wire/PlayEvent.h"

#include <fmt/format.h>

#include "foundation/msgpack/MsgPackUtil.h"
#include "net/wire/WireRawRead.h"
#include "net/wire/WireRead.h"
#include "net/wire/WireWrite.h"

void PlayEvent::Pack(MsgPackWriter& w) const { wire::WritePlayEvent(w, *this); }

void PlayEvent::Unpack(MsgPackReader& r) {
  int32_t head = wire::ReadInt(r);
  // A head of 37 gives type 2 and mask 5, so an int and then the first position follow.
  type = head >> 4;
  data_mask = head & 15;
  if (data_mask & EventMask_IntParam) param_i = wire::ReadInt(r);
  if (data_mask & EventMask_FloatParam) param_f = wire::ReadFloat(r);
  if (data_mask & EventMask_PositionParam) {
    param_v = IntVector2(0, 0);
    param_v.x = wire::ReadInt(r);
    param_v.y = wire::ReadInt(r);
  }
  if (data_mask & EventMask_Position2Param) {
    param_v2 = IntVector2(0, 0);
    param_v2.x = wire::ReadInt(r);
    param_v2.y = wire::ReadInt(r);
  }
}

bool PlayEvent::ReadRaw(wire::ByteCursor& c) {
  int32_t head = 0;
  if (!c.Int(head)) return false;
  type = head >> 4;
  data_mask = head & 15;
  // The mask bit is tested first, so an absent parameter consumes no bytes. A false return can
  // leave the fields before it already overwritten.
  if ((data_mask & EventMask_IntParam) && !c.Int(param_i)) return false;
  if ((data_mask & EventMask_FloatParam) && !c.Float(param_f)) return false;
  if (data_mask & EventMask_PositionParam) {
    param_v = IntVector2(0, 0);
    if (!c.Int(param_v.x) || !c.Int(param_v.y)) return false;
  }
  if (data_mask & EventMask_Position2Param) {
    param_v2 = IntVector2(0, 0);
    if (!c.Int(param_v2.x) || !c.Int(param_v2.y)) return false;
  }
  return true;
}

void PlayEvent::PackWithFrame(MsgPackWriter& w) const {
  wire::WriteInt(w, frame);
  Pack(w);
}

void PlayEvent::UnpackWithFrame(MsgPackReader& r) {
  frame = wire::ReadInt(r);
  Unpack(r);
}

// Clears and fills the caller's `builder`, then returns a copy of it. Frame 120, type 1, mask 1
// and param_i 7 give "120\t1\t7".
std::string PlayEvent::makeDebugString(std::string& builder) const {
  builder.clear();
  fmt::format_to(std::back_inserter(builder), "{0}\t{1}", frame, type);
  if (data_mask & EventMask_IntParam) fmt::format_to(std::back_inserter(builder), "\t{0}", param_i);
  if (data_mask & EventMask_FloatParam) fmt::format_to(std::back_inserter(builder), "\t{0}", param_f);
  if (data_mask & EventMask_PositionParam) fmt::format_to(std::back_inserter(builder), "\t{0}", param_v.ToString());
  if (data_mask & EventMask_Position2Param) {
    fmt::format_to(std::back_inserter(builder), "\t{0}", param_v2.ToString());
  }
  return builder;
}
