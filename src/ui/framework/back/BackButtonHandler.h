#pragma once
// What a screen, popup or panel runs on a back press while it is enabled.
// While the screen lock is up it ignores the press (and the press goes no
// further down).

#include "engine/scene/Component.h"
#include "ui/framework/UIEvent.h"

class BackButtonHandler : public engine::Component {
 public:
  UIEvent backbutton_callback;

  // An engine's shutdown runs no OnDisable: a handler of a battle's engine
  // still enabled when it goes leaves the lobby's back stack here.
  ~BackButtonHandler() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBtnBackButton();
};
