#pragma once
// The adapter to the push-messaging service: it remembers the device's
// registration token, registers a changed one with the game server (the
// login carries it too), and turns a friendship-match invitation into a
// refresh of the lobby's friendship-match state. Whether it listens at all
// follows the push consent and the app-transfer status. The token is the
// device's address for pushes: it is never written to the log.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace platform {
struct PushMessage;
}

class FirebaseControl : public engine::Component {
 public:
  static FirebaseControl* InitSingleton(engine::GameObject& target);
  static FirebaseControl* instance() { return _instance; }
  // What the lobby installs while its social button exists: marks that
  // button's friendship match for refresh.
  static inline std::function<void()> update_friendship_match;

  void Init();
  const std::optional<std::string>& firebase_token() const { return _firebase_token; }
  bool firebase_initialized() const { return _firebase_initialized; }

  void InitializeFirebase();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const platform::PushMessage& message);
  void Check_n_RegisterToken(const std::optional<std::string>& new_token);

  // The engine may drop a component without its destroy callback (at its
  // own end): the static slots let go of it either way.
  ~FirebaseControl() override;
  void OnDestroy() override;

 private:
  void Unregister();

  static inline FirebaseControl* _instance = nullptr;
  std::optional<std::string> _firebase_token;
  bool _firebase_initialized = false;
};
