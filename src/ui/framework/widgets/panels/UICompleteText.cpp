/*
 * Follows one typing text at a time by its index in the list, where -1 means none. CheckTargetText
 * picks the first active typing text and hides the control once it finishes; CompleteText ends
 * that text early and resets the same index.
 */
#include "ui/framework/widgets/panels/UICompleteText.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/text/QTextMeshPro.h"

void UICompleteText::SetShown(bool shown) { gameObject()->SetActive(shown); }

void UICompleteText::CheckTargetText() {
  if (_target_index < 0) {
    for (size_t i = 0; i < target_text.size(); ++i) {
      const QTextMeshPro* text = target_text[i];
      if (text != nullptr && text->gameObject()->activeInHierarchy() && text->IsActionWording()) {
        _target_index = static_cast<int>(i);
        SetShown(true);
        return;
      }
    }
    return;
  }
  // The index is kept between calls, so the list must keep its order while a text is followed.
  if (target_text[static_cast<size_t>(_target_index)]->IsFinishActionWording()) {
    SetShown(false);
    _target_index = -1;
  }
}

void UICompleteText::CompleteText() {
  if (_target_index >= 0) target_text[static_cast<size_t>(_target_index)]->FinishActionWord();
  SetShown(false);
  _target_index = -1;
}
