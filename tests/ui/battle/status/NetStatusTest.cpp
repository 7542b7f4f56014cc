// Latency levels, the latency text and warning, and the network type.

#include <gtest/gtest.h>

#include "ui/battle/status/NetStatus.h"

namespace {

TEST(NetStatusTest, LatencyLevelsTextAndWarning) {
  struct Case {
    int32_t latency;
    int32_t level;
    const char* text;
    bool warning;
  };
  for (const Case& c : {Case{600, 0, "600ms", true}, Case{400, 1, "400ms", true}, Case{399, 2, "399ms", false},
                        Case{199, 3, "199ms", false}, Case{99, 4, "99ms", false}, Case{0, 4, "1ms", false},
                        Case{1, 4, "1ms", false}, Case{net_status::kUnknownLatency, 4, "-", false}}) {
    EXPECT_EQ(net_status::ShownLevel(c.latency), c.level) << c.latency;
    EXPECT_EQ(net_status::PingText(c.latency), c.text) << c.latency;
    EXPECT_EQ(net_status::ShowsWarning(c.latency), c.warning) << c.latency;
  }
  // The raw level of an unknown latency is the worst; only the display shows it best.
  EXPECT_EQ(net_status::PingLevel(net_status::kUnknownLatency), 0);
}

TEST(NetStatusTest, NetworkTypes) {
  EXPECT_STREQ(net_status::NetTypeText(engine::NetworkReachability::ReachableViaLocalAreaNetwork), "WIFI");
  EXPECT_STREQ(net_status::NetTypeText(engine::NetworkReachability::ReachableViaCarrierDataNetwork), "Cellular");
  EXPECT_STREQ(net_status::NetTypeText(engine::NetworkReachability::NotReachable), "-");
}

}  // namespace
