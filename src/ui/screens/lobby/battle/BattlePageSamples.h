#pragma once
// The battle page built by code, for the client's scene and tests: the
// player panel (league, keys, card packs) at the top, the selected hero in
// the middle, the start panel (ranked start, 3v3 with its schedule, the
// penalty guards) at the bottom, each wired to its operation.

namespace engine {
class GameObject;
}

class UIMainBattle;

namespace BattlePageSamples {

// Under the lobby's page area, not yet registered.
UIMainBattle* Build(engine::GameObject& page_root);

}  // namespace BattlePageSamples
