#pragma once
// Keeps the children of the battlefield drawn by height: a child higher on
// the field comes earlier among its siblings, so it is drawn behind the lower
// ones. Children register to be re-placed one by one after the frame's
// updates, or a full reorder is reserved. Nothing registers yet, so it idles.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class AutoReorderChildren : public engine::Component {
 public:
  // The component on the live battlefield, looked up on first use.
  static AutoReorderChildren* instance();

  void Register(engine::Transform* child);
  void Unregister(engine::Transform* child);
  void ReserveReorderAllChildren() { reorder_all = true; }

  void LateUpdate() override;
  // An engine's shutdown runs no OnDestroy: the instance goes with the object.
  ~AutoReorderChildren() override;
  void OnDestroy() override;

  // Waiting children in the order they registered; the first child never moves
  // in an incremental pass.
  std::vector<engine::Transform*> reorder_list;
  std::vector<engine::Transform*> confirm_list;
  bool reorder_all = false;

 private:
  void ReorderAll();
  void PlaceWaiting();
  void Place(engine::Transform* child, int child_count);
  bool IsUnsettled(const engine::Transform* child) const;

  static inline AutoReorderChildren* _instance = nullptr;
};
