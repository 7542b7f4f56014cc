// The product cell's set-ups, one per kind of product, and its buy result.
// Cells are pooled: every set-up starts from the normal look and builds its
// press entry for its own reward, so a reused cell never keeps the look or
// the press of its previous product.

#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefLeaguePackageProduct.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/shop/RefScheduledPackageProduct.h"
#include "refdata/shop/RefShop.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "ui/screens/shop/packages/cells/UICashShop_Reward.h"
#include "ui/framework/text/StorePriceText.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/shop/PremiumShopData.h"

using namespace PackageLook;

namespace {

constexpr int kPoolType = 1;
// This and the next two values are the product types SetPurchase passes to the purchase lookup.
// They have to agree with the purchase rows, because a wrong type finds another price or none.
constexpr int kScheduledPackage = 3;
constexpr int kCommonShopPackage = 6;
constexpr int kSeasonPackage = 9;

// For the vectors of transforms used here, an index outside the range gives a null pointer; for
// numbers it gives 0 and for strings an empty one. The element is returned by value, so changing
// the result does not change the vector.
template <class T>
T At(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : T{};
}

}  // namespace

// ---- buy result ----

void UICashShop_SpecialProduct::UICashShop_Buy_Result::Setup(const RefLeaguePackageProduct& p) {
  _reward_type = p.reward_type;
  _reward_value = p.reward_value;
  _reward_ref_id = p.reward_ref_id;
  // Comes last in each of these overloads because it may overwrite all three fields just copied.
  CheckSkinPossesion();
}
void UICashShop_SpecialProduct::UICashShop_Buy_Result::Setup(const RefShop& row) {
  _reward_type = row.type;
  _reward_value = row.amount;
  _reward_ref_id = row.ref_id;
  CheckSkinPossesion();
}
void UICashShop_SpecialProduct::UICashShop_Buy_Result::Setup(const CommonShopItemInfo& item, int i) {
  // A slot outside the item's vectors gives type 0, which none of the reward branches handle.
  _reward_type = At(item.reward_type, i);
  _reward_value = At(item.reward_amount, i);
  _reward_ref_id = At(item.reward_id, i);
  CheckSkinPossesion();
}
void UICashShop_SpecialProduct::UICashShop_Buy_Result::Setup(const RefScheduledPackageProduct& p) {
  _reward_type = p.reward_type;
  _reward_value = p.reward_value;
  _reward_ref_id = p.reward_ref_id;
  CheckSkinPossesion();
}
// Turns a skin the player already owns into the currency paid instead. If skin 130 has payment
// type 30 and a discount amount of 500.0, the result becomes type 30, value 500 and id 0, with the
// skin flag set. Code that reads this result, such as the press entry and the main picture, then
// treats it as currency.
void UICashShop_SpecialProduct::UICashShop_Buy_Result::CheckSkinPossesion() {
  // The result object is reused with its cell, so the flag is cleared before the early returns;
  // otherwise it would carry over from the previous product.
  _original_skin = false;
  if (_reward_type != 130) return;
  const SkinInfo* skin = SkinManager_Client::instance().GetSkinInfoToID(_reward_ref_id);
  // Both conditions are needed: the payment type and amount come from the skin's info, so without
  // it the reward stays a skin.
  if (!SkinManager_Client::CheckPossession(_reward_ref_id) || skin == nullptr) return;
  _reward_ref_id = 0;
  _reward_type = skin->payment_type();
  _reward_value = static_cast<int32_t>(skin->discount_payment_amount());
  _original_skin = true;
}

// ---- cell ----

