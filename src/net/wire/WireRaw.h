#pragma once
// Writes the per-step records straight into a frame's bytes, with one room
// check per message instead of one buffer call per value. Every form here
// is the one MsgPackWriter picks for the same value, byte for byte, so a
// peer cannot tell which path wrote a frame.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "net/wire/PlayEvent.h"

namespace wire::raw {

// The most bytes one integer, one float or one event can take.
inline constexpr size_t kMaxInt = 9;
inline constexpr size_t kMaxFloat = 5;
inline constexpr size_t kMaxArrayHeader = 5;
inline constexpr size_t kMaxPlayEvent = kMaxInt + kMaxInt + kMaxFloat + 4 * kMaxInt;

inline uint8_t* Big16(uint8_t* out, uint16_t v) {
  out[0] = static_cast<uint8_t>(v >> 8);
  out[1] = static_cast<uint8_t>(v);
  return out + 2;
}

inline uint8_t* Big32(uint8_t* out, uint32_t v) {
  out = Big16(out, static_cast<uint16_t>(v >> 16));
  return Big16(out, static_cast<uint16_t>(v));
}

inline uint8_t* Big64(uint8_t* out, uint64_t v) {
  out = Big32(out, static_cast<uint32_t>(v >> 32));
  return Big32(out, static_cast<uint32_t>(v));
}

// Positive or negative fixnum, else the smallest of int 8/16/32/64.
inline uint8_t* Int(uint8_t* out, int64_t v) {
  if (v >= -32 && v <= 127) {
    *out = static_cast<uint8_t>(v);
    return out + 1;
  }
  if (v >= std::numeric_limits<int8_t>::min() && v <= std::numeric_limits<int8_t>::max()) {
    out[0] = 0xd0;
    out[1] = static_cast<uint8_t>(v);
    return out + 2;
  }
  if (v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max()) {
    *out = 0xd1;
    return Big16(out + 1, static_cast<uint16_t>(v));
  }
  if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
    *out = 0xd2;
    return Big32(out + 1, static_cast<uint32_t>(v));
  }
  *out = 0xd3;
  return Big64(out + 1, static_cast<uint64_t>(v));
}

// Always float 32, as the general writer.
inline uint8_t* Float(uint8_t* out, float v) {
  *out = 0xca;
  return Big32(out + 1, std::bit_cast<uint32_t>(v));
}

inline uint8_t* ArrayHeader(uint8_t* out, uint32_t n) {
  if (n < 16) {
    *out = static_cast<uint8_t>(0x90u | n);
    return out + 1;
  }
  if (n < 65536) {
    *out = 0xdc;
    return Big16(out + 1, static_cast<uint16_t>(n));
  }
  *out = 0xdd;
  return Big32(out + 1, n);
}

// The same head and parameters as wire::WritePlayEvent. The event is read
// into locals first: a byte store may alias anything, so fields read after
// one would be loaded again.
inline uint8_t* Event(uint8_t* out, const PlayEvent& event) {
  const PlayEvent e = event;
  out = Int(out, static_cast<int64_t>(e.type) * 16 + (e.data_mask & 15));
  if (e.data_mask & EventMask_IntParam) out = Int(out, e.param_i);
  if (e.data_mask & EventMask_FloatParam) out = Float(out, e.param_f);
  if (e.data_mask & EventMask_PositionParam) {
    out = Int(out, e.param_v.x);
    out = Int(out, e.param_v.y);
  }
  if (e.data_mask & EventMask_Position2Param) {
    out = Int(out, e.param_v2.x);
    out = Int(out, e.param_v2.y);
  }
  return out;
}

}  // namespace wire::raw
