// The product cell's presses: the detail button, and the press entry of a
// card-pack, skin or VIP-piece reward (the card-pack tooltip, the wardrobe,
// the monthly VIP popup).

#include "engine/scene/GameObject.h"
#include "refdata/RefRows.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/league/RefLeague.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/shop/RefLeaguePackageProduct.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/shop/packages/PackageHooks.h"
#include "ui/screens/shop/packages/UICashshop_MultiPackageSlot.h"
#include "ui/screens/shop/packages/cells/UICashShop_Reward.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

// Reads the stored league reference id, while CurLeagueId below asks the league object's accessor.
// The two are kept apart because callers need one or the other; both give 0 before league data
// exists.
int32_t CurLeagueRefId() {
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_league_ref_id : 0;
}
int32_t CurLeagueId() {
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_league_id() : 0;
}

}  // namespace

// Builds the press entry from _cashshop_buy_reward, so a set-up has to fill that first. Old
// triggers are cleared before the type check; a reused cell whose new reward has no press of its
// own would otherwise still answer for the old one. An owned skin arrives here as its payment
// currency, no longer as 130, and so gets no wardrobe press.
void UICashShop_SpecialProduct::SetupEventData() {
  if (_event_triger != nullptr) _event_triger->triggers.clear();
  const int32_t type = _cashshop_buy_reward.reward_type();
  if (type != 91 && type != 130 && type != 170 && type != 171) return;
  // The trigger component is looked up once, added if the object has none, and then kept for later
  // set-ups.
  if (_event_triger == nullptr) {
    _event_triger = gameObject()->GetComponent<UIEventTrigger>();
    if (_event_triger == nullptr) _event_triger = gameObject()->AddComponent<UIEventTrigger>();
  }
  // The entry follows this set-up's reward: a pooled cell that showed a
  // card pack before and now shows a skin answers as a skin.
  _entry_pointer_down = std::make_shared<UIEventTrigger::Entry>();
  if (type == 91) {
    _entry_pointer_down->callbacks.push_back([this] { OnBtnDownCardPack(); });
  } else if (type == 130) {
    // Skins answer on release, the other rewards on the entry's default kind.
    _entry_pointer_down->kind = UIEventTrigger::Kind::PointerUp;
    _entry_pointer_down->callbacks.push_back([this] { OnBtnSkinUI(); });
  }
  // Added for each of the four types, because OnBtnDownVIPPackage checks the type itself. For a
  // card pack the tooltip callback runs first and this one then returns without effect; for 170
  // and 171 it is the sole callback.
  _entry_pointer_down->callbacks.push_back([this] { OnBtnDownVIPPackage(); });
  _event_triger->triggers.push_back(_entry_pointer_down);
}

// Opens the detail view for the one product the cell holds, tested in the order scheduled package,
// rotating item, season product. The set-ups clear the pointers of the other kinds, and each
// branch that matches ends the method, so one press opens at most one view.
void UICashShop_SpecialProduct::OnBtnScheduledPackDetail() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Deck, 1);
  const PackageHooks& hooks = PackageHooks::Get();
  UserDataManager& data = UserDataManager::instance();
  if (_ref_scheduled_package != nullptr) {
    const int32_t need = _ref_scheduled_package->min_require_league_ref_id;
    // A player below the required league gets a notice instead of the detail view: with a
    // requirement of 5, league 4 is stopped and league 5 passes. Absent league data counts as 0.
    // The check is skipped when IsReviewServer reports true.
    if (!data.IsReviewServer() && CurLeagueId() < need) {
      const RefLeague* league = RefRows::Probe<RefLeague>(need);
      if (UIPopupRoot* root = UIPopupRoot::instance()) {
        // The league's name is put into the message; if the league has no row, the name is empty
        // and the notice still appears.
        root->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("POPUP_COMMON_TITLE"),
                         StringManager::Format(StringManager::FindUIString("SHOP_PACKAGE_CANNOTBUY"),
                                               {league != nullptr ? league->name() : std::string()}),
                         {}, {});
      }
      return;
    }
    if (hooks.detail_scheduled) hooks.detail_scheduled(*_ref_scheduled_package);
    return;
  }
  if (_common_shop_product != nullptr) {
    // The cell keeps the item but not the shop that owns it, and the hook needs both, so the shops
    // are searched. Items are compared by address: an equal item in a newly built list does not
    // match, and the press then opens nothing.
    for (const auto& [id, shop] : data.premium_shop_manager().CircularShop()) {
      if (shop == nullptr) continue;
      for (const auto& item : shop->item_info) {
        if (item.get() != _common_shop_product.get()) continue;
        if (hooks.detail_circular) hooks.detail_circular(shop, item);
        return;
      }
    }
    return;
  }
  if (_season_package_product != nullptr) {
    if (hooks.package_list_buy_product) {
      // The parent is handed over only while the package list is active. With no
      // package_list_active hook the list counts as inactive and the buy hook gets null. This call
      // comes before the detail hook.
      const bool list = hooks.package_list_active && hooks.package_list_active();
      engine::Component* parent = _product_parent;
      hooks.package_list_buy_product(list ? parent : nullptr);
    }
    if (hooks.detail_season) hooks.detail_season(_season_package_product);
  }
}

