// The package slot's set-ups. Every set-up empties the product strip,
// forgets the other kinds (slots are pooled), decides whether the offer is
// on sale, then fills the texts, badge, store product, buy requirements and
// the strip of product cells.

#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextAnchor.h"
#include "refdata/RefRows.h"
#include "refdata/league/RefLeague.h"
#include "refdata/shop/RefLeaguePackage.h"
#include "refdata/shop/RefLeaguePackageProduct.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/shop/RefScheduledPackageGroup.h"
#include "refdata/shop/RefScheduledPackageProduct.h"
#include "refdata/shop/RefShop.h"
#include "refdata/shop/RefShopConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "ui/framework/text/StorePriceText.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

using namespace PackageLook;
using engine::TextAnchor;

namespace {

constexpr int kPoolType = 1;
constexpr int kLeaguePackage = 2;
constexpr int kScheduledPackage = 3;
constexpr int kCommonShopPackage = 6;
constexpr int kSeasonPackage = 9;
constexpr int kBeginnerPackage = 18;
constexpr int kCashPrice = 1;
constexpr int kCard = 90;
// Up to three products use the large cell template, four or more the small one.
constexpr int kMaxLarge = 3;

// Maps sub ids 1 to 4 onto the array, so 3 gives "icon_league_iii". Any other id gives an empty
// string, which callers treat as having no sub emblem.
std::string SubEmblem(const RefLeague& league) {
  static constexpr const char* kNumerals[] = {"icon_league_i", "icon_league_ii", "icon_league_iii", "icon_league_iv"};
  return league.sub_id >= 1 && league.sub_id <= 4 ? kNumerals[league.sub_id - 1] : std::string();
}

}  // namespace

UICashShop_SpecialPackageSlot::UICashShop_SpecialPackageSlot() = default;
UICashShop_SpecialPackageSlot::~UICashShop_SpecialPackageSlot() = default;

// Passes the linked parts through PartLink with this slot as the owner, before any set-up writes
// to them. The badge is resolved first and its texts afterwards, because those are looked up
// relative to the badge and not to the slot.
void UICashShop_SpecialPackageSlot::Awake() {
  UICashShop_Item::Awake();
  engine::GameObject& self = *gameObject();
  for (engine::Text** t : {&txt_title_desc, &txt_sell_end_time, &txt_package_desc}) *t = PartLink::Own(*t, self);
  for (engine::Image** i : {&icon_league, &icon_league_sub, &img_buy_btn, &img_shield}) *i = PartLink::Own(*i, self);
  // Transforms are resolved by way of their game object. A missing link ends up null, so later
  // code must accept null for these members.
  auto own_tr = [&self](engine::Transform*& t) {
    engine::GameObject* o = t != nullptr ? PartLink::OwnObject(t->gameObject(), self) : nullptr;
    t = o != nullptr ? &o->transform() : nullptr;
  };
  for (engine::Transform** t : {&contents_root, &tr_sta_text, &tr_plus, &tr_eff_sale}) own_tr(*t);
  for (engine::Transform*& t : tr_effect) own_tr(t);
  product_source1 = PartLink::Own(product_source1, self);
  product_source2 = PartLink::Own(product_source2, self);
  sale_item = PartLink::Own(sale_item, self);
  if (sale_item != nullptr) {
    // The badge's own texts, not its template's.
    engine::GameObject& badge = *sale_item->gameObject();
    sale_item->txt_sale = PartLink::Own(sale_item->txt_sale, badge);
    sale_item->txt_event = PartLink::Own(sale_item->txt_event, badge);
    for (auto* list : {sale_item->txt_bonus.data(), sale_item->txt_worth.data()}) {
      // Reads two entries from each list, so both must hold at least two.
      for (size_t i = 0; i < 2; ++i) list[i] = PartLink::Own(list[i], badge);
    }
    for (engine::Text*& t : sale_item->txt_discount) t = PartLink::Own(t, badge);
  }
  btn_crown_warring = PartLink::Own(btn_crown_warring, self);
  if (btn_crown_warring != nullptr) {
    // Existing listeners are removed first, so that one press leads to one call.
    btn_crown_warring->RemoveAllListeners();
    btn_crown_warring->AddListener([this] { OnBtnCrownPackageWarringMsg(); });
  }
  if (btn_buy != nullptr) {
    btn_buy->RemoveAllListeners();
    btn_buy->AddListener([this] { OnBtnBuyPackage(); });
  }
}

