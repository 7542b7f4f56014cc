#include "ui/screens/collection/wardrobe/UIHeroSkin_Select_Item.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/IconData.h"
#include "ui/framework/popup/PartLink.h"
#include "refdata/constants/Const.h"
#include "ui/screens/collection/wardrobe/HeroSkinOrder.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "userdata/managers/SkinManager_Client.h"

namespace {

const std::string& GreyMaterial() {
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

}  // namespace

void UIHeroSkin_Select_Item::Awake() {
  engine::GameObject& self = *gameObject();
  icon = PartLink::Own(icon, self);
  tr_wearing = PartLink::OwnObject(tr_wearing, self);
  tr_new_noti = PartLink::OwnObject(tr_new_noti, self);
}

void UIHeroSkin_Select_Item::Setup(SkinInfo* skin) {
  _skin_info = skin;
  if (skin == nullptr) return;
  if (icon != nullptr) {
    const auto sprite = IconData::GetSprite(skin->icon());
    icon->set_sprite(sprite != nullptr ? sprite->name : skin->icon());
  }
  RefreshState();
  const bool owns_hero = HeroSkinOrder::OwnsHero(skin->actor_id());
  if (tr_new_noti != nullptr) {
    tr_new_noti->SetActive(owns_hero && SkinManager_Client::instance().CheckSkinNoti(skin->actor_id(), skin->skin_id()));
  }
  UIHeroSkin_Select* tab = UIHeroSkin_Select::instance();
  if (tab == nullptr) return;
  if (_state == SkinManager_Client::kWearing || (!owns_hero && skin->skin_id() == SkinManager_Client::kBasicSkin)) {
    tab->SetupSkinInfo(this);
  }
}

void UIHeroSkin_Select_Item::RefreshState() {
  if (_skin_info == nullptr) return;
  _state = SkinManager_Client::instance().CheckSkinState(_skin_info->actor_id(), _skin_info->skin_id());
  if (icon != nullptr) icon->set_materialName(_state == SkinManager_Client::kAvailable ? GreyMaterial() : std::string());
  if (tr_wearing != nullptr) tr_wearing->SetActive(_state == SkinManager_Client::kWearing);
}

void UIHeroSkin_Select_Item::OnBtnClick() {
  UIHeroSkin_Select* tab = UIHeroSkin_Select::instance();
  if (tab == nullptr || _skin_info == nullptr || tab->current_skin_item() == this) return;
  tab->SetupSkinInfo(this);
  SkinManager_Client::instance().SetViewSkinID(_skin_info->actor_id(), _skin_info->skin_id());
  if (tr_new_noti != nullptr) tr_new_noti->SetActive(false);
  tab->RefreshNotice(_skin_info->actor_id());
  if (UIWardrobe* wardrobe = UIWardrobe::instance()) wardrobe->RefreshNoti(UIWardrobe::kHeroTab);
}

void UIHeroSkin_Select_Item::BuyComplelte() {
  UIHeroSkin_Select* tab = UIHeroSkin_Select::instance();
  RefreshState();
  if (tab == nullptr || _skin_info == nullptr) return;
  UIWardrobe* wardrobe = UIWardrobe::instance();
  if (HeroSkinOrder::OwnsHero(_skin_info->actor_id()) && wardrobe != nullptr) {
    wardrobe->SkinEquip(*_skin_info, [tab] { tab->ChangeSkin(); });
  } else {
    tab->RefreshState();
  }
}
