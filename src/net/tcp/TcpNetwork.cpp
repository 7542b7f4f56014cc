#include "net/tcp/TcpNetwork.h"

#include <algorithm>

#include "net/tcp/TcpSocket.h"

TcpNetwork& TcpNetwork::state() {
  static TcpNetwork network;
  return network;
}

TcpNetwork::~TcpNetwork() {
  if (!thread_.joinable()) return;
  work_.reset();
  io_.stop();
  thread_.join();
}

void TcpNetwork::StartLocked() {
  // While Stop waits, a second thread and work guard would keep the one it
  // waits for from ever running out of work.
  if (thread_.joinable() || stopping_) return;
  io_.restart();
  work_.emplace(asio::make_work_guard(io_));
  thread_ = std::thread([this] { io_.run(); });
}

asio::io_context& TcpNetwork::context() {
  TcpNetwork& s = state();
  std::lock_guard<std::mutex> hold(s.mutex_);
  s.StartLocked();
  return s.io_;
}

void TcpNetwork::Track(const std::shared_ptr<TcpSocket>& socket) {
  TcpNetwork& s = state();
  std::lock_guard<std::mutex> hold(s.mutex_);
  std::erase_if(s.sockets_, [](const std::weak_ptr<TcpSocket>& w) { return w.expired(); });
  s.sockets_.push_back(socket);
}

void TcpNetwork::Stop() {
  TcpNetwork& s = state();
  std::vector<std::shared_ptr<TcpSocket>> live;
  std::thread thread;
  {
    std::lock_guard<std::mutex> hold(s.mutex_);
    if (!s.thread_.joinable()) return;
    for (auto& w : s.sockets_) {
      if (auto socket = w.lock()) live.push_back(std::move(socket));
    }
    s.sockets_.clear();
  }
  // Closing cancels each socket's pending operations; once they have run
  // (aborted) the context is out of work and the thread ends.
  for (auto& socket : live) socket->Shutdown();
  live.clear();
  {
    std::lock_guard<std::mutex> hold(s.mutex_);
    s.work_.reset();
    thread = std::move(s.thread_);
    s.stopping_ = true;
  }
  thread.join();
  std::lock_guard<std::mutex> hold(s.mutex_);
  s.stopping_ = false;
}
