/*
 * Draws the fold-out panel of one castle skin and acts on its button. Setup stores the skin and
 * its state, fills the tier pictures and draws the button; Show and Hide then open and fold the
 * panel, with _open holding the last request. The stored state decides both how the button looks
 * and what a press does, so a changed state needs another Setup. Buying and equipping go through
 * UIWardrobe and end in a call back to UICastleSkin_Select.
 */
#include "ui/screens/collection/wardrobe/UICastleSkin_Desc.h"

#include <chrono>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "ui/framework/popup/PartLink.h"
#include "refdata/skins/RefSkinPromotion.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/wardrobe/SkinBuyInfo.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

// Engine time in seconds; it reads 0 while there is no current engine.
float Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

void SetText(engine::Text* label, const std::string& text) {
  if (label != nullptr) label->set_text(text);
}


UISaleItem* OwnSale(UISaleItem* sale, engine::GameObject& self) {
  sale = PartLink::Own(sale, self);
  // The label is resolved within the sale item, so the item itself has to be replaced by the
  // panel's own first.
  if (sale != nullptr) sale->txt_sale = PartLink::Own(sale->txt_sale, *sale->gameObject());
  return sale;
}

}  // namespace

void UICastleSkin_Desc::Awake() {
  engine::GameObject& self = *gameObject();
  for (engine::Image*& image : icon_tier) image = PartLink::Own(image, self);
  icon_payment = PartLink::Own(icon_payment, self);
  txt_price = PartLink::Own(txt_price, self);
  txt_wearing = PartLink::Own(txt_wearing, self);
  txt_sale_remain_time = PartLink::Own(txt_sale_remain_time, self);
  for (engine::GameObject*& variant : tr_btn_root) variant = PartLink::OwnObject(variant, self);
  tr_check = PartLink::OwnObject(tr_check, self);
  tr_tier3_flag = PartLink::OwnObject(tr_tier3_flag, self);
  sale_item = OwnSale(sale_item, self);
  ae = PartLink::Own(ae, self);
  btn_confirm = PartLink::Own(btn_confirm, self);
  if (btn_confirm != nullptr) {
    // Cleared first so that a press runs this panel's handler, and runs it once.
    btn_confirm->RemoveAllListeners();
    btn_confirm->AddListener([this] { OnBtnBuy(); });
  }
}

// A null skin leaves the panel as it was. The team-colour flag ends up hidden here; Show turns it
// on when the skin uses team colour.
void UICastleSkin_Desc::Setup(SkinInfo* skin, int32_t state) {
  if (skin == nullptr) return;
  _skin_info = skin;
  _skin_state = state;
  UICastleSkin_Select* tab = UICastleSkin_Select::instance();
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  for (size_t i = 0; i < icon_tier.size(); ++i) {
    engine::Image* image = icon_tier[i];
    if (image == nullptr) continue;
    // Tiers count from 1, so icon_tier[0] shows tier 1.
    const std::string name = skin->GetCastleTier(static_cast<int32_t>(i) + 1);
    const auto picture = icons != nullptr ? icons->GetCastleSkin(name) : nullptr;
    // Without a picture in the icon data, the tier's name itself serves as the sprite name.
    image->set_sprite(picture != nullptr ? picture->name : name);
    // SetMaterialProperty runs only for a team-colour skin with the tab present. In every other
    // case, or if it returns false, the material is cleared so the image does not keep the one
    // from an earlier skin.
    if (!skin->ref_skin().team_color || tab == nullptr || !tab->SetMaterialProperty(*image)) image->set_materialName({});
  }
  DrawButton();
  SetActive(tr_tier3_flag, false);
}

// A folding panel is still active, so the active flag alone would report it as shown; _open drops
// as soon as the fold begins.
bool UICastleSkin_Desc::shown() const { return _open && gameObject()->activeSelf(); }

float UICastleSkin_Desc::unfolded() const {
  if (!gameObject()->activeSelf()) return 0.0f;
  // Without the effect, or with no full height to divide by, the panel is either fully open or
  // fully closed. Otherwise a height of 150 out of 600 gives 0.25.
  if (ae == nullptr || ae->or_height <= 0.0f) return _open ? 1.0f : 0.0f;
  return ae->currentHeight() / ae->or_height;
}

void UICastleSkin_Desc::Show(bool restart) {
  _open = true;
  gameObject()->SetActive(true);
  SetActive(tr_tier3_flag, _skin_info != nullptr && _skin_info->ref_skin().team_color);
  if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->set_blocksRaycasts(true);
  if (ae != nullptr) ae->Expand(restart);
}

