#pragma once
// A touch dispatcher for the whole screen: objects register for touch-down,
// touch-up or drag and are sent "OnTouchEvent" with the event's bit when it
// happens anywhere (a tooltip closes at the next touch). The manager is
// active exactly while something is registered.
//
// Each step sends to a snapshot of the lists taken when the step begins: an
// object removed by a handler during the step is skipped, one added waits
// for the next frame.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
}

class UITouchManager : public engine::Component {
 public:
  enum EventType : uint32_t { touch_down = 1, touch_up = 2, touch_drag = 4 };

  // Made on first use on a new object "UITouchManager" at (9999, 9999, 0).
  static UITouchManager& instance();

  void AddObject(uint32_t type, engine::GameObject* object);
  void RemoveObject(uint32_t type, engine::GameObject* object);
  void RemoveObject(engine::GameObject* object);
  bool Contains(uint32_t type, const engine::GameObject* object) const;
  bool CheckUpdate() const;

  void Update() override;
  ~UITouchManager() override;

 private:
  using List = std::vector<engine::Ref<engine::GameObject>>;
  static bool Has(const List& list, const engine::GameObject* object);
  static void Remove(List& list, const engine::GameObject* object);
  void Refresh();
  // Sends the bit to each snapshot entry still registered and active.
  void Send(uint32_t bit, const List& live, List& snapshot);
  static Vector2f PointerPosition(const engine::Component& self, bool began);

  static inline UITouchManager* _instance = nullptr;
  List _list_down_object;
  List _list_up_object;
  List _list_drag_object;
  List snapshot_;
  Vector2f _last_cur_pos;
  bool _update = false;
};
