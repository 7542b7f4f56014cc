/*
 * Turns the pointer state in Input into calls on interface objects, once per frame. Update picks
 * the pointer, casts it onto the interface, then handles hover, press, drag, release and wheel in
 * that order. Press chooses the targets, and they stay fixed until Release clears them, wherever
 * the pointer goes meanwhile. The targets are held as Refs that empty when their object is
 * destroyed, so handlers may remove objects in the middle of a gesture. Handlers share one data_
 * record, which has to be up to date before each call.
 */
#include "engine/input/EventSystem.h"

#include <type_traits>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

namespace {

bool Live(const Component& c) { return c.enabled() && c.gameObject()->activeInHierarchy(); }

// The first object from `from` up through its parents with an enabled
// handler H (or, for clicks, an enabled button).
template <typename H>
GameObject* FindHandler(GameObject* from) {
  // The nearest object wins: a hit on a label inside a button finds nothing on the label and goes
  // on to the button's object. A null start finds nothing.
  for (GameObject* o = from; o != nullptr; o = o->parent()) {
    for (int i = 0; i < o->componentCount(); ++i) {
      Component* c = o->GetComponentAt(i);
      if (!Live(*c)) continue;
      if (dynamic_cast<H*>(c) != nullptr) return o;
      // Button is looked for by its own type, and for clicks only, so a button does not stop the
      // search for a down or drag handler above it.
      if constexpr (std::is_same_v<H, IPointerClickHandler>) {
        if (dynamic_cast<Button*>(c) != nullptr) return o;
      }
    }
  }
  return nullptr;
}

template <typename H, typename Call>
void Send(GameObject* target, Call&& call) {
  if (target == nullptr) return;
  // A handler may destroy the target. The Ref then turns empty and the loop ends before the target
  // is touched again, which is why it is tested ahead of the component count. The count is read
  // anew each round, as handlers may also add or remove components.
  Ref<GameObject> keep(target);
  for (int i = 0; keep && i < target->componentCount(); ++i) {
    Component* c = target->GetComponentAt(i);
    if (!Live(*c)) continue;
    if (auto* h = dynamic_cast<H*>(c)) call(*h);
  }
}

void SendClick(GameObject* target, PointerEventData& data) {
  if (target == nullptr) return;
  Ref<GameObject> keep(target);
  for (int i = 0; keep && i < target->componentCount(); ++i) {
    Component* c = target->GetComponentAt(i);
    if (!Live(*c)) continue;
    if (auto* h = dynamic_cast<IPointerClickHandler*>(c)) h->OnPointerClick(data);
    // A button under a group that takes no input swallows the click.
    if (auto* b = dynamic_cast<Button*>(c); b != nullptr && CanvasGroup::AllowsInteraction(*target)) b->Click();
  }
}

// Tells the live selectables on `target` what the pointer did, so the
// state they show follows it. Kept apart from the handler kinds: a button
// that shows its state must not take a down from a parent that handles it.
template <typename Call>
void TellSelectables(GameObject* target, Call&& call) {
  if (target == nullptr) return;
  for (int i = 0; i < target->componentCount(); ++i) {
    Component* c = target->GetComponentAt(i);
    if (!Live(*c)) continue;
    if (auto* s = dynamic_cast<Selectable*>(c)) call(*s);
  }
}

// The first object from `from` up through its parents with a live selectable.
GameObject* FindSelectable(GameObject* from) {
  for (GameObject* o = from; o != nullptr; o = o->parent()) {
    for (int i = 0; i < o->componentCount(); ++i) {
      Component* c = o->GetComponentAt(i);
      if (Live(*c) && dynamic_cast<Selectable*>(c) != nullptr) return o;
    }
  }
  return nullptr;
}

// Whether a is b or one of b's parents.
bool IsSelfOrAncestor(const GameObject* a, const GameObject* b) {
  // An object counts as its own ancestor, and nothing is an ancestor of null. MoveHover relies on
  // both: with null as the new object, the whole old chain is exited.
  for (const GameObject* o = b; o != nullptr; o = o->parent()) {
    if (o == a) return true;
  }
  return false;
}

}  // namespace

EventSystem* EventSystem::current() {
  Engine* engine = Engine::Current();
  // The pointer is shared by all engines, so an event system that belongs to another engine is
  // reported as none.
  if (current_ == nullptr || engine == nullptr || &current_->engine() != engine) return nullptr;
  return current_;
}

EventSystem& EventSystem::Ensure() {
  if (EventSystem* existing = current()) return *existing;
  return *Engine::Instance().CreateGameObject("EventSystem")->AddComponent<EventSystem>();
}

EventSystem::~EventSystem() {
  // A later event system may have taken the place already, and it must keep it.
  if (current_ == this) current_ = nullptr;
}

void EventSystem::Awake() {
  current_ = this;
  hits_.reserve(16);
}

GameObject* EventSystem::Raycast(Vector2f position) {
  UIRaycaster::RaycastAll(engine(), position, hits_);
  return hits_.empty() ? nullptr : hits_.front().gameObject;
}

