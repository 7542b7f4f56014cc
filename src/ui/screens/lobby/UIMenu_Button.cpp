/*
 * Draws one lobby tab as lit or plain. Init looks up the animator once and hands over to
 * OnSelected or OnDeselected, which record the state, swap the frame picture through SetFrame,
 * show or hide the name and fire the matching animator trigger. A widget that is not wired up is
 * skipped, so the rest of the tab still changes.
 */
#include "ui/screens/lobby/UIMenu_Button.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace {

constexpr int32_t kSelect = engine::NameHash("select");
constexpr int32_t kDeselect = engine::NameHash("deselect");

}  // namespace

void UIMenu_Button::Init(bool selected) {
  if (_animator == nullptr) _animator = GetComponent<engine::Animator>();
  if (selected) {
    OnSelected();
  } else {
    OnDeselected();
  }
}

void UIMenu_Button::SetFrame(int index) {
  if (frame == nullptr) return;
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icons == nullptr) return;
  // An index without a picture leaves the frame as it was.
  if (Others_IconsData_Manager::Sprite sprite = icons->GetBtnFrame(index)) frame->set_sprite(sprite->name);
}

void UIMenu_Button::OnSelected() {
  selected_ = true;
  SetFrame(kFrameSelected);
  if (txt_name != nullptr) txt_name->gameObject()->SetActive(true);
  if (_animator != nullptr) {
    // Enabled before the trigger is set, so a tab whose animator was switched off still plays its
    // selection.
    if (!_animator->enabled()) _animator->set_enabled(true);
    _animator->SetTrigger(kSelect);
  }
}

void UIMenu_Button::OnDeselected() {
  selected_ = false;
  SetFrame(kFrameDeselected);
  if (txt_name != nullptr) txt_name->gameObject()->SetActive(false);
  if (_animator != nullptr) _animator->SetTrigger(kDeselect);
}
