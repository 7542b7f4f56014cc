#pragma once
// A text outline that switches itself off on low-memory devices (1024 MB or
// less), unless it must stay.

#include "engine/ui/text/Outline.h"

class QOutline : public engine::Outline {
 public:
  static constexpr int kLowMemoryMB = 1024;
  bool must_active = false;

  void Awake() override;
};
