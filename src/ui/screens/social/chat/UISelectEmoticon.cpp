/*
 * Lists the player's usable emoticons in rows and sends the one pressed through the guild chat
 * page. RefreshMyEmoticonData filters and sorts the owned ids, then RefreshItemRoot sets the row
 * count and refills the scroll list. Each row's ScrollCellIndex asks the screen to fill its
 * pictures and then records which id each item shows, which is what a press sends. The rows and
 * the late callbacks reach the screen through its singleton instance, which may be null.
 */
#include "ui/screens/social/chat/UISelectEmoticon.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "refdata/RefDataManager.h"
#include "refdata/skins/RefEmoticon.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

namespace {

// Gives null both when the table is not loaded and when the id has no row, so callers test a
// single result.
const RefEmoticon* Row(int32_t id) {
  return RefDataManager::FindRefDataDic<RefEmoticon>() != nullptr ? RefDataManager::GetRefData<RefEmoticon>(id) : nullptr;
}

std::string Sprite(int32_t id) {
  // The hook may be unset; the name is then empty, which the callers treat as a picture that
  // failed to load.
  const auto& lookup = SocialHooks::Get().emoticon_sprite;
  return lookup ? lookup(id) : std::string();
}

}  // namespace

void UISelectEmoticon_Row::RegisterMessages() {
  // Awake calls this for each row, and the function-local static makes the registration happen
  // once.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UISelectEmoticon_Row, int>("ScrollCellIndex",
                                                                            &UISelectEmoticon_Row::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void UISelectEmoticon_Row::Awake() {
  RegisterMessages();
  engine::GameObject& self = *gameObject();
  // There is one id per item, sized before the listeners are added, because they index it with the
  // same i. Zero stands for no emoticon.
  _ids.assign(arr_item.size(), 0);
  for (size_t i = 0; i < arr_item.size(); ++i) {
    // Taken by reference so that the row's own part replaces the pointer held in arr_item.
    engine::Image*& item = arr_item[i];
    item = PartLink::Own(item, self);
    auto* button = item != nullptr ? item->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) continue;
    // A copied row's buttons press the emoticon their own item shows.
    button->RemoveAllListeners();
    // The position is captured, not the id. The id is read at the press, so a row that has since
    // been refilled sends what it shows now.
    button->AddListener([this, i] {
      if (UISelectEmoticon* screen = UISelectEmoticon::instance()) screen->OnBtnItemClick(_ids[i]);
    });
  }
}

void UISelectEmoticon_Row::ScrollCellIndex(int idx) {
  UISelectEmoticon* screen = UISelectEmoticon::instance();
  // This call must come first: it switches the items on or off, and the loop below reads that
  // state to decide which ids to keep.
  const bool shown = screen != nullptr && screen->GetEmoticonInfo(idx, arr_item);
  gameObject()->SetActive(shown);
  if (screen == nullptr) return;
  const auto& list = screen->list_my_emoticon();
  for (size_t i = 0; i < _ids.size(); ++i) {
    // With four items, row 2 starts at 8, so its item 1 is entry 9. The clamp keeps a negative
    // index from becoming a huge unsigned number; GetEmoticonInfo has hidden the items in that
    // case, so their ids become 0.
    const size_t k = static_cast<size_t>(std::max(idx, 0)) * _ids.size() + i;
    _ids[i] = k < list.size() && arr_item[i] != nullptr && arr_item[i]->gameObject()->activeSelf() ? list[k] : 0;
  }
}

void UISelectEmoticon::InitSingleton() {
  UISingleton<UISelectEmoticon>::InitSingleton();
  gameObject()->SetActive(false);
}

void UISelectEmoticon::Show() {
  if (background != nullptr) background->SnapScreen();
  UISingleton<UISelectEmoticon>::Show();
  RefreshMyEmoticonData();
}

bool UISelectEmoticon::AssetLoads(EmoticonInfo& info) {
  // The picture is tried once per catalogue: a failure stays.
  if (!info.check_asset) {
    info.check_asset = true;
    if (Sprite(info.emoticon_id()).empty()) info.loadasset_faile = true;
  }
  // Activation is read anew on each call, while the picture's result is remembered in the info.
  return info.activation() && !info.loadasset_faile;
}

