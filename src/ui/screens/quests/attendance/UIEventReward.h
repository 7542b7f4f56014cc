#pragma once
// The older attendance board. It is registered with the other screens but
// nothing in the client opens it: at registration it hides its templates
// and has the localized texts redraw; closing it (or hiding it with the
// lobby's page switch) stops the pack tooltip's touch listening first.

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}  // namespace engine
class UIEventReward_Item;

class UIEventReward : public UISingleton<UIEventReward> {
 public:
  // ---- templates of the layout ----
  UIEventReward_Item* item_source = nullptr;
  UIEventReward_Item* item_source_skin = nullptr;
  engine::GameObject* tr_vertical_root = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void HideNLockAni() override;
  void OnBtnClose();

  bool send_req() const { return send_req_; }

 private:
  bool send_req_ = false;
};
