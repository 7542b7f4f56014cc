// The product cell's main reward (picture, name line, count, card face),
// its over-icons and its sold-out look.

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/portrait/ActorPortraitManager.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "ui/screens/shop/packages/cells/UICashShop_Reward.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

using namespace PackageLook;

namespace {

// The comparison in SetupPackReward is strict: id 30000001 gets a league line, 30000000 does not.
constexpr int32_t kFirstLeaguePack = 30000000;

}  // namespace

// Draws the reward on the cell's own parts, without a reward cell. The caller hides the optional
// texts, the card icon and the card face beforehand; this method switches on just what the type
// needs. The product picture starts visible and the small currency icon hidden, and the branches
// below change that where they must.
void UICashShop_SpecialProduct::SetupReward(int32_t type, int32_t amount, int32_t ref_id, const std::string& icon,
                                            int32_t league_id, int32_t shop_id) {
  SetActive(icon_product, true);
  SetActive(icon_reward, false);
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  switch (type) {
    case 10:
    case 30:
      ShowText(txt_reward, N0(amount));
      // For these currencies the large picture comes from the product's own icon, and the currency
      // symbol sits beside the amount.
      SetSprite(icon_reward, PaymentIcon(type, ref_id));
      SetActive(icon_reward, true);
      SetSprite(icon_product, icon);
      break;
    case 20:
    case 21:
      SetSprite(icon_product, icon);
      ShowText(txt_league_pack_name, StringManager::GetEventCoinName(ref_id));
      ShowText(txt_pack_count, Times(amount));
      break;
    case 70:
      SetSprite(icon_product, PaymentIcon(70, ref_id));
      ShowText(txt_league_pack_name, StringManager::GetRewardString(70, ref_id));
      ShowText(txt_pack_count, Times(amount));
      break;
    case 90:
      // A cell with a card part shows the full card face and hides the product picture. A cell
      // without one falls back to a flat card icon with a count. If the actor has no row, the card
      // face stays hidden and the product picture stays on.
      if (reward_card != nullptr) {
        if (const RefActor* actor = RefRows::Probe<RefActor>(ref_id)) {
          SetActive(icon_product, false);
          SetActive(reward_card, true);
          SetActive(txt_league_pack_name, true);
          // The card part is reused between products, so its previous content is cleared before
          // the new actor is set.
          reward_card->ClearCardItem();
          reward_card->Setup(*actor, false);
          // The text line names the rarity, not the actor: an amount of 5 gives the rarity's name
          // followed by x5.
          SetText(txt_league_pack_name, StringManager::Format("{0} x{1}", {StringManager::GetRarity(actor->rarity),
                                                                           std::to_string(amount)}));
        }
      } else {
        SetSprite(icon_card, icon);
        SetActive(icon_card, true);
        SetActive(icon_product, false);
        ShowText(txt_card_count, Times(amount));
      }
      break;
    case 91:
      SetupPackReward(ref_id, league_id, shop_id);
      break;
    case 100: {
      const RefHonorPlayerIcon* row = RefRows::Probe<RefHonorPlayerIcon>(ref_id);
      // A profile icon without a row falls back to a fixed sprite name, so the picture does not
      // keep the previous product's icon.
      SetSprite(icon_product, row != nullptr ? row->icon : std::string("icon_profile_01"));
      break;
    }
    case 120:
      if (icons != nullptr) SetSprite(icon_product, icons->GetCardPowderIcon(ref_id));
      ShowText(txt_league_pack_name, StringManager::GetEssenceName(ref_id));
      ShowText(txt_pack_count, Times(amount));
      break;
    case 130:
      SetupSkinReward(ref_id);
      break;
    default:
      break;
  }
  const ActorPortraitManager* portraits = ActorPortraitManager::instance;
  if (portraits != nullptr && icon_product != nullptr) {
    // The scale is looked up by reward type after the picture is set; a type without an entry
    // keeps the present scale.
    if (auto entry = portraits->GetCashShopOneItem(type)) icon_product->transform().SetLocalScale(entry->scale);
  }
}

