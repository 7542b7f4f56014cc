/*
 * Fills one gallery cell from an icon record and keeps its grey state and its click in step with
 * who owns the icon. Setup links the widgets, then branches: on the player's own gallery ownership
 * comes from the honor system manager, on another player's from the set the gallery holds. A click
 * goes back to the gallery, which moves the selection mark and takes the pick.
 */
#include "ui/screens/achievements/UIHonorShop_Item.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/achievements/AchievementKit.h"
#include "ui/screens/achievements/UIHonorShop.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/HonorSystem.h"

using namespace AchievementKit;

namespace {

constexpr int kSelectSoundPlays = 5;

UIHonorShop* Shop() { return UIHonorShop::instance(); }

}  // namespace

void UIHonorShop_Item::Link() {
  engine::GameObject& self = *gameObject();
  item_base = PartLink::Own(item_base, self);
  icon_honor = PartLink::Own(icon_honor, self);
  btn_mounting_icon = PartLink::Own(btn_mounting_icon, self);
}

void UIHonorShop_Item::SetGrey(bool grey) {
  greyed_ = grey;
  const std::string material = grey ? MaterialName(Const::Material_Grayscale, "RTS/Grayscale") : std::string();
  if (icon_honor != nullptr) icon_honor->set_materialName(material);
  if (item_base != nullptr) item_base->set_materialName(material);
}

// Linking comes before the null check, so a null icon still leaves the widgets linked, but the
// cell is neither activated nor redrawn.
void UIHonorShop_Item::Setup(RefHonorPlayerIcon* icon, bool is_my) {
  Link();
  _ref_icon = icon;
  if (icon == nullptr) return;
  gameObject()->SetActive(true);
  UIHonorShop* shop = Shop();
  if (shop != nullptr && icon->id == shop->current_player_icon()) shop->SetSelectParent(*this);
  if (icon_honor != nullptr) icon_honor->set_sprite(SpriteName(icon->icon_sprite()));
  if (is_my) {
    CheckPossession();
  } else {
    if (btn_mounting_icon != nullptr) btn_mounting_icon->set_interactable(false);
    CheckPossession_Others();
  }
}

void UIHonorShop_Item::CheckPossession() {
  // Cleared before any return, so a repeated Setup never stacks a second click and an icon that is
  // not owned keeps none.
  if (btn_mounting_icon != nullptr) btn_mounting_icon->RemoveAllListeners();
  if (_ref_icon == nullptr) return;
  const bool owned = UserDataManager::is_instance_created() &&
                     UserDataManager::instance().honor_system_manager().CheckPlayerIconPossession(_ref_icon->id);
  SetGrey(!owned);
  if (btn_mounting_icon != nullptr) btn_mounting_icon->set_interactable(owned);
  if (!owned) return;
  if (btn_mounting_icon != nullptr) {
    engine::Ref<UIHonorShop_Item> me(this);
    btn_mounting_icon->AddListener([me] {
      if (UIHonorShop_Item* item = me.get()) item->OnBtnClick();
    });
  }
  UIHonorShop* shop = Shop();
  if (shop != nullptr && _ref_icon->id == shop->current_player_icon()) {
    shop->SetSelectParent(*this);
    shop->ShowLargeIcon(_ref_icon->id);
  }
}

void UIHonorShop_Item::CheckPossession_Others() {
  if (btn_mounting_icon != nullptr) btn_mounting_icon->RemoveAllListeners();
  UIHonorShop* shop = Shop();
  // Without a gallery or a record nothing can be shown as owned, so the cell goes grey.
  SetGrey(_ref_icon == nullptr || shop == nullptr || !shop->Possesses(_ref_icon->id));
}

void UIHonorShop_Item::OnBtnClick() {
  UIHonorShop* shop = Shop();
  // Compares with the pick, not the icon in use: with change_player_icon at 7 and
  // current_player_icon at 3, a tap on 7 does nothing while a tap on 3 goes through.
  if (shop == nullptr || _ref_icon == nullptr || _ref_icon->id == shop->change_player_icon()) return;
  UISound(Const::UISound_UI_Challenge_Select_Deck_Select, kSelectSoundPlays);
  shop->SetSelectParent(*this);
  shop->ChooseIcon(*_ref_icon);
}
