#pragma once
// The side menu as the sample client lays it out: the left bar (notices,
// options, research, cards, achievements and the tutorial's skip), the
// right bar of eight slots (community widget, wardrobe, daily quests,
// attendance, coupon, video channel, game-services achievements, story),
// and the bottom-right group (mail, ranking, battle record, the chat
// server, the sub-menu and the game-services panel). Every slot slides in
// through its own ShowAnimation.

#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
}
class UISideMenu;

namespace SideMenuSamples {

UISideMenu* BuildSideMenu(engine::GameObject& parent, Vector2f screen);

}  // namespace SideMenuSamples
