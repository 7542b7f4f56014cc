#pragma once
// The push-messaging service. This build has none: the fake keeps the two
// handlers and lets a test deliver tokens and messages from any thread; they
// reach the handlers on the main thread through the platform events. With no
// handler registered a delivery is dropped, as the real service would.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PushNotification {
  std::string title;
  std::string body;
};

struct PushMessage {
  std::optional<PushNotification> notification;
  std::string from;
  // Key order as the sender gave it.
  std::vector<std::pair<std::string, std::string>> data;
};

class PushService {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;

  // Throw std::runtime_error when the fake is told to fail.
  static void Register(MessageHandler on_message, TokenHandler on_token);
  static void Unregister();
  static bool registered();

  // ---- the fake ----
  // Any thread.
  static void DeliverToken(std::string token);
  static void DeliverMessage(PushMessage message);
  static void SetFailing(bool failing);
  static int registrations();
  static void Reset();
};

}  // namespace platform
