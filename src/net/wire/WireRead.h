#pragma once
// Strict reads of the positional records: each value must come in the form
// its field is written in (an int field an integer of at most 32 bits, a long
// any integer, a float a float 32), and nil is no value. Counts size nothing
// before their values have been read.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/msgpack/MsgPackErrors.h"
#include "foundation/msgpack/MsgPackReader.h"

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

// Records kept for the next read of a message. A copy of the message takes
// none along; a move takes them.
template <class T>
struct SpareRecords {
  std::vector<T> items;
  SpareRecords() = default;
  SpareRecords(const SpareRecords&) {}
  SpareRecords& operator=(const SpareRecords&) { return *this; }
  SpareRecords(SpareRecords&&) noexcept = default;
  SpareRecords& operator=(SpareRecords&&) noexcept = default;
};

// Spare records kept at most: one odd large message holds no memory for good.
inline constexpr size_t kMaxSpareRecords = 64;

// Moves the records of `list` from `keep` on to `spare`. A whole list into
// no spares trades the two vectors instead: a message reset every step then
// moves none of its records.
template <class T>
void KeepAsSpare(std::vector<T>& list, std::vector<T>& spare, size_t keep = 0) {
  if (keep == 0 && spare.empty() && list.size() <= kMaxSpareRecords) {
    list.swap(spare);
    return;
  }
  while (list.size() > keep) {
    if (spare.size() < kMaxSpareRecords) spare.push_back(std::move(list.back()));
    list.pop_back();
  }
}

// The record at `used` to read into: the list's own where it has one; else
// the list grows by a kept spare (with its storage) or, with none, a new one.
template <class T>
T& SlotToRead(std::vector<T>& list, std::vector<T>& spare, size_t used) {
  if (used == list.size()) {
    if (spare.empty()) {
      list.emplace_back();
    } else {
      list.push_back(std::move(spare.back()));
      spare.pop_back();
    }
  }
  return list[used];
}

// Reads `n` records into `list` with `read_one`, reusing the records already
// there and those kept in `spare`, with the storage they hold: a message read
// again and again allocates nothing once warm. The list grows only as its
// records are read, never by the count ahead of them; records it no longer
// needs go to `spare`.
template <class T, class ReadOne>
void ReadReusing(std::vector<T>& list, std::vector<T>& spare, uint32_t n, ReadOne&& read_one) {
  size_t used = 0;
  for (; used < n; ++used) read_one(SlotToRead(list, spare, used));
  KeepAsSpare(list, spare, used);
}

// ReadReusing for reads that report failure instead of throwing: false at
// the first record that fails, with the records read so far kept. An empty
// list takes the spares back whole (the grant of every step comes in with
// its records swapped out by its reset).
template <class T, class ReadOne>
bool ReadRawReusing(std::vector<T>& list, std::vector<T>& spare, uint32_t n, ReadOne&& read_one) {
  if (list.empty() && n != 0) list.swap(spare);
  size_t used = 0;
  for (; used < n; ++used) {
    if (!read_one(SlotToRead(list, spare, used))) {
      KeepAsSpare(list, spare, used + 1);
      return false;
    }
  }
  if (list.size() > used) KeepAsSpare(list, spare, used);
  return true;
}

}  // namespace wire
