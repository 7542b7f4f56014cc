#pragma once
// The code-built layouts of the event screens: the lucky spin with its
// wheel of eight slots, the arrow, the spin and stop buttons, the bonus
// gauge and the flying icon templates. For tests and the sample client.

namespace engine {
class GameObject;
}
class EventShopSlotView;
class UIEventPlate;
class UIEventShop;
class UIEvent_Banner_Item;
class UILuckySpin;

namespace EventSamples {

struct Screens {
  UILuckySpin* lucky_spin = nullptr;
  UIEventShop* event_shop = nullptr;
  UIEventPlate* event_plate = nullptr;
};

// The screens go below the overlays of `ui_root`.
Screens Build(engine::GameObject& ui_root);

// The treasure board (EventSamples.Plate.cpp).
UIEventPlate* BuildEventPlate(engine::GameObject& ui_root);

// The event item of a notification banner's event view (its icon kept, its
// plain line hidden), made on first use; its parts are found again by name
// on every call, so copies of a banner each fill their own.
UIEvent_Banner_Item* BannerItem(engine::GameObject& view);

// The event-coin shop's entry on the cash shop page's slot object (its text
// kept for the name and time), made pressable on first use.
EventShopSlotView* EventShopSlot(engine::GameObject& slot);

}  // namespace EventSamples
