#pragma once
// Asks players of the regional edition to register; the popup factory
// holds it.

#include "ui/framework/UIBase.h"

class UIBlurredBackground;

class UIPopupBrenlow_Register : public UIBase {
 public:
  UIBlurredBackground* background = nullptr;

  void Show() override;
  void Setup() {}
  void OnBtnRegister() { Hide(); }
  void OnBtnReturn() { Hide(); }
};
