#pragma once
// How a bundle download reads the server's answer to its ranged request
// ("Range: bytes=N-"): the lengths and range of its headers, and what to do
// with its body.

#include <cstdint>
#include <optional>
#include <string>

// A decimal length of digits only; none for anything else or an overflow.
std::optional<int64_t> ParseLength(const std::string* text);
// The first byte of "bytes first-last/total"; none when it is not that form.
std::optional<int64_t> RangeStart(const std::string* content_range);

struct BundleAnswer {
  bool store = false;        // the body goes into the file
  bool start_over = false;   // the file is emptied first (a whole body)
  bool wrong_range = false;  // a partial body that does not continue the file
};

// A 206 continues the file only where it ends (`range`); a 200 is the whole
// body from byte 0; any other status stores nothing (416 and the errors are
// the caller's to judge once the answer has ended).
BundleAnswer ReadBundleAnswer(long status, const std::string* content_range, int64_t range);
