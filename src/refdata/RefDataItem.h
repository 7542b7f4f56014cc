#pragma once
// The base of every reference row. A row class declares its columns as a
// record type (foundation/RecordType.h), computes its key within its table
// from its own fields, and may link itself to rows of other tables once a
// whole bundle has been read.

#include <cstdint>

class RefDataItem {
 public:
  virtual ~RefDataItem() = default;

  // The row's key within its table (signed 32-bit, wrapping arithmetic).
  virtual int32_t GetKey() const = 0;
  // Every row of every loaded table, after all tables of a bundle are read.
  virtual void PostLink() {}
  // Once per table, on its first row, before the table's PostLink calls;
  // rebuilds the table's shared indexes from scratch.
  virtual void PostLink_Static() {}
};

// Key arithmetic of the row classes: 32-bit two's complement, wrapping.
constexpr int32_t WrapKey(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }
constexpr int32_t KeyAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t KeyMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
