#pragma once
// Ties the bot-training screen to the lobby: the game-mode page, the castle's
// soldier and its bubble open it by the lobby entry "UIBotTrainingMatch";
// its start opens the opponent search with the training options; the rank-up
// rebuilds its map list, which the room screens share; the return from a
// training match makes its start usable again.

namespace TrainingLobbyLink {
void Install();
void Uninstall();
}  // namespace TrainingLobbyLink
