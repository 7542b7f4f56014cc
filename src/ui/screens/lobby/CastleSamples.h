#pragma once
// The lobby castle laid out by code: the castle picture with its gate at
// the top, its walls (both sides and the keep), ten hero and six unit slot
// markers, the target marker, and its
// blurred stand-in behind the lobby screens; and its entries of LobbyHooks.

namespace engine {
class GameObject;
}

class Castle;

namespace LobbyCastleSamples {

// Inside the lobby's main screen, where the castle picture stands.
Castle* BuildCastle(engine::GameObject& main);
void InstallHooks(Castle* castle);

}  // namespace LobbyCastleSamples
