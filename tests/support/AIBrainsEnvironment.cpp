// The test programs that play matches play them with the AI layer's
// computer players, as the host does: installed once, before the first test.

#include <gtest/gtest.h>

#include "ai/brain/AIBrainFactory.h"

namespace {

class AIBrainsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { InstallAIBrains(); }
};

// gtest owns the environment.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new AIBrainsEnvironment);

}  // namespace
