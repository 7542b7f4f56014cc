#pragma once
// The challenge season's reward table built by code, for tests and the
// sample client.

namespace engine {
class GameObject;
}
class UIChellengeModeSeason_Info;

namespace ChallengeSeasonSamples {

// Under `ui_root`, below its popups, notices and locks; hidden, not yet
// registered.
UIChellengeModeSeason_Info* BuildSeasonInfo(engine::GameObject& ui_root);

}  // namespace ChallengeSeasonSamples
