// The match link's network thread: a use from one of its handlers while
// Stop waits for it runs on that thread and lets Stop end; a use after Stop
// starts the thread again.

#include <gtest/gtest.h>

#include <asio/post.hpp>

#include <atomic>
#include <chrono>
#include <thread>

#include "net/tcp/TcpNetwork.h"

namespace {

TEST(TcpNetworkTest, AUseFromTheNetworkThreadWhileStopWaitsRunsThereAndStopEnds) {
  std::atomic<bool> inner{false};
  asio::post(TcpNetwork::context(), [&inner] {
    // By now Stop is waiting for this thread (a send or a close of a
    // handler, say).
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    asio::post(TcpNetwork::context(), [&inner] { inner = true; });
  });
  TcpNetwork::Stop();
  EXPECT_TRUE(inner) << "the late use ran on the stopped thread before it ended";
  std::atomic<bool> again{false};
  asio::post(TcpNetwork::context(), [&again] { again = true; });
  for (int i = 0; i < 500 && !again; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(again) << "a use after Stop starts the thread again";
  TcpNetwork::Stop();
}

}  // namespace
