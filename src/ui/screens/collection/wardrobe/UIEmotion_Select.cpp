/*
 * Shows the emoticon catalogue in rows of cells next to the player's slot row and keeps the state
 * of an edit in progress. InitUserData empties the row and the catalogue; Show builds the
 * catalogue if needed, redraws the slots from the manager's working copy and fills the list. Cells
 * reach the tab through hooks: OnChangeUI starts a hold, OnBtnPickEmoticon places, picks or swaps,
 * and Cancel ends the edit. _prev_emoticon_id keeps the confirmed row, which Hide compares with
 * the widgets to decide whether to send.
 */
#include "ui/screens/collection/wardrobe/UIEmotion_Select.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/widgets/input/FieldInputModule.h"
#include "ui/battle/emotion/EmoticonEquipHooks.h"
#include "ui/battle/emotion/UIEmotion_Select_Item.h"
#include "ui/battle/emotion/UIEmotion_Select_Item_Owner.h"
#include "ui/screens/collection/wardrobe/SkinBuyInfo.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

namespace {

constexpr int kSlotCacheType = 0;

EmoticonManager_Client& Emoticons() { return EmoticonManager_Client::instance(); }

}  // namespace

void UIEmotion_Select::InitSingleton() {
  UISingleton<UIEmotion_Select>::InitSingleton();
  gameObject()->SetActive(false);
  if (select_item_source != nullptr) select_item_source->gameObject()->SetActive(false);
  InstallCellHooks();
}

// The list's cells reach this tab and the wardrobe's purchase through these.
void UIEmotion_Select::InstallCellHooks() {
  EmoticonEquipHooks& hooks = EmoticonEquipHooks::Get();
  // The hooks look up the singleton at each call rather than capturing the tab, so a call without
  // a tab does nothing.
  hooks.set_current_select_item = [](UIEmotion_Select_Item* cell) {
    if (UIEmotion_Select* tab = instance()) tab->set_current_select_item(cell);
  };
  hooks.on_change_ui = [](EmoticonInfo* info, int slot) {
    if (UIEmotion_Select* tab = instance()) tab->OnChangeUI(info, slot);
  };
  hooks.buy_skin = [](EmoticonInfo& info, std::function<void()> bought) {
    if (UIWardrobe* wardrobe = UIWardrobe::instance()) wardrobe->BuySkin(SkinBuyInfo::Of(info), std::move(bought));
  };
  hooks.buy_item_complete = [](EmoticonInfo* bought) {
    if (UIEmotion_Select* tab = instance()) tab->BuyItemComplete(bought);
  };
  UIEmotion_Select_Item_Owner::SetupFunc([](int index, const std::vector<UIEmotion_Select_Item*>& cells) {
    UIEmotion_Select* tab = instance();
    return tab != nullptr && tab->GetEmoticonInfo(index, cells);
  });
}

void UIEmotion_Select::InitUserData() {
  // A pick or hold in progress names slot widgets about to go back to the pool.
  Cancel();
  _init_emoticon_data = false;
  for (UIEmotion_Item* slot : _list_my_select_item) {
    // Emptied before going back to the pool, from which MakeSlot may take the same widget again.
    slot->RemoveEmoticon();
    GameObjectCache::Delete(&slot->gameObject()->transform());
  }
  _list_my_select_item.clear();
  _list_emoticon_info.clear();
  _my_emoticon_max_count = static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::skin_emoticon_max_slot));
  // A negative limit would turn into a huge size once cast to size_t, so it is raised to 0.
  _prev_emoticon_id.assign(static_cast<size_t>(std::max(0, _my_emoticon_max_count)), 0);
  Emoticons().RefreshUseEmoticon(_my_emoticon_max_count);
}

// Each entry's picture is tried once per catalogue; a failure stays.
void UIEmotion_Select::BuildList() {
  _init_emoticon_data = true;
  _list_emoticon_info.clear();
  const auto& exists = WardrobeHooks::Get().emoticon_asset_exists;
  for (EmoticonInfo* entry : Emoticons().list_emoticon_info()) {
    if (!entry->check_asset) {
      entry->check_asset = true;
      const std::string& name = entry->data_name();
      if (name.empty() || (exists && !exists(name))) entry->loadasset_faile = true;
    }
    if (entry->activation() && !entry->loadasset_faile) _list_emoticon_info.push_back(entry);
  }
}

