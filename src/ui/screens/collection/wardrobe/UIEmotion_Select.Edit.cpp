// Editing the slot row: placing a held emoticon, picking a slot, moving or
// swapping, taking out; and sending the row when the tab is left.

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/screens/collection/wardrobe/UIEmotion_Select.h"
#include "ui/battle/emotion/UIEmotion_Select_Item.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

namespace {

EmoticonManager_Client& Emoticons() { return EmoticonManager_Client::instance(); }

// The picked slot's emoticon plays its start animation, as it does when
// shown in a bubble, so the player sees which slot moves.
void PlayPicked(const UIEmotion_Item& pick) {
  if (auto* animator = pick.gameObject()->GetComponentInChildren<engine::Animator>()) animator->Play("start");
}

void PlaySelect() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_UI_Challenge_Select_Deck_Select, 3);
}

}  // namespace

void UIEmotion_Select::OnBtnPickEmoticon(UIEmotion_Item* pick) {
  if (pick != nullptr && (holding() || pick->emoticon_info() != nullptr)) {
    if (_current_pick_item == nullptr && holding() && _held != nullptr) {
      Place(*pick);
      return;
    }
    if (_current_pick_item == nullptr && !holding()) {
      _current_pick_item = pick;
      PlayPicked(*pick);
      OnChangeUI(pick->emoticon_info(), pick->slot_id());
      return;
    }
    if (_current_pick_item != nullptr && _current_pick_item != pick) {
      PlaySelect();
      Exchange(*_current_pick_item, *pick);
      Cancel();
      return;
    }
  } else if (_current_pick_item != nullptr) {
    // A touch outside the row takes the picked emoticon out.
    Emoticons().SetEmoticonID(_current_pick_item->slot_id(), EmoticonManager_Client::kEmpty);
    _current_pick_item->SetupEmpty();
    RefillList();
  }
  Cancel();
}

void UIEmotion_Select::Place(UIEmotion_Item& pick) {
  PlaySelect();
  const bool replaced = pick.emoticon_info() != nullptr;
  Emoticons().SetEmoticonID(pick.slot_id(), _held->emoticon_id());
  // The placed item shows equipped; a replaced emoticon shows owned again.
  if (_current_select_item != nullptr) _current_select_item->SetupInfo();
  _current_select_item = nullptr;
  if (replaced) RefillList();
  pick.Setup(_held, UIEmotion_Item::kLayoutBoard, 0.0f);
  Cancel();
}

void UIEmotion_Select::Exchange(UIEmotion_Item& a, UIEmotion_Item& b) {
  EmoticonInfo* moved = a.emoticon_info();
  EmoticonInfo* other = b.emoticon_info();
  Emoticons().SetEmoticonID(a.slot_id(), b.emoticon_id());
  Emoticons().SetEmoticonID(b.slot_id(), a.emoticon_id());
  a.Setup(other, UIEmotion_Item::kLayoutBoard, 0.0f);
  b.Setup(moved, UIEmotion_Item::kLayoutBoard, 0.0f);
}

// The first difference from the confirmed row sends the whole row once.
void UIEmotion_Select::Hide() {
  for (size_t i = 0; i < _list_my_select_item.size(); ++i) {
    const int32_t confirmed = i < _prev_emoticon_id.size() ? _prev_emoticon_id[i] : 0;
    if (confirmed == _list_my_select_item[i]->emoticon_id()) continue;
    if (UIWardrobe* wardrobe = UIWardrobe::instance()) wardrobe->EmoticonEquip([this] { EquipComplete(); });
    break;
  }
  Cancel();
  UIBase::Hide();
}

void UIEmotion_Select::EquipComplete() {
  Emoticons().RefreshUseEmoticon(_my_emoticon_max_count);
  for (size_t i = 0; i < _prev_emoticon_id.size(); ++i) {
    _prev_emoticon_id[i] = i < _list_my_select_item.size() ? _list_my_select_item[i]->emoticon_id() : 0;
  }
}

// A bought emoticon goes to the first empty slot, when there is one.
void UIEmotion_Select::BuyItemComplete(EmoticonInfo* bought) {
  const int32_t empty = Emoticons().GetEmptySlotNumber();
  if (empty >= 0 && bought != nullptr) {
    Emoticons().SetEmoticonID(empty, bought->emoticon_id());
    for (UIEmotion_Item* item : _list_my_select_item) {
      if (item->slot_id() == empty) item->Setup(bought, UIEmotion_Item::kLayoutBoard, 0.0f);
    }
  }
  _current_select_item = nullptr;
  SortList();
  RefillList();
  // The shop's skin banner offers the free emoticons the player lacks.
  if (const auto& banner = WardrobeHooks::Get().shop_skin_banner) banner();
}
