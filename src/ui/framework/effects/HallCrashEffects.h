#pragma once
// The battle screen's part of a town hall's crash: the radial blur on the
// main camera fades in and out around the hall, and the battlefield's shake
// runs for the asked time. The battle screen installs it as the buildings'
// presentation and names the shake; without a main camera, a blur or a
// shake, that part shows nothing.

#include "actors/buildings/BuildingPresentation.h"
#include "engine/scene/Object.h"

class Shake;

class HallCrashEffects : public BuildingPresentation {
 public:
  engine::Ref<Shake> field_shake;

  void OnTownHallCrash(Vector2f screen_point, float shake_time, bool motion_blur) override;
  // The battle screen's flash for a hit on the local side's hall.
  void OnTownHallHit(const TownHall& hall) override;
};