// Hands the cells and the plus signs between them back to the object cache. It has to run before a
// strip is filled, because AddProducts() only appends to the list.
void UICashShop_SpecialPackageSlot::RemoveAllProduct() {
  for (engine::Transform* t : _list_prduct_item) {
    t->gameObject()->SetActive(false);
    GameObjectCache::Delete(t);
  }
  _list_prduct_item.clear();
}

// Resets everything a previous offer left in this pooled slot. RefreshSellEndTime() acts on the
// first kind it finds, so a forgotten league package would decide the sale of a scheduled one. A
// new kind must be added here as well.
void UICashShop_SpecialPackageSlot::ClearKinds() {
  _user_league_package = nullptr;
  _user_scheduled_package = nullptr;
  _user_circular_shop = nullptr;
  _user_beginner_package = nullptr;
  _league_package = nullptr;
  _ref_scheduled_pack = nullptr;
  _schduled_package_group = nullptr;
  _season_package = nullptr;
  _ref_purchase = nullptr;
  // The set-ups raise this count cell by cell, so it has to start from zero or the obtain effect
  // would announce too many cards.
  _card_reward_count = 0;
  _list_product.clear();
  _list_scheculed_product.clear();
  _ended = false;
  _next_refresh_time = 0.0f;
  _sell_end_text.Forget();
  // The base class drops its shop row too; ShopData() would otherwise still describe the old
  // offer, and IsCrown() reads it during the next sale check.
  UICashShop_Item::Setup(nullptr, -1);
}

// Step 4 of every set-up: templates hidden, the slot shown and its button live.
void UICashShop_SpecialPackageSlot::Begin() {
  SetActive(product_source1, false);
  SetActive(product_source2, false);
  SetActive(tr_plus, false);
  // Undoes the hiding done by Expire(); the line below undoes the disabling done by the obtain
  // effect.
  gameObject()->SetActive(true);
  if (btn_buy != nullptr) btn_buy->set_interactable(true);
}

// The badge is set up first because the sale effect follows the badge's resulting visibility.
void UICashShop_SpecialPackageSlot::SetupBonusRate(const std::string& bonus_rate) {
  if (sale_item != nullptr) sale_item->Setup(bonus_rate);
  if (tr_eff_sale != nullptr) SetActive(tr_eff_sale, SaleShown());
}

bool UICashShop_SpecialPackageSlot::SaleShown() const {
  // Looks at the badge's own active flag, so the answer does not depend on whether the slot around
  // it is visible.
  return sale_item != nullptr && sale_item->gameObject()->activeSelf();
}

// Finds the store row by product type and reference id and shows the store's price for its key.
// CheckBuyLimit() and purchase_key() use the row kept here. If no row is found, the price is
// requested with an empty key.
void UICashShop_SpecialPackageSlot::SetupPurchase(int check_product_type, int32_t check_product_ref_id) {
  _ref_purchase = RefRows::Hold<RefPurchaseInfo>(RefPurchaseInfo::GetPurchaseInfo(check_product_type, check_product_ref_id, "google"));
  const ShopHooks& hooks = ShopHooks::Get();
  const std::string key = _ref_purchase != nullptr ? _ref_purchase->purchase_key : std::string();
  SetText(txt_price, StorePriceText::Shown(hooks.store_price ? hooks.store_price(key) : std::string()));
}

// The free text replaces the price that SetupPurchase() wrote, so this has to be called after it.
void UICashShop_SpecialPackageSlot::SetPriceFont(bool free) {
  if (free) SetText(txt_price, StringManager::FindUIString("SHOP_COMBO_FREE"));
  UseFont(txt_price, free ? 1 : 2);
}

