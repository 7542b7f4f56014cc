#include "tools/sample_server/net/SampleServerLimits.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace SampleServerLimits {
namespace {

// A fixed pool of workers with a bounded line of waiting connections. A
// connection that finds the line full is served on the accepting thread,
// so no further connection is accepted until it ends: the server never
// holds more than kWorkers + kMaxWaiting + 1 connections.
class BoundedQueue : public httplib::TaskQueue {
 public:
  BoundedQueue() {
    for (size_t i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Work(); });
  }

  void enqueue(std::function<void()> fn) override {
    {
      std::lock_guard hold(mutex_);
      if (waiting_.size() < kMaxWaiting) {
        waiting_.push_back(std::move(fn));
        changed_.notify_one();
        return;
      }
    }
    fn();
  }

  void shutdown() override {
    {
      std::lock_guard hold(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> fn;
      {
        std::unique_lock hold(mutex_);
        changed_.wait(hold, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        fn = std::move(waiting_.front());
        waiting_.pop_front();
      }
      fn();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> waiting_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

bool Chunked(const httplib::Request& req) {
  return req.has_header("Transfer-Encoding") && req.get_header_value("Transfer-Encoding") != "identity";
}

}  // namespace

void Apply(httplib::Server& server) {
  server.new_task_queue = [] { return new BoundedQueue(); };
  // A stated length past the cap is answered 413 by the server itself,
  // which discards the body in small reads.
  server.set_payload_max_length(kMaxBodyBytes);
  server.set_read_timeout(kReadTimeoutSeconds, 0);
  server.set_write_timeout(kWriteTimeoutSeconds, 0);
  server.set_keep_alive_timeout(kKeepAliveSeconds);
  server.set_keep_alive_max_count(kKeepAliveRequests);
  // A body without a stated length could not be refused before it is
  // read: the client always states it.
  server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    if (req.method != "POST" || (req.has_header("Content-Length") && !Chunked(req))) {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    res.status = 411;
    res.set_header("Connection", "close");
    return httplib::Server::HandlerResponse::Handled;
  });
}

}  // namespace SampleServerLimits
