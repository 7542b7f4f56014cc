#pragma once
// The sample country list built by code, for the sample interface root and
// tests: a blurred backdrop, a title, a recycling list of twelve cells
// (name, frame, check mark, check animation, button) and a close button.

namespace engine {
class GameObject;
}

class UISelectPopup;

namespace SelectPopupSamples {

// A country list under `ui_root` (a full-screen rectangle), not yet registered.
UISelectPopup* BuildSelectPopup(engine::GameObject& ui_root);

}  // namespace SelectPopupSamples
