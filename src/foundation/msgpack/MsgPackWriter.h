#pragma once
// The token writer under the object mapping. Peers and stored data depend on
// the exact forms, so every call names the form it writes instead of letting
// the codec pick: signed values only ever in signed forms, strings never with
// the 8-bit header, integers as small as their kind allows.

#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include <msgpack.hpp>

class MsgPackWriter {
 public:
  explicit MsgPackWriter(msgpack::sbuffer& out) : out_(out), packer_(out) {}

  msgpack::sbuffer& Buffer() { return out_; }

  void WriteNil() { packer_.pack_nil(); }
  void WriteBool(bool v) { v ? packer_.pack_true() : packer_.pack_false(); }

  // Positive or negative fixnum, else the smallest of int 8/16/32/64.
  void WriteInt(int64_t v) {
    if (v >= 0 && v <= 127) {
      packer_.pack_uint8(static_cast<uint8_t>(v));  // a positive fixnum
    } else if (v >= -32 && v < 0) {
      packer_.pack_int8(static_cast<int8_t>(v));  // a negative fixnum
    } else if (v >= std::numeric_limits<int8_t>::min() && v <= std::numeric_limits<int8_t>::max()) {
      packer_.pack_fix_int8(static_cast<int8_t>(v));
    } else if (v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max()) {
      packer_.pack_fix_int16(static_cast<int16_t>(v));
    } else if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
      packer_.pack_fix_int32(static_cast<int32_t>(v));
    } else {
      packer_.pack_fix_int64(v);
    }
  }

  // Positive fixnum, else the smallest of uint 8/16/32/64.
  void WriteUInt(uint64_t v) { packer_.pack_uint64(v); }

  // Always float 32 / float 64. The packer's own float calls turn a float
  // with an integral value into an integer token, which readers of a float
  // field reject, so the header and the big-endian bits go to the buffer
  // here, with the codec's byte-order helpers.
  void WriteFloat(float v) {
    char buf[5];
    buf[0] = static_cast<char>(0xcau);
    _msgpack_store32(&buf[1], std::bit_cast<uint32_t>(v));
    out_.write(buf, sizeof buf);
  }
  void WriteDouble(double v) {
    char buf[9];
    buf[0] = static_cast<char>(0xcbu);
    _msgpack_store64(&buf[1], std::bit_cast<uint64_t>(v));
    out_.write(buf, sizeof buf);
  }

  // UTF-8 bytes behind a fixstr, str 16 or str 32 header (the raw-string
  // calls never use str 8).
  void WriteString(std::string_view utf8) {
    auto length = Length(utf8.size());
    packer_.pack_v4raw(length);
    packer_.pack_v4raw_body(utf8.data(), length);
  }

  void WriteBinary(std::span<const uint8_t> bytes) {
    auto length = Length(bytes.size());
    packer_.pack_bin(length);
    packer_.pack_bin_body(reinterpret_cast<const char*>(bytes.data()), length);
  }

  void WriteArrayHeader(size_t count) { packer_.pack_array(Length(count)); }
  void WriteMapHeader(size_t count) { packer_.pack_map(Length(count)); }

 private:
  static uint32_t Length(size_t n) {
    if (n > std::numeric_limits<uint32_t>::max()) throw std::length_error("MessagePack length over 32 bits");
    return static_cast<uint32_t>(n);
  }

  msgpack::sbuffer& out_;
  msgpack::packer<msgpack::sbuffer> packer_;
};
