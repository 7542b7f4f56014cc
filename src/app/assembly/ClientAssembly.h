#pragma once
// The client's one assembly: what the program calls before it creates the
// root, so that the root starts on the real services. It builds the scene
// the root starts on (ClientScene) and fills every hook table the layers
// below declare: the root's own (MainControlHooks: player data, sound, the
// match-server client, the match starter and reconnecter, the web images,
// the back button, the screens' registry, the server's notices and update
// prompts) and the service tables (ServiceTables: platform interface,
// capture views, match services, skins and research, icons).
//
// A test that needs a fake replaces one entry after `Install`; `Uninstall`
// puts every table back to its default and forgets the services the root
// made outside the scene, so the next test starts clean.

#include <memory>
#include <string>

#include "app/MainControl.h"
#include "app/assembly/ClientScene.h"

namespace engine {
class Engine;
}

class ClientAssembly {
 public:
  // Builds the scene in `engine` and sets `MainControl::boot`; the root
  // created next starts the client. `package_data_path`: where the
  // package's bundles, settings and icon packs are.
  static ClientAssembly& Install(engine::Engine& engine, const std::string& package_data_path);
  static ClientAssembly* current();
  static void Uninstall();

  const ClientScene& scene() const { return scene_; }
  MainControl::Boot& boot() { return *boot_; }
  MainControlHooks& hooks() { return boot_->hooks; }

 private:
  ClientScene scene_;
  std::shared_ptr<MainControl::Boot> boot_;
};
