// Opening the detail popup and setting up its package: cells and plus
// signs, title, price, limit and description lines, and the sell time,
// refreshed once a second.

#include "ui/screens/shop/popups/UICashShopMultipackBuy.h"

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/shop/RefScheduledPackageProduct.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "ui/screens/shop/popups/UIPackageList.h"
#include "ui/framework/text/StorePriceText.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

// Fills the popup for whichever package source is set and keeps its time line current. The Show
// overloads set one source and clear the others, Open drops what the previous package left behind,
// and Setup branches on the source to fill the texts, the price and the cells. Cells and plus
// signs are taken from the object cache and handed back by RemoveAllProduct at the next setup.
// Update then calls RefreshSellEndTime, which can also close the popup when an offer has ended.
constexpr int kPoolType = 1;
namespace ProductType = GameConst::Purchase::ProductType;

// Rounds toward zero, so 59.9 seconds become 59, and less than one second becomes 0, which
// RefreshSellEndTime treats as ended for the rotating shop.
int32_t Seconds(Util::Ticks t) {
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(t).count());
}
void Set(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}
void Reveal(engine::Text* text, bool on) {
  if (text != nullptr) text->gameObject()->SetActive(on);
}
std::string TimeLine(int32_t seconds) {
  return StringManager::FindUIString("SHOP_PACKAGE_TIME_LIMIT") + StringManager::MakeTimeSpanString(seconds);
}
// With no purchase row the hook is asked with an empty key, and with no hook the price text is
// built from an empty price, so the line is always given a value.
std::string Price(const RefPurchaseInfo* info) {
  const ShopHooks& hooks = ShopHooks::Get();
  if (!hooks.store_price) return StorePriceText::Shown({});
  return StorePriceText::Shown(hooks.store_price(info != nullptr ? info->purchase_key : std::string()));
}

}  // namespace

// The base registers the popup before it is hidden, so it exists but stays out of sight until a
// Show.
void UICashShopMultipackBuy::InitSingleton() {
  UISingleton<UICashShopMultipackBuy>::InitSingleton();
  gameObject()->SetActive(false);
}

// Keeps the address of the package, not a copy, so the row must outlive its time in the popup.
// Clearing the other sources matters because Setup and StartStorePurchase take the first one that
// is set.
void UICashShopMultipackBuy::Show(const RefScheduledPackage& package) {
  _ref_scheduled_pack = &package;
  _user_circular_shop = nullptr;
  _selected_iteminfo = nullptr;
  _user_season_package = nullptr;
  Open();
}

// The shop supplies the remaining time and the item supplies the products; the two are set and
// cleared together.
void UICashShopMultipackBuy::Show(const std::shared_ptr<UserCircularShop>& shop,
                                  const std::shared_ptr<CommonShopItemInfo>& item) {
  _ref_scheduled_pack = nullptr;
  _user_circular_shop = shop;
  _selected_iteminfo = item;
  _user_season_package = nullptr;
  Open();
}

void UICashShopMultipackBuy::Show(const std::shared_ptr<UserShopSeasonPackageProduct>& product) {
  _ref_scheduled_pack = nullptr;
  _user_circular_shop = nullptr;
  _selected_iteminfo = nullptr;
  _user_season_package = product;
  Open();
}

void UICashShopMultipackBuy::Open() {
  // Taken before the popup is shown, so that the popup itself is not in the captured background.
  if (background != nullptr) background->SnapScreen();
  UISingleton<UICashShopMultipackBuy>::Show();
  EnableButtons(true);
  // Both must be cleared before Setup. SetupScheduledPack sets the group only when it finds a
  // match, and RefreshSellEndTime looks at the group first, so one left from an earlier package
  // would supply the wrong sell time.
  _user_scheduled_package = nullptr;
  _ref_purchase = nullptr;
  Setup();
}

void UICashShopMultipackBuy::EnableButtons(bool on) {
  if (btn_buy != nullptr) btn_buy->set_interactable(on);
  if (btn_close != nullptr) btn_close->set_interactable(on);
}

bool UICashShopMultipackBuy::buttons_enabled() const {
  return btn_buy != nullptr && btn_buy->interactable() && btn_close != nullptr && btn_close->interactable();
}

void UICashShopMultipackBuy::SetBonusRate(const std::string& bonus_rate) {
  if (sale_badge != nullptr) sale_badge->Setup(bonus_rate);
}

