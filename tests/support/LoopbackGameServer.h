#pragma once
// A game server on 127.0.0.1 for in-process tests of the online client: the
// loopback HTTP server answering the game path's posts as the two-host test's
// game server does (a message read from the body, a message written back),
// with the answer of each message id set by the test, and a delay per id
// before the answer leaves. Requests are recorded in arrival order.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "support/LoopbackHttpServer.h"

namespace testing_support {

class LoopbackGameServer {
 public:
  // Builds the answer to a request (server thread).
  using Answer = std::function<std::shared_ptr<MsgPackMessage>(const MsgPackMessage& request)>;

  LoopbackGameServer() {
    http_.server().Post("/game", [this](const httplib::Request& req, httplib::Response& res) {
      std::vector<uint8_t> bytes(req.body.begin(), req.body.end());
      std::shared_ptr<MsgPackMessage> request = MsgPackMessage::Read(bytes);
      const int64_t id = request != nullptr ? request->getLong(NetConst::Message_ID) : 0;
      Answer answer;
      std::chrono::milliseconds delay{0};
      {
        std::lock_guard<std::mutex> hold(mutex_);
        if (request != nullptr) requests_.push_back(request);
        if (auto it = answers_.find(id); it != answers_.end()) answer = it->second;
        if (auto it = delays_.find(id); it != delays_.end()) delay = it->second;
      }
      if (delay.count() > 0) std::this_thread::sleep_for(delay);
      std::shared_ptr<MsgPackMessage> reply =
          answer && request != nullptr ? answer(*request) : MsgPackMessage::createFail(1, std::nullopt);
      std::vector<uint8_t> out = reply->Write();
      res.set_content(std::string(out.begin(), out.end()), "application/octet-stream");
      ++answered_;
    });
    http_.Start();
  }
  // The handlers use the members below: the server stops first.
  ~LoopbackGameServer() { http_.Stop(); }

  std::string BaseUrl() const { return http_.BaseUrl(); }

  void SetAnswer(int64_t message_id, Answer answer) {
    std::lock_guard<std::mutex> hold(mutex_);
    answers_[message_id] = std::move(answer);
  }
  // The same answer to every request of the id.
  void SetReply(int64_t message_id, std::shared_ptr<MsgPackMessage> reply) {
    SetAnswer(message_id, [reply](const MsgPackMessage&) { return reply; });
  }
  void SetDelay(int64_t message_id, std::chrono::milliseconds delay) {
    std::lock_guard<std::mutex> hold(mutex_);
    delays_[message_id] = delay;
  }

  std::vector<std::shared_ptr<MsgPackMessage>> requests() const {
    std::lock_guard<std::mutex> hold(mutex_);
    return requests_;
  }
  // Answers written, late ones included.
  int answered() const { return answered_; }

 private:
  mutable std::mutex mutex_;
  std::map<int64_t, Answer> answers_;
  std::map<int64_t, std::chrono::milliseconds> delays_;
  std::vector<std::shared_ptr<MsgPackMessage>> requests_;
  std::atomic<int> answered_{0};
  LoopbackHttpServer http_;
};

}  // namespace testing_support