// The cell comes from the object cache and is handed back inactive, or null when the template is
// absent.
UICashShop_SpecialProduct* UICashShop_SpecialPackageSlot::MakeCell(bool large) {
  UICashShop_SpecialProduct* source = large ? product_source1 : product_source2;
  if (source == nullptr) return nullptr;
  UICashShop_SpecialProduct* cell = GameObjectCache::Make(*source, contents_root, kPoolType);
  cell->gameObject()->SetActive(false);
  return cell;
}

void UICashShop_SpecialPackageSlot::AddPlus() {
  if (tr_plus == nullptr) return;
  engine::Transform* plus = GameObjectCache::Make(*tr_plus, kPoolType);
  plus->SetParent(contents_root, false);
  plus->gameObject()->SetActive(true);
  // Plus signs share the list with the cells, so RemoveAllProduct() recycles both. Code that wants
  // only cells goes through ProductCells().
  _list_prduct_item.push_back(plus);
}

// Step 9: `make(cell, i)` sets the cell up with product i and answers its reward type.
void UICashShop_SpecialPackageSlot::AddProducts(size_t count, bool large,
                                                const std::function<void(UICashShop_SpecialProduct&, size_t)>& make) {
  for (size_t i = 0; i < count; ++i) {
    UICashShop_SpecialProduct* cell = MakeCell(large);
    // Without a template the callback is not run either, so nothing is counted for that product.
    if (cell == nullptr) continue;
    make(*cell, i);
    _list_prduct_item.push_back(&cell->transform());
    // A plus goes only between two products: three products give five entries, cell, plus, cell,
    // plus, cell.
    if (i + 1 < count) AddPlus();
  }
}

// Picks the cells out of the strip by their component and keeps their order. The obtain effect
// passes a cell's position in this list as its product index, so the order must match the order of
// the products.
std::vector<UICashShop_SpecialProduct*> UICashShop_SpecialPackageSlot::ProductCells() const {
  std::vector<UICashShop_SpecialProduct*> cells;
  for (engine::Transform* t : _list_prduct_item) {
    if (auto* cell = t->gameObject()->GetComponent<UICashShop_SpecialProduct>()) cells.push_back(cell);
  }
  return cells;
}

// The hidden plus signs stay in the list, so they are still returned to the cache with the rest of
// the strip.
void UICashShop_SpecialPackageSlot::HidePlusInProduct() {
  for (engine::Transform* t : _list_prduct_item) {
    if (t->gameObject()->GetComponent<UICashShop_SpecialProduct>() == nullptr) t->gameObject()->SetActive(false);
  }
}

void UICashShop_SpecialPackageSlot::TitleRule(const char* key, bool lower_when_empty) {
  if (txt_title_desc == nullptr) return;
  const std::string text = StringManager::FindUIString(key);
  txt_title_desc->set_text(text);
  // An empty string hides the title line, and the name moves to the lower or upper edge of its box
  // as the caller chooses. With a title the name is centred.
  if (text.empty()) {
    SetActive(txt_title_desc, false);
    SetAlign(txt_name, lower_when_empty ? TextAnchor::LowerCenter : TextAnchor::UpperCenter);
  } else {
    SetActive(txt_title_desc, true);
    SetAlign(txt_name, TextAnchor::MiddleCenter);
  }
}

void UICashShop_SpecialPackageSlot::LeagueIcons(int32_t league_ref_id, bool show_sub) {
  const RefLeague* league = RefRows::Probe<RefLeague>(league_ref_id);
  // An unknown league leaves both icons as they were.
  if (league == nullptr) return;
  if (icon_league != nullptr) {
    icon_league->set_sprite(league->icon);
    SetActive(icon_league, true);
  }
  const std::string sub = SubEmblem(*league);
  if (icon_league_sub != nullptr) {
    if (!sub.empty()) icon_league_sub->set_sprite(sub);
    // With show_sub false only the sprite changes and the icon's visibility stays as it is.
    if (show_sub) SetActive(icon_league_sub, !sub.empty());
  }
}

