// The selected skin: its portrait, name and background, and the button that
// buys it or puts it on through the wardrobe; the sale timer that moves an
// unowned skin to its next price when its window closes.

#include <chrono>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/wardrobe/HeroSkinOrder.h"
#include "ui/screens/collection/wardrobe/SkinBuyInfo.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_HeroItem.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select_Item.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

// The promotion type whose button shows the event text in place of a price.
constexpr int32_t kEventPromotion = 2;

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

void SetText(engine::Text* label, const std::string& text) {
  if (label != nullptr) label->set_text(text);
}

// Checks that the manager exists first, so asking does not depend on user data being there;
// without it the answer is false.
bool ReviewServer() { return UserDataManager::is_instance_created() && UserDataManager::instance().IsReviewServer(); }

}  // namespace

// Makes a cell the current selection and redraws everything that depends on it. A null cell or one
// without a skin leaves the previous selection untouched.
void UIHeroSkin_Select::SetupSkinInfo(UIHeroSkin_Select_Item* item) {
  if (item == nullptr || item->skin_info() == nullptr) return;
  _current_skin_item = item;
  SkinInfo& skin = *item->skin_info();
  if (outgame_skin != nullptr) outgame_skin->Setup(skin.actor_id(), skin.skin_id(), kSkinUIPlacement);
  SetText(txt_skin_name, StringManager::GetSkinName(skin.string_key()));
  if (img_hero_bg != nullptr) {
    if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
      // Backgrounds are looked up by the last three digits of the hero id: 12034 gives 34. When
      // none is found the previous picture stays.
      if (const auto bg = icons->GetHeroBG(_current_hero % 1000)) img_hero_bg->set_sprite(bg->name);
    }
  }
  MoveSelectFrame(select_skin_effect, item);
  // Hidden at once, so the root does not show the change of hero; Update activates it when the
  // delay has passed.
  SetActive(tr_ingame_root, false);
  // A skin still in preparation, or one whose model was already looked for and not found, gets no
  // new preview, and the old one is removed.
  if (skin.is_preparing() || (skin.check_asset_bundle && skin.load_actor_failed)) {
    _ingame_root_show_time = 0.0f;
    RemovePreview();
  } else {
    // Must be set before CreatePreview, which resets it to zero when the model is missing.
    _ingame_root_show_time = Now() + next_ingame_root_delay_time;
    CreatePreview(skin);
  }
  // Runs last because CreatePreview may have just set load_actor_failed, which decides between the
  // notice and the button.
  SetupBtnState();
}

// Hides every button variant, the countdown and the sale badge first, then shows what the current
// state needs. It can therefore be called again at any time without leftovers from the previous
// skin.
void UIHeroSkin_Select::SetupBtnState() {
  for (engine::GameObject* variant : tr_btn_root) SetActive(variant, false);
  if (txt_discount_remain_time != nullptr) txt_discount_remain_time->gameObject()->SetActive(false);
  if (skin_sale_item != nullptr) skin_sale_item->Hide();
  if (_current_skin_item == nullptr || _current_skin_item->skin_info() == nullptr) return;
  const SkinInfo& skin = *_current_skin_item->skin_info();
  const bool failed = skin.is_preparing() || skin.load_actor_failed;
  const bool owns_hero = HeroSkinOrder::OwnsHero(_current_hero);
  // The notice has two uses: the skin cannot be shown yet, or the hero is not owned. The first
  // wins, and it also removes the button.
  SetActive(tr_not_card_noti, failed || !owns_hero);
  if (failed) {
    SetText(txt_noti, StringManager::FindUIString("SKIN_READY"));
    if (btn_confirm != nullptr) btn_confirm->gameObject()->SetActive(false);
    return;
  }
  if (!owns_hero) SetText(txt_noti, StringManager::FindUIString("SKIN_HERO_UNDISCOVERED"));
  if (btn_confirm == nullptr) return;
  btn_confirm->gameObject()->SetActive(true);
  const int32_t state = _current_skin_item->current_skin_state();
  switch (state) {
    case SkinManager_Client::kWearing:
      SetActive(tr_btn_root[kTextButton], true);
      SetActive(tr_check, true);
      btn_confirm->set_interactable(false);
      SetText(txt_wearing, StringManager::GetHeroSkinState(state));
      break;
    case SkinManager_Client::kPossession:
      SetActive(tr_btn_root[kTextButton], true);
      SetActive(tr_check, false);
      // An owned skin can be put on only when its hero is owned too.
      btn_confirm->set_interactable(owns_hero);
      SetText(txt_wearing, StringManager::GetHeroSkinState(state));
      break;
    case SkinManager_Client::kAvailable:
      SetActive(tr_check, false);
      // The review server lifts the need to own the hero, but a skin that is not on sale stays
      // locked there as well.
      btn_confirm->set_interactable(skin.product_type() != SkinInfo::kNotOnSale && (ReviewServer() || owns_hero));
      DrawPrice(skin);
      break;
    default:
      btn_confirm->gameObject()->SetActive(false);
  }
}

