#pragma once
// The code-built layouts of the event screens: the lucky spin with its
// wheel of eight slots, the arrow, the spin and stop buttons, the bonus
// gauge and the flying icon templates. For tests and the sample client.

namespace engine {
class GameObject;
}
class UIEvent_Banner_Item;
class UILuckySpin;

namespace EventSamples {

struct Screens {
  UILuckySpin* lucky_spin = nullptr;
};

// The screens go below the overlays of `ui_root`.
Screens Build(engine::GameObject& ui_root);

// The event item of a notification banner's event view (its icon kept, its
// plain line hidden), made on first use; its parts are found again by name
// on every call, so copies of a banner each fill their own.
UIEvent_Banner_Item* BannerItem(engine::GameObject& view);

}  // namespace EventSamples
