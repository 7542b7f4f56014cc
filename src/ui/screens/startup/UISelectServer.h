#pragma once
// The server list of the start-up, shown only when the configuration names
// two servers or more: one row per server in list order, rebuilt at every
// showing; it stays until a server is picked (there is no cancel).

#include <vector>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}

class QText;
class UIBlurredBackground;
class UISelectServer_Item;
struct ServerConfig;

class UISelectServer : public UISingleton<UISelectServer> {
 public:
  // Rows stand this far apart, top to bottom.
  static constexpr float kRowSpacing = 150.0f;

  QText* title = nullptr;
  UIBlurredBackground* background = nullptr;
  UISelectServer_Item* item_source = nullptr;
  engine::GameObject* item_root = nullptr;
  std::vector<UISelectServer_Item*> item_list;
  bool wait_select = false;

  void InitSingleton() override;
  // Shows the list and ends once a server is picked (ServerConfig::current).
  engine::Routine SelectServer();
  void OnSelect(UISelectServer_Item& item);
  void UpdateServerList();
  void AddItem(const ServerConfig& config);
  void RemoveAllList();
};