// Returns the same row for the same pair of ids and creates it on first use. The map holds the
// rows by shared_ptr, so a row's address stays valid while further packages are added, which
// shop_item relies on because it is given a pointer.
const RefShop& UICashShopMultipackBuy::CarrierRow(int32_t id, int32_t ref_id) {
  std::shared_ptr<RefShop>& row = _carrier_rows[{id, ref_id}];
  if (row == nullptr) {
    row = std::make_shared<RefShop>();
    row->id = id;
    row->ref_id = ref_id;
    row->price_type = 0;
  }
  return *row;
}

// Starts from an empty popup, then fills it from the one source that is set. The templates and the
// plus sign are hidden first because only their copies, made in AddCell, should be visible.
void UICashShopMultipackBuy::Setup() {
  RemoveAllProduct();
  for (UICashShop_SpecialProduct* source : {product_source1, product_source2, product_source3}) {
    if (source != nullptr) source->gameObject()->SetActive(false);
  }
  if (tr_plus != nullptr) tr_plus->gameObject()->SetActive(false);
  std::string desc_key;
  if (_ref_scheduled_pack != nullptr) {
    const RefScheduledPackage& pack = *_ref_scheduled_pack;
    if (shop_item != nullptr) shop_item->Setup(&CarrierRow(pack.product_ref_id, pack.product_ref_id), ProductType::ScheduledPackage);
    Set(txt_title, StringManager::GetScheduledPackageName(pack.product_ref_id));
    SetBonusRate(pack.bonus_rate);
    SetupScheduledPack();
    // The line shows the purchases left: with a limit of 3 and 1 bought it reads 2.
    const int bought = UserDataManager::instance().package_data_manager().GetScheduledBuyCount(pack.product_ref_id);
    // Without a limit (0) there is no purchases-left line, as for a season package.
    Reveal(txt_sell_info_desc, pack.purchase_limit != 0);
    Set(txt_sell_info_desc, StringManager::Format(StringManager::FindUIString("SHOP_SPECIALMONTH_LIMIT1"),
                                                  {std::to_string(pack.purchase_limit - bought)}));
    desc_key = "EVENT_LIMIT_TITLE";
  } else if (_selected_iteminfo != nullptr) {
    Set(txt_title, StringManager::GetCommonShopProductName(_selected_iteminfo->product_ref_id_google));
    SetBonusRate("");
    SetupCommonShopInfo();
    // Items of the rotating shop have no limit line, so the one a previous package may have shown
    // is hidden.
    Reveal(txt_sell_info_desc, false);
    desc_key = "EVENT_LIMIT_TITLE";
  } else if (_user_season_package != nullptr) {
    const RefShop* row = _user_season_package->ref_shop();
    if (shop_item != nullptr) shop_item->Setup(row, ProductType::SeasonPackage);
    SetBonusRate(row != nullptr ? row->str_param2 : std::string());
    Set(txt_title, StringManager::GetSeasonPackageName(_user_season_package->product_id));
    SetupSeasonPackage();
    int limit = _user_season_package->max_purchase_count;
    int count = _user_season_package->purchase_count;
    bool known = true;
    UIPackageList* list = UIPackageList::instance();
    const SeasonPackage* package = list != nullptr ? list->GetSeasonPackage(_user_season_package->group_id) : nullptr;
    // A limit on the whole group takes precedence over the product's own. If the product allows 1
    // and its group allows 3 with 1 bought, the line is built from 3 and 1.
    if (package != nullptr && package->package_group != nullptr && package->package_group->max_purchase_count != 0) {
      limit = package->package_group->max_purchase_count;
      count = package->package_group->purchase_count;
    } else if (package == nullptr && limit == 0) {
      const auto& groups = UserDataManager::instance().premium_shop_manager().ShopSeasonPackageGroup();
      auto it = groups.find(_user_season_package->group_id);
      known = it != groups.end() && it->second != nullptr;
      limit = known ? it->second->max_purchase_count : 0;
    }
    // An unknown group passes 0, which hides the line instead of showing a made-up limit.
    SetLimitLine(known ? limit : 0, count);
    desc_key = "SHOP_SPECIALMONTH_DESC";
  }
  const std::string desc = desc_key.empty() ? std::string() : StringManager::FindUIString(desc_key);
  Reveal(txt_package_desc, !desc.empty());
  Set(txt_package_desc, desc);
  if (txt_title != nullptr) {
    // A title without a description below it is aligned to the bottom of its box, otherwise to the
    // middle.
    txt_title->set_alignment(desc.empty() ? engine::TextAnchor::LowerCenter : engine::TextAnchor::MiddleCenter);
  }
}

