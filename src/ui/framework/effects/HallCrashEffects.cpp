/*
 * Turns building events into screen effects by forwarding each to a component or UI singleton
 * looked up at the moment of the call. Targets are tested first, so an event without its panel is
 * dropped, except the tier-up, which has a fallback. The only state held is the reference to the
 * shake.
 */
#include "ui/framework/effects/HallCrashEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/rendering/Camera.h"
#include "actors/buildings/Mine.h"
#include "actors/buildings/TownHall.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/panels/UITownHallHit.h"
#include "ui/battle/status/UIMineEffectRoot.h"
#include "ui/framework/effects/RadialBlur.h"
#include "ui/framework/effects/Shake.h"

void HallCrashEffects::OnTownHallCrash(Vector2f screen_point, float shake_time, bool motion_blur) {
  if (engine::Camera* camera = engine::Camera::main()) {
    if (auto* blur = camera->gameObject()->GetComponent<RadialBlur>()) {
      blur->StartRadialBulr_Fade(screen_point.x, screen_point.y);
    }
  }
  // Independent of the blur above: a time of 0 or less skips only the shake.
  if (shake_time > 0.0f && field_shake) field_shake->StartShakeTime(shake_time, motion_blur);
}

void HallCrashEffects::OnTownHallHit(const TownHall& hall) {
  (void)hall;
  if (UITownHallHit* flash = UITownHallHit::instance()) flash->OnHit();
}

void HallCrashEffects::OnTownHallUpgradeStart(TownHall& hall, int tier) {
  if (UICardDeck* hand = UICardDeck::instance()) {
    hand->OnTownHallUpgradeStart(hall, tier);
    // Keeps the hall's own effect from being spawned here once the hand has taken over the start.
    return;
  }
  hall.SpawnUpgradeEffect();
}

void HallCrashEffects::OnTownHallHealed(const TownHall& hall) {
  (void)hall;
  if (UICardDeck* hand = UICardDeck::instance()) hand->RefreshCastleHpGauge();
}

void HallCrashEffects::OnMineRefill(const Mine& mine, IntFloat amount, bool own) {
  if (!own) return;
  if (UIMineEffectRoot* root = UIMineEffectRoot::instance()) root->SpawnEffect(&mine, static_cast<float>(amount));
}
