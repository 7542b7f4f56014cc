#pragma once
// What the battle screen shows of the buildings beyond their own scene
// objects: the flash when the local player's town hall is hit, the card
// deck's animation before an upgrade effect, the floating mana gain over a
// mine, the match status bar when a hall falls in sudden death, the radial
// blur and camera shake of a hall's crash.
//
// Presentation only: the calls come after the simulation has decided, and
// nothing here is read back. The screens install their own; the default,
// as in a headless match, shows nothing.

#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"

class Mine;
class TownHall;

class BuildingPresentation {
 public:
  virtual ~BuildingPresentation() = default;

  static BuildingPresentation& current() { return installed_ != nullptr ? *installed_ : default_presentation(); }
  static void Install(BuildingPresentation* p) { installed_ = p; }

  // The local player's town hall took a hit and stands.
  virtual void OnTownHallHit(const TownHall& hall) { (void)hall; }
  // The local player's town hall starts its upgrade to `tier`: the card
  // deck plays its animation and then asks the hall for its upgrade effect
  // (TownHall::SpawnUpgradeEffect).
  virtual void OnTownHallUpgradeStart(TownHall& hall, int tier) { (void)hall, (void)tier; }
  // The local player's town hall was healed and stands: the castle's
  // hit points on the card hand follow.
  virtual void OnTownHallHealed(const TownHall& hall) { (void)hall; }
  // A mine the local player sees paid `amount` of mana; `own` for the
  // local player's mine (the floating gain text and the blue effect).
  virtual void OnMineRefill(const Mine& mine, IntFloat amount, bool own) { (void)mine, (void)amount, (void)own; }
  // A town hall fell during sudden death: the status bar's animation.
  virtual void OnMatchStatusAnimation(int index) { (void)index; }
  // A town hall crashes at the end of the match: a radial blur around its
  // place on the screen (fractions of the width and height), and, for a
  // shake time above 0, the battlefield camera shaking that long, with
  // motion blur when asked. Follows game time; reads nothing of the match.
  virtual void OnTownHallCrash(Vector2f screen_point, float shake_time, bool motion_blur) {
    (void)screen_point, (void)shake_time, (void)motion_blur;
  }

 private:
  static BuildingPresentation& default_presentation() {
    static BuildingPresentation p;
    return p;
  }
  static inline BuildingPresentation* installed_ = nullptr;
};
