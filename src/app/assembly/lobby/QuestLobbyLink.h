#pragma once
// Joins the quest and attendance screens to the lobby: the lobby's named
// entries (badges, the daily refresh, the renewal countdown, the banners),
// the match result's castle-quest banners, the battle page's quest rows,
// the castle's actors for the quest bubbles, and the screens' own hooks
// (menu tabs, account bar, shortcuts) filled with the lobby's services.

namespace QuestLobbyLink {

void Install();
void Uninstall();
// The claims' presentations (QuestLobbyLink.Rewards.cpp), run by the two above.
void InstallRewards();
void UninstallRewards();

}  // namespace QuestLobbyLink
