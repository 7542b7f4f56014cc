#pragma once
// Small shared helpers used by every layer.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/maths/FloatVector.h"

namespace Util {

// A date-time: 100-nanosecond ticks on the system clock, whose epoch is the
// Unix epoch. Date-times carry no time zone; the ones from `FutureFromNow` are
// in UTC.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// 1970-01-01 00:00:00, the origin of Unix time stamps.
inline constexpr DateTime timestamp_origin{};

// Bytes in the scrambled form of the downloaded AI files could not be read
// back: empty, shorter than their header, or no key to read them with.
class ScrambleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The 31-hash of a text: h = h * 31 + code unit over the UTF-16 code units,
// signed 32-bit with wrap-around; 0 for an empty text. Used for record and
// field names, configuration and preference keys and string codes.
constexpr int32_t MakeHashCode(std::u16string_view text) {
  uint32_t h = 0;
  for (char16_t c : text) h = h * 31u + static_cast<uint32_t>(c);
  return static_cast<int32_t>(h);
}

// Same hash over a UTF-8 text (decoded to UTF-16 code units first). ASCII
// texts hash to the same value as their UTF-16 form.
constexpr int32_t MakeHashCode(std::string_view utf8) {
  uint32_t h = 0;
  auto add = [&h](uint32_t unit) { h = h * 31u + unit; };
  for (size_t i = 0; i < utf8.size();) {
    auto b0 = static_cast<unsigned char>(utf8[i]);
    uint32_t cp = 0;
    size_t len = 1;
    if (b0 < 0x80) {
      cp = b0;
    } else if ((b0 >> 5) == 0x6 && i + 1 < utf8.size()) {
      cp = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      len = 2;
    } else if ((b0 >> 4) == 0xE && i + 2 < utf8.size()) {
      cp = ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
      len = 3;
    } else if ((b0 >> 3) == 0x1E && i + 3 < utf8.size()) {
      cp = ((b0 & 0x07u) << 18) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(utf8[i + 3]) & 0x3Fu);
      len = 4;
    } else {
      cp = 0xFFFD;  // malformed byte: the replacement character, as a decoder gives
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      add(0xD800u + (cp >> 10));
      add(0xDC00u + (cp & 0x3FFu));
    } else {
      add(cp);
    }
    i += len;
  }
  return static_cast<int32_t>(h);
}

constexpr int32_t MakeHashCode(const char* utf8) {
  return utf8 == nullptr ? 0 : MakeHashCode(std::string_view(utf8));
}

// Random draws from the shared random source, for the user interface, the AI
// and the choice of inputs; never for anything the simulation computes.

// begin..end: the floor of a uniform float in [begin, end + 0.9], so `end` has
// 0.9 of the weight of each other value.
int IntRandom(int begin, int end);
// As above, drawn again until the result is not `except`; begin when begin
// equals end, even if that is `except`.
int IntRandom(int begin, int end, int except);
// True when ratio >= a uniform float in [0, 1].
bool BoolRandom(float ratio);
// A point within `radius`: an angle uniform in [0, 6.2831855], then a distance
// uniform in [0, radius] (uniform along the radius, not over the disc).
Vector2f CircleRandom(float radius);
// 0..length-1 mixed by 2 x length swaps of two different positions (when
// there are two). A negative length is an argument error.
std::vector<int> ShuffleArray(int length);

// A random element; the default value for an empty array.
template <class T>
T RandomSelect(std::span<const T> items) {
  if (items.empty()) return T{};
  return items[static_cast<size_t>(IntRandom(0, static_cast<int>(items.size()) - 1))];
}
template <class T>
T RandomSelect(const std::vector<T>& items) {
  return RandomSelect(std::span<const T>(items));
}

// The 20-byte SHA-1 digest of the bytes.
std::array<uint8_t, 20> ComputeHash(std::span<const uint8_t> bytes);

// A 28-character key for file names: the SHA-1 digest of the text's UTF-8
// bytes in standard Base64, with "/" -> "a", "+" -> "b" and "=" -> "c".
std::string ComputeHash(std::string_view utf8);

// Grows a buffer that is reused from call to call: when it holds fewer than
// `length` elements it becomes `length` default (zero) elements, its old
// contents dropped; a buffer of `length` or more is left as it is.
template <class T>
void ValidateBuffer(std::vector<T>& buffer, int length) {
  if (length > 0 && buffer.size() < static_cast<size_t>(length)) {
    buffer.assign(static_cast<size_t>(length), T{});
  }
}

// `timestamp_origin` plus `ms` milliseconds. Throws std::out_of_range when the
// result lies outside the years 1 to 9999.
DateTime DateTimeFromUnixTimestamp(int64_t ms);

// Milliseconds from `timestamp_origin` to the date, rounded toward minus
// infinity (so 1969-12-31 23:59:59.9995 is -1).
int64_t UnixTimestampFromDateTime(DateTime date);

// The current UTC time plus `ms` milliseconds; std::out_of_range outside the
// years 1 to 9999.
DateTime FutureFromNow(int64_t ms);

// The current UTC time, from the system clock unless a test or a host set
// another clock. Everything that asks "what time is it" for the player's
// data (due times, preference dates, login fields) reads this one clock.
DateTime UtcNow();
using UtcClock = DateTime (*)();
// nullptr goes back to the system clock; returns the clock it replaced.
// Set on the main thread while no worker reads the time.
UtcClock SetUtcClock(UtcClock clock);

// Writes a new zip archive at `destination` with one deflated entry named
// after the source's file name. Never throws: a missing source, an existing
// destination or a write failure goes to the error log.
// True when the archive was written.
bool compressFile(const std::filesystem::path& source, const std::filesystem::path& destination);

// The byte scrambler of the downloaded AI files. `Encrypt` draws its scramble
// byte and filler from the shared random source (main thread only); both
// throw ScrambleError for an empty key, and `Decrypt` for an empty input or
// one shorter than its header.
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes, std::span<const uint8_t> key);
std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes, std::span<const uint8_t> key);

}  // namespace Util
