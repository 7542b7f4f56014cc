#pragma once
// What an emoticon select cell asks of the equip screen it sits in (the
// wardrobe's emoticon tab, which installs these when it is set up): unset,
// a press does nothing.

#include <functional>

class EmoticonInfo;
class UIEmotion_Select_Item;

struct EmoticonEquipHooks {
  // This cell becomes the screen's current cell.
  std::function<void(UIEmotion_Select_Item* cell)> set_current_select_item;
  // Holds an owned emoticon for placing in a slot.
  std::function<void(EmoticonInfo* info, int slot_id)> on_change_ui;
  // Starts the purchase of `info`; `bought` runs after a successful one.
  std::function<void(EmoticonInfo& info, std::function<void()> bought)> buy_skin;
  // The purchase effect has played: the screen takes the bought emoticon.
  std::function<void(EmoticonInfo* bought)> buy_item_complete;

  static EmoticonEquipHooks& Get() {
    static EmoticonEquipHooks hooks;
    return hooks;
  }
};
