/*
 * Draws one catalogue emoticon and turns its button presses into calls on the emoticon tab or the
 * wardrobe. A row receives its index by message and asks the tab to fill its two items. An item
 * keeps the entry it was given, reads the entry's state and shows the matching control. Both
 * presses register the item with the tab as the current one before going further.
 */
#include "ui/screens/collection/wardrobe/UIEmotion_Select_Item.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/wardrobe/SkinBuyInfo.h"
#include "ui/screens/collection/wardrobe/UIEmotion_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "userdata/managers/EmoticonInfo.h"
#include "userdata/managers/EmoticonManager_Client.h"

namespace {

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// Earlier listeners are cleared first, so wiring the same button again still leaves one action per
// press.
void Wire(engine::Button* button, std::function<void()> press) {
  if (button == nullptr) return;
  button->RemoveAllListeners();
  button->AddListener(std::move(press));
}

}  // namespace

void UIEmotion_Select_Item::Awake() {
  engine::GameObject& self = *gameObject();
  icon = PartLink::Own(icon, self);
  btn_buy = PartLink::Own(btn_buy, self);
  icon_payment = PartLink::Own(icon_payment, self);
  txt_price = PartLink::Own(txt_price, self);
  btn_equip = PartLink::Own(btn_equip, self);
  tr_equipped = PartLink::OwnObject(tr_equipped, self);
  Wire(btn_buy, [this] { OnBtnBuy(); });
  Wire(btn_equip, [this] { OnBtnEquip(); });
}

// Row objects are refilled with other entries, so both members are overwritten even for null.
// RefreshControls relies on them being set first.
bool UIEmotion_Select_Item::Setup(EmoticonInfo* info, bool controls) {
  _info = info;
  _controls = controls;
  gameObject()->SetActive(info != nullptr);
  if (info == nullptr) return false;
  if (icon != nullptr) icon->set_sprite(info->data_name());
  RefreshControls();
  return true;
}

// The state is asked for on every call, so this can be repeated after a purchase or equip without
// a new Setup. The three controls test different states, so at most one shows, and none when
// _controls is false.
void UIEmotion_Select_Item::RefreshControls() {
  if (_info == nullptr) return;
  _state = EmoticonManager_Client::instance().CheckState(_info->emoticon_id());
  SetActive(btn_buy != nullptr ? btn_buy->gameObject() : nullptr, _controls && _state == EmoticonManager_Client::kAvailable);
  SetActive(btn_equip != nullptr ? btn_equip->gameObject() : nullptr,
            _controls && _state == EmoticonManager_Client::kPossession);
  SetActive(tr_equipped, _controls && _state == EmoticonManager_Client::kWearing);
  if (!_controls || _state != EmoticonManager_Client::kAvailable) return;
  // Payment type 0 means the price comes from the store hook; any other value is paid in game and
  // shows its payment icon beside the amount.
  const bool in_game = _info->payment_type() != 0;
  if (icon_payment != nullptr) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    const auto sprite = in_game && icons != nullptr ? icons->GetPaymentIcon(_info->payment_type(), false) : nullptr;
    icon_payment->set_sprite(sprite != nullptr ? sprite->name : std::string());
    icon_payment->gameObject()->SetActive(in_game);
  }
  if (txt_price == nullptr) return;
  if (in_game) {
    txt_price->set_text(_info->str_payment_amout());
    return;
  }
  const auto& price = WardrobeHooks::Get().store_price;
  const RefPurchaseInfo* product = _info->ref_purchase();
  // The label is emptied when the entry has no product or no price hook is set, so a reused cell
  // does not keep the previous entry's price.
  txt_price->set_text(product != nullptr && price ? price(product->purchase_key) : std::string());
}

void UIEmotion_Select_Item::OnBtnBuy() {
  UIEmotion_Select* tab = UIEmotion_Select::instance();
  UIWardrobe* wardrobe = UIWardrobe::instance();
  if (_info == nullptr || tab == nullptr || wardrobe == nullptr) return;
  tab->set_current_select_item(this);
  // The entry is captured by itself because _info may point to another emoticon by the time the
  // purchase completes.
  EmoticonInfo* bought = _info;
  wardrobe->BuySkin(SkinBuyInfo::Of(*bought), [tab, bought] { tab->BuyItemComplete(bought); });
}

void UIEmotion_Select_Item::OnBtnEquip() {
  UIEmotion_Select* tab = UIEmotion_Select::instance();
  if (_info == nullptr || tab == nullptr) return;
  tab->set_current_select_item(this);
  tab->OnChangeUI(_info, -1);
}

void UIEmotion_Select_Row::RegisterMessages() {
  // The static initialiser runs once per process, so repeated calls register the handler a single
  // time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIEmotion_Select_Row, int>("ScrollCellIndex",
                                                                            &UIEmotion_Select_Row::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void UIEmotion_Select_Row::Awake() {
  for (UIEmotion_Select_Item*& item : items) item = PartLink::Own(item, *gameObject());
}

void UIEmotion_Select_Row::ScrollCellIndex(int idx) {
  UIEmotion_Select* tab = UIEmotion_Select::instance();
  const bool shown = tab != nullptr && tab->GetEmoticonInfo(idx, items);
  // A row is also hidden when no tab exists. Nothing here switches it on again.
  if (!shown) gameObject()->SetActive(false);
}
