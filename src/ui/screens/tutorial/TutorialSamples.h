#pragma once
// The tutorial's scene objects built by code: the director's overlay with
// its message boxes, effects, circle and deploy-quest widget, and the touch
// lock with its highlights and test-mode buttons. Hidden until played.

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

class UITargetLock;
class UITutorial_TEST;

namespace TutorialSamples {

struct Screens {
  UITutorial_TEST* director = nullptr;
  UITargetLock* lock = nullptr;
};

// Builds both under `ui_root` (on top of the screens built before) and
// binds the script of `script_path` when it reads; a script that does not
// read is logged and leaves the director without steps.
Screens Build(engine::GameObject& ui_root, const std::string& script_path);

}  // namespace TutorialSamples
