#pragma once
// Where the headless player taps for a friendship match, from the lobby:
// the inviting side opens the social page's friend list, the first
// friend's menu, its friendly match and the request's Invite; the invited
// side waits for the social tab's friendship-match button (shown once the
// invitation's push brought the proposal), opens the social page, which
// brings the answer screen up, and accepts on it. Each call names the one control to tap now, if any.

namespace engine {
class GameObject;
}

namespace client_friendship {

enum class Role { Invite, Accept };

// The control to tap next; null while there is none yet. `last` is set
// when that tap is the side's last (the Invite or the Accept).
engine::GameObject* NextTap(Role role, bool& last);

}  // namespace client_friendship
