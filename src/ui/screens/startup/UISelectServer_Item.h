#pragma once
// One row of the server list: the server's name; a tap picks the server.

#include "net/http/ServerConfig.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}

class UISelectServer_Item : public engine::Component {
 public:
  engine::Text* title = nullptr;
  // Its own button: a copy of the row binds it to itself when made.
  engine::Button* button = nullptr;

  void Awake() override;
  void Setup(const ServerConfig& config);
  void OnClick();
  const ServerConfig& config() const { return _config; }

 private:
  ServerConfig _config;
};
