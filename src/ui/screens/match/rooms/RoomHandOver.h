#pragma once
// The one way every room screen hands over to its match once the match
// starter reports the start: a new match session of the room's type on the
// start packet's map and the starter's match server, the screen's own
// clean-up, the lobby castle hidden and the search screen's friendly
// opening. These are the only calls of the room screens that touch a match.

#include <cstdint>
#include <functional>

namespace RoomHandOver {

// Any session there is goes; a new one of that type is made.
void PrepareMatchManager(int32_t match_type);
// False (nothing prepared, logged) without a start packet or a match
// server to play on.
bool HandOver(int32_t match_type, const std::function<void()>& clean_up);

}  // namespace RoomHandOver
