#pragma once
// Connects the options screens to the lobby and the application: the side
// menu's option button opens the options, the lobby's page changes close
// them, the battery mode reaches the frame rate, and the option button's
// reminder badge follows the screen.

namespace OptionsLobbyLink {

void Install();
void Uninstall();

}  // namespace OptionsLobbyLink
