#pragma once
// Connects the login notice popup to the lobby: the lobby's start-up check,
// the screens it waits for, the shop tab's effect and the battle page's
// hero skin it turns off while it shows, and a notice link that closes it.

namespace LoginNoticeLink {

void Install();
void Uninstall();

}  // namespace LoginNoticeLink
