/*
 * Shows one emoticon picture over a town hall and takes it away again when its time is up. Setup
 * either refuses and hides the object, or fills the images, activates the object and stores a
 * deadline that Update compares with the engine clock; a deadline of 0 means no timeout. Placement
 * is a separate step: SetTargetPosition computes the place once per call, so the bubble does not
 * follow a hall that moves afterwards.
 */
#include "ui/battle/emotion/UIEmoticonBubble.h"

#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "userdata/managers/EmoticonInfo.h"

namespace {
constexpr const char* kOpenState = "Emotion_bubble_me";
constexpr int32_t kCloseTrigger = engine::NameHash("close");
}  // namespace

bool UIEmoticonBubble::Setup(const EmoticonInfo* info, float show_time) {
  const bool has_picture = info != nullptr && !info->data_name().empty() && !info->loadasset_faile;
  if (!has_picture) {
    info_ = nullptr;
    gameObject()->SetActive(false);
    return false;
  }
  info_ = info;
  if (img_base != nullptr) img_base->set_color({1, 1, 1, 1});
  if (icon != nullptr) icon->set_sprite(info->data_name());
  gameObject()->SetActive(true);
  next_hide_time_ = show_time > 0.0f ? Now() + show_time : 0.0f;
  if (animator_bubble != nullptr) {
    // Update sets the close trigger and deactivates the object straight after, so the trigger can
    // still be pending here and would close the bubble just opened.
    animator_bubble->ResetTrigger(kCloseTrigger);
    animator_bubble->Play(kOpenState);
  }
  return true;
}

void UIEmoticonBubble::SetTargetPosition(const BaseActor& hall) {
  const Vector2f at = hall.VisualPosition() + in_battle_offset;
  const Vector3f local{at.x, at.y, 0.0f};
  const engine::Transform* field = hall.transform().parent();
  transform().SetPosition(field != nullptr ? field->TransformPoint(local) : local);
}

void UIEmoticonBubble::Update() {
  if (next_hide_time_ <= 0.0f || Now() < next_hide_time_) return;
  next_hide_time_ = 0.0f;
  if (animator_bubble != nullptr) animator_bubble->SetTrigger(kCloseTrigger);
  gameObject()->SetActive(false);
}

float UIEmoticonBubble::Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
