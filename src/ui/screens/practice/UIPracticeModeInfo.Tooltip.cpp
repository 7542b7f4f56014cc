// The unit tooltip of the practice list: the touch manager reports touches
// and drags anywhere; the screen picks the unit icon under the pointer.

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "ui/battle/overlays/UIActorTooltip.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/practice/PracticeHooks.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/practice/UIPracticeModeInfo_slot.h"
#include "userdata/cards/CardItem.h"

namespace {
constexpr uint32_t kTouchEvents = UITouchManager::touch_down | UITouchManager::touch_drag;

// The pointer on screen: the first touch, else the mouse.
Vector2f Pointer(const engine::Component& self) {
  const engine::Input& input = self.engine().input();
  if (!input.touches().empty()) return input.touches().front().position;
  return input.mousePosition();
}

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
}  // namespace

void UIPracticeModeInfo::ListenToTouches(bool listen) {
  UITouchManager& touches = UITouchManager::instance();
  for (const uint32_t type : {UITouchManager::touch_down, UITouchManager::touch_drag}) {
    const bool listening = touches.Contains(type, gameObject());
    if (listen && !listening) touches.AddObject(type, gameObject());
    if (!listen && listening) touches.RemoveObject(type, gameObject());
  }
}

UIPracticeModeInfo_slot_row_item* UIPracticeModeInfo::PickItem() const {
  const Vector2f at = Pointer(*this);
  const engine::Camera* camera = engine::Camera::main();
  if (rt_viewport == nullptr || !engine::RectangleContainsScreenPoint(*rt_viewport, at, camera)) return nullptr;
  for (const auto& [rect, item] : _dic_pick_check) {
    if (item == nullptr || !item->takes_touch() || !item->gameObject()->activeInHierarchy()) continue;
    if (engine::RectangleContainsScreenPoint(*rect, at, camera)) return item;
  }
  return nullptr;
}

void UIPracticeModeInfo::OnTouchEvent(uint32_t type) {
  if ((type & kTouchEvents) == 0 || type == kTouchEvents) return;
  // The list stays up under a starting or running practice match; the
  // battle's touches and its own unit tooltip are none of its business.
  const PracticeHooks& hooks = PracticeHooks::Get();
  if (hooks.search_active && hooks.search_active()) return;
  UIActorTooltip* tooltip = UIActorTooltip::instance();
  if (tooltip == nullptr) return;
  UIPracticeModeInfo_slot_row_item* item = PickItem();
  if (item == nullptr || item->card() == nullptr) {
    if (Shown(tooltip)) tooltip->OnClose();
    return;
  }
  // A second tap on the icon the tooltip points at closes it.
  if (type == UITouchManager::touch_down && Shown(tooltip) && tooltip->tr_target() == &item->transform()) {
    tooltip->OnClose();
    return;
  }
  tooltip->Setup(*item->card(), &item->transform(), false);
}
