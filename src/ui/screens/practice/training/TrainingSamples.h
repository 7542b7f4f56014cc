#pragma once
// The bot-training screen built by code: a blurred layer with the
// computer's panel above the versus mark and the player's below it, each
// with its hero view and icon row, then the map chooser, the difficulty
// chooser and the start.

namespace engine {
class GameObject;
}
class UIBotTrainingMatch;

namespace TrainingSamples {
UIBotTrainingMatch* BuildTrainingScreen(engine::GameObject& ui_root);
}  // namespace TrainingSamples
