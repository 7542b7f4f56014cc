#pragma once
// The friends page built by code under the social page's page root: the
// player's row and the login button without a login, the ranked rows with
// one with the logout and invite buttons, and the developer row.

namespace engine {
class GameObject;
}

class UISocial_Friend;
class UISocial_InviteFriend;

namespace SocialSamples {

UISocial_Friend* BuildFriendsPage(engine::GameObject& pages);
// The invite-friends popup, opened from the logged-in page.
UISocial_InviteFriend* BuildInviteFriend(engine::GameObject& ui_root);

}  // namespace SocialSamples
