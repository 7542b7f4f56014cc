#pragma once
// Connects the map tooltip to the room screens' map buttons: the button of
// the room screen shown is the tooltip's place.

namespace MapInfoLink {

void Install();

}  // namespace MapInfoLink
