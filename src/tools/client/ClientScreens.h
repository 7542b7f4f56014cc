#pragma once
// The named screens of the client a run reports and draws as they first
// show: "startup", "terms", "gdpr", "download", "lobby", "intro", "result"
// (the battle goes by its frames), "hero_edge" (the ceremony of a hero edge
// a match earned); "social", "guild_info", "guild_setting" once the player
// opens them.

#include <string>
#include <vector>

namespace ClientScreens {

// The named screens shown now, front-most last.
std::vector<std::string> Shown();

}  // namespace ClientScreens
