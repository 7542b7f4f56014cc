#pragma once
// The profile screen, its card page and the player quick menu, laid out by code in
// placeholder looks.

namespace engine {
class GameObject;
}

class UIProfile;
class UIProfileMenu;
class UIProfile_CardInfo;

namespace ProfileSamples {

struct Screens {
  UIProfile* profile = nullptr;
  UIProfile_CardInfo* card_info = nullptr;
  UIProfileMenu* menu = nullptr;
};

// Under the popups and toasts of `ui_root`.
Screens BuildProfileScreens(engine::GameObject& ui_root);

}  // namespace ProfileSamples