// Owned first; of the others the free, then the discounted; then by display
// order and id.
void UIEmotion_Select::SortList() {
  auto key = [](const EmoticonInfo* e) {
    const bool owned = EmoticonManager_Client::CheckPossession(e->emoticon_id());
    // False sorts before true, hence the negations. An owned entry starts false, false, false, so
    // only sequence and id order it; an unowned free one starts true, false; a discounted one
    // true, true, false; the rest true, true, true.
    return std::make_tuple(!owned, !owned && !e->is_free(), !owned && !e->discount(), e->ref_emoticon().view_sequence,
                           e->emoticon_id());
  };
  std::stable_sort(_list_emoticon_info.begin(), _list_emoticon_info.end(),
                   [&](const EmoticonInfo* a, const EmoticonInfo* b) { return key(a) < key(b); });
}

void UIEmotion_Select::Show() {
  if (!_init_emoticon_data) BuildList();
  RedrawSlots();
  // Runs after RedrawSlots, so the arrows of slots just made are turned off too.
  Cancel();
  UIBase::Show();
  SortList();
  RefillList(0);  // the sorted list from its top
  Emoticons().SetViewEmoticonID();
  if (UIWardrobe* wardrobe = UIWardrobe::instance()) wardrobe->RefreshNoti(UIWardrobe::kEmoticonTab);
}

UIEmotion_Item* UIEmotion_Select::MakeSlot(int32_t slot) {
  if (select_item_source == nullptr || tr_select_item_root == nullptr) return nullptr;
  UIEmotion_Item* item = GameObjectCache::Make(*select_item_source, &tr_select_item_root->transform(), kSlotCacheType);
  if (item == nullptr) return nullptr;
  item->gameObject()->SetActive(true);
  item->set_slot_id(slot);
  _list_my_select_item.push_back(item);
  return item;
}

// The baseline is what the server's records hold; every widget shows the
// working copy, so after a failed request none keeps unsent content.
void UIEmotion_Select::RedrawSlots() {
  std::fill(_prev_emoticon_id.begin(), _prev_emoticon_id.end(), 0);
  if (UserDataManager::is_instance_created()) {
    size_t i = 0;
    for (const auto& [key, row] : UserDataManager::instance().skin_manager().dic_emoticon_slot()) {
      if (row == nullptr) continue;
      // The records may outnumber the configured limit: with a limit of 4 and 6 rows the baseline
      // grows to 6, and the loop below makes widgets to match.
      if (i >= _prev_emoticon_id.size()) _prev_emoticon_id.resize(i + 1, 0);
      _prev_emoticon_id[i++] = row->emoticon_id;
    }
  }
  while (static_cast<int32_t>(_list_my_select_item.size()) < static_cast<int32_t>(_prev_emoticon_id.size())) {
    // A failed slot adds nothing to the list, so without this exit the loop would not end.
    if (MakeSlot(static_cast<int32_t>(_list_my_select_item.size())) == nullptr) break;
  }
  const auto& slots = Emoticons().dic_use_emoticon();
  for (UIEmotion_Item* item : _list_my_select_item) {
    auto it = slots.find(item->slot_id());
    // A slot missing from the copy and one holding 0 both give null, which empties the widget.
    EmoticonInfo* info = it != slots.end() && it->second != 0 ? Emoticons().GetEmoticonInfo(it->second) : nullptr;
    item->Setup(info, UIEmotion_Item::kLayoutBoard, 0.0f);
  }
}

// True for a picked slot as well as for an emoticon from the list, since OnChangeUI turns the root
// on for both; _held is set only in the list's case.
bool UIEmotion_Select::holding() const { return tr_change_root != nullptr && tr_change_root->activeSelf(); }

void UIEmotion_Select::OnChangeUI(EmoticonInfo* info, int32_t slot_id) {
  // A negative slot stands for an emoticon taken from the list: it is held and previewed. A slot
  // number means a pick inside the row, with no preview.
  if (slot_id < 0) _held = info;
  if (change_item != nullptr) {
    change_item->Setup(info, UIEmotion_Item::kLayoutEquipPreview, 0.0f);
    change_item->gameObject()->SetActive(slot_id < 0);
  }
  ShowArrows(slot_id);
}

