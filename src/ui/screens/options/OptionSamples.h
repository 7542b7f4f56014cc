#pragma once
// The options screen and the language list, built by code for the client's
// scene and tests. Every control is wired to its screen's operation.

namespace engine {
class GameObject;
}

class UIOption;
class UISelectLanguage;
class UIRename;
class UIInputCoupon;
class UIInputEmail;
class UILinkDevice;

namespace OptionSamples {

struct Screens {
  UIOption* option = nullptr;
  UISelectLanguage* language = nullptr;
  UIRename* rename = nullptr;
  UIInputCoupon* coupon = nullptr;
  UIInputEmail* email = nullptr;
  UILinkDevice* link_device = nullptr;
};

// Under `ui_root` (a full-screen rectangle), below its popups, notices and
// locks, not yet registered.
Screens BuildOptionScreens(engine::GameObject& ui_root);

}  // namespace OptionSamples
