/*
 * Holds one pair of handlers and plays tokens and messages to them through PlatformEvents. The
 * handler is looked up when the event runs, so one registered between delivery and drain still
 * gets the delivery, and one removed by then does not. Delivering touches only the locked queue;
 * the state itself has no lock.
 */
#include "platform/PushService.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/PlatformEvents.h"

namespace platform {
namespace {

struct State {
  PushService::MessageHandler on_message;
  PushService::TokenHandler on_token;
  bool failing = false;
  int registrations = 0;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

void PushService::Register(MessageHandler on_message, TokenHandler on_token) {
  State& state = TheState();
  // Checked before anything changes, so a failed call leaves the earlier handlers in place.
  if (state.failing) throw std::runtime_error("push service unavailable");
  state.on_message = std::move(on_message);
  state.on_token = std::move(on_token);
  ++state.registrations;
}

void PushService::Unregister() {
  State& state = TheState();
  if (state.failing) throw std::runtime_error("push service unavailable");
  state.on_message = nullptr;
  state.on_token = nullptr;
}

// Judged by the token handler alone; a message handler without one reads as not registered.
bool PushService::registered() { return static_cast<bool>(TheState().on_token); }

void PushService::DeliverToken(std::string token) {
  PlatformEvents::Post([token = std::move(token)] {
    if (TheState().on_token) TheState().on_token(token);
  });
}

void PushService::DeliverMessage(PushMessage message) {
  // Shared so that copying the event copies a pointer and not the message.
  auto shared = std::make_shared<PushMessage>(std::move(message));
  PlatformEvents::Post([shared] {
    if (TheState().on_message) TheState().on_message(*shared);
  });
}

void PushService::SetFailing(bool failing) { TheState().failing = failing; }
int PushService::registrations() { return TheState().registrations; }
void PushService::Reset() { TheState() = State{}; }

}  // namespace platform
