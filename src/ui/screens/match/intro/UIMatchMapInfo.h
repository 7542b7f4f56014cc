#pragma once
// A map's minimap beside the button that asked for it (rooms, bot
// training, battle logs, rankings); it closes at the next touch down
// anywhere after the one that opened it. A tooltip opened from a scrolling
// list follows its button.

#include <cstdint>

#include "engine/scene/Object.h"
#include "ui/framework/UISingleton.h"

class RefMatchMap;
namespace engine {
class Image;
}  // namespace engine

class UIMatchMapInfo : public UISingleton<UIMatchMapInfo> {
 public:
  engine::Image* icon_mini_map = nullptr;
  engine::GameObject* tr_base = nullptr;
  // The touch that opened the tooltip is let through once.
  bool pick_check = false;

  void InitSingleton() override;
  // Shown, and sent the touch manager's touch-downs.
  using UISingleton<UIMatchMapInfo>::Show;
  void Show(int32_t map_id, engine::GameObject* target, bool move);
  void OnClose() { Hide(); }
  void OnTouchEvent(uint32_t type);
  void Update() override;
  // Hidden: the touch manager no longer sends it touches.
  void OnDisable() override;

  const engine::GameObject* tr_target() const { return _tr_target.get(); }
  const RefMatchMap* ref_match_map() const { return _ref_match_map; }
  // How often the map row was looked up (the cache is kept per map).
  int map_loads() const { return _map_loads; }

 private:
  void Follow();

  const RefMatchMap* _ref_match_map = nullptr;
  engine::Ref<engine::GameObject> _tr_target;
  bool _move = false;
  int _map_loads = 0;
};
