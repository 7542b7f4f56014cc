#pragma once
// The side menu's notice list, laid out by code in placeholder looks.

namespace engine {
class GameObject;
}

class UINotice;

namespace SocialSamples {

// Under the popups and toasts of `ui_root`.
UINotice* BuildNoticeList(engine::GameObject& ui_root);

}  // namespace SocialSamples
