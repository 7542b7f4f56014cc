#pragma once
// The root's hook table filled with the real services: the interface's
// screens, sound, the game-server client's notices and prompts, the
// match-server client, the match starter and reconnecter, the web images,
// the back button, the AI data settings and the region latency check.
// Entries of screens not built yet (the lobby, the battle screens) stay
// empty; the start-up screen fills its own (ui/screens/startup).

#include <string>

#include "app/MainControlHooks.h"

struct ClientScene;

MainControlHooks MakeRootHooks(const ClientScene& scene, const std::string& package_data_path);
