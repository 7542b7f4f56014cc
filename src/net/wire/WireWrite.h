#pragma once
// Fast writes for the positional records sent every step. Most of their
// integers (event heads, member ids, cell positions) are small: those go out
// as one positive-fixnum byte written in place, the form the general writer
// would pick, and only the others take the general writer's out-of-line
// call.

#include <cstdint>

#include "foundation/msgpack/MsgPackWriter.h"
#include "net/wire/PlayEvent.h"

namespace wire {

inline void WriteInt(MsgPackWriter& w, int64_t v) {
  if (v >= 0 && v <= 127) {
    const char byte = static_cast<char>(v);
    w.Buffer().write(&byte, 1);
  } else {
    w.WriteInt(v);
  }
}

// An event's head (type and 4-bit mask) and the parameters its mask names.
// Inline: a SyncReq writes its events in one pass without a call each.
inline void WritePlayEvent(MsgPackWriter& w, const PlayEvent& e) {
  // The head keeps the mask in 4 bits: a wider mask would change the type.
  WriteInt(w, static_cast<int64_t>(e.type) * 16 + (e.data_mask & 15));
  if (e.data_mask & EventMask_IntParam) WriteInt(w, e.param_i);
  if (e.data_mask & EventMask_FloatParam) w.WriteFloat(e.param_f);
  if (e.data_mask & EventMask_PositionParam) {
    WriteInt(w, e.param_v.x);
    WriteInt(w, e.param_v.y);
  }
  if (e.data_mask & EventMask_Position2Param) {
    WriteInt(w, e.param_v2.x);
    WriteInt(w, e.param_v2.y);
  }
}

}  // namespace wire
