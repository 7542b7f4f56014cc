#pragma once
// The engine and job service of EngineJobsFixture, the match-server message
// registry, and the network thread stopped before the job service goes.

#include <memory>
#include <vector>

#include "net/tcp/TcpMessage.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "net/tcp/TcpNetwork.h"
#include "net/tcp/TcpSocket.h"
#include "support/EngineJobsFixture.h"
#include "support/LoopbackMatchRelay.h"

namespace testing_support {

class TcpLinkFixture : public EngineJobsFixture {
 protected:
  TcpLinkFixture() {
    if (!TcpMessageFactory::IsRegistered(TcpMessageID::HeartBeatReq)) TcpMessageFactory::Init();
  }
  ~TcpLinkFixture() override { TcpNetwork::Stop(); }

  // A socket connected to the relay, counting its reports.
  struct Link {
    std::shared_ptr<TcpSocket> socket = TcpSocket::Create();
    int connects = 0;
    int connect_failures = 0;
    int closes = 0;
  };
  std::unique_ptr<Link> Connect(int port, bool wait = true) {
    auto link = std::make_unique<Link>();
    Link* l = link.get();
    l->socket->ConnectToServer(
        "127.0.0.1", port, [l](TcpSocket&, bool ok) { ok ? ++l->connects : ++l->connect_failures; },
        [l](TcpSocket&) { ++l->closes; });
    if (wait) {
      EXPECT_TRUE(RunUntil([l] { return l->connects + l->connect_failures + l->closes > 0; }));
    }
    return link;
  }

  // Runs frames until `n` messages have arrived (or the time limit).
  std::vector<TcpMessage*> Receive(TcpSocket& socket, size_t n) {
    std::vector<TcpMessage*> out;
    RunUntil([&] {
      socket.DumpReadList(out);
      return out.size() >= n;
    });
    return out;
  }
  static void Recycle(std::vector<TcpMessage*>& messages) {
    for (TcpMessage* m : messages) TcpMessageFactory::Push(m);
    messages.clear();
  }
  // Frames for a while, for things that must not happen.
  void Settle(int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      engine_.Tick(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

}  // namespace testing_support