void EventSystem::Update() {
  const Input& input = engine().input();
  bool present = false;
  bool pressed = false;
  bool released = false;
  // A touch goes before the mouse, and only the first touch is followed; further fingers do not
  // reach the interface through here.
  if (input.touchCount() > 0) {
    const Touch& touch = input.GetTouch(0);
    present = true;
    data_.pointerId = touch.fingerId;
    // The delta has to be taken before the stored position is overwritten.
    data_.delta = touch.position - data_.position;
    data_.position = touch.position;
    pressed = touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  } else if (input.mousePresent()) {
    present = true;
    data_.pointerId = -1;
    data_.delta = input.mousePosition() - data_.position;
    data_.position = input.mousePosition();
    pressed = input.GetMouseButtonDown(0);
    released = input.GetMouseButtonUp(0);
  }
  // A gesture still held when the pointer vanishes is released over nothing: the press target
  // hears its up and a running drag its end, but no click follows.
  if (!present) {
    // No pointer: nothing is under it any longer.
    if (held_) Release(nullptr);
    MoveHover(nullptr);
    return;
  }
  GameObject* over = Raycast(data_.position);
  MoveHover(over);
  // Press goes before Release because a mouse button can go down and up within one frame, and both
  // then run and make a click.
  if (pressed && !held_) Press(over);
  // No drag in the frame of the press: there the delta still measures from wherever the pointer
  // was before.
  if (held_ && !pressed) Drag();
  if (released && held_) Release(over);
  if (input.mousePresent()) Wheel(input.mouseScrollDelta(), over);
  // A finger is over nothing once it is lifted.
  if (released && input.touchCount() > 0) MoveHover(nullptr);
}

// Shared parents hear nothing. With B and C both under P, moving from B to C exits B and enters C,
// while P stays entered. Exits are all sent before enters, each from the inner object outward.
void EventSystem::MoveHover(GameObject* over) {
  GameObject* old = hovered_.get();
  if (old == over) return;
  // Exit the old chain and enter the new one, up to the part they share.
  for (GameObject* o = old; o != nullptr && !IsSelfOrAncestor(o, over); o = o->parent()) {
    Send<IPointerExitHandler>(o, [this](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    TellSelectables(o, [](Selectable& s) { s.OnPointerExit(); });
  }
  hovered_ = over;
  data_.pointerEnter = over;
  for (GameObject* o = over; o != nullptr && !IsSelfOrAncestor(o, old); o = o->parent()) {
    Send<IPointerEnterHandler>(o, [this](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
    TellSelectables(o, [](Selectable& s) { s.OnPointerEnter(); });
  }
}

// Looks up the down, click and drag targets separately, so one press can involve three objects: on
// a button inside a draggable list, the click belongs to the button and the drag to the list. All
// three are chosen before any handler runs.
void EventSystem::Press(GameObject* over) {
  held_ = true;
  data_.pressPosition = data_.position;
  data_.dragging = false;
  GameObject* down = FindHandler<IPointerDownHandler>(over);
  click_target_ = FindHandler<IPointerClickHandler>(over);
  drag_target_ = FindHandler<IDragHandler>(over);
  // Without a down handler the click target stands in, so an up handler there still hears the
  // release.
  press_target_ = down != nullptr ? down : click_target_.get();
  data_.pointerPress = press_target_.get();
  // A press elsewhere takes the focus from the field that has it.
  if (InputField* field = InputField::focused(); field != nullptr && &field->engine() == &engine()) {
    if (over == nullptr || !over->IsChildOf(*field->gameObject())) field->DeactivateInputField();
  }
  Send<IInitializePotentialDragHandler>(
      drag_target_.get(), [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
  pressed_selectable_ = FindSelectable(over);
  TellSelectables(pressed_selectable_.get(), [](Selectable& s) { s.OnPointerDown(); });
  Send<IPointerDownHandler>(down, [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Drag() {
  if (!data_.dragging && drag_target_) {
    const Vector2f moved = data_.position - data_.pressPosition;
    // Squared lengths spare the root: a move of (6, 8) gives 100 and starts the drag, (7, 7) gives
    // 98 and does not. Once started, the drag lasts until Release, even if the pointer returns.
    data_.dragging = moved.x * moved.x + moved.y * moved.y >= kDragThreshold * kDragThreshold;
    if (data_.dragging) {
      Send<IBeginDragHandler>(drag_target_.get(), [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
  }
  // The frame that begins a drag also sends its first OnDrag; a pointer resting in place sends
  // none.
  if (data_.dragging && (data_.delta.x != 0.0f || data_.delta.y != 0.0f)) {
    Send<IDragHandler>(drag_target_.get(), [this](IDragHandler& h) { h.OnDrag(data_); });
  }
}

void EventSystem::Wheel(Vector2f delta, GameObject* over) {
  if (delta.x == 0.0f && delta.y == 0.0f) return;
  data_.scrollDelta = delta;
  Send<IScrollHandler>(FindHandler<IScrollHandler>(over), [this](IScrollHandler& h) { h.OnScroll(data_); });
  // The delta holds only during the scroll call, so later events do not carry an old wheel turn.
  data_.scrollDelta = {};
}

void EventSystem::Release(GameObject* over) {
  held_ = false;
  TellSelectables(pressed_selectable_.get(), [](Selectable& s) { s.OnPointerUp(); });
  pressed_selectable_ = nullptr;
  data_.pointerPress = press_target_.get();
  Send<IPointerUpHandler>(press_target_.get(), [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  // Read after the up handlers ran: if one of them destroyed the object, the Ref is empty and no
  // click is sent. The release must lead up to the same click target, so letting go on another
  // child of the button still clicks.
  GameObject* click = click_target_.get();
  if (click != nullptr && !data_.dragging && FindHandler<IPointerClickHandler>(over) == click) {
    SendClick(click, data_);
  }
  if (data_.dragging) {
    Send<IEndDragHandler>(drag_target_.get(), [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
  }
  // Cleared after the end-drag call, so its handler still sees dragging set.
  data_.dragging = false;
  press_target_ = nullptr;
  click_target_ = nullptr;
  drag_target_ = nullptr;
  data_.pointerPress = nullptr;
}

}  // namespace engine
