#pragma once
// What the pointer path hands to the objects it reaches, and the handler
// kinds a component takes part with. A component derives from the handlers
// it wants; the event system calls the first object, from the one under the
// pointer up through its parents, that has an enabled one of that kind (all
// of that object's handlers of the kind).

#include "foundation/maths/FloatVector.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;  // the finger, or -1 for the mouse
  Vector2f position;
  Vector2f delta;
  Vector2f pressPosition;
  GameObject* pointerEnter = nullptr;  // the object under the pointer
  GameObject* pointerPress = nullptr;  // the object that took the down
  bool dragging = false;
  // The wheel's turn this frame (y up: away from the user), for scroll handlers.
  Vector2f scrollDelta;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A click is an up over the object that took the down.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Told on the press, before any drag: the object that would be dragged
// (a scroll view stops gliding under the finger).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
// Once, when the pointer has moved far enough from the press to drag.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The mouse wheel over the object.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine
