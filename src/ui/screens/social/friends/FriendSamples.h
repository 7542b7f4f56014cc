#pragma once
// The friends page built by code under the social page's page root: the
// player's row and the login button without a login, the ranked rows with
// one, and the developer row.

namespace engine {
class GameObject;
}

class UISocial_Friend;

namespace SocialSamples {

UISocial_Friend* BuildFriendsPage(engine::GameObject& pages);

}  // namespace SocialSamples
