#pragma once
// The game-mode page built by code: its four entries, the practice count
// with its bubble, the challenge season's countdown, free entries, badge and
// the challenge card.

namespace engine {
class GameObject;
}
class UIGameMode;

namespace GameModeSamples {

// A page under the lobby's `page_root`, hidden; not yet registered.
UIGameMode* Build(engine::GameObject& page_root);

}  // namespace GameModeSamples
