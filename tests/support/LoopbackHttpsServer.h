#pragma once
// A real HTTPS server on 127.0.0.1 for tests of the online code, with a
// certificate the test makes (TestCertificates.h). It listens on a free port
// chosen by the system and serves from its own thread until it is
// destroyed.

#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/TestCertificates.h"

namespace testing_support {

class LoopbackHttpsServer {
 public:
  explicit LoopbackHttpsServer(const TestCertificate& cert) : server_(cert.cert.get(), cert.key.get()) {}
  LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
  LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;
  ~LoopbackHttpsServer() { Stop(); }

  // Route handlers are installed on this before `Start`.
  httplib::SSLServer& server() { return server_; }

  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback https server: no free port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 200 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!server_.is_running()) throw std::runtime_error("loopback https server: did not start");
  }

  void Stop() {
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  int port() const { return port_; }
  std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::SSLServer server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace testing_support