void UICashShop_SpecialPackageSlot::HideLeagueIcons() {
  SetActive(icon_league, false);
  SetActive(icon_league_sub, false);
}

// ---- league package ----

void UICashShop_SpecialPackageSlot::Setup(const UserLeaguePackage& u) {
  // The argument must not be the slot's own stored copy, because ClearKinds() releases that before
  // the new copy is made.
  RemoveAllProduct();
  ClearKinds();
  // The slot keeps a copy because Update() goes on reading the times and purchase count after the
  // caller has returned.
  _user_league_package = std::make_shared<const UserLeaguePackage>(u);
  // Fetched before the sale check, which holds the offer off when this row is absent.
  _league_package = RefRows::Hold(RefRows::Probe<RefLeaguePackage>(u.league_ref_id));
  // An offer that is not on sale leaves the strip empty and the texts untouched. The slot is
  // hidden here only if the sale has ended; a held-off slot keeps its visibility.
  if (!RefreshSellEndTime()) return;
  Begin();
  const RefLeague* league = RefRows::Probe<RefLeague>(u.league_ref_id);
  LeagueIcons(u.league_ref_id, true);
  // A league package has no shop row of its own, so one is built for the base class. The base
  // receives a plain pointer, and this member keeps the row alive behind it.
  _own_shop = std::make_shared<RefShop>();
  _own_shop->id = u.league_ref_id;
  // The two ids have different uses: id finds the store row and the texts, while ref_id holds the
  // league row's id, by which the products are selected below.
  _own_shop->ref_id = league != nullptr ? league->id : 0;
  UICashShop_Item::Setup(_own_shop.get(), kLeaguePackage);
  SetText(txt_name, StringManager::GetPacakgeName(u.league_ref_id));
  // The second description is used when the current sale window is not the first one, that is,
  // when the two begin ticks differ.
  SetText(txt_title_desc, u.remain_first_begin_tick != u.remain_begin_tick ? StringManager::GetPackageDesc2(u.league_ref_id)
                                                                           : StringManager::GetPackageDesc(u.league_ref_id));
  SetupBonusRate(_league_package != nullptr ? _league_package->discount_rate : std::string());
  SetupPurchase(kLeaguePackage, _own_shop->id);
  CheckBuyLimit(false);
  const int32_t league_id = _own_shop->ref_id;
  RefRows::ForEach<RefLeaguePackageProduct>([&](const RefLeaguePackageProduct& p) {
    if (p.league_ref_id == league_id) _list_product.push_back(&p);
  });
  AddProducts(_list_product.size(), _list_product.size() <= kMaxLarge, [this](UICashShop_SpecialProduct& cell, size_t i) {
    cell.Setup(_list_product[i], nullptr);
    // Counted while the cells are built; the obtain effect later announces this number to the
    // menu.
    if (_list_product[i]->reward_type == kCard) ++_card_reward_count;
  });
}

// Shows a league package without user data, so there is no sale check and the timer stays off.
// Cards are not counted either, which makes the obtain effect announce each card on its own.
void UICashShop_SpecialPackageSlot::SetupDummy(int32_t ref_league_id) {
  RemoveAllProduct();
  ClearKinds();
  _league_package = RefRows::Hold(RefRows::Probe<RefLeaguePackage>(ref_league_id));
  const RefLeague* league = RefRows::Probe<RefLeague>(ref_league_id);
  Begin();
  if (league != nullptr && icon_league != nullptr) {
    icon_league->set_sprite(league->icon);
    SetActive(icon_league, true);
  }
  if (league != nullptr && icon_league_sub != nullptr && !SubEmblem(*league).empty()) {
    icon_league_sub->set_sprite(SubEmblem(*league));
  }
  _own_shop = std::make_shared<RefShop>();
  _own_shop->id = ref_league_id;
  // Falls back to the given id when the league row is not found, whereas the real set-up falls
  // back to 0.
  _own_shop->ref_id = league != nullptr ? league->id : ref_league_id;
  UICashShop_Item::Setup(_own_shop.get(), kLeaguePackage);
  SetText(txt_name, StringManager::GetPacakgeName(ref_league_id));
  SetText(txt_title_desc, StringManager::GetPackageDesc2(ref_league_id));
  SetupBonusRate(_league_package != nullptr ? _league_package->discount_rate : std::string());
  SetupPurchase(kLeaguePackage, ref_league_id);
  CheckBuyLimit(false);
  const int32_t league_id = _own_shop->ref_id;
  RefRows::ForEach<RefLeaguePackageProduct>([&](const RefLeaguePackageProduct& p) {
    if (p.league_ref_id == league_id) _list_product.push_back(&p);
  });
  AddProducts(_list_product.size(), _list_product.size() <= kMaxLarge,
              [this](UICashShop_SpecialProduct& cell, size_t i) { cell.Setup(_list_product[i], nullptr); });
}