void UIHeroSkin_Select::DrawPrice(const SkinInfo& skin) {
  // The badge is independent of the kind of price below. The rate is a fraction, so 0.25 is shown
  // as 25.
  if (skin.discount() && skin_sale_item != nullptr) skin_sale_item->SetupSpecialSaleCard(skin.discount_rate() * 100.0f);
  // Tested before the payment type, so an event skin shows no price even if it carries one.
  if (skin.promotion_type == kEventPromotion) {
    SetActive(tr_btn_root[kTextButton], true);
    SetText(txt_wearing, StringManager::FindUIString("SKIN_TYPE_EVENT"));
    return;
  }
  if (skin.payment_type() != 0) {
    SetActive(tr_btn_root[kPriceButton], true);
    if (icon_payment != nullptr) {
      const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
      const auto sprite = icons != nullptr ? icons->GetPaymentIcon(skin.payment_type(), false) : nullptr;
      icon_payment->set_sprite(sprite != nullptr ? sprite->name : std::string());
    }
    SetText(txt_price, skin.str_payment_amout());
    return;
  }
  SetActive(tr_btn_root[kTextButton], true);
  // Payment type 0: the price text comes from the store hook and uses the plain text button. It is
  // empty when the product or the hook is absent.
  const auto& price = WardrobeHooks::Get().store_price;
  const RefPurchaseInfo* product = skin.ref_purchaseinfo();
  SetText(txt_wearing, product != nullptr && price ? price(product->purchase_key) : std::string());
}

// The cell's state picks the action: an owned skin is put on, an available one is bought. Any
// other state only logs.
void UIHeroSkin_Select::OnBtnConfirm() {
  UIWardrobe* wardrobe = UIWardrobe::instance();
  if (_current_skin_item == nullptr || _current_skin_item->skin_info() == nullptr || wardrobe == nullptr) return;
  const SkinInfo& skin = *_current_skin_item->skin_info();
  switch (_current_skin_item->current_skin_state()) {
    case SkinManager_Client::kPossession:
      wardrobe->SkinEquip(skin, [this] { ChangeSkin(); });
      break;
    case SkinManager_Client::kAvailable: {
      // The store may complete after the player moved on: the bought skin
      // is named, not whichever cell is selected then.
      const int32_t actor_id = skin.actor_id();
      const int32_t skin_id = skin.skin_id();
      wardrobe->BuySkin(SkinBuyInfo::Of(skin), [actor_id, skin_id] {
        // The tab is looked up again when the purchase completes, and the result is dropped if
        // there is none.
        if (UIHeroSkin_Select* tab = instance()) tab->BuyComplete(actor_id, skin_id);
      });
      break;
    }
    default:
      engine::LogWarning("OnBtnConfirm default");
  }
}

// Finds the bought skin by its two ids among the cells now shown and hands over to that cell. Both
// ids must match.
void UIHeroSkin_Select::BuyComplete(int32_t actor_id, int32_t skin_id) {
  for (UIHeroSkin_Select_Item* item : shown_skin_items()) {
    const SkinInfo* shown = item->skin_info();
    if (shown != nullptr && shown->actor_id() == actor_id && shown->skin_id() == skin_id) {
      item->BuyComplelte();
      return;
    }
  }
  // No cell shows it (another hero is up): no effect to play, the skin is
  // taken at once as the effect's end would.
  SkinInfo* bought = SkinManager_Client::instance().GetSkinInfo(actor_id, skin_id);
  UIWardrobe* wardrobe = UIWardrobe::instance();
  if (bought == nullptr) return;
  // The skin is put on only if its hero is owned; otherwise only the states and the button are
  // refreshed.
  if (HeroSkinOrder::OwnsHero(actor_id) && wardrobe != nullptr) {
    wardrobe->SkinEquip(*bought, [] {
      if (UIHeroSkin_Select* shown = instance()) shown->ChangeSkin();
    });
    return;
  }
  RefreshState();
}

// Called after a skin has been put on. The hero icons are redrawn because they show the current
// skin, then the cells and button follow. The castle is told last, and only when a hero is
// selected.
void UIHeroSkin_Select::ChangeSkin() {
  for (UIHeroSkin_HeroItem* item : _list_hero_item) item->RefreshIcon();
  RefreshState();
  const WardrobeHooks& hooks = WardrobeHooks::Get();
  if (hooks.castle_hero_skin_refresh && _current_hero != 0) hooks.castle_hero_skin_refresh(_current_hero);
}

void UIHeroSkin_Select::RefreshState() {
  const WardrobeHooks& hooks = WardrobeHooks::Get();
  if (hooks.hero_change_refresh) hooks.hero_change_refresh();
  // The cells refresh before SetupBtnState, which reads the state held by the selected cell.
  for (UIHeroSkin_Select_Item* item : shown_skin_items()) item->RefreshState();
  SetupBtnState();
}

// An unowned skin on sale moves to its next price when its window closes.
void UIHeroSkin_Select::CheckSaleTime() {
  if (_current_skin_item == nullptr || _current_skin_item->skin_info() == nullptr) return;
  SkinInfo& skin = *_current_skin_item->skin_info();
  // Only an unowned skin on sale has a window to watch; skin id 0 is left out.
  if (skin.skin_id() == 0 || _current_skin_item->current_skin_state() != SkinManager_Client::kAvailable ||
      skin.product_type() == SkinInfo::kNotOnSale) {
    return;
  }
  // Less than a full second counts as closed: 0.9 seconds left triggers the change, exactly 1 does
  // not.
  if (skin.current_sale_type_end_remain_time() < std::chrono::seconds(1)) {
    // The product type is renewed first, since SetupBtnState draws the price and the lock from it.
    skin.RefreshProductType();
    SetupBtnState();
  }
}
