#pragma once
// The hook tables outside the root's own that the layers below read, each
// filled with its real service: the platform adapters' interface (popups,
// lock, music, consent, the quest replacement after its video), the capture
// watch's music, the match's sounds, battle preparation and disconnection
// popup, the player data's skin icons and research rate, and the icon
// look-up with its sprite packs, skins and event tickets. `Reset` puts
// every one back to its do-nothing default.

#include <string>

namespace ServiceTables {

void Install(const std::string& package_data_path);
void Reset();

}  // namespace ServiceTables
