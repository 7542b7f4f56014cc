#pragma once
// The battle screen's part of a town hall's crash: the radial blur on the
// main camera fades in and out around the hall, and the battlefield's shake
// runs for the asked time. The battle screen installs it as the buildings'
// presentation and names the shake; without a main camera, a blur or a
// shake, that part shows nothing. It also passes the local player's
// hall's tier-up start and heals to the card hand, and shows the local
// player's mine gains.

#include "actors/buildings/BuildingPresentation.h"
#include "engine/scene/Object.h"

class Shake;

class HallCrashEffects : public BuildingPresentation {
 public:
  engine::Ref<Shake> field_shake;

  void OnTownHallCrash(Vector2f screen_point, float shake_time, bool motion_blur) override;
  // The battle screen's flash for a hit on the local side's hall.
  void OnTownHallHit(const TownHall& hall) override;
  // The local player's hall: its tier-up starts through the card hand
  // (the hall's own effect at once without a hand); a heal redraws the
  // hand's castle box.
  void OnTownHallUpgradeStart(TownHall& hall, int tier) override;
  void OnTownHallHealed(const TownHall& hall) override;
  // The local player's mine paid: its gain rises over it.
  void OnMineRefill(const Mine& mine, IntFloat amount, bool own) override;
};
