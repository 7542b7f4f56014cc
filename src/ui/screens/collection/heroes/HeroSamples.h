#pragma once
// The hero screens built by code for the client's scene and tests, in
// placeholder looks.

namespace engine {
class GameObject;
}
class UIChangeHero;
class UIHeroWinComplete;
class UINewUnitAppear;
class UISelectHero;

namespace HeroSamples {

// The new-unit reveal over the whole screen, not yet registered.
UINewUnitAppear* BuildNewUnitAppear(engine::GameObject& ui_root);
// The 3v3 hero chooser in the middle of the screen, not yet registered.
UISelectHero* BuildSelectHero(engine::GameObject& ui_root);
// The hero change screen over a blurred snapshot, not yet registered.
UIChangeHero* BuildChangeHero(engine::GameObject& ui_root);
// The hero edge ceremony over a blurred snapshot, not yet registered.
UIHeroWinComplete* BuildHeroWinComplete(engine::GameObject& ui_root);

}  // namespace HeroSamples