void UIEmotion_Select::ShowArrows(int32_t slot) {
  if (tr_change_root != nullptr) tr_change_root->SetActive(slot != -2);
  // Slot -2 turns every arrow off, -1 turns all of them on, and 2 turns on all but slot 2.
  for (UIEmotion_Item* item : _list_my_select_item) item->ActiveArrow(slot != -2 && item->slot_id() != slot);
}

// Ends holding() too, because ShowArrows(-2) turns the root off; a caller that still needs _held
// has to use it before this.
void UIEmotion_Select::Cancel() {
  ShowArrows(-2);
  _current_pick_item = nullptr;
  _held = nullptr;
  _current_select_item = nullptr;
}

// A row that drops an entry asks for a refill while the list is filling its
// rows: that refill runs once the current one ends.
void UIEmotion_Select::RefillList(int first_row) {
  if (lsr_selection == nullptr) return;
  if (_refilling) {
    _refill_again = true;
    return;
  }
  _refilling = true;
  do {
    _refill_again = false;
    // Counted again on each pass, since a dropped entry may have shortened the list. Each repeat
    // that GetEmoticonInfo asks for follows an erased entry, so the passes run out.
    lsr_selection->totalCount = row_count();
    lsr_selection->RefillCells(first_row >= 0 ? first_row : lsr_selection->firstRow());
    // A repeated pass keeps the row the list is on instead of jumping to the requested one.
    first_row = -1;
  } while (_refill_again);
  _refilling = false;
}

void UIEmotion_Select::RefreshEquipItem() {
  RefillList();
  RedrawSlots();
}

// An entry its item cannot show (its template or picture failed) leaves the
// list, and the list is filled again without it.
bool UIEmotion_Select::GetEmoticonInfo(int index, const std::vector<UIEmotion_Select_Item*>& arr_item) {
  bool shown = false;
  bool dropped = false;
  for (size_t i = 0; i < arr_item.size(); ++i) {
    UIEmotion_Select_Item* item = arr_item[i];
    if (item == nullptr) continue;
    // With 4 cells to a row, cell 1 of row 2 shows entry 2 * 4 + 1 = 9.
    const size_t k = static_cast<size_t>(index) * arr_item.size() + i;
    if (k >= _list_emoticon_info.size()) {
      item->gameObject()->SetActive(false);
      continue;
    }
    item->Setup(_list_emoticon_info[k], true);
    if (item->gameObject()->activeSelf()) {
      shown = true;
      continue;
    }
    _list_emoticon_info.erase(_list_emoticon_info.begin() + static_cast<std::ptrdiff_t>(k));
    dropped = true;
    // The erase moved later entries down one place, so the remaining cells would skip an entry;
    // the refill draws them instead.
    break;
  }
  if (!dropped) return shown;
  // The refill may have filled this row again already.
  RefillList();
  shown = false;
  for (const UIEmotion_Select_Item* item : arr_item) shown = shown || (item != nullptr && item->gameObject()->activeSelf());
  return shown;
}

bool UIEmotion_Select::TouchOnSlot(Vector2f screen) const {
  for (const UIEmotion_Item* item : _list_my_select_item) {
    const auto* rect = item->gameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr || !item->gameObject()->activeInHierarchy()) continue;
    const std::optional<Vector2f> local = engine::ScreenPointToLocalPoint(*rect, screen);
    if (local.has_value() && rect->rect().Contains(*local)) return true;
  }
  return false;
}

void UIEmotion_Select::Update() {
  if (!holding() || !FieldInputModule::IsTouchDown(false)) return;
  const engine::Input& input = engine().input();
  // The mouse position serves when no touch began in this frame; otherwise the first such touch
  // replaces it.
  Vector2f screen = input.mousePosition();
  for (const engine::Touch& touch : input.touches()) {
    if (touch.phase == engine::TouchPhase::Began) {
      screen = touch.position;
      break;
    }
  }
  // Null stands for outside the row: OnBtnPickEmoticon then takes a picked emoticon out of its
  // slot, or just drops a held one.
  if (!TouchOnSlot(screen)) OnBtnPickEmoticon(nullptr);
}
