#pragma once
// The login notice popup, laid out by code in placeholder looks.

namespace engine {
class GameObject;
}

class UILoginNotice;

namespace SocialSamples {

// Under the popups and toasts of `ui_root`.
UILoginNotice* BuildLoginNotice(engine::GameObject& ui_root);

}  // namespace SocialSamples
