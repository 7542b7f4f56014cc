#pragma once
// Connects the league milestone road to the lobby: builds it into the
// battle page, fills the page's road entries and the road's own hooks (the
// key row, the hero button, the season-end button, the account bar, the
// card and pack views, the rank-up checks, the tutorial).

namespace engine {
class GameObject;
}
class UIMainBattle;

namespace MilestoneLobbyLink {

// The road under the battle page and its choice popup under the ui root.
void Build(UIMainBattle& battle_page, engine::GameObject& ui_root);
void Install();
void Uninstall();

}  // namespace MilestoneLobbyLink
