#pragma once
// Keys of game-server messages and the compact 16-bit integer of the
// match-server framing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "foundation/util/Util.h"

class NetUtil {
 public:
  // The 31-hash of a key name; 0 for an empty name. Same values as
  // Util::MakeHashCode, which keys the record fields.
  static constexpr int32_t MakeHashCode(std::string_view name) { return Util::MakeHashCode(name); }

  // The hash of a key name made from a format text ("{0}", "{1}" ...) and
  // its arguments.
  template <class... Args>
  static int32_t MakeHashCode(std::string_view format, const Args&... args) {
    return Util::MakeHashCode(fmt::vformat(format, fmt::make_format_args(args...)));
  }

  // Reads a value of 0..32767 written in one or two bytes at `offset`, with
  // `size` bytes there. Returns the bytes used, or 0 when they are not
  // enough yet (value untouched).
  static int ReadCompactU16(std::span<const uint8_t> buffer, int offset, int size, int& value);

  // Appends the value in one byte (up to 127) or two; a value above 32767
  // writes nothing, logs an error and returns 0.
  static int WriteCompactU16(std::vector<uint8_t>& stream, int value);
};
