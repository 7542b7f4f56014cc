#pragma once
// The battle screen's part of a town hall's crash: the radial blur fades in
// and out around the hall and the battlefield camera shakes, both on the
// main camera (the one carrying the blur and the shake). Installed as the
// buildings' presentation by the battle screen; with no main camera, or one
// without those effects, nothing shows.

#include "actors/buildings/BuildingPresentation.h"

class HallCrashEffects : public BuildingPresentation {
 public:
  void OnTownHallCrash(Vector2f screen_point, float shake_time, bool motion_blur) override;
};
