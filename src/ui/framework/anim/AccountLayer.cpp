#include "ui/framework/anim/AccountLayer.h"

void AccountLayer::OnEnable() {
  Bar& b = bar();
  switch (ui_type) {
    case UITYPE::SHOW_ACCOUNT_NOT_PICK:
      if (b.set_pick) b.set_pick(false);
      break;
    case UITYPE::NOSHOW_ACCOUNT:
      // Only a bar fully shown is hidden here, so closing never shows a bar
      // that something else had hidden.
      if (b.alpha && b.set_show && b.alpha() == 1.0f) {
        b.set_show(false);
        _check_show = true;
      }
      break;
    case UITYPE::END: break;
  }
}

void AccountLayer::OnDisable() {
  Bar& b = bar();
  switch (ui_type) {
    case UITYPE::SHOW_ACCOUNT_NOT_PICK:
      if (b.set_pick) b.set_pick(true);
      break;
    case UITYPE::NOSHOW_ACCOUNT:
      if (_check_show && b.set_show) b.set_show(true);
      _check_show = false;
      break;
    case UITYPE::END: break;
  }
}
