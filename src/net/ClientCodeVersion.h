#pragma once
// The code version of this client. The match server refuses a client of
// another version, and a stored replay plays only on the version that
// recorded it.

#include <cstdint>

struct ClientCodeVersion {
  static constexpr int32_t kCurrent = 30;
};
