/*
 * Shows one map's minimap at a target object and ties the tooltip to the touch manager while it is
 * open. Show looks up the map, remembers the target, places the base and subscribes to
 * touch-downs; OnDisable ends that subscription. Update moves the base again each frame if Show
 * was asked to follow.
 */
#include "ui/screens/match/intro/UIMatchMapInfo.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchMap.h"
#include "ui/framework/widgets/input/UITouchManager.h"

void UIMatchMapInfo::InitSingleton() {
  UISingleton<UIMatchMapInfo>::InitSingleton();
  // A local static runs its initialiser once, so further InitSingleton calls don't register the
  // handler again.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIMatchMapInfo, uint32_t>("OnTouchEvent", &UIMatchMapInfo::OnTouchEvent);
    return true;
  }();
  (void)registered;
  gameObject()->SetActive(false);
}

void UIMatchMapInfo::Show(int32_t map_id, engine::GameObject* target, bool move) {
  // Showing the same map again reuses the row; another id, or no row held, costs a new lookup and
  // counts in _map_loads.
  if (_ref_match_map == nullptr || _ref_match_map->id != map_id) {
    ++_map_loads;
    _ref_match_map = RefDataManager::ContainsRefData<RefMatchMap>(map_id) ? RefDataManager::GetRefData<RefMatchMap>(map_id)
                                                                          : nullptr;
  }
  if (target == nullptr || _ref_match_map == nullptr) return;
  _tr_target = engine::Ref<engine::GameObject>(target);
  if (icon_mini_map != nullptr) icon_mini_map->set_sprite(_ref_match_map->minimap);
  _move = move;
  Follow();
  UITouchManager& touches = UITouchManager::instance();
  // Show may be called while the tooltip is already open, so the object is added just when it is
  // not yet listed.
  if (!touches.Contains(UITouchManager::touch_down, gameObject())) touches.AddObject(UITouchManager::touch_down, gameObject());
  UISingleton<UIMatchMapInfo>::Show();
}

void UIMatchMapInfo::OnDisable() {
  UITouchManager& touches = UITouchManager::instance();
  if (touches.Contains(UITouchManager::touch_down, gameObject())) touches.RemoveObject(UITouchManager::touch_down, gameObject());
}

void UIMatchMapInfo::Follow() {
  engine::GameObject* target = _tr_target.get();
  if (target == nullptr || tr_base == nullptr) return;
  tr_base->transform().SetPosition(target->transform().position());
}

void UIMatchMapInfo::OnTouchEvent(uint32_t type) {
  if (type != UITouchManager::touch_down) {
    engine::LogWarning("achievement touch event type error");
    return;
  }
  if (pick_check) Hide();
  pick_check = true;
}

void UIMatchMapInfo::Update() {
  if (_move) Follow();
}
