#pragma once
// The sample popup root built by code, for the sample interface root and
// tests: a message popup template in two looks (normal and review), the
// four button templates (normal, single, ruby, payment) and three faces.
// The popup covers the screen with a blurred snapshot of it (taps outside
// its panel land on that backdrop),
// scales its panel open and closed, and carries its back-button handler.

namespace engine {
class GameObject;
}

class UIPopupRoot;

namespace PopupSamples {

inline constexpr const char* kFaces[3] = {"button_face_confirm", "button_face_cancel", "button_face_link"};

// A popup root under `ui_root` (a full-screen rectangle), not yet registered.
UIPopupRoot* BuildPopupRoot(engine::GameObject& ui_root);
// The screen lock and the loading indicator under `ui_root`, each covering
// the screen; the lock's object is returned. Not yet registered.
engine::GameObject* BuildScreenLock(engine::GameObject& ui_root);
// A full-screen rectangle at the screen's centre: the interface root.
engine::GameObject* BuildUIRoot(int width, int height);

}  // namespace PopupSamples