void UICashShop_SpecialProduct::SetupPackReward(int32_t ref_id, int32_t league_id, int32_t shop_id) {
  SetActive(txt_league_pack_name, true);
  // The count is read from the buy result, not passed in, so _cashshop_buy_reward has to be set
  // before this runs. It appears from 2 upward; a single pack leaves the count as the caller hid
  // it.
  if (_cashshop_buy_reward.reward_value() >= 2 && txt_pack_count != nullptr) {
    ShowText(txt_pack_count, Times(_cashshop_buy_reward.reward_value()));
  }
  const RefCardPack* pack = RefRows::Probe<RefCardPack>(ref_id);
  if (pack == nullptr) return;
  SetSprite(icon_product, pack->icon);
  SetText(txt_league_pack_name, StringManager::GetCardPackName(ref_id));
  if (pack->id > kFirstLeaguePack) {
    // The league line is settled in steps. A league given by the caller wins. Failing that, the
    // shop id is tried as a virtual pack, whose row names the league. With league_id -1 and a shop
    // id whose virtual row has league 4, the line shows league 4; with neither source the line is
    // hidden.
    if (league_id != -1) {
      ShowText(txt_league_name, StringManager::GetLeagueName(league_id));
    } else if (shop_id == -1) {
      SetActive(txt_league_name, false);
    } else if (const RefCardPackVirtual* virt = RefRows::Probe<RefCardPackVirtual>(shop_id)) {
      ShowText(txt_league_name, StringManager::GetLeagueName(virt->league_ref_id));
    } else {
      SetActive(txt_league_name, false);
    }
  }
  // A random pack's card total depends on the player's league, so it is computed the same way as
  // in the reward cells. It has its own text, next to the count of packs.
  if (pack->effect_string == "random_card") {
    ShowText(txt_card_count, StringManager::Format("x{0}", {std::to_string(UICashShop_Reward::RandomPackTotal(pack->id))}));
  }
}

// The set-up for league and shop products passes an owned skin on as currency, so from there this
// draws skins the player does not have yet. The league line is borrowed for the skin label and the
// pack name line for the skin's name.
void UICashShop_SpecialProduct::SetupSkinReward(int32_t ref_id) {
  const SkinInfo* skin = SkinManager_Client::instance().GetSkinInfoToID(ref_id);
  if (skin == nullptr) return;
  ShowText(txt_league_name, StringManager::FindUIString("MENU_BUTTON_SKIN"));
  ShowText(txt_league_pack_name, StringManager::GetSkinName(ref_id));
  if (skin->actor_id() == SkinInfo::kCastle) {
    if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
      SetSprite(icon_product, icons->GetCastleSkin(skin->GetCastleTier(3)));
    }
  } else {
    SetSprite(icon_product, skin->icon());
  }
}

// Fills one of the small icons laid over the main reward. Index 0 takes its place from the lower
// set of positions and any other index from the upper set. An index outside the vector, or a slot
// without an image, is ignored.
void UICashShop_SpecialProduct::Setup_OverIcon(int index, int32_t type, const std::string& icon, int32_t ref_id) {
  if (index < 0 || static_cast<size_t>(index) >= reward_type3_icon.size()) return;
  engine::Image* image = reward_type3_icon[static_cast<size_t>(index)];
  if (image == nullptr) return;
  image->gameObject()->SetActive(true);
  // Starts as the reward type and changes with what is really drawn, since position and scale have
  // to suit the picture and not the type in the product row.
  int32_t placement = type;
  switch (type) {
    case 10: case 20: case 21: case 30: case 70: case 90: case 91: case 94:
    case 100: case 120: case 121: case 170: case 171:
      // The icon name icon_cancel acts as a marker for no picture of its own; the payment icon for
      // the type and id is used in its place.
      SetSprite(image, icon == "icon_cancel" ? PaymentIcon(type, ref_id) : icon);
      break;
    case 130: {
      // An id of -1 means no skin, so the lookup is skipped.
      const SkinInfo* skin = ref_id != -1 ? SkinManager_Client::instance().GetSkinInfoToID(ref_id) : nullptr;
      if (skin == nullptr) break;
      if (SkinManager_Client::CheckPossession(ref_id)) {
        // An owned skin is shown as the currency paid in its place, and it is positioned like that
        // currency.
        placement = skin->payment_type();
        SetSprite(image, PaymentIcon(placement, true));
      } else if (skin->actor_id() == SkinInfo::kCastle) {
        if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
          SetSprite(image, icons->GetCastleSkin(skin->GetCastleTier(3)));
        }
        placement = -1;
      } else {
        SetSprite(image, skin->icon());
      }
      break;
    }
    case 131:
      break;
    default:
      // Types outside the lists have no picture here, so the image switched on above is hidden
      // again.
      image->gameObject()->SetActive(false);
      break;
  }
  const ActorPortraitManager* portraits = ActorPortraitManager::instance;
  if (portraits == nullptr) return;
  auto entry = index == 0 ? portraits->GetCashShopItemDown(placement) : portraits->GetCashShopItemUp(placement);
  // Without an entry the icon keeps the position and scale it already has.
  if (!entry) return;
  if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({entry->position.x, entry->position.y});
  }
  image->transform().SetLocalScale(entry->scale);
}

