#pragma once
// game_client's stand-in social network: the device signed in as an id
// with its friends, as the platform's sign-in would have it, so that two
// clients of one server find each other on the friend list (the server
// knows each account by the social id its login sent).

#include <string>
#include <vector>

namespace ClientSocial {

// Signs the device in as `id` (nothing when empty), `friends` its friends
// who play the game; before the client starts.
void SignIn(const std::string& id, const std::vector<std::string>& friends);
// The game services sign in as `id` when asked (nothing when empty: they
// refuse); before the client starts.
void AllowGameServices(const std::string& id);

}  // namespace ClientSocial
