#pragma once
// Connects the skin and emoticon catalogues and the wardrobe to the client:
// the lobby's wardrobe and emoticon badges ask the catalogues, the skin
// discount season's reply re-evaluates both catalogues' sale states, a
// castle skin is offered only when the icons hold its tier-2 picture; the
// side menu opens the wardrobe, page moves close it, and its store
// purchases go to the platform store.

namespace WardrobeLobbyLink {

void Install();
void Uninstall();

}  // namespace WardrobeLobbyLink
