/*
 * Builds the emblem choices from the reference table and tracks one selected back and one selected
 * symbol. A tap runs from the item's OnBtnSelect to ChangeFlag, which sends it by image type to
 * Select, where the id, the marks and the preview change together. The current ids should be set
 * before Show, because Setup marks the choices that match them. Only OnBtnConfirm copies the pair
 * to UIGuild_Setting.
 */
#include "ui/screens/social/guild/UIGuild_FlagChange.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConst.h"
#include "refdata/guild/RefGuildImage.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIGuild_Setting.h"

namespace {

namespace ImageType = GameConst::Guild::ImageType;

// The k-th choice of a list, made from the template when the list is short.
UIGuild_FlageItem* ChoiceAt(std::vector<UIGuild_FlageItem*>& list, size_t k, UIGuild_FlageItem* source,
                            engine::GameObject* root) {
  // SetupIcon counts k up from 0 for each kind, so items already in the list are used before new
  // ones are made. A failed copy is not stored, which keeps nulls out of lists that RefreshFlag
  // reads without a test.
  if (k < list.size()) return list[k];
  if (source == nullptr || root == nullptr) return nullptr;
  UIGuild_FlageItem* item = GameObjectCache::Make(*source, &root->transform(), 1);
  if (item != nullptr) list.push_back(item);
  return item;
}

}  // namespace

// The part pointers are fetched again with this item's own gameObject, so that a copy works on its
// own icon and mark.
void UIGuild_FlageItem::Awake() {
  icon_item = PartLink::Own(icon_item, *gameObject());
  tr_select = PartLink::OwnObject(tr_select, *gameObject());
  // A copy's button calls the copy, not the template it was made from.
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    // Clearing first leaves this item's handler as the only listener, so one tap gives one call.
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnSelect(); });
  }
}

void UIGuild_FlageItem::Setup(const RefGuildImage* guild_image) {
  if (guild_image == nullptr) return;
  // The templates are switched off in InitUserData, so an item made from one is switched on here.
  // Its mark starts hidden; Select shows it later.
  gameObject()->SetActive(true);
  _ref_image = guild_image;
  if (icon_item != nullptr) icon_item->set_sprite(guild_image->image);
  if (tr_select != nullptr) tr_select->SetActive(false);
}

void UIGuild_FlageItem::OnBtnSelect() {
  GuildScreenKit::Sound(Const::UISound_Default_Cute_Touch, 3);
  if (tr_select != nullptr) tr_select->SetActive(true);
  // The chooser takes the mark off the item selected before; this item only knows about its own.
  if (UIGuild_FlagChange* chooser = UIGuild_FlagChange::instance()) chooser->ChangeFlag(*this);
}