void UISelectEmoticon::RefreshMyEmoticonData() {
  _list_my_emoticon.clear();
  for (const auto& [slot, owned] : UserDataManager::instance().skin_manager().dic_emoticon()) {
    // Ids without a table row are dropped here, and the sort below relies on it, since it
    // dereferences Row() without a check.
    if (owned == nullptr || Row(owned->emoticon_id) == nullptr) continue;
    EmoticonInfo* info = EmoticonManager_Client::instance().GetEmoticonInfo(owned->emoticon_id);
    if (info == nullptr) continue;
    // An emoticon found in several slots is listed once.
    if (std::find(_list_my_emoticon.begin(), _list_my_emoticon.end(), owned->emoticon_id) != _list_my_emoticon.end()) continue;
    if (AssetLoads(*info)) _list_my_emoticon.push_back(owned->emoticon_id);
  }
  // Equal sequences fall back to the id, so the order does not depend on the slots. Ids 10, 30 and
  // 7 with sequences 5, 2 and 5 come out as 30, 7, 10.
  std::sort(_list_my_emoticon.begin(), _list_my_emoticon.end(), [](int32_t a, int32_t b) {
    const int32_t sa = Row(a)->view_sequence, sb = Row(b)->view_sequence;
    return sa != sb ? sa < sb : a < b;
  });
  RefreshItemRoot();
}

void UISelectEmoticon::RefreshItemRoot() {
  if (lsr == nullptr) return;
  // An emoticon that fails while the rows fill leaves the list after the
  // fill, and the rows are filled again without it.
  for (int pass = 0; pass < 2 || _failed_in_pass; ++pass) {
    _failed_in_pass = false;
    // Rounds up, so that a partly filled last row counts: 9 emoticons give (9 + 3) / 4 = 3 rows,
    // and none give 0.
    lsr->totalCount = (static_cast<int>(_list_my_emoticon.size()) + kPerRow - 1) / kPerRow;
    lsr->RefillCells(0);
    if (!_failed_in_pass) break;
    std::erase_if(_list_my_emoticon, [](int32_t id) {
      const EmoticonInfo* info = EmoticonManager_Client::instance().GetEmoticonInfo(id);
      return info == nullptr || !info->activation();
    });
  }
}

bool UISelectEmoticon::GetEmoticonInfo(int index, const std::vector<engine::Image*>& arr_item) {
  bool any = false;
  const size_t n = arr_item.size();
  for (size_t i = 0; i < n; ++i) {
    engine::Image* item = arr_item[i];
    if (item == nullptr) continue;
    const size_t k = static_cast<size_t>(index) * n + i;
    // Places past the end are hidden, as in the last row of 9 emoticons, where entry 8 shows and 9
    // to 11 do not.
    if (index < 0 || k >= _list_my_emoticon.size()) {
      item->gameObject()->SetActive(false);
      continue;
    }
    const int32_t id = _list_my_emoticon[k];
    const std::string sprite = Sprite(id);
    if (sprite.empty()) {
      item->gameObject()->SetActive(false);
      if (EmoticonInfo* info = EmoticonManager_Client::instance().GetEmoticonInfo(id)) info->LoadFailAsset();
      // The list is not shortened here, because rows still being filled find their emoticons by
      // position and a removal would shift them. The flag leaves that to RefreshItemRoot.
      _failed_in_pass = true;
      continue;
    }
    item->set_sprite(sprite);
    item->gameObject()->SetActive(true);
    any = true;
  }
  return any;
}

void UISelectEmoticon::OnBtnItemClick(int32_t emoticon_id) {
  UISocial_GuildPage* page = UISocial_GuildPage::instance();
  if (emoticon_id == 0 || page == nullptr) return;
  // The completion looks the screen up again instead of capturing this, since the screen may be
  // gone when the send finishes.
  page->SendEmoticon(emoticon_id, [] {
    if (UISelectEmoticon* screen = UISelectEmoticon::instance()) screen->SendComplete();
  });
}

void UISelectEmoticon::SendComplete() {
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  if (UINetworkLoading* loading = UINetworkLoading::instance()) loading->Hide();
  Hide();
}

void UISelectEmoticon::OnBtnWardrobe() {
  PushTurnOn();
  const auto& open = SocialHooks::Get().open_wardrobe;
  if (open) open(2, [] {
    if (UISelectEmoticon* screen = UISelectEmoticon::instance()) screen->TurnOnUI();
  });
}

void UISelectEmoticon::TurnOnUI() {
  TurnOnManager::Show_UI();
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  // This way back does not pass through Show, so the list is rebuilt here.
  RefreshMyEmoticonData();
}

void UISelectEmoticon::OnBtnClose() { Hide(); }
