#pragma once
// Joins the private-room screens to the screens around them, which they may
// not know: the social page's private-match button opens the choice
// screen, the lobby's page switch closes the four screens, and the rooms
// reach the lobby's account bar and menu, the castle and the search
// screen's friendly opening through their hook table. The screen capture
// is a stand-in that writes its file a frame later; the share sheet only
// records what it was asked to share.

#include <string>

namespace MatchRoomsLink {

struct Shared {
  std::string body;
  std::string file;
  std::string subject;
  std::string mime;
  int count = 0;
};

void Install();
void Uninstall();
// What the stand-in share sheet was last asked for.
const Shared& last_shared();

}  // namespace MatchRoomsLink