// ---- scheduled package ----

void UICashShop_SpecialPackageSlot::Setup(const UserScheduledPackageGroup& u) {
  RemoveAllProduct();
  ClearKinds();
  _user_scheduled_package = std::make_shared<const UserScheduledPackageGroup>(u);
  // The group and the package must both be fetched before RefreshSellEndTime(), which compares the
  // purchase count with both of their limits.
  _schduled_package_group = RefRows::Hold(RefRows::Probe<RefScheduledPackageGroup>(u.package_group_ref_id));
  // A group without a package of its own shows nothing (it must never sell
  // another group's package).
  _ref_scheduled_pack = RefRows::Hold<RefScheduledPackage>(RefRows::FindFirst<RefScheduledPackage>(
      [&u](const RefScheduledPackage& p) { return p.group_ref_id == u.package_group_ref_id; }));
  if (_ref_scheduled_pack == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  if (!RefreshSellEndTime()) return;
  Begin();
  // With a limit of 5 and 2 purchases, 3 are left. The result is at least 1, because the sale
  // check above has already held off a package whose limit is reached.
  FillScheduledPack(*_ref_scheduled_pack, _ref_scheduled_pack->purchase_limit - u.purchase_count);
}

// A preview has no purchase count, so the whole limit is shown as remaining and the sale check is
// skipped.
void UICashShop_SpecialPackageSlot::SetupDummy_ScheduledPack(const RefScheduledPackage& pack) {
  RemoveAllProduct();
  ClearKinds();
  _ref_scheduled_pack = RefRows::Hold(&pack);
  _schduled_package_group = RefRows::Hold(RefRows::Probe<RefScheduledPackageGroup>(pack.group_ref_id));
  SetActive(product_source1, false);
  SetActive(tr_plus, false);
  gameObject()->SetActive(true);
  if (btn_buy != nullptr) btn_buy->set_interactable(true);
  FillScheduledPack(pack, pack.purchase_limit);
}

// A scheduled package's row, cells, title and its purchases left.
void UICashShop_SpecialPackageSlot::FillScheduledPack(const RefScheduledPackage& pack, int remaining) {
  // Serves both the real set-up and the preview. Callers must set _ref_scheduled_pack first,
  // because the cells are given that member and not the pack argument.
  HideLeagueIcons();
  _own_shop = std::make_shared<RefShop>();
  _own_shop->id = pack.product_ref_id;
  _own_shop->ref_id = pack.product_ref_id;
  _own_shop->price_type = kCashPrice;
  UICashShop_Item::Setup(_own_shop.get(), kScheduledPackage);
  SetText(txt_name, StringManager::GetScheduledPackageName(pack.product_ref_id));
  SetupBonusRate(pack.bonus_rate);
  SetupPurchase(kScheduledPackage, pack.product_ref_id);
  CheckBuyLimit(false);
  RefRows::ForEach<RefScheduledPackageProduct>([&](const RefScheduledPackageProduct& p) {
    if (p.scheduled_package_ref_id == pack.product_ref_id) _list_scheculed_product.push_back(&p);
  });
  // Fixes the order of the strip by product id whatever order the rows were read in; rows with
  // equal ids keep their reading order. It must happen before the cells are made.
  std::stable_sort(_list_scheculed_product.begin(), _list_scheculed_product.end(),
                   [](auto* a, auto* b) { return a->id < b->id; });
  AddProducts(_list_scheculed_product.size(), _list_scheculed_product.size() <= kMaxLarge,
              [this](UICashShop_SpecialProduct& cell, size_t i) { cell.Setup(_list_scheculed_product[i], _ref_scheduled_pack.get()); });
  TitleRule("EVENT_LIMIT_TITLE", false);
  // A package without a limit (0) has no purchases-left line.
  SetActive(txt_package_desc, pack.purchase_limit != 0);
  if (txt_package_desc != nullptr && pack.purchase_limit != 0) {
    txt_package_desc->set_text(StringManager::Format(StringManager::FindUIString("SHOP_SPECIALMONTH_LIMIT1"),
                                                     {std::to_string(remaining)}));
  }
}

// ---- circular offer ----

void UICashShop_SpecialPackageSlot::Setup(const UserCircularShop& u) {
  RemoveAllProduct();
  ClearKinds();
  auto copy = std::make_shared<UserCircularShop>(u);
  _user_circular_shop = copy;
  if (!RefreshSellEndTime()) return;
  Begin();
  // Only the first item entry is sold by this slot. Without one the store lookup uses id 0 and the
  // strip stays empty.
  const std::shared_ptr<CommonShopItemInfo> item = u.item_info.empty() ? nullptr : u.item_info[0];
  _own_shop = std::make_shared<RefShop>();
  const int32_t google = item != nullptr ? item->product_ref_id_google : 0;
  // The store row is found by one key, the product reference id, as the
  // buy finds it: the price shown is the price of what is sold.
  _ref_purchase = RefRows::Hold<RefPurchaseInfo>(RefPurchaseInfo::GetPurchaseInfo(kCommonShopPackage, google, "google"));
  if (_ref_purchase != nullptr) {
    // The row's product reference id becomes the shop id and the row's own id becomes ref_id. If
    // no store row is found, both keep the defaults of a new RefShop.
    _own_shop->id = _ref_purchase->product_ref_id;
    _own_shop->ref_id = _ref_purchase->id;
  }
  _own_shop->price_type = kCashPrice;
  UICashShop_Item::Setup(_own_shop.get(), kCommonShopPackage);
  SetText(txt_name, StringManager::GetCommonShopInfoGroupName(u.circular_id));
  SetActive(tr_eff_sale, false);
  SetupBonusRate(item != nullptr ? item->bonus_rate : std::string());
  // Finds the same row again, since type and key are the same, and this time also writes the
  // price.
  SetupPurchase(kCommonShopPackage, google);
  CheckBuyLimit(false);
  const size_t n = item != nullptr ? item->reward_type.size() : 0;
  // One item yields a cell for each of its reward types: three types give three cells that share
  // the item and differ in the index. The large template is used however many there are.
  AddProducts(n, true, [item](UICashShop_SpecialProduct& cell, size_t i) { cell.Setup(item, static_cast<int>(i)); });
  TitleRule("EVENT_LIMIT_TITLE", false);
  HideLeagueIcons();
}

// ---- beginner package ----

void UICashShop_SpecialPackageSlot::Setup(const UserShopBeginnerPackage& u) {
  RemoveAllProduct();
  ClearKinds();
  _user_beginner_package = std::make_shared<const UserShopBeginnerPackage>(u);
  const RefShop* row = RefShop::GetRefShopFromType_ID(8, 220);
  // The row is set before the sale check because IsCrown() looks at it on the way to the beginner
  // test. The type stays -1 until the offer is accepted, and the second call below then gives the
  // real one.
  UICashShop_Item::Setup(row, -1);
  // On the review server the offer is shown even when the sale check says no; elsewhere the slot
  // is hidden.
  if (!RefreshSellEndTime() && !UserDataManager::instance().IsReviewServer()) {
    gameObject()->SetActive(false);
    return;
  }
  Begin();
  UICashShop_Item::Setup(row, kBeginnerPackage);
  const int32_t id = row != nullptr ? row->id : 0;
  SetText(txt_name, StringManager::GetPacakgeName(id));
  if (txt_title_desc != nullptr) {
    // Hidden first and shown again only with a text, so an empty description leaves no blank line.
    SetActive(txt_title_desc, false);
    const std::string desc = StringManager::GetPackageDesc(id);
    txt_title_desc->set_text(desc);
    if (!desc.empty()) SetActive(txt_title_desc, true);
  }
  SetupBonusRate(row != nullptr ? row->str_param2 : std::string());
  SetupPurchase(kBeginnerPackage, id);
  const int32_t hours = RefShopConfig::GetIntValue(Util::MakeHashCode("beginner_package_sales_duration"));
  const int64_t left = std::chrono::duration_cast<std::chrono::seconds>(u.sell_end_time()).count();
  // The countdown appears only if the configured duration is at most 24 hours and time is left: 24
  // with 3600 s left shows it, 48 hides it. The seconds are capped before the cast because the
  // formatter is given 32 bits. The text is written once here, and the timer's RefreshBeginner()
  // does not update it.
  if (hours <= 24 && left > 0) {
    ShowText(txt_sell_end_time, StringManager::MakeTimeSpanString(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX))));
  } else {
    SetActive(txt_sell_end_time, false);
  }
  CheckBuyLimit(false);
  // Gives the reference below something to refer to when the row has no sub-items, and the strip
  // is then empty.
  static const std::vector<RefShop*> kNone;
  const std::vector<RefShop*>& rows = row != nullptr && row->sub_item_list ? *row->sub_item_list : kNone;
  // Capturing the list by reference is enough, since AddProducts() makes all its calls before it
  // returns.
  AddProducts(rows.size(), rows.size() <= kMaxLarge, [this, &rows](UICashShop_SpecialProduct& cell, size_t i) {
    cell.Setup(nullptr, rows[i]);
    if (rows[i]->type == kCard) ++_card_reward_count;
  });
  HideLeagueIcons();
}

