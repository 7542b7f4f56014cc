#pragma once
// game_client's stand-in for the push-messaging service, against the sample
// server: the device's registration token is made here and given to the
// client's push handler once it registers (its login then carries it to
// the game server), and a thread of its own fetches the pushes the game
// server sent to that token (GET SERVER/push/TOKEN, once a second) and
// hands them to the handler as the service delivers a push to a running
// client. What a fetch answers comes from outside: it is read with bounds
// (ClientPushMessages.h) and a fetch that does not read is dropped with its
// error logged. The
// token is the device's address for pushes: it is never logged.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/PushService.h"

class ClientPush {
 public:
  // `server` is the game server's base URL; `ca_file` its authority (empty:
  // the system's).
  ClientPush(std::string server, std::string ca_file);
  ~ClientPush();
  ClientPush(const ClientPush&) = delete;
  ClientPush& operator=(const ClientPush&) = delete;

  // Main thread, each frame: the token to a handler that registered since
  // the last frame; the pushes fetched meanwhile to the handler.
  void Step();

 private:
  void Fetch();

  const std::string url_;
  const std::string ca_file_;
  const std::string token_;
  bool token_given_ = false;
  std::atomic<bool> fetching_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::vector<platform::PushMessage> inbox_;
  std::thread thread_;
};
