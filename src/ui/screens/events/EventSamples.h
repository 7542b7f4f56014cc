#pragma once
// The code-built layouts of the event screens: the lucky spin with its
// wheel of eight slots, the arrow, the spin and stop buttons, the bonus
// gauge and the flying icon templates. For tests and the sample client.

namespace engine {
class GameObject;
}
class UILuckySpin;

namespace EventSamples {

struct Screens {
  UILuckySpin* lucky_spin = nullptr;
};

// The screens go below the overlays of `ui_root`.
Screens Build(engine::GameObject& ui_root);

}  // namespace EventSamples
