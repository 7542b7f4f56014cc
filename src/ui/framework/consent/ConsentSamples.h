#pragma once
// The targeting-consent popup built by code, for the sample interface root
// and tests: a dimmed, blurred backdrop, a panel with the question and the
// two answer buttons, opened and closed by its popup animation.

namespace engine {
class GameObject;
}

class UIPopupGDPR_TargetAD;

namespace ConsentSamples {

// Under `ui_root` (a full-screen rectangle), not yet registered.
UIPopupGDPR_TargetAD* BuildTargetAdPopup(engine::GameObject& ui_root);

}  // namespace ConsentSamples
