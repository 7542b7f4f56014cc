#pragma once
// The battle log, its details popup and the battle statistics as the rest
// of the client reaches them: the side menu, the profiles, the guild chat,
// the mail entries, the screen router and the match result; and what the log
// asks of the lobby in return (replays through the opponent search, the
// top-replay tab, profiles, the map tooltip, the guild chat's last values).

namespace HistoryLink {
void Install();
void Uninstall();
}  // namespace HistoryLink
