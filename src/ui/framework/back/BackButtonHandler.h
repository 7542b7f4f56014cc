#pragma once
// What a screen, popup or panel runs on a back press while it is enabled.
// While the screen lock is up it ignores the press (and the press goes no
// further down).

#include "engine/scene/Component.h"
#include "ui/framework/UIEvent.h"

class BackButtonHandler : public engine::Component {
 public:
  UIEvent backbutton_callback;

  void OnEnable() override;
  void OnDisable() override;
  void OnBtnBackButton();
};
