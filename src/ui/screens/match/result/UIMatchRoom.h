#pragma once
// A registered screen with nothing of its own: it only lives through the
// screen life cycle (shown, hidden) for the callers that name it.

#include "ui/framework/UISingleton.h"

class UIMatchRoom : public UISingleton<UIMatchRoom> {
 public:
  void InitSingleton() override;
};
