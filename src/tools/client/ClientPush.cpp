/*
 * Runs a background thread that polls for pushes and a main-thread Step that delivers them. The
 * two meet in inbox_, guarded by mutex_, and in the atomic fetching_, which Step turns on once a
 * handler has the token and off when none is registered.
 */
#include "tools/client/ClientPush.h"

#include <chrono>
#include <random>

#include "engine/log/Log.h"
#include "engine/web/WebRequest.h"
#include "tools/client/ClientPushMessages.h"

namespace {

// 32 lower-case hex digits from the machine's random source.
std::string NewToken() {
  std::random_device random;
  std::string token;
  for (int i = 0; i < 32; ++i) token += "0123456789abcdef"[random() % 16];
  return token;
}

}  // namespace

ClientPush::ClientPush(std::string server, std::string ca_file)
    : url_(std::move(server) + "/push/"), ca_file_(std::move(ca_file)), token_(NewToken()) {
  thread_ = std::thread([this] {
    std::unique_lock hold(mutex_);
    // The wait releases the mutex and returns true only once stop_ is set; a one-second timeout
    // returns false and runs the body. The second counts from the end of the previous fetch.
    while (!wake_.wait_for(hold, std::chrono::seconds(1), [this] { return stop_; })) {
      if (!fetching_) continue;
      // Fetch locks the same non-recursive mutex to fill the inbox, so holding it here would
      // deadlock; Step would also block during the request.
      hold.unlock();
      Fetch();
      hold.lock();
    }
  });
}

ClientPush::~ClientPush() {
  {
    std::lock_guard hold(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // A fetch under way is waited out, since the thread uses this object's members.
  thread_.join();
}

void ClientPush::Fetch() {
  engine::WebRequest request;
  request.url = url_ + token_;
  request.ca_file = ca_file_;
  request.timeout = std::chrono::milliseconds(5000);
  request.limits.max_body_bytes = 256 * 1024;
  std::string error;
  try {
    const engine::WebResponse answer = engine::Perform(request);
    if (answer.status != 200) return engine::LogWarning("push service stand-in: the fetch answered {}", answer.status);
    std::optional<std::vector<platform::PushMessage>> pushes = client_push::Read(answer.body, error);
    if (!pushes) return engine::LogError("push service stand-in: {}", error);
    std::lock_guard hold(mutex_);
    for (platform::PushMessage& m : *pushes) inbox_.push_back(std::move(m));
  } catch (const std::exception& e) {
    // An exception leaving the thread's function would end the process; caught here, it costs one
    // fetch and the next round tries again.
    engine::LogWarning("push service stand-in: the fetch failed: {}", e.what());
  }
}

void ClientPush::Step() {
  // A handler that registered anew is given the token again.
  if (!platform::PushService::registered()) {
    token_given_ = false;
    fetching_ = false;
    return;
  }
  if (!token_given_) {
    platform::PushService::DeliverToken(token_);
    token_given_ = true;
    fetching_ = true;
  }
  std::vector<platform::PushMessage> arrived;
  {
    std::lock_guard hold(mutex_);
    // Swapping empties the inbox under a brief lock, so handlers run without holding up the fetch
    // thread. Messages that arrive while no handler is registered stay queued until this point is
    // reached.
    arrived.swap(inbox_);
  }
  for (platform::PushMessage& m : arrived) platform::PushService::DeliverMessage(std::move(m));
}
