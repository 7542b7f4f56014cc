#pragma once
// Fills the root's hooks the lobby answers: its hide on a return to the
// title and the reset of its requests in flight.

struct MainControlHooks;

namespace LobbyInstall {

void Fill(MainControlHooks& hooks);

}  // namespace LobbyInstall
