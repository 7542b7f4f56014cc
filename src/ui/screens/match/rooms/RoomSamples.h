#pragma once
// The private-room screens built by code, for the client's scene and tests:
// the choice screen, the creation screen, the code screen and the waiting
// screen, the 3v3 choice and its waiting room, the friendship request, wait
// and answer, each a popup over a blurred snapshot with its buttons wired to
// the screen's operations.

namespace engine {
class GameObject;
}

class UIPrivateMatch;
class UIPrivateMatch_Create;
class UIPrivateMatch_Join;
class UIPrivateMatch_Waiting;
class UISelectTeamMatch;
class UIWaitingRoom;
class UIFriendshipMatch_Confirm;
class UIFriendshipMatch_Request;
class UIFriendshipMatch_Waiting;

namespace RoomSamples {

struct Screens {
  UIPrivateMatch* choice = nullptr;
  UIPrivateMatch_Create* create = nullptr;
  UIPrivateMatch_Join* join = nullptr;
  UIPrivateMatch_Waiting* waiting = nullptr;
  UISelectTeamMatch* select_team = nullptr;
  UIWaitingRoom* waiting_room = nullptr;
  UIFriendshipMatch_Request* friend_request = nullptr;
  UIFriendshipMatch_Waiting* friend_waiting = nullptr;
  UIFriendshipMatch_Confirm* friend_confirm = nullptr;
};

// Under `ui_root` (a full-screen rectangle), not yet registered.
Screens BuildPrivateRooms(engine::GameObject& ui_root);

}  // namespace RoomSamples
