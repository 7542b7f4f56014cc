#pragma once
// Joins the social screens to the lobby, neither of which may know the
// other: the lobby's social tab opens, re-opens and closes the social page
// through the lobby's hook registry, and the social page's way back to the
// castle, its account bar and its backdrop go through the lobby's menu.

namespace SocialLobbyLink {

void Install();
// Forgets the social page's side of the link (the lobby's registry is
// cleared by the lobby's own uninstall).
void Uninstall();

}  // namespace SocialLobbyLink
