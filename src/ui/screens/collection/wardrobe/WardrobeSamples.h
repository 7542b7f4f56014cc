#pragma once
// The wardrobe and its emoticon tab, built by code for the client's scene
// and tests in placeholder looks; every button is wired to its operation.

namespace engine {
class GameObject;
}
class UICastleSkin_Select;
class UIEmotion_Select;
class UIHeroSkin_Select;
class UIWardrobe;

namespace WardrobeSamples {

struct Screens {
  UIWardrobe* wardrobe = nullptr;
  UIEmotion_Select* emoticons = nullptr;
  UIHeroSkin_Select* heroes = nullptr;
  UICastleSkin_Select* castle = nullptr;
};

// Under `ui_root`, below its popups and locks, not yet registered.
Screens Build(engine::GameObject& ui_root);

}  // namespace WardrobeSamples