void UICashShop_SpecialPackageSlot::SetupDummy_Beginner(int32_t package_id) {
  RemoveAllProduct();
  ClearKinds();
  const RefShop* row = RefShop::GetRefShopFromType_ID(8, package_id);
  UICashShop_Item::Setup(row, -1);
  // No user data is set in a preview, so the sale check falls through to its default and answers
  // true. It can still say no, for instance while tutorial steps remain.
  if (!RefreshSellEndTime() && !UserDataManager::instance().IsReviewServer()) {
    gameObject()->SetActive(false);
    return;
  }
  Begin();
  UICashShop_Item::Setup(row, kBeginnerPackage);
  const int32_t id = row != nullptr ? row->id : 0;
  SetText(txt_name, StringManager::GetPacakgeName(id));
  SetupBonusRate(row != nullptr ? row->str_param2 : std::string());
  SetupPurchase(kBeginnerPackage, id);
  SetActive(txt_sell_end_time, false);
  static const std::vector<RefShop*> kNone;
  const std::vector<RefShop*>& rows = row != nullptr && row->sub_item_list ? *row->sub_item_list : kNone;
  AddProducts(rows.size(), rows.size() <= kMaxLarge, [this, &rows](UICashShop_SpecialProduct& cell, size_t i) {
    cell.Setup(nullptr, rows[i]);
    if (rows[i]->type == kCard) ++_card_reward_count;
  });
  HideLeagueIcons();
}