void UICashShop_SpecialProduct::Awake() {
  engine::GameObject& self = *gameObject();
  // The loops go over addresses of the members, so that each member itself receives the new link.
  for (engine::Text** t : {&txt_league_pack_name, &txt_league_name, &txt_pack_count, &txt_reward, &txt_card_count}) {
    *t = PartLink::Own(*t, self);
  }
  for (engine::Image** i : {&icon_reward, &icon_card, &icon_product, &img_base}) *i = PartLink::Own(*i, self);
  for (engine::Image*& i : reward_type3_icon) i = PartLink::Own(i, self);
  reward_type3_card = PartLink::Own(reward_type3_card, self);
  reward_type3_item = PartLink::Own(reward_type3_item, self);
  reward_type3_pack = PartLink::Own(reward_type3_pack, self);
  // Transforms are resolved through their game object, and the transform is then taken from the
  // object that comes back. A null link stays null.
  auto own_tr = [&self](engine::Transform*& t) {
    engine::GameObject* o = t != nullptr ? PartLink::OwnObject(t->gameObject(), self) : nullptr;
    t = o != nullptr ? &o->transform() : nullptr;
  };
  own_tr(root_reward);
  own_tr(pivot_card);
  for (engine::Transform*& t : tr_reward_type) own_tr(t);
  for (engine::Transform*& t : tr_eff) own_tr(t);
  btn_detail = PartLink::Own(btn_detail, self);
  if (btn_detail != nullptr) {
    // Existing listeners go first, so one press calls the detail handler once.
    btn_detail->RemoveAllListeners();
    btn_detail->AddListener([this] { OnBtnScheduledPackDetail(); });
  }
  reward_card = PartLink::Own(reward_card, self);
  sale_badge = PartLink::Own(sale_badge, self);
}

// Hides the three templates. They serve as sources for prepareRewardItem, and just the copies made
// from them should be seen.
void UICashShop_SpecialProduct::DisableItem() {
  SetActive(reward_type3_card, false);
  SetActive(reward_type3_item, false);
  SetActive(reward_type3_pack, false);
}

// Hands the reward cells back to the cache and forgets them. It has to run before new cells are
// added: the season set-up stops at two entries in this list, so leftovers would take the place of
// new rewards.
void UICashShop_SpecialProduct::ClearRewards() {
  for (UICashShop_Reward* cell : _list_reward) GameObjectCache::Delete(&cell->transform());
  _list_reward.clear();
}

// Shows one of the two layouts and hides the other; a root that is neither index hides both.
void UICashShop_SpecialProduct::SetLayout(int root) {
  SetActive(At(tr_reward_type, parent_index_root2), root == parent_index_root2);
  SetActive(At(tr_reward_type, parent_index_root3), root == parent_index_root3);
}

// Sets up a league product or a plain shop row, drawn on the cell's own parts. The order matters:
// the look and parts are reset, the product pointers are replaced, the buy result is filled, and
// then the press entry and the drawing read that result.
void UICashShop_SpecialProduct::Setup(const RefLeaguePackageProduct* league_package, const RefShop* ref_shop) {
  gameObject()->SetActive(true);
  RemoveMaterial();
  DisableItem();
  for (engine::Component* c : std::initializer_list<engine::Component*>{
           txt_reward, txt_league_pack_name, txt_pack_count, txt_league_name, icon_card, txt_card_count, reward_card}) {
    SetActive(c, false);
  }
  SetActive(icon_product, true);
  _ref_league_package_product = RefRows::Hold(league_package);
  _ref_scheduled_package = nullptr;
  _ref_scheduled_product = nullptr;
  // A pooled cell forgets a previous rotating item or season product: the
  // obtain effect reads those first.
  _common_shop_product = nullptr;
  _season_package_product = nullptr;
  _ref_shop = RefRows::Hold(ref_shop);
  // If both are given, the league package supplies the reward, icon and league, while the shop row
  // still supplies shop_id for the virtual pack lookup.
  if (league_package != nullptr) {
    _cashshop_buy_reward.Setup(*league_package);
  } else if (ref_shop != nullptr) {
    _cashshop_buy_reward.Setup(*ref_shop);
  }
  SetupEventData();
  std::string icon;
  int32_t league_id = -1;
  int32_t shop_id = ref_shop != nullptr ? ref_shop->ref_id : -1;
  if (league_package != nullptr) {
    icon = league_package->icon;
    league_id = league_package->league_ref_id;
  } else if (ref_shop != nullptr) {
    icon = ref_shop->icon;
  }
  const UICashShop_Buy_Result& r = _cashshop_buy_reward;
  // The product's icon shows the skin, but an owned skin is now paid out as currency, so the
  // picture is replaced to match: type 10 gets the gold icon and type 30 the ruby icon.
  if (r.original_skin() && r.reward_type() == 10) icon = "icon_shop_gold_04";
  if (r.original_skin() && r.reward_type() == 30) icon = "icon_shop_ruby_04";
  SetupReward(r.reward_type(), r.reward_value(), r.reward_ref_id(), icon, league_id, shop_id);
}

