/*
 * Fills three room hooks so that their callers can ask whether the map tooltip is up, open it on a
 * map and close it without knowing its class. The tooltip is anchored to the map button of the
 * room screen in view, looked up afresh at each showing.
 */
#include "app/assembly/battle/MapInfoLink.h"

#include "engine/scene/GameObject.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"
#include "ui/screens/match/intro/UIMatchMapInfo.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/UIPrivateMatch.h"

namespace {

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// The map button of the room screen in view.
engine::GameObject* MapButton() {
  // The private room is asked first, so it wins if both screens are active; with neither in view
  // the tooltip gets a null button.
  if (UIPrivateMatch* room = UIPrivateMatch::instance(); Shown(room)) return room->map.btn_map_info;
  if (UIFriendshipMatch_Request* request = UIFriendshipMatch_Request::instance(); Shown(request)) {
    return request->map.btn_map_info;
  }
  return nullptr;
}

}  // namespace

namespace MapInfoLink {

void Install() {
  RoomHooks& hooks = RoomHooks::Get();
  hooks.map_info_shown = [] { return Shown(UIMatchMapInfo::instance()); };
  hooks.map_info_show = [](int32_t map_id) {
    UIMatchMapInfo* info = UIMatchMapInfo::instance();
    if (info == nullptr) return;
    info->pick_check = false;
    info->Show(map_id, MapButton(), false);
  };
  hooks.map_info_close = [] {
    if (UIMatchMapInfo* info = UIMatchMapInfo::instance()) info->OnClose();
  };
}

}  // namespace MapInfoLink
