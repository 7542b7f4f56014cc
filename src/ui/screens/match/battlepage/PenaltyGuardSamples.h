#pragma once
// The penalty-guard popup built by code for the client's scene and tests:
// a small panel over the battle page with its title and a column of rows
// (emblem and count) made from a hidden row template.

namespace engine {
class GameObject;
}
class UIPenaltyGuardInfo;

namespace PenaltyGuardSamples {

// Under `ui_root`, below its popups and locks; not yet registered.
UIPenaltyGuardInfo* Build(engine::GameObject& ui_root);

}  // namespace PenaltyGuardSamples
