#pragma once
// The tests compare replays by the host's replay state hash.

#include "app/headless/ReplayStateHash.h"

namespace testing_support {
using ::ReplayStateHash;
}  // namespace testing_support