// A limit of 0 means unlimited and hides the line. A limit of 1 uses the short text without a
// count, and a limit of 5 with 2 bought passes both 5 and 2 to the longer one.
void UICashShopMultipackBuy::SetLimitLine(int limit, int count) {
  Reveal(txt_sell_info_desc, limit != 0);
  if (limit == 1) {
    Set(txt_sell_info_desc, StringManager::Format(StringManager::FindUIString("SHOP_SPECIALMONTH_LIMIT1"), {"1"}));
  } else if (limit != 0) {
    Set(txt_sell_info_desc, StringManager::Format(StringManager::FindUIString("SHOP_SPECIALMONTH_LIMIT2"),
                                                  {std::to_string(limit), std::to_string(count)}));
  }
}

// The row is stored before CheckBuyLimit runs, because the check reads _ref_purchase. Passing
// false only updates the button's look and shows no message.
void UICashShopMultipackBuy::SetPurchase(const RefPurchaseInfo* info) {
  _ref_purchase = info;
  Set(txt_price, Price(info));
  CheckBuyLimit(false);
}

void UICashShopMultipackBuy::SetupScheduledPack() {
  const RefScheduledPackage& pack = *_ref_scheduled_pack;
  // One look-up for the price and the buy: the first google row in table order.
  SetPurchase(UICashShop_Item::StorePurchaseInfo(ProductType::ScheduledPackage, pack.product_ref_id));
  _list_product.clear();
  RefRows::ForEach<RefScheduledPackageProduct>([&](const RefScheduledPackageProduct& product) {
    if (product.scheduled_package_ref_id == pack.product_ref_id) _list_product.push_back(&product);
  });
  // Orders the products by id; rows with equal ids keep their table order.
  std::stable_sort(_list_product.begin(), _list_product.end(),
                   [](const auto* a, const auto* b) { return a->id < b->id; });
  // Up to three products use the first template and four or more use the second, so one package
  // does not mix the two.
  UICashShop_SpecialProduct* source = _list_product.size() <= 3 ? product_source1 : product_source2;
  for (size_t i = 0; i < _list_product.size(); ++i) {
    if (UICashShop_SpecialProduct* cell = AddCell(source, i > 0)) cell->Setup(_list_product[i], _ref_scheduled_pack);
  }
  // Finds the player's own record of the package group, which holds the remaining time. The first
  // match is enough; without one the pointer stays null, as Open left it.
  for (const auto& [key, group] : UserDataManager::instance().package_data_manager().ScheduledPackageMap()) {
    if (group != nullptr && group->package_group_ref_id == pack.group_ref_id) {
      _user_scheduled_package = group;
      break;
    }
  }
  RefreshSellEndTime();
}

void UICashShopMultipackBuy::SetupCommonShopInfo() {
  const CommonShopItemInfo& item = *_selected_iteminfo;
  const RefPurchaseInfo* info = UICashShop_Item::StorePurchaseInfo(ProductType::CommonShopPackage, item.product_ref_id_google);
  // The carrier row is built from the purchase row, so without one shop_item keeps its earlier
  // setup.
  if (info != nullptr && shop_item != nullptr) {
    shop_item->Setup(&CarrierRow(info->product_ref_id, info->id), ProductType::CommonShopPackage);
  }
  SetPurchase(info);
  for (size_t i = 0; i < item.reward_type.size(); ++i) {
    // One cell per reward of the item; the index tells the cell which reward to show.
    if (UICashShop_SpecialProduct* cell = AddCell(product_source1, i > 0)) cell->Setup(_selected_iteminfo, static_cast<int>(i));
  }
  RefreshSellEndTime();
}

void UICashShopMultipackBuy::SetupSeasonPackage() {
  const RefShop* row = _user_season_package->ref_shop();
  SetPurchase(row != nullptr ? UICashShop_Item::StorePurchaseInfo(ProductType::SeasonPackage, row->id) : nullptr);
  if (row != nullptr && row->sub_item_list.has_value()) {
    for (size_t i = 0; i < row->sub_item_list->size(); ++i) {
      const RefShop* sub = (*row->sub_item_list)[i];
      UICashShop_SpecialProduct* cell = AddCell(product_source3, i > 0);
      if (cell != nullptr && sub != nullptr) cell->Setup(nullptr, sub);
    }
  }
  RefreshSellEndTime();
}

