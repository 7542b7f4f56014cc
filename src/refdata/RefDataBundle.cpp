/*
 * Reads MessagePack from front to back with one cursor that each read moves on, and converts
 * revision numbers to and from MessagePack integers. The readers suit a map of table names to
 * binary tables: the header first, then a name and a value for each pair, with Skip for unwanted
 * values. Malformed input throws RefDataFormatError through Fail, which ReadRevisionBytes turns
 * into an empty result. Strings and binaries are views into the reader's bytes, not copies.
 */
#include "refdata/RefDataBundle.h"

#include <msgpack.hpp>

namespace {
[[noreturn]] void Fail(const char* what) { throw RefDataFormatError(what); }
}  // namespace

uint8_t RefDataBundleReader::Byte() {
  if (pos_ >= bytes_.size()) Fail("ref data: unexpected end of data");
  return bytes_[pos_++];
}

uint64_t RefDataBundleReader::BigEndian(size_t n) {
  // pos_ never passes the end, so this subtraction cannot wrap, whereas pos_ + n could overflow.
  if (bytes_.size() - pos_ < n) Fail("ref data: unexpected end of data");
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v = (v << 8) | bytes_[pos_++];
  return v;
}

std::string_view RefDataBundleReader::Take(uint64_t n) {
  if (n > bytes_.size() - pos_) Fail("ref data: a length beyond the end of data");
  std::string_view view(reinterpret_cast<const char*>(bytes_.data()) + pos_, static_cast<size_t>(n));
  pos_ += static_cast<size_t>(n);
  return view;
}

uint32_t RefDataBundleReader::ReadMapHeader() {
  uint8_t b = Byte();
  uint64_t n = 0;
  // The low four bits hold the count: 0x83 is a map of three pairs.
  if ((b & 0xF0) == 0x80) {
    n = b & 0x0F;
  } else if (b == 0xDE) {
    n = BigEndian(2);
  } else if (b == 0xDF) {
    n = BigEndian(4);
  } else {
    Fail("ref data: the bundle is not a map");
  }
  // Each pair takes at least two bytes.
  if (n > (bytes_.size() - pos_) / 2) Fail("ref data: a map count beyond the end of data");
  return static_cast<uint32_t>(n);
}

std::string_view RefDataBundleReader::ReadString() {
  uint8_t b = Byte();
  // The low five bits hold the length: 0xA5 is followed by five bytes of text.
  if ((b & 0xE0) == 0xA0) return Take(b & 0x1F);
  if (b == 0xD9) return Take(BigEndian(1));
  if (b == 0xDA) return Take(BigEndian(2));
  if (b == 0xDB) return Take(BigEndian(4));
  Fail("ref data: a table name that is not a string");
}

std::string_view RefDataBundleReader::ReadBinary() {
  // Only peeks, because ReadString must read the header byte itself. At the end of the data the 0
  // matches no accepted form and fails below.
  uint8_t b = bytes_.size() > pos_ ? bytes_[pos_] : 0;
  if (b == 0xC4 || b == 0xC5 || b == 0xC6) {
    ++pos_;
    return Take(BigEndian(b == 0xC4 ? 1 : b == 0xC5 ? 2 : 4));
  }
  // A table packed as a string is accepted too, and its bytes are returned unchanged.
  if ((b & 0xE0) == 0xA0 || b == 0xD9 || b == 0xDA || b == 0xDB) return ReadString();
  Fail("ref data: a table that is not binary");
}