void UICastleSkin_Desc::Hide() {
  _open = false;
  // Clicks stop at once, though the panel may stay visible while it folds.
  if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->set_blocksRaycasts(false);
  SetActive(tr_tier3_flag, false);
  // A folded panel drawn again stays folded rather than opening to fold.
  if (ae != nullptr) {
    ae->Collapse(false);
  } else {
    gameObject()->SetActive(false);
  }
}

void UICastleSkin_Desc::HideAtOnce() {
  // Hide runs first to reset _open, the raycasts and the flag; switching the object off then cuts
  // the fold short.
  Hide();
  gameObject()->SetActive(false);
}

void UICastleSkin_Desc::DrawButton() {
  // Everything is switched off before the state picks what to show, so a redraw leaves nothing
  // from the previous skin or state. With no skin, no button variant remains.
  for (engine::GameObject* variant : tr_btn_root) SetActive(variant, false);
  if (txt_sale_remain_time != nullptr) txt_sale_remain_time->gameObject()->SetActive(false);
  if (sale_item != nullptr) sale_item->Hide();
  if (_skin_info == nullptr) return;
  const bool pressable = _skin_state != SkinManager_Client::kWearing;
  if (btn_confirm != nullptr) btn_confirm->set_interactable(pressable);
  SetActive(tr_check, _skin_state == SkinManager_Client::kWearing);
  // States other than available need no price or sale badge: the text button carries the state's
  // name, and only the worn state blocks presses.
  if (_skin_state != SkinManager_Client::kAvailable) {
    SetActive(tr_btn_root[kTextButton], true);
    SetText(txt_wearing, StringManager::GetCastleSkinState(_skin_state));
    return;
  }
  // A nonzero payment type shows the icon and the in-game amount. Type 0 is priced by the store,
  // whose price text goes on the text button.
  if (_skin_info->payment_type() != 0) {
    SetActive(tr_btn_root[kPriceButton], true);
    const RefSkinPromotion* promotion = _skin_info->ref_promotion();
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    if (icon_payment != nullptr && icons != nullptr && promotion != nullptr) {
      const auto sprite = icons->GetPaymentIcon(promotion->ingame_payment_type, false);
      icon_payment->set_sprite(sprite != nullptr ? sprite->name : std::string());
    }
    SetText(txt_price, _skin_info->str_payment_amout());
  } else {
    SetActive(tr_btn_root[kTextButton], true);
    const auto& price = WardrobeHooks::Get().store_price;
    const RefPurchaseInfo* product = _skin_info->ref_purchaseinfo();
    // The price hook may be unset and the product absent; either leaves the label empty.
    SetText(txt_wearing, product != nullptr && price ? price(product->purchase_key) : std::string());
  }
  // The rate is a fraction and the badge takes a percentage: 0.3 is passed as 30.
  if (_skin_info->discount() && sale_item != nullptr) sale_item->SetupSpecialSaleCard(_skin_info->discount_rate() * 100.0f);
}

void UICastleSkin_Desc::DrawSaleLeft() {
  // Set before the early return, so Update waits a second between attempts even when nothing could
  // be drawn.
  _next_update_time = Now() + 1.0f;
  if (txt_sale_remain_time == nullptr || !UserDataManager::is_instance_created()) return;
  const auto left = UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kSkin);
  // The cast drops fractions: 59.9 seconds left counts as 59.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  txt_sale_remain_time->set_text(StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds)));
}

void UICastleSkin_Desc::Update() {
  if (txt_sale_remain_time != nullptr && txt_sale_remain_time->gameObject()->activeSelf() && Now() >= _next_update_time) {
    DrawSaleLeft();
  }
}

// Acts on the state given to the last Setup, and does nothing unless the skin, the wardrobe and
// the tab are all present.
void UICastleSkin_Desc::OnBtnBuy() {
  UIWardrobe* wardrobe = UIWardrobe::instance();
  UICastleSkin_Select* tab = UICastleSkin_Select::instance();
  if (_skin_info == nullptr || wardrobe == nullptr || tab == nullptr) return;
  switch (_skin_state) {
    case SkinManager_Client::kAvailable:
      // The store may answer after another skin was picked: the completion
      // names the skin bought.
      wardrobe->BuySkin(SkinBuyInfo::Of(*_skin_info), [skin_id = _skin_info->skin_id()] {
        // The tab is looked up again on completion because it may be gone by then.
        if (UICastleSkin_Select* select = UICastleSkin_Select::instance()) select->BuyComplete(skin_id);
      });
      break;
    case SkinManager_Client::kPossession:
      wardrobe->SkinEquip(*_skin_info, [tab] { tab->ChangeSkin(); });
      break;
    // DrawButton makes the button uninteractable in this state, so a call that still arrives is
    // only logged.
    case SkinManager_Client::kWearing:
      engine::LogWarning("buy _skin_state wearing");
      break;
    default:
      engine::LogWarning("state..{0}", _skin_state);
  }
}