// Sets up a scheduled package with its list of products. The rewards are laid out by their number,
// then the price is looked up, and the sold-out check comes last so that it greys the cells just
// built.
void UICashShop_SpecialProduct::Setup(const RefScheduledPackage& package) {
  gameObject()->SetActive(true);
  _ref_league_package_product = nullptr;
  _ref_scheduled_package = RefRows::Hold(&package);
  _ref_scheduled_product = nullptr;
  _common_shop_product = nullptr;
  _season_package_product = nullptr;
  _ref_shop = nullptr;
  DisableItem();
  SetActive(icon_product, false);
  SetActive(txt_card_count, false);
  SetActive(reward_card, false);
  SetBonusRate(package.bonus_rate);
  ClearRewards();
  RemoveMaterial();
  // Scheduled packages press through their reward cells; no entry of their own.
  if (_event_triger != nullptr) _event_triger->triggers.clear();
  std::vector<const RefScheduledPackageProduct*> products;
  RefRows::ForEach<RefScheduledPackageProduct>([&](const RefScheduledPackageProduct& p) {
    if (p.scheduled_package_ref_id == package.product_ref_id) products.push_back(&p);
  });
  // Fixes the order by id whatever order the rows are visited in. It matters because the position
  // decides the role: the first product becomes the main reward and the next two the small icons
  // over it.
  std::stable_sort(products.begin(), products.end(), [](auto* a, auto* b) { return a->id < b->id; });
  // Up to two products get a cell each, side by side. From three on, the first gets the cell and
  // the second and third become over-icons; with five products, the fourth and fifth are not
  // drawn. An empty list ends in the first layout with no cells.
  if (products.size() <= 2) {
    SetLayout(parent_index_root2);
    for (const RefScheduledPackageProduct* p : products) {
      if (UICashShop_Reward* cell = prepareRewardItem(p->reward_type, parent_index_root2)) {
        cell->SetUp(*p);
        // A reused copy, or the template it came from, may still be grey from a sold-out package.
        cell->RemoveMaterial();
        cell->gameObject()->SetActive(true);
        AddReward(cell);
      }
    }
  } else {
    SetLayout(parent_index_root3);
    // RemoveMaterial on the cell does not reach the over-icons, so they are restored here before
    // they are filled.
    for (engine::Image* icon : reward_type3_icon) Grey(icon, false);
    if (UICashShop_Reward* cell = prepareRewardItem(products[0]->reward_type, parent_index_root3)) {
      cell->RemoveMaterial();
      cell->SetUp(*products[0]);
      AddReward(cell);
    }
    for (int i = 1; i <= 2; ++i) {
      // Products 1 and 2 go to icon slots 0 and 1. The size check above guarantees that both
      // exist.
      Setup_OverIcon(i - 1, products[i]->reward_type, products[i]->icon, products[i]->reward_ref_id);
    }
  }
  SetPurchase(kScheduledPackage, package.product_ref_id);
  ShowPrice();
  if (!RefreshSellEndTime()) SellConfirmlMaterialSet();
}

