#pragma once
// The sample popup root built by code, for the sample interface root and
// tests: a message popup template in two looks (normal and review), the
// four button templates (normal, single, ruby, payment) and three faces.
// The popup covers the screen with a blurred snapshot of it (taps outside
// its panel land on that backdrop),
// scales its panel open and closed, and carries its back-button handler.

#include <functional>
#include <string>

#include "engine/Color.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class UIBlurredBackground;
class UIPopupRoot;

namespace PopupSamples {

inline constexpr const char* kFaces[3] = {"button_face_confirm", "button_face_cancel", "button_face_link"};

// A popup root under `ui_root` (a full-screen rectangle), not yet registered.
UIPopupRoot* BuildPopupRoot(engine::GameObject& ui_root);
// The screen lock and the loading indicator under `ui_root`, each covering
// the screen; the lock's object is returned. Not yet registered.
engine::GameObject* BuildScreenLock(engine::GameObject& ui_root);
// The place of the first of the popups, notices, select popup and locks
// under `ui_root` (its child count without any): screens built later go
// below it.
int FirstOverlayIndex(engine::GameObject& ui_root);
// A full-screen layer of a screen built by code, over a blurred snapshot
// that takes the taps outside its panel; the panel (returned) in the middle.
engine::GameObject* BuildBlurredLayer(const std::string& name, engine::GameObject& ui_root, Vector2f panel_size,
                                      engine::Color panel_color, UIBlurredBackground** background);
// A plain button centred at `at` in its parent, acting on release, with its
// text, outlined, when one is given.
engine::Button* BuildTapButton(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                               std::function<void()> action, const std::string& text, engine::Color color);
// A full-screen rectangle at the screen's centre: the interface root.
engine::GameObject* BuildUIRoot(int width, int height);

}  // namespace PopupSamples
