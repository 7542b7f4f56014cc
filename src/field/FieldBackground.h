#pragma once
// The battle map shown under the battlefield: one pooled clone of the map's
// template, reloaded only when the map changes. A missing row or template is
// logged and the previous map stays.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class FieldBackground : public engine::Component {
 public:
  // Maps from this id on are large (wider field, more columns).
  static constexpr int kFirstLargeMapId = 300;

  // Loads and shows the background of a RefMatchMap id.
  void Setup(int id);
  bool IsLargeMap() const { return _current_map_id >= kFirstLargeMapId; }
  // Returns the map object to its pool; no map is current afterwards.
  void clearCurrentMap();

  int current_map_id() const { return _current_map_id; }
  engine::GameObject* current_map() const { return _current_map.get(); }

 private:
  engine::Ref<engine::GameObject> _current_map;
  int _current_map_id = -1;
};
