/*
 * Launches flying icons by copying a hidden template under this object, then calling Setup and
 * StartMove on the copy, which from there runs by itself and is not tracked here.
 */
#include "ui/framework/widgets/fly/UIMoveIconRoot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/widgets/fly/MoveIcon.h"

namespace RTS::UI {

void UIMoveIconRoot::InitSingleton() {
  UISingleton<UIMoveIconRoot>::InitSingleton();
  if (icon_source != nullptr) icon_source->gameObject()->SetActive(false);
}

MoveIcon* UIMoveIconRoot::SpawnMoveIcon(engine::Transform* tr_start, engine::Transform* tr_end,
                                        std::function<void()> move_complete, bool start_ui_hide,
                                        bool end_ui_show_complete) {
  // On a null return move_complete is dropped without being called, so a caller waiting for it
  // must go on by itself.
  if (icon_source == nullptr) return nullptr;
  engine::GameObject* copy = engine::GameObject::Instantiate(*icon_source->gameObject(), gameObject());
  if (copy == nullptr) return nullptr;
  // InitSingleton hid the template, and the copy starts out in the same state.
  copy->SetActive(true);
  auto* icon = copy->GetComponent<MoveIcon>();
  if (icon == nullptr) return nullptr;
  // A copy's references are the template's: its own image is the copy's.
  if (icon_source->img_icon != nullptr && icon_source->img_icon->gameObject() == icon_source->gameObject())
    icon->img_icon = copy->GetComponent<engine::Image>();
  icon->Setup(tr_start, tr_end, std::move(move_complete));
  icon->StartMove(start_ui_hide, end_ui_show_complete);
  return icon;
}

}  // namespace RTS::UI
