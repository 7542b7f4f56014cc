/*
 * Passes a row's index from the list's "ScrollCellIndex" message to the shared fill function,
 * together with the row's own cells.
 */
#include "ui/battle/emotion/UIEmotion_Select_Item_Owner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "ui/battle/emotion/UIEmotion_Select_Item.h"
#include "ui/framework/popup/PartLink.h"

void UIEmotion_Select_Item_Owner::RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIEmotion_Select_Item_Owner, int>(
        "ScrollCellIndex", &UIEmotion_Select_Item_Owner::ScrollCellIndex);
    return true;
  }();
  (void)registered;
  UIEmotion_Select_Item::RegisterMessages();
}

void UIEmotion_Select_Item_Owner::Awake() {
  for (UIEmotion_Select_Item*& cell : arr_select_item) cell = PartLink::Own(cell, *gameObject());
}

void UIEmotion_Select_Item_Owner::ScrollCellIndex(int idx) {
  const Fill& fill = SetEmoticonFunc();
  // Hides the row but never shows it again, so reactivating a reused row is left to the list.
  if (fill && !fill(idx, arr_select_item)) gameObject()->SetActive(false);
}