// Returns true while the product can still be bought and false once its limit is reached. The
// set-ups call it last and apply the sold-out look on false.
bool UICashShop_SpecialProduct::RefreshSellEndTime() {
  UserDataManager& data = UserDataManager::instance();
  if (_ref_scheduled_package != nullptr) {
    for (const auto& [id, record] : data.package_data_manager().ScheduledPackage()) {
      // Purchases are matched by product id. With a limit of 3, a count of 2 leaves the package on
      // sale and a count of 3 ends it. A package without a record has not been bought and stays on
      // sale.
      if (record != nullptr && record->package_product_ref_id == _ref_scheduled_package->product_ref_id &&
          record->purchase_count >= _ref_scheduled_package->purchase_limit) {
        return false;
      }
    }
  }
  if (_common_shop_product != nullptr) {
    for (const auto& [id, shop] : data.premium_shop_manager().CircularShop()) {
      if (shop == nullptr) continue;
      for (const auto& item : shop->item_info) {
        // The count and the limit belong to the shop, not the item, so all items of one rotating
        // shop sell out together. The item is found by address, as in the detail press.
        if (item.get() == _common_shop_product.get() && shop->purchase_count >= shop->max_purchase_count) return false;
      }
    }
  }
  if (_season_package_product != nullptr &&
      _season_package_product->purchase_count >= _season_package_product->max_purchase_count) {
    SellConfirmlMaterialSet();
    return false;
  }
  return true;
}

void UICashShop_SpecialProduct::SellConfirmlMaterialSet() {
  if (_ref_scheduled_package == nullptr) return;
  for (UICashShop_Reward* cell : _list_reward) {
    // For a scheduled package each reward cell stores the package id in product_id, so this test
    // picks the cells that belong to the package on show.
    if (cell->product_id == _ref_scheduled_package->product_ref_id) cell->SetGrayscaleMaterial();
  }
  // The three templates are greyed as well as the copies made from them. Copies used for a package
  // therefore have to get their normal look back when they are prepared.
  for (UICashShop_Reward* t : {reward_type3_card, reward_type3_item, reward_type3_pack}) {
    if (t != nullptr) t->SetGrayscaleMaterial();
  }
  for (engine::Image* icon : reward_type3_icon) Grey(icon, true);
  for (engine::Transform* t : tr_eff) SetActive(t, false);
  Grey(txt_reward, true);
  Grey(img_base, true);
  // A sold-out package can no longer open its detail view, and its animation stops.
  if (btn_detail != nullptr) btn_detail->set_interactable(false);
  if (animator != nullptr) animator->set_enabled(false);
  if (sale_badge != nullptr) sale_badge->SetupMaterial(true);
}

// Run early in each set-up, before anything is drawn, so that a cell last used for a sold-out
// package starts with a normal price text and base, a working button and a running animator. The
// sold-out look may be put back at the end of the same set-up.
void UICashShop_SpecialProduct::RemoveMaterial() {
  Grey(txt_reward, false);
  Grey(img_base, false);
  if (btn_detail != nullptr) btn_detail->set_interactable(true);
  if (animator != nullptr) animator->set_enabled(true);
  if (sale_badge != nullptr) sale_badge->SetupMaterial(false);
}
