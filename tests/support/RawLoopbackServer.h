#pragma once
// A TCP server on 127.0.0.1 that answers with raw bytes of the test's
// choosing, for servers an HTTP library will not imitate: one that accepts
// and never answers, stalls mid-body, or sends more than it announced.
//
// For every connection it reads the request head (up to the blank line),
// asks the handler for the reply, writes it and then either closes the
// connection or holds it open, silent, until the server is destroyed. A
// connection whose head never ends (a TLS hello, say) is held silent too.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace testing_support {

class RawLoopbackServer {
 public:
  struct Reply {
    Reply(std::string bytes = {}, bool close_after = false, std::string drip = {},
          std::chrono::milliseconds drip_every = std::chrono::milliseconds(0))
        : bytes(std::move(bytes)), close_after(close_after), drip(std::move(drip)), drip_every(drip_every) {}

    std::string bytes;         // written as they stand, then...
    bool close_after = false;  // ...closed, or else held open and silent
    // While held open: one byte of this every `drip_every`, round and
    // round, instead of silence.
    std::string drip;
    std::chrono::milliseconds drip_every{0};
  };
  // Called on a server thread with the request head (request line and
  // headers).
  using Handler = std::function<Reply(const std::string& head)>;

  explicit RawLoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listen_fd_ < 0) throw std::runtime_error("raw loopback server: no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 16) != 0 ||
        ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      ::close(listen_fd_);
      throw std::runtime_error("raw loopback server: cannot listen");
    }
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  RawLoopbackServer(const RawLoopbackServer&) = delete;
  RawLoopbackServer& operator=(const RawLoopbackServer&) = delete;

  ~RawLoopbackServer() {
    stop_ = true;
    acceptor_.join();
    std::lock_guard lock(mutex_);
    for (std::thread& t : connections_) t.join();
    ::close(listen_fd_);
  }

  int port() const { return port_; }
  std::string Url(const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_);
  }
  int connections() const { return accepted_; }

 private:
  // Waits for `events` on `fd` in short slices so that the destructor is
  // never kept waiting; false once the server stops.
  bool WaitFor(int fd, short events) const {
    pollfd p{fd, events, 0};
    while (!stop_) {
      if (::poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }

  void AcceptLoop() {
    while (WaitFor(listen_fd_, POLLIN)) {
      int fd = ::accept(listen_fd_, nullptr, nullptr);
      if (fd < 0) continue;
      ++accepted_;
      std::lock_guard lock(mutex_);
      connections_.emplace_back([this, fd] { Serve(fd); });
    }
  }

  void Serve(int fd) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos && WaitFor(fd, POLLIN)) {
      ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      head.append(buffer, static_cast<size_t>(n));
    }
    size_t end = head.find("\r\n\r\n");
    if (end != std::string::npos) {
      Reply reply = handler_(head.substr(0, end));
      Send(fd, reply.bytes);
      if (reply.close_after) {
        ::close(fd);
        return;
      }
      if (!reply.drip.empty()) Drip(fd, reply);
    }
    // Silent until the server stops. What the peer still sends is read and
    // dropped, so that it never blocks on a full window.
    bool peer_open = true;
    while (!stop_) {
      pollfd p{fd, POLLIN, 0};
      if (!peer_open)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      else if (::poll(&p, 1, 20) > 0)
        peer_open = ::recv(fd, buffer, sizeof buffer, 0) > 0;
    }
    ::close(fd);
  }

  // Until the server stops or the client goes.
  void Drip(int fd, const Reply& reply) const {
    auto next = std::chrono::steady_clock::now() + reply.drip_every;
    for (size_t i = 0; !stop_; ++i) {
      while (!stop_ && std::chrono::steady_clock::now() < next) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      if (stop_) return;
      const char byte = reply.drip[i % reply.drip.size()];
      if (::send(fd, &byte, 1, MSG_NOSIGNAL) != 1) return;
      next += reply.drip_every;
    }
  }

  void Send(int fd, const std::string& bytes) const {
    size_t sent = 0;
    while (sent < bytes.size() && WaitFor(fd, POLLOUT)) {
      ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;  // the client gave up (a size cap, say)
      sent += static_cast<size_t>(n);
    }
  }

  Handler handler_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::mutex mutex_;
  std::list<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace testing_support
