/*
 * Keeps three lists of registered objects, one for each touch event, and sends them "OnTouchEvent"
 * from Update. AddObject and RemoveObject edit the lists and end in Refresh, which switches the
 * manager's object on or off to match. Update asks FieldInputModule about down, drag and up in
 * that order and sends through a shared snapshot.
 */
#include "ui/framework/widgets/input/UITouchManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "ui/framework/widgets/input/FieldInputModule.h"

UITouchManager& UITouchManager::instance() {
  if (_instance == nullptr) {
    engine::GameObject* o = engine::Engine::Instance().CreateGameObject("UITouchManager");
    o->transform().SetPosition({9999.0f, 9999.0f, 0.0f});
    _instance = o->AddComponent<UITouchManager>();
    // The lists are still empty here, so this leaves the new object inactive until something
    // registers.
    _instance->Refresh();
  }
  return *_instance;
}

UITouchManager::~UITouchManager() {
  if (_instance == this) _instance = nullptr;
}

bool UITouchManager::Has(const List& list, const engine::GameObject* object) {
  return std::any_of(list.begin(), list.end(), [object](const auto& r) { return r.get() == object; });
}

void UITouchManager::Remove(List& list, const engine::GameObject* object) {
  // Entries are compared by the pointer they currently yield, so a null object removes the entries
  // whose reference reads null.
  list.erase(std::remove_if(list.begin(), list.end(), [object](const auto& r) { return r.get() == object; }),
             list.end());
}

void UITouchManager::AddObject(uint32_t type, engine::GameObject* object) {
  if (object != nullptr) {
    // The type is a bit mask: 5 registers for down (1) and drag (4). An object already in a list
    // is not added twice, so it gets one message per event.
    if ((type & touch_down) != 0 && !Has(_list_down_object, object)) _list_down_object.emplace_back(object);
    if ((type & touch_up) != 0 && !Has(_list_up_object, object)) _list_up_object.emplace_back(object);
    if ((type & touch_drag) != 0 && !Has(_list_drag_object, object)) _list_drag_object.emplace_back(object);
  }
  Refresh();
}

void UITouchManager::RemoveObject(uint32_t type, engine::GameObject* object) {
  if ((type & touch_down) != 0) Remove(_list_down_object, object);
  if ((type & touch_up) != 0) Remove(_list_up_object, object);
  if ((type & touch_drag) != 0) Remove(_list_drag_object, object);
  Refresh();
}

void UITouchManager::RemoveObject(engine::GameObject* object) { RemoveObject(touch_down | touch_up | touch_drag, object); }

bool UITouchManager::Contains(uint32_t type, const engine::GameObject* object) const {
  if (object == nullptr) return false;
  return ((type & touch_down) != 0 && Has(_list_down_object, object)) ||
         ((type & touch_up) != 0 && Has(_list_up_object, object)) ||
         ((type & touch_drag) != 0 && Has(_list_drag_object, object));
}

bool UITouchManager::CheckUpdate() const {
  return !_list_down_object.empty() || !_list_up_object.empty() || !_list_drag_object.empty();
}

void UITouchManager::Refresh() {
  // Must run after each change to the lists, since Update does nothing while the flag is false.
  _update = CheckUpdate();
  gameObject()->SetActive(_update);
}

Vector2f UITouchManager::PointerPosition(const engine::Component& self, bool began) {
  const engine::Input& input = self.engine().input();
  for (const engine::Touch& touch : input.touches()) {
    // With began set, the first touch that started this frame is taken, otherwise the first touch
    // of the list; the mouse position answers when none fits.
    if (!began || touch.phase == engine::TouchPhase::Began) return touch.position;
  }
  return input.mousePosition();
}

void UITouchManager::Send(uint32_t bit, const List& live, List& snapshot) {
  // Handlers may add or remove objects while the loop runs, which would invalidate iterators of
  // the live list. The snapshot is a member, so its storage can be reused between steps.
  snapshot.assign(live.begin(), live.end());
  for (const auto& ref : snapshot) {
    engine::GameObject* object = ref.get();
    // Removed by an earlier handler of this step: skipped.
    if (object == nullptr || !Has(live, object) || !object->activeSelf()) continue;
    object->SendMessage("OnTouchEvent", bit);
  }
}

void UITouchManager::Update() {
  if (!_update) return;
  // The field module's questions, outside the field; they also move its
  // current positions. The screen point is read here: outside a battle
  // there is no field to map it onto.
  if (FieldInputModule::IsTouchDown(false)) {
    // Remembering where the touch began keeps a finger at rest from counting as a drag. Down at
    // (100, 200) and held there sends nothing; a move to (101, 200) sends one drag.
    _last_cur_pos = PointerPosition(*this, true);
    Send(touch_down, _list_down_object, snapshot_);
  }
  if (FieldInputModule::IsTouchDrag(false)) {
    const Vector2f now = PointerPosition(*this, false);
    if (now != _last_cur_pos) {
      // Stored before sending, so the next drag is measured from this point and not from where the
      // touch began.
      _last_cur_pos = now;
      Send(touch_drag, _list_drag_object, snapshot_);
    }
  }
  if (FieldInputModule::IsTouchUp(false)) Send(touch_up, _list_up_object, snapshot_);
}