// Makes a cell from the template and, if asked, a plus sign in front of it. Callers ask for the
// sign from the second cell on, so three products give three cells and two signs: five entries in
// _list_product_item but three in _cells. Returns null when the template or the parent is missing.
UICashShop_SpecialProduct* UICashShopMultipackBuy::AddCell(UICashShop_SpecialProduct* source, bool plus_before) {
  if (source == nullptr || contents_root == nullptr) return nullptr;
  if (plus_before && tr_plus != nullptr) {
    engine::Transform* plus = GameObjectCache::Make(*tr_plus, kPoolType);
    plus->SetParent(contents_root, false);
    plus->gameObject()->SetActive(true);
    _list_product_item.push_back(plus);
  }
  UICashShop_SpecialProduct* cell = GameObjectCache::Make(*source, contents_root, kPoolType);
  // The template was hidden in Setup, so the copy is switched on explicitly.
  cell->gameObject()->SetActive(true);
  _list_product_item.push_back(&cell->transform());
  _cells.push_back(cell);
  _cell_source = source;
  return cell;
}

// Returns cells and plus signs through _list_product_item, which holds both. _cells points at the
// same cells, so it is cleared without deleting anything, and no pointer to a returned cell
// remains.
void UICashShopMultipackBuy::RemoveAllProduct() {
  for (engine::Transform* item : _list_product_item) {
    item->gameObject()->SetActive(false);
    GameObjectCache::Delete(item);
  }
  _list_product_item.clear();
  _cells.clear();
  _cell_source = nullptr;
  if (reward_card != nullptr) reward_card->gameObject()->SetActive(false);
}

// Sets the next refresh first, so the early returns below keep the one-second rhythm too. The
// scheduled group is tested before the other sources.
void UICashShopMultipackBuy::RefreshSellEndTime() {
  _next_refresh_time = engine().time().time() + 1.0f;
  if (_user_scheduled_package != nullptr) {
    Set(txt_sell_end_time, TimeLine(Seconds(_user_scheduled_package->remain_end_time())));
  } else if (_user_circular_shop != nullptr) {
    const int32_t remain = Seconds(_user_circular_shop->remain_end_time());
    // An expired rotating offer closes the popup, so it cannot be bought from a stale view.
    if (remain <= 0) {
      gameObject()->SetActive(false);
      return;
    }
    Set(txt_sell_end_time, TimeLine(remain));
  } else if (_user_season_package != nullptr) {
    // Closes the popup once the product is used up, for example 2 bought of 2; a maximum of 0
    // means no limit.
    if (_user_season_package->max_purchase_count != 0 &&
        _user_season_package->purchase_count >= _user_season_package->max_purchase_count) {
      gameObject()->SetActive(false);
      return;
    }
    Set(txt_sell_end_time,
        TimeLine(Seconds(UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kShop))));
  }
}

void UICashShopMultipackBuy::Update() {
  // The time is 0 until the first RefreshSellEndTime, so nothing is refreshed before a package has
  // been set up.
  if (_next_refresh_time > 0.0f && engine().time().time() >= _next_refresh_time) RefreshSellEndTime();
}

// Compares the player's castle level and best league with the purchase row, castle first, so a
// player who lacks both hears only about the castle. With level 4 against a needed 5 it returns
// true and the message names 5. Without a purchase row there is nothing to check and it returns
// false.
bool UICashShopMultipackBuy::CheckBuyLimit(bool show_msg) {
  if (_ref_purchase == nullptr) return false;
  auto* image = btn_buy != nullptr ? btn_buy->gameObject()->GetComponent<engine::Image>() : nullptr;
  // Clears the grey look first, so a player who now meets the requirements gets a normal button
  // back.
  if (image != nullptr) image->set_materialName("");
  const UserDataManager& data = UserDataManager::instance();
  // Missing player data counts as 0, which fails a positive requirement and passes a requirement
  // of 0.
  const int32_t castle = data.game_data() != nullptr ? data.game_data()->castle_level : 0;
  const int32_t league = data.league() != nullptr ? data.league()->total_season_max_league_ref_id : 0;
  std::string message;
  if (castle < _ref_purchase->need_castle_level) {
    message = StringManager::Format(StringManager::FindUIString("GOBLINSHOP_SPEEACH_LEVEL_LIMIT_ERROR"),
                                    {std::to_string(_ref_purchase->need_castle_level)});
  } else if (league < _ref_purchase->need_league_ref_id) {
    message = StringManager::Format(StringManager::FindUIString("GOBLINSHOP_SPEEACH_LEAGUE_LIMIT_ERROR"),
                                    {StringManager::GetLeagueName(_ref_purchase->need_league_ref_id)});
  } else {
    return false;
  }
  // The button is only greyed and can still be pressed; the press then runs this check with
  // show_msg and explains the refusal.
  if (image != nullptr) image->set_materialName("RTS/Grayscale_Bright");
  if (show_msg) {
    if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, message);
  }
  return true;
}