void UICashShop_SpecialProduct::OnBtnSkinUI() {
  const PackageHooks& hooks = PackageHooks::Get();
  // While the shop notice is up, a press on the skin is ignored.
  if (hooks.shop_notice_shown && hooks.shop_notice_shown()) return;
  if (_cashshop_buy_reward.reward_type() != 130) return;
  const SkinInfo* skin = SkinManager_Client::instance().GetSkinInfoToID(_cashshop_buy_reward.reward_ref_id());
  if (skin == nullptr) return;
  // A castle skin opens wardrobe page 1 and selects nothing. Any other skin opens page 0 first,
  // and then its actor and skin are selected there.
  if (skin->actor_id() == SkinInfo::kCastle) {
    if (hooks.wardrobe_show) hooks.wardrobe_show(1);
    return;
  }
  if (hooks.wardrobe_show) hooks.wardrobe_show(0);
  if (hooks.hero_skin_select) hooks.hero_skin_select(skin->actor_id(), skin->skin_id());
}

void UICashShop_SpecialProduct::OnBtnDownCardPack() {
  int32_t pack_id = 0;
  int32_t league = 0;
  if (_ref_scheduled_package != nullptr && !_list_reward.empty()) {
    for (const UICashShop_Reward* cell : _list_reward) {
      if (cell->reward_type != 91) continue;
      pack_id = cell->product_id;
      league = CurLeagueRefId();
      break;
    }
  } else {
    if (_cashshop_buy_reward.reward_type() != 91) return;
    pack_id = _cashshop_buy_reward.reward_ref_id();
    // A league package names its own league, so its pack is shown for that league whatever league
    // the player is in. Without such a product the player's current league is used.
    league = _ref_league_package_product != nullptr ? _ref_league_package_product->league_ref_id : CurLeagueId();
  }
  const RefCardPack* pack = RefRows::Probe<RefCardPack>(pack_id);
  if (pack == nullptr) return;
  // A pack that does not use result2 may be a virtual one, which stands for another pack in a
  // fixed league. If its row names pack 700 and league 4, the tooltip opens for 700 and 4. Without
  // a virtual row both values stay as they were.
  if (!pack->use_result2()) {
    if (const RefCardPackVirtual* virt = RefRows::Probe<RefCardPackVirtual>(_cashshop_buy_reward.reward_ref_id())) {
      league = virt->league_ref_id;
      pack_id = virt->original_card_pack_ref_id;
    }
  }
  const PackageHooks& hooks = PackageHooks::Get();
  // Makes the press a toggle: if the tooltip is already open on this cell it closes, and showing
  // it again is skipped.
  if (hooks.card_pack_tooltip_open_on && hooks.card_pack_tooltip_open_on(&transform())) {
    if (hooks.card_pack_tooltip_close) hooks.card_pack_tooltip_close();
    return;
  }
  if (hooks.card_pack_tooltip_show) hooks.card_pack_tooltip_show(pack_id, league, &transform());
}

void UICashShop_SpecialProduct::OnBtnDownVIPPackage() {
  int32_t piece = -1;
  if (_ref_scheduled_package != nullptr && !_list_reward.empty()) {
    for (const UICashShop_Reward* cell : _list_reward) {
      if (cell->reward_type == 170 || cell->reward_type == 171) {
        piece = cell->product_id;
        break;
      }
    }
    if (piece == -1) return;
  } else {
    const int32_t type = _cashshop_buy_reward.reward_type();
    // This callback is also attached to card-pack and skin entries, so other types have to leave
    // here without opening the popup.
    if (type != 170 && type != 171) return;
    piece = _cashshop_buy_reward.reward_ref_id();
  }
  const PackageHooks& hooks = PackageHooks::Get();
  if (hooks.vip_popup_show) hooks.vip_popup_show(piece);
}