// Shows a rotating shop item, either one of its rewards or, with index -1, all of them.
void UICashShop_SpecialProduct::Setup(std::shared_ptr<const CommonShopItemInfo> item, int index) {
  gameObject()->SetActive(true);
  RemoveMaterial();
  SetActive(txt_card_count, false);
  DisableItem();
  ClearRewards();
  _ref_league_package_product = nullptr;
  _ref_scheduled_package = nullptr;
  _ref_scheduled_product = nullptr;
  _season_package_product = nullptr;
  _common_shop_product = item;
  _ref_shop = nullptr;
  // A buy result holds one reward, so it is filled when a single slot is chosen and left alone
  // when the whole item is shown.
  if (index != -1 && item != nullptr) _cashshop_buy_reward.Setup(*item, index);
  SetupEventData();
  if (item != nullptr) {
    const int n = static_cast<int>(item->reward_type.size());
    // With three rewards, index -1 runs over 0, 1 and 2, index 1 runs over 1 alone, and index 5
    // runs over nothing because the end is capped at 3.
    for (int i = index == -1 ? 0 : index; i < (index == -1 ? n : std::min(index + 1, n)); ++i) {
      if (UICashShop_Reward* cell = prepareRewardItem(item->reward_type[static_cast<size_t>(i)], parent_index_root2)) {
        cell->SetUp(*item, i);
        AddReward(cell);
      }
    }
    SetBonusRate(item->bonus_rate);
  }
  SetPurchase(kCommonShopPackage, item != nullptr ? item->product_ref_id_google : 0);
  if (txt_reward != nullptr) ShowPrice();
  // The item pointer has to be set by now, since the sold-out check searches the shops for it.
  if (!RefreshSellEndTime()) SellConfirmlMaterialSet();
}

// Shows a single product of a package as one reward cell. It sets no price and makes no sold-out
// check, as the product is not sold on its own here.
void UICashShop_SpecialProduct::Setup(const RefScheduledPackageProduct* product, const RefScheduledPackage*) {
  gameObject()->SetActive(true);
  RemoveMaterial();
  SetActive(txt_card_count, false);
  DisableItem();
  ClearRewards();
  _ref_league_package_product = nullptr;
  _ref_scheduled_package = nullptr;
  _ref_scheduled_product = RefRows::Hold(product);
  _common_shop_product = nullptr;
  _season_package_product = nullptr;
  _ref_shop = nullptr;
  if (product != nullptr) _cashshop_buy_reward.Setup(*product);
  SetupEventData();
  if (product == nullptr) return;
  if (UICashShop_Reward* cell = prepareRewardItem(product->reward_type, parent_index_root2)) {
    cell->SetUp(*product);
    AddReward(cell);
  }
}

// Sets up a season product. The rewards come from the sub-items of its shop row, and the layouts
// follow the same rule as for scheduled packages: cells for up to two, one cell and two icons from
// three on.
void UICashShop_SpecialProduct::Setup(std::shared_ptr<const UserShopSeasonPackageProduct> season) {
  _ref_league_package_product = nullptr;
  _ref_scheduled_package = nullptr;
  _ref_scheduled_product = nullptr;
  _common_shop_product = nullptr;
  _season_package_product = season;
  _ref_shop = season != nullptr ? RefRows::Hold(season->ref_shop()) : nullptr;
  gameObject()->SetActive(true);
  RemoveMaterial();
  DisableItem();
  for (engine::Component* c : std::initializer_list<engine::Component*>{icon_product, icon_card, txt_card_count, reward_card}) {
    SetActive(c, false);
  }
  if (_ref_shop != nullptr) _cashshop_buy_reward.Setup(*_ref_shop);
  SetupEventData();
  ClearRewards();
  // A static empty list gives the reference below something lasting to bind to when there is no
  // shop row or it has no sub-items; the code then continues with zero rewards.
  static const std::vector<RefShop*> kNone;
  const std::vector<RefShop*>& rows =
      _ref_shop != nullptr && _ref_shop->sub_item_list ? *_ref_shop->sub_item_list : kNone;
  if (rows.size() <= 2) {
    SetLayout(parent_index_root2);
    for (const RefShop* row : rows) {
      if (_list_reward.size() >= 2) break;
      if (UICashShop_Reward* cell = prepareRewardItem(row->type, parent_index_root2)) {
        cell->SetUp(*row);
        AddReward(cell);
      }
    }
  } else {
    SetLayout(parent_index_root3);
    // More than two rows are certain in this branch, so rows 0, 1 and 2 can be read without a
    // further check.
    if (UICashShop_Reward* cell = prepareRewardItem(rows[0]->type, parent_index_root3)) {
      cell->RemoveMaterial();
      cell->SetUp(*rows[0]);
      AddReward(cell);
    }
    for (int i = 1; i <= 2; ++i) Setup_OverIcon(i - 1, rows[static_cast<size_t>(i)]->type, rows[static_cast<size_t>(i)]->icon, rows[static_cast<size_t>(i)]->ref_id);
  }
  // For season products the bonus rate text is taken from the row's str_param2.
  if (_ref_shop != nullptr) SetBonusRate(_ref_shop->str_param2);
  SetPurchase(kSeasonPackage, season != nullptr ? season->product_id : 0);
  if (txt_reward != nullptr) ShowPrice();
  if (!RefreshSellEndTime()) SellConfirmlMaterialSet();
}

