#pragma once
// A cursor straight over the bytes of a positional record, for the grant
// that arrives every step: it reads the forms the server writes (integers
// of at most 32 bits, float 32, array headers) without the token reader.
// Any other form, or bytes that run out, makes a read fail; the caller then
// reads the record again with the token reader, whose value or refusal
// stands, so both ways accept and give the same.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace wire {

class ByteCursor {
 public:
  ByteCursor(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}

  // An integer field: a fixnum or an int or uint of 8 to 32 bits; the low
  // 32 bits as a signed value, as the token reader's 32-bit read gives them.
  bool Int(int32_t& out) {
    if (p_ == end_) return false;
    const uint8_t h = *p_;
    if (h <= 0x7f || h >= 0xe0) {
      out = static_cast<int8_t>(h);
      ++p_;
      return true;
    }
    // 0xcc-0xce: uint 8, 16, 32; 0xd0-0xd2: int 8, 16, 32. Worked out
    // rather than switched on: the table jump a switch becomes cost more,
    // on the grant of every step, than these two tests.
    const unsigned form = static_cast<unsigned>(h) - 0xccu;
    if (form > 6 || form == 3) return false;
    return Big(1 << (form & 3u), out, form >= 4);
  }

  // A float 32.
  bool Float(float& out) {
    if (end_ - p_ < 5 || *p_ != 0xca) return false;
    uint32_t bits = 0;
    for (int i = 1; i <= 4; ++i) bits = (bits << 8) | p_[i];
    std::memcpy(&out, &bits, sizeof out);
    p_ += 5;
    return true;
  }

  // An array header's count (fixarray, array 16 or 32).
  bool Array(uint32_t& out) {
    if (p_ == end_) return false;
    const uint8_t h = *p_;
    if ((h & 0xf0) == 0x90) {
      out = h & 0x0fu;
      ++p_;
      return true;
    }
    const int width = h == 0xdc ? 2 : h == 0xdd ? 4 : 0;
    if (width == 0 || end_ - p_ < 1 + width) return false;
    uint32_t n = 0;
    for (int i = 1; i <= width; ++i) n = (n << 8) | p_[i];
    out = n;
    p_ += 1 + width;
    return true;
  }

 private:
  bool Big(int width, int32_t& out, bool is_signed) {
    if (end_ - p_ < 1 + width) return false;
    uint32_t u = 0;
    for (int i = 1; i <= width; ++i) u = (u << 8) | p_[i];
    if (is_signed && width < 4) {
      // Sign-extend from the form's width.
      const uint32_t sign = 1u << (8 * width - 1);
      u = (u ^ sign) - sign;
    }
    out = static_cast<int32_t>(u);
    p_ += 1 + width;
    return true;
  }

  const uint8_t* p_;
  const uint8_t* end_;
};

}  // namespace wire