// Counts open values instead of recursing, so deep nesting cannot exhaust the stack. For 92 01 A1
// 61 pending goes from 1 to 2 at the array, to 1 after the integer and to 0 after the string.
void RefDataBundleReader::Skip() {
  // Values still to skip; containers add their elements. Each value takes at
  // least one byte, so a count beyond the remaining bytes is malformed.
  uint64_t pending = 1;
  while (pending > 0) {
    --pending;
    uint8_t b = Byte();
    uint64_t children = 0;
    if (b <= 0x7F || b >= 0xE0 || b == 0xC0 || b == 0xC2 || b == 0xC3) {
      // fixint, nil, bool
    } else if ((b & 0xF0) == 0x80) {
      children = 2ull * (b & 0x0F);
    } else if ((b & 0xF0) == 0x90) {
      children = b & 0x0F;
    } else if ((b & 0xE0) == 0xA0) {
      Take(b & 0x1F);
    } else {
      switch (b) {
        case 0xC4: case 0xD9: Take(BigEndian(1)); break;
        case 0xC5: case 0xDA: Take(BigEndian(2)); break;
        case 0xC6: case 0xDB: Take(BigEndian(4)); break;
        case 0xCC: case 0xD0: Take(1); break;
        case 0xCD: case 0xD1: Take(2); break;
        case 0xCA: case 0xCE: case 0xD2: Take(4); break;
        case 0xCB: case 0xCF: case 0xD3: Take(8); break;
        // Fixed extensions carry a type byte before 1, 2, 4, 8 or 16 data bytes, hence 2, 3, 5, 9
        // and 17.
        case 0xD4: Take(2); break;
        case 0xD5: Take(3); break;
        case 0xD6: Take(5); break;
        case 0xD7: Take(9); break;
        case 0xD8: Take(17); break;
        // The stored length leaves out the type byte, so one is added.
        case 0xC7: Take(1 + BigEndian(1)); break;
        case 0xC8: Take(1 + BigEndian(2)); break;
        case 0xC9: Take(1 + BigEndian(4)); break;
        case 0xDC: children = BigEndian(2); break;
        case 0xDD: children = BigEndian(4); break;
        // A key and a value for each pair; the 64-bit sum cannot overflow even for the largest
        // count.
        case 0xDE: children = 2 * BigEndian(2); break;
        case 0xDF: children = 2 * BigEndian(4); break;
        default: Fail("ref data: an unknown MessagePack byte");
      }
    }
    pending += children;
    if (pending > bytes_.size() - pos_) Fail("ref data: a count beyond the end of data");
  }
}

int32_t RefDataBundleReader::ReadInt32() {
  uint8_t b = Byte();
  int64_t v = 0;
  if (b <= 0x7F) {
    v = b;
  } else if (b >= 0xE0) {
    // The byte is its own two's complement value: 0xFF is -1.
    v = static_cast<int8_t>(b);
  } else {
    switch (b) {
      case 0xCC: v = static_cast<int64_t>(BigEndian(1)); break;
      case 0xCD: v = static_cast<int64_t>(BigEndian(2)); break;
      case 0xCE: v = static_cast<int64_t>(BigEndian(4)); break;
      case 0xCF: {
        uint64_t u = BigEndian(8);
        // Checked before the cast, since 2^64 - 1 would otherwise become -1 and pass the range
        // check below.
        if (u > INT32_MAX) Fail("ref data: a revision out of range");
        v = static_cast<int64_t>(u);
        break;
      }
      // The narrow cast restores the sign: 0x80 is read as 128 and becomes -128.
      case 0xD0: v = static_cast<int8_t>(BigEndian(1)); break;
      case 0xD1: v = static_cast<int16_t>(BigEndian(2)); break;
      case 0xD2: v = static_cast<int32_t>(static_cast<uint32_t>(BigEndian(4))); break;
      case 0xD3: v = static_cast<int64_t>(BigEndian(8)); break;
      default: Fail("ref data: not an integer");
    }
  }
  if (v < INT32_MIN || v > INT32_MAX) Fail("ref data: a revision out of range");
  return static_cast<int32_t>(v);
}

// Empty input gives nullopt; bytes after the integer are ignored.
std::optional<int32_t> ReadRevisionBytes(std::span<const uint8_t> bytes) {
  try {
    RefDataBundleReader reader(bytes);
    return reader.ReadInt32();
  } catch (const RefDataFormatError&) {
    return std::nullopt;
  }
}

// Picks the shortest form, but positive values above 127 use the signed ones: 200 becomes D1 00
// C8.
std::vector<uint8_t> WriteRevisionBytes(int32_t revision) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  if (revision >= 0 && revision <= 127) {
    packer.pack_uint8(static_cast<uint8_t>(revision));
  } else if (revision >= -32 && revision < 0) {
    packer.pack_int8(static_cast<int8_t>(revision));
  } else if (revision >= INT8_MIN && revision <= INT8_MAX) {
    // Only -128 to -33 get here: -100 becomes D0 9C.
    packer.pack_fix_int8(static_cast<int8_t>(revision));
  } else if (revision >= INT16_MIN && revision <= INT16_MAX) {
    packer.pack_fix_int16(static_cast<int16_t>(revision));
  } else {
    packer.pack_fix_int32(revision);
  }
  return std::vector<uint8_t>(buffer.data(), buffer.data() + buffer.size());
}