void UIGuild_FlagChange::InitSingleton() {
  UISingleton<UIGuild_FlagChange>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIGuild_FlagChange::InitUserData() {
  if (item_source_back != nullptr) item_source_back->gameObject()->SetActive(false);
  if (item_source_symbol != nullptr) item_source_symbol->gameObject()->SetActive(false);
}

void UIGuild_FlagChange::Show() {
  if (background != nullptr) background->SnapScreen();
  Setup();
  UISingleton<UIGuild_FlagChange>::Show();
}

void UIGuild_FlagChange::Setup() {
  // The items must exist and be filled before RefreshFlag, which finds the selected ones by their
  // image ids.
  if (!_init_icon) SetupIcon();
  RefreshFlag();
}

void UIGuild_FlagChange::SetupIcon() {
  // Backs and symbols are counted apart because each kind has its own list. Rows in the order
  // back, symbol, back use back items 0 and 1 and symbol item 0.
  size_t backs = 0;
  size_t symbols = 0;
  if (const auto* table = RefDataManager::FindRefDataDic<RefGuildImage>()) {
    for (const auto& [key, row] : *table) {
      const auto* image = dynamic_cast<const RefGuildImage*>(row.get());
      if (image == nullptr) continue;
      UIGuild_FlageItem* item = nullptr;
      if (image->image_type == ImageType::flag_back) {
        item = ChoiceAt(_list_flag_back, backs++, item_source_back, tr_back_content_root);
      } else if (image->image_type == ImageType::flag_symbol) {
        item = ChoiceAt(_list_flag_symbol, symbols++, item_source_symbol, tr_symbol_content_root);
      }
      // Rows of any other image type leave item null and get no choice.
      if (item != nullptr) item->Setup(image);
    }
  }
  _init_icon = true;
}

// Goes straight to the Select path and not through ChangeFlag, so opening the chooser does not
// trigger the change animation. An id without a matching choice leaves the previous selection and
// preview in place.
void UIGuild_FlagChange::RefreshFlag() {
  for (UIGuild_FlageItem* item : _list_flag_back) {
    if (item->ref_image() != nullptr && item->ref_image()->image_id == _current_back_id) ChangeSelectBack(*item);
  }
  for (UIGuild_FlageItem* item : _list_flag_symbol) {
    if (item->ref_image() != nullptr && item->ref_image()->image_id == _current_symbol_id) ChangeSelectSymbol(*item);
  }
}

// Works for both kinds: current and id refer to the chooser's own back or symbol members, so
// assigning to them changes the stored selection.
void UIGuild_FlagChange::Select(UIGuild_FlageItem*& current, UIGuild_FlageItem& item, int& id,
                                engine::Image* preview, engine::GameObject* check) {
  // The old mark goes off before the new one comes on. When the same item is tapped twice, both
  // steps hit it and it must end up marked.
  if (current != nullptr && current->tr_select != nullptr) current->tr_select->SetActive(false);
  current = &item;
  id = item.ref_image() != nullptr ? item.ref_image()->image_id : id;
  if (item.tr_select != nullptr) item.tr_select->SetActive(true);
  if (preview != nullptr && item.ref_image() != nullptr) preview->set_sprite(item.ref_image()->image);
  if (check != nullptr) {
    // One check object per kind moves from item to item. After it is attached to a new parent, its
    // scale and position are reset so that it sits the same way on each choice.
    check->transform().SetParent(&item.transform(), false);
    check->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    check->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto* rect = check->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
  }
}

void UIGuild_FlagChange::ChangeSelectBack(UIGuild_FlageItem& select_item) {
  Select(_current_back, select_item, _current_back_id, icon_flag_back, tr_check_back);
}

void UIGuild_FlagChange::ChangeSelectSymbol(UIGuild_FlageItem& select_item) {
  Select(_current_symbol, select_item, _current_symbol_id, icon_flag_symbol, tr_check_symbol);
}

void UIGuild_FlagChange::ChangeFlag(UIGuild_FlageItem& select_item) {
  // An item that was never set up has no image and so no kind; it is ignored.
  if (select_item.ref_image() == nullptr) return;
  if (select_item.ref_image()->image_type == ImageType::flag_back) {
    ChangeSelectBack(select_item);
  } else if (select_item.ref_image()->image_type == ImageType::flag_symbol) {
    ChangeSelectSymbol(select_item);
  }
  if (animator_change != nullptr) animator_change->SetTrigger(engine::NameHash("change"));
}

void UIGuild_FlagChange::OnBtnConfirm() {
  if (UIGuild_Setting* setting = UIGuild_Setting::instance()) {
    // One difference is enough to copy both ids: 3 and 1 against 1 and 1 writes the pair and
    // redraws. An equal pair skips the redraw. RefreshFlag comes after both writes so that it sees
    // the new pair.
    if (_current_back_id != setting->_current_back_id || _current_symbol_id != setting->_current_symbol_id) {
      setting->_current_back_id = _current_back_id;
      setting->_current_symbol_id = _current_symbol_id;
      setting->RefreshFlag();
    }
  }
  OnBtnClose();
}

// Also the last step of OnBtnConfirm. The chooser keeps its ids when closed without confirming, so
// a caller that wants another pair marked must set them before the next Show.
void UIGuild_FlagChange::OnBtnClose() {
  GuildScreenKit::Sound(Const::UISound_Default_AddSlot);
  TurnOnManager::Show_UI();
  Hide();
}
