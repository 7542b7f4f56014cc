#pragma once
// One row of an emoticon list: its cells, filled by the fill function the
// screen showing the list installs. A row the list gives an index past the
// end (the function answers that it shows nothing) hides itself.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

class UIEmotion_Select_Item;

class UIEmotion_Select_Item_Owner : public engine::Component {
 public:
  // Fills the cells of row `index`; true when any shows an emoticon.
  using Fill = std::function<bool(int index, const std::vector<UIEmotion_Select_Item*>& cells)>;

  // Set in the scene: the row's cells in order.
  std::vector<UIEmotion_Select_Item*> arr_select_item;

  static void RegisterMessages();
  // Replaces the one fill function all rows use (none: rows stay as they are).
  static void SetupFunc(Fill fill) { SetEmoticonFunc() = std::move(fill); }
  static Fill& SetEmoticonFunc() {
    static Fill fill;
    return fill;
  }

  void Awake() override;
  void ScrollCellIndex(int idx);
};
