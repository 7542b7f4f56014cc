#pragma once
// Carried by popups that hide the lobby's top bar, or make it ignore
// touches, while they are open. It acts when its object is enabled and
// disabled, on whatever bar has installed itself (none: nothing happens).

#include <functional>

#include "engine/scene/Component.h"

class AccountLayer : public engine::Component {
 public:
  enum class UITYPE { SHOW_ACCOUNT_NOT_PICK = 0, NOSHOW_ACCOUNT = 1, END = 2 };

  // The bar as a layer sees it.
  struct Bar {
    std::function<float()> alpha;
    std::function<void(bool show)> set_show;
    std::function<void(bool pick)> set_pick;
  };
  static Bar& bar() {
    static Bar installed;
    return installed;
  }

  UITYPE ui_type = UITYPE::END;

  void OnEnable() override;
  void OnDisable() override;
  bool check_show() const { return _check_show; }

 private:
  bool _check_show = false;
};
