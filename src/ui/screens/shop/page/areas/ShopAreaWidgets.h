#pragma once
// The widgets of the page's event, card-pack and monthly VIP areas, as far
// as the page drives them: it sets them up, refreshes them and parks a
// card-pack slot aside during its change. Their own looks, buys and
// effects come with the card-pack, event and VIP screens; until then each
// keeps what it was last told, and a test or the sample page reads it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "ui/screens/shop/popups/UICashShop_Vip_Banner.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class RefPurchaseInfo;

// The event coin shop's slot and the treasure board's plate.
class UICashshop_EventShopSlot : public engine::Component {
 public:
  // The event screens' own set-up of the slot (false: the event-coin shop,
  // true: the treasure board), installed by the client.
  static inline std::function<void(UICashshop_EventShopSlot&, bool plate)> on_setup;
  void Setup() {
    ++setups;
    if (on_setup) on_setup(*this, false);
  }
  void Setup_EventPlate() {
    ++plate_setups;
    if (on_setup) on_setup(*this, true);
  }
  int setups = 0;
  int plate_setups = 0;
};

// The card-pack banner; `init_data` is cleared at each login. Its tiles
// are the card-pack screens' (installed by the client as `on_setup`, told
// whether the gacha list is to be read again).
class UICashShop_CardPack_Banner : public engine::Component {
 public:
  static inline std::function<void(UICashShop_CardPack_Banner&, bool rebuild)> on_setup;
  void Setup() {
    const bool rebuild = !init_data;
    init_data = true;
    if (on_setup) on_setup(*this, rebuild);
  }
  bool init_data = false;
};

// A card-pack slot of the page; during its change animation it stands
// outside the column while a ghost copy holds its place.
class UICashShop_PackageSlot : public engine::Component {
 public:
  void RefreshCardPackInfo() { ++refreshes; }
  void ShowChangeEffect() { ++change_effects; }
  void SetOutSideSlot(engine::Transform* ghost) { ghost_ = engine::Ref<engine::Transform>(ghost); }
  engine::Transform* ghost() const { return ghost_.get(); }
  int refreshes = 0;
  int change_effects = 0;

 private:
  engine::Ref<engine::Transform> ghost_;
};

// The monthly VIP banner lives with the shop's popups.
