#pragma once
// The wardrobe's hero skin and castle skin tabs, built by code in
// placeholder looks inside the wardrobe's panel; every button is wired.

#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
}
class UICastleSkin_Select;
class UIHeroSkin_Select;

namespace WardrobeSkinTabs {

UIHeroSkin_Select* HeroTab(engine::GameObject* panel, Vector2f panel_size);
UICastleSkin_Select* CastleTab(engine::GameObject* panel, Vector2f panel_size);

}  // namespace WardrobeSkinTabs
