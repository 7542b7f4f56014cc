#pragma once
// Strict reads of the positional records: each value must come in the form
// its field is written in (an int field an integer of at most 32 bits, a long
// any integer, a float a float 32), and nil is no value. Counts size nothing
// before their values have been read.

#include <cstdint>
#include <string>

#include "foundation/MsgPackErrors.h"
#include "foundation/MsgPackReader.h"

namespace wire {

[[noreturn]] void ThrowWrongValue(const MsgPackToken& t, const char* expected);

inline int32_t ReadInt(MsgPackReader& r) {
  const MsgPackToken& t = r.Take();
  if (!t.IsInteger32()) ThrowWrongValue(t, "Int32");
  return t.AsInt32();
}

inline int64_t ReadLong(MsgPackReader& r) {
  const MsgPackToken& t = r.Take();
  if (!t.IsInteger()) ThrowWrongValue(t, "Int64");
  return t.AsInt64();
}

inline float ReadFloat(MsgPackReader& r) {
  const MsgPackToken& t = r.Take();
  if (t.kind != MsgPackTokenKind::Float32) ThrowWrongValue(t, "Single");
  return t.f32;
}

inline bool ReadBool(MsgPackReader& r) {
  const MsgPackToken& t = r.Take();
  if (t.kind != MsgPackTokenKind::Bool) ThrowWrongValue(t, "Boolean");
  return t.b;
}

// An array header's count.
inline uint32_t ReadArrayHeader(MsgPackReader& r) {
  const MsgPackToken& t = r.Take();
  if (t.kind != MsgPackTokenKind::ArrayHeader) ThrowWrongValue(t, "array header");
  return t.size;
}

// A plain count: an int that is not negative.
inline uint32_t ReadCount(MsgPackReader& r) {
  int32_t n = ReadInt(r);
  if (n < 0) throw MsgPackFormatError("negative count : " + std::to_string(n));
  return static_cast<uint32_t>(n);
}

}  // namespace wire
