#pragma once
// Joins the stored-replays browser to the lobby: the game-modes tab opens
// it (no game-mode hub is built yet, so the tab goes straight to the
// browser), closing it brings the lobby's screens back, and its rows read
// the guild chat's newest values and toggle the map tooltip. Who plays a
// chosen replay is the host's to install (`ReplayBrowserHooks::start_replay`).

namespace ReplayBrowserLink {

void Install();
void Uninstall();

}  // namespace ReplayBrowserLink