// Picks a template by reward type and makes a pooled copy of it under the chosen layout. Types
// without a template, 131 among them, give null, and the callers then skip that reward. The caller
// fills the copy and adds it to the list.
UICashShop_Reward* UICashShop_SpecialProduct::prepareRewardItem(int32_t type, int parent_index) {
  UICashShop_Reward* source = nullptr;
  switch (type) {
    case 10: case 30: case 100: case 130: source = reward_type3_item; break;
    case 20: case 21: case 70: case 91: case 120: case 170: case 171: source = reward_type3_pack; break;
    case 90: source = reward_type3_card; break;
    default: return nullptr;
  }
  if (source == nullptr) return nullptr;
  engine::Transform* parent = At(tr_reward_type, parent_index);
  // An index outside the layouts places the copy under root_reward. The test is on the index, not
  // on the pointer At returned.
  if (parent_index < 0 || static_cast<size_t>(parent_index) >= tr_reward_type.size()) parent = root_reward;
  UICashShop_Reward* cell = GameObjectCache::Make(*source, parent, kPoolType);
  // DisableItem has hidden the templates, so the copy is switched on explicitly before use.
  cell->gameObject()->SetActive(true);
  return cell;
}

// Has to run before ShowPrice, which takes its store key from the row found here.
void UICashShop_SpecialProduct::SetPurchase(int product_type, int32_t product_ref_id) {
  _ref_purchase = RefRows::Hold<RefPurchaseInfo>(RefPurchaseInfo::GetPurchaseInfo(product_type, product_ref_id, "google"));
}

void UICashShop_SpecialProduct::ShowPrice() {
  const ShopHooks& hooks = ShopHooks::Get();
  // Without a purchase row the key is empty, and without a price hook the price is empty;
  // StorePriceText then decides what text stands for an empty price.
  const std::string key = _ref_purchase != nullptr ? _ref_purchase->purchase_key : std::string();
  SetText(txt_reward, StorePriceText::Shown(hooks.store_price ? hooks.store_price(key) : std::string()));
}

void UICashShop_SpecialProduct::SetBonusRate(const std::string& bonusrate) {
  if (sale_badge != nullptr) sale_badge->Setup(bonusrate);
}

// Gives the reward to show for slot k. A rotating item is read directly, so an owned skin still
// counts as type 130 here. For the other products k is not used and the buy result answers, in
// which an owned skin has already become currency.
void UICashShop_SpecialProduct::ShownReward(int k, int32_t& type, int32_t& ref_id, int32_t& value) const {
  if (_common_shop_product != nullptr) {
    type = At(_common_shop_product->reward_type, k);
    ref_id = At(_common_shop_product->reward_id, k);
    value = At(_common_shop_product->reward_amount, k);
    return;
  }
  type = _cashshop_buy_reward.reward_type();
  ref_id = _cashshop_buy_reward.reward_ref_id();
  value = _cashshop_buy_reward.reward_value();
}