// ---- season package ----

void UICashShop_SpecialPackageSlot::Setup(const SeasonPackage* s, bool is_dummy) {
  RemoveAllProduct();
  // The shop row is taken from the first product, so a package without one cannot be set up. The
  // old strip has already been removed at this point.
  if (s == nullptr || s->list_package_product.empty() || s->list_package_product[0] == nullptr) return;
  ClearKinds();
  _season_package = std::make_shared<const SeasonPackage>(*s);
  const RefShop* row = s->list_package_product[0]->ref_shop();
  UICashShop_Item::Setup(row, -1);
  if (btn_crown_warring != nullptr) btn_crown_warring->set_interactable(false);
  // A preview skips the sale check altogether. For a real offer there is no review-server
  // exception, unlike the beginner package.
  if (!is_dummy && !RefreshSellEndTime()) {
    gameObject()->SetActive(false);
    return;
  }
  Begin();
  UICashShop_Item::Setup(row, kSeasonPackage);
  const int32_t id = row != nullptr ? row->id : 0;
  SetText(txt_name, StringManager::GetSeasonPackageName(id));
  TitleRule("SHOP_SPECIALMONTH_DESC", true);
  if (img_shield != nullptr) {
    SetActive(img_shield, false);
    ActiveEffect(true);
  }
  SetActive(tr_sta_text, true);
  if (txt_sell_end_time != nullptr) {
    // Without a group the maximum shown is 0.
    const int32_t group_max = s->package_group != nullptr ? s->package_group->max_purchase_count : 0;
    // The package's own maximum picks the form of the line: 0 or a preview hides it, 1 shows the
    // single-purchase text and hides tr_sta_text, and more passes the group's maximum and the
    // purchases made. A group maximum of 5 with 2 purchases passes "5" and "2".
    if (is_dummy || s->max_purchase_count == 0) {
      SetActive(txt_sell_end_time, false);
    } else if (s->max_purchase_count == 1) {
      SetActive(tr_sta_text, false);
      ShowText(txt_sell_end_time, StringManager::Format(StringManager::FindUIString("SHOP_SPECIALMONTH_LIMIT1"), {"1"}));
    } else {
      ShowText(txt_sell_end_time, StringManager::Format(StringManager::FindUIString("SHOP_SPECIALMONTH_LIMIT2"),
                                                        {std::to_string(group_max), std::to_string(s->current_purchase_count)}));
    }
  }
  SetupBonusRate(row != nullptr ? row->str_param2 : std::string());
  SetupPurchase(kSeasonPackage, id);
  // Has to follow SetupPurchase(), whose price text it replaces when the row's price type is 0.
  SetPriceFont(row != nullptr && row->price_type == 0);
  // A copy is sorted here, because the list belongs to the shop row and sorting it in place would
  // change its order for other users of that row.
  std::vector<RefShop*> rows = row != nullptr && row->sub_item_list ? *row->sub_item_list : std::vector<RefShop*>{};
  std::stable_sort(rows.begin(), rows.end(), [](const RefShop* a, const RefShop* b) { return a->id < b->id; });
  AddProducts(rows.size(), rows.size() <= kMaxLarge, [this, &rows](UICashShop_SpecialProduct& cell, size_t i) {
    cell.Setup(nullptr, rows[i]);
    if (rows[i]->type == kCard) ++_card_reward_count;
  });
  HideLeagueIcons();
  SetActive(tr_eff_sale, SaleShown());
}

// ---- keys ----

int32_t UICashShop_SpecialPackageSlot::package_key() const {
  // Checks the kinds in the same order as the sale check. A circular id is multiplied by 101, so 7
  // gives 707. Crown, season and beginner packages have no key here and give 0.
  if (_user_league_package != nullptr) return _user_league_package->league_ref_id;
  if (_user_scheduled_package != nullptr) return _user_scheduled_package->package_group_ref_id;
  if (_user_circular_shop != nullptr) return _user_circular_shop->circular_id * 101;
  return 0;
}

// The meaning follows the current row: for a league package it is the league reference id, for a
// scheduled one the product reference id. An empty slot gives 0.
int32_t UICashShop_SpecialPackageSlot::package_ref_id() const { return ShopData() != nullptr ? ShopData()->id : 0; }

std::string UICashShop_SpecialPackageSlot::purchase_key() const {
  // This is the key the displayed price was requested with; it is empty when no store row was
  // found.
  return _ref_purchase != nullptr ? _ref_purchase->purchase_key : std::string();
}
