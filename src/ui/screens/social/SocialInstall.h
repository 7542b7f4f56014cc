#pragma once
// Connects the social screens to what calls them: the country selection
// popup answers the guild search's filter and the guild settings, the
// assembly links the lobby's social tab to the page, `OpenSocialPage` opens
// it directly, and every login prepares the screens for the player.

namespace SocialInstall {

// Once the screens are registered; again after a test cleared the hooks.
void Install();
void Uninstall();
// The lobby's way onto the social page; false while the page is not built.
bool OpenSocialPage();
// The screens' after-login preparation (limits, filters, start page), run
// by every login of the player data once `RegisterLogin` ran on it.
void InitUserData();
void RegisterLogin();

}  // namespace SocialInstall
