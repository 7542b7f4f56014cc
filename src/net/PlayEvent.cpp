/*
 * Writes and reads a play event as a head integer followed by just the parameters its mask names.
 * Nothing in the data labels a parameter, so Pack and Unpack must test the mask bits in the same
 * order. The frame number is outside that form: the WithFrame pair puts it in front, and plain
 * Unpack leaves it as it was.
 */
#include "net/PlayEvent.h"

#include <fmt/format.h>

#include "foundation/MsgPackUtil.h"
#include "net/WireRead.h"

void PlayEvent::Pack(MsgPackWriter& w) const {
  // The head keeps the mask in 4 bits: a wider mask would change the type.
  w.WriteInt(static_cast<int64_t>(type) * 16 + (data_mask & 15));
  if (data_mask & EventMask_IntParam) w.WriteInt(param_i);
  if (data_mask & EventMask_FloatParam) w.WriteFloat(param_f);
  if (data_mask & EventMask_PositionParam) {
    w.WriteInt(param_v.x);
    w.WriteInt(param_v.y);
  }
  if (data_mask & EventMask_Position2Param) {
    w.WriteInt(param_v2.x);
    w.WriteInt(param_v2.y);
  }
}

void PlayEvent::Unpack(MsgPackReader& r) {
  int32_t head = wire::ReadInt(r);
  // Type 5 with mask 3 travels as 5 * 16 + 3 = 83, and 83 >> 4 = 5, 83 & 15 = 3. The head must fit
  // in 32 bits, or ReadInt throws.
  type = head >> 4;
  data_mask = head & 15;
  // A parameter whose bit is clear keeps its old value, so on a reused event the mask tells which
  // ones count.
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

void PlayEvent::PackWithFrame(MsgPackWriter& w) const {
  w.WriteInt(frame);
  Pack(w);
}

void PlayEvent::UnpackWithFrame(MsgPackReader& r) {
  frame = wire::ReadInt(r);
  Unpack(r);
}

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
