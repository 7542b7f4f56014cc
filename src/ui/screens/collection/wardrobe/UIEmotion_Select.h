#pragma once
// The wardrobe's emoticon tab: the row of equipped slots over the catalogue
// list. Placing, moving, swapping and taking emoticons out edit only the
// catalogue's working copy of the slots; leaving the tab sends the whole
// row once when it differs from what the server last confirmed.

#include <cstdint>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class LoopScrollRect;
}  // namespace engine
class EmoticonInfo;
class UIEmotion_Item;
class UIEmotion_Select_Item;

class UIEmotion_Select : public UISingleton<UIEmotion_Select> {
 public:
  static constexpr int32_t kDefaultSlots = 8;

  engine::GameObject* tr_change_root = nullptr;
  UIEmotion_Item* change_item = nullptr;
  UIEmotion_Item* select_item_source = nullptr;
  engine::GameObject* tr_select_item_root = nullptr;
  // The catalogue list, two items to a row.
  engine::LoopScrollRect* lsr_selection = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void OnClose() { Hide(); }
  void OnBtnPickEmoticon(UIEmotion_Item* pick);
  // Holds an owned emoticon from the list for placing (slot -1).
  void OnChangeUI(EmoticonInfo* info, int32_t slot_id);
  void BuyItemComplete(EmoticonInfo* bought);
  void EquipComplete();
  // Fills a list row with entries index × 2 and the next; false when it
  // shows none.
  bool GetEmoticonInfo(int index, const std::vector<UIEmotion_Select_Item*>& arr_item);
  void RefreshEquipItem();
  void set_current_select_item(UIEmotion_Select_Item* item) { _current_select_item = item; }
  UIEmotion_Select_Item* current_select_item() const { return _current_select_item; }
  // A touch outside the slot row while holding or picking: taken out or
  // cancelled (a touch on a slot is that slot's own press).
  void Update() override;
  int32_t my_emoticon_max_count() const { return _my_emoticon_max_count; }
  const std::vector<UIEmotion_Item*>& list_my_select_item() const { return _list_my_select_item; }
  const std::vector<EmoticonInfo*>& list_emoticon_info() const { return _list_emoticon_info; }
  const std::vector<int32_t>& prev_emoticon_id() const { return _prev_emoticon_id; }
  int32_t row_count() const { return static_cast<int32_t>((_list_emoticon_info.size() + 1) / 2); }
  UIEmotion_Item* current_pick_item() const { return _current_pick_item; }
  bool holding() const;

 private:
  void InstallCellHooks();
  void BuildList();
  void SortList();
  void RedrawSlots();
  UIEmotion_Item* MakeSlot(int32_t slot);
  void ShowArrows(int32_t slot);
  void Place(UIEmotion_Item& pick);
  void Exchange(UIEmotion_Item& a, UIEmotion_Item& b);
  void Cancel();
  // From that row, or from the row shown first (-1).
  void RefillList(int first_row = -1);
  bool TouchOnSlot(Vector2f screen) const;

  std::vector<UIEmotion_Item*> _list_my_select_item;
  std::vector<EmoticonInfo*> _list_emoticon_info;
  int32_t _my_emoticon_max_count = kDefaultSlots;
  std::vector<int32_t> _prev_emoticon_id;
  bool _init_emoticon_data = false;
  UIEmotion_Item* _current_pick_item = nullptr;
  EmoticonInfo* _held = nullptr;
  UIEmotion_Select_Item* _current_select_item = nullptr;
  bool _refilling = false;
  bool _refill_again = false;
};
