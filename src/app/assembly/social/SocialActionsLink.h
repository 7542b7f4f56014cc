#pragma once
// What the social screens ask of the other features: the lobby's greying,
// the friendship invitation's state, the guild-ship request, a shared
// match's replay, the guild price's payment, a claimed mail's fly-in and
// the ranking screen's state.

namespace SocialActionsLink {

void Install();
void Uninstall();

}  // namespace SocialActionsLink
