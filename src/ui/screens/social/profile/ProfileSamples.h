#pragma once
// The profile screen, its card page and the player quick menu, laid out by code in
// placeholder looks.

namespace engine {
class GameObject;
}

class UIProfile;
class UIProfileMenu;
class UIProfile_CardInfo;
class UIProfile_Hero_Item;
class UIProfile_UnitRow_Item;

namespace ProfileSamples {

struct Screens {
  UIProfile* profile = nullptr;
  UIProfile_CardInfo* card_info = nullptr;
  UIProfileMenu* menu = nullptr;
};

// Under the popups and toasts of `ui_root`.
Screens BuildProfileScreens(engine::GameObject& ui_root);
// A profile's hero item and card slot under `parent`, for the screens of
// other features that list them (the season record).
UIProfile_Hero_Item* BuildHeroItem(engine::GameObject* parent);
UIProfile_UnitRow_Item* BuildUnitItem(engine::GameObject* parent);

}  // namespace ProfileSamples
