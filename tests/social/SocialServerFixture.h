#pragma once
// The social fixture against the loopback game server, through the client's
// own HTTP job, for the tests that fetch.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/ServerConfig.h"
#include "net_client/ClientFixture.h"
#include "social/SocialFixture.h"
#include "support/LoopbackGameServer.h"

namespace socialtest {

// The same against the loopback game server, through the client's own
// HTTP job.
class SocialServerFixture : public SocialFixture {
 protected:
  SocialServerFixture() {
    ServerConfig::current() = ServerConfig{};
    ServerConfig::current().server_url = game_.BaseUrl();
    HttpClient::SetHost(&host_);
    HttpClient::instance().prepareServerUrl(nullptr);
  }
  ~SocialServerFixture() override {
    // Every request answered and its answer delivered: a call still out
    // when the job service stops would never go back to its pool.
    // A poll due in the settling frames sends one more: settle again until
    // a round sends nothing.
    for (int round = 0; round < 10; ++round) {
      RunUntil([&] { return game_.answered() == static_cast<int>(game_.requests().size()); });
      const size_t sent = game_.requests().size();
      Settle(10);
      if (game_.requests().size() == sent) break;
    }
    HttpClient::SetHost(nullptr);
    ServerConfig::current() = ServerConfig{};
  }

  // Frames for a while, for what should not happen.
  void Settle(int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      engine_.Tick(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The first request of a message id; null when none was sent.
  std::shared_ptr<MsgPackMessage> Request(int64_t message_id) const {
    for (const auto& r : game_.requests()) {
      if (r->getLong(NetConst::Message_ID) == message_id) return r;
    }
    return nullptr;
  }
  // Requests of one message id so far (the login sends its own besides).
  size_t Sent(int64_t message_id) const {
    size_t n = 0;
    for (const auto& r : game_.requests()) n += r->getLong(NetConst::Message_ID) == message_id ? 1 : 0;
    return n;
  }

  testing_support::LoopbackGameServer game_;
  net_client_test::RecordingHost host_;
};

}  // namespace socialtest
