/*
 * Fills one hero cell with its icon, ownership look, press action and badges. Setup must run
 * first, because it stores the hero id and ownership that RefreshIcon and SetupSkinNoti read
 * later. Setup also hides both badges, so SetupSkinNoti has to follow it for one to appear.
 */
#include "ui/screens/collection/wardrobe/UIHeroSkin_HeroItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "ui/framework/popup/PartLink.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/collection/wardrobe/HeroSkinOrder.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

const std::string& GreyMaterial() {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}


UISaleItem* OwnSale(UISaleItem* sale, engine::GameObject& self) {
  sale = PartLink::Own(sale, self);
  // The label belongs to the sale badge, so it is resolved against the badge's own object after
  // the badge itself has been replaced.
  if (sale != nullptr) sale->txt_sale = PartLink::Own(sale->txt_sale, *sale->gameObject());
  return sale;
}

}  // namespace

void UIHeroSkin_HeroItem::Awake() {
  engine::GameObject& self = *gameObject();
  icon = PartLink::Own(icon, self);
  button = PartLink::Own(button, self);
  tr_new_noti = PartLink::OwnObject(tr_new_noti, self);
  sale_item = OwnSale(sale_item, self);
}

void UIHeroSkin_HeroItem::Setup(const RefActor& hero, std::function<void()> on_press) {
  _ref_id = hero.id;
  _owned = HeroSkinOrder::OwnsHero(hero.id);
  RefreshIcon();
  // An empty material name removes the grey left by an earlier hero when the cell is reused.
  if (icon != nullptr) icon->set_materialName(_owned ? std::string() : GreyMaterial());
  if (sale_item != nullptr) sale_item->Hide();
  if (tr_new_noti != nullptr) tr_new_noti->SetActive(false);
  if (button != nullptr) {
    button->RemoveAllListeners();
    if (on_press) button->AddListener(std::move(on_press));
    button->set_enabled(true);
  }
}

// The name comes from the current skin, then from the hero's table row. If no sprite is found
// under that name, the name itself is passed on.
void UIHeroSkin_HeroItem::RefreshIcon() {
  if (icon == nullptr) return;
  std::string name = SkinManager_Client::instance().GetCurrentIconSkinName(_ref_id);
  if (name.empty()) {
    if (const RefActor* row = RefRows::Probe<RefActor>(_ref_id)) name = row->icon;
  }
  const auto sprite = IconData::GetSprite(name);
  icon->set_sprite(sprite != nullptr ? sprite->name : name);
}

void UIHeroSkin_HeroItem::SetupSkinNoti() {
  float rate = 0.0f;
  // A discount outranks the new mark and ignores hero ownership. The rate is a fraction: 0.3
  // reaches the badge as 30.
  if (SkinManager_Client::instance().CheckDiscountActorID(_ref_id, rate) && rate > 0.0f) {
    if (sale_item != nullptr) sale_item->SetupSpecialSaleCard(rate * 100.0f);
    if (tr_new_noti != nullptr) tr_new_noti->SetActive(false);
    return;
  }
  if (sale_item != nullptr) sale_item->Hide();
  if (tr_new_noti != nullptr) tr_new_noti->SetActive(_owned && SkinManager_Client::instance().CheckHeroNoti(_ref_id));
}
