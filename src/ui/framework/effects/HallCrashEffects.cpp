#include "ui/framework/effects/HallCrashEffects.h"

#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "ui/framework/effects/RadialBlur.h"
#include "ui/framework/effects/Shake.h"

void HallCrashEffects::OnTownHallCrash(Vector2f screen_point, float shake_time, bool motion_blur) {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  engine::GameObject& holder = *camera->gameObject();
  if (auto* blur = holder.GetComponent<RadialBlur>()) blur->StartRadialBulr_Fade(screen_point.x, screen_point.y);
  if (shake_time <= 0.0f) return;
  if (auto* shake = holder.GetComponentInParent<Shake>()) shake->StartShakeTime(shake_time, motion_blur);
}
