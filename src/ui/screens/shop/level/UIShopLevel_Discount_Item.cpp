/*
 * Shows one benefit line: Setup stores what the line stands for, and RefreshText can look its name
 * up again later without new arguments.
 */
#include "ui/screens/shop/level/UIShopLevel_Discount_Item.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"

void UIShopLevel_Discount_Item::Awake() {
  txt_discount_info = PartLink::Own(txt_discount_info, *gameObject());
}

void UIShopLevel_Discount_Item::Setup(int32_t type, int32_t card_pack_id) {
  _type = type;
  _card_pack_id = card_pack_id;
  RefreshText();
}

void UIShopLevel_Discount_Item::RefreshText() {
  if (txt_discount_info == nullptr) return;
  // The pack id counts only for the card-pack category; other lines carry -1.
  txt_discount_info->set_text(_type == kCardPackCategory ? StringManager::GetCardPackName(_card_pack_id)
                                                         : StringManager::GetDiscountType(_type));
}
