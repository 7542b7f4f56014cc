/*
 * Fills a row of product cells from one of three kinds of offer and watches whether that offer is
 * still on sale. Each Setup drops the old cells, stores a held copy of its offer and builds new
 * cells once RefreshSellEndTime says yes; a season dummy skips that question. RefreshSellEndTime
 * picks its rule by which stored offer is set, in a fixed order, so a Setup has to clear the ones
 * looked at before its own. Update repeats the check by _next_refresh_time and asks the shop for a
 * rebuild on the first no. The purchase info is collected from the cells while they are built.
 */
#include "ui/screens/shop/packages/UICashshop_MultiPackageSlot.h"

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextAnchor.h"
#include "refdata/RefRows.h"
#include "refdata/league/RefLeague.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/shop/RefScheduledPackageGroup.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

using namespace PackageLook;
using engine::TextAnchor;

namespace {

constexpr int kPoolType = 1;
constexpr int kScheduledPackage = 3;
constexpr int kCommonShopPackage = 6;

// Whole seconds, cut toward zero: 1.9 s gives 1 and -0.4 s gives 0. The expiry tests therefore
// compare the raw tick count, which is already negative at -0.4 s.
int64_t Seconds(Util::Ticks t) { return std::chrono::duration_cast<std::chrono::seconds>(t).count(); }

}  // namespace

void UICashshop_MultiPackageSlot::Awake() {
  UICashShop_Item::Awake();
  engine::GameObject& self = *gameObject();
  for (engine::Text** t : {&txt_title, &txt_sell_end_time, &txt_popup_desc, &txt_package_desc}) *t = PartLink::Own(*t, self);
  icon_league = PartLink::Own(icon_league, self);
  icon_league_sub = PartLink::Own(icon_league_sub, self);
  engine::GameObject* root = contents_root != nullptr ? PartLink::OwnObject(contents_root->gameObject(), self) : nullptr;
  contents_root = root != nullptr ? &root->transform() : nullptr;
  product_source1 = PartLink::Own(product_source1, self);
}

void UICashshop_MultiPackageSlot::Update() {
  // Zero means no check is pending, which is how an expired offer stops being polled.
  if (_next_refresh_time <= 0.0f || engine().time().time() < _next_refresh_time) return;
  // The check runs first even when a rebuild was already asked for, so its side effects (time
  // line, timer, hiding) still happen; the flag holds back just the rebuild.
  if (RefreshSellEndTime() || _rebuild_asked) return;
  // The offer is over: the page rebuilds once, not on every check.
  _rebuild_asked = true;
  ++_shop_rebuilds;
  if (UICashShop* shop = UICashShop::instance()) shop->Setup();
}

// Has to run before a set-up adds cells, or the previous offer's cells would stay in the row.
// Clearing the list keeps no pointer to a cell already handed to the cache.
void UICashshop_MultiPackageSlot::RemoveAllProduct() {
  for (engine::Transform* t : _list_product_item) {
    t->gameObject()->SetActive(false);
    GameObjectCache::Delete(t);
  }
  _list_product_item.clear();
}

std::vector<UICashShop_SpecialProduct*> UICashshop_MultiPackageSlot::ProductCells() const {
  std::vector<UICashShop_SpecialProduct*> cells;
  for (engine::Transform* t : _list_product_item) {
    if (auto* cell = t->gameObject()->GetComponent<UICashShop_SpecialProduct>()) cells.push_back(cell);
  }
  return cells;
}

// Shows the description when the key yields text and moves the title to match: upper with a
// description, lower without. With no description widget the title keeps its alignment.
void UICashshop_MultiPackageSlot::DescriptionLine(const char* key) {
  if (txt_package_desc == nullptr) return;
  const std::string text = StringManager::FindUIString(key);
  txt_package_desc->set_text(text);
  SetActive(txt_package_desc, !text.empty());
  SetAlign(txt_title, text.empty() ? TextAnchor::LowerCenter : TextAnchor::UpperCenter);
}

void UICashshop_MultiPackageSlot::Setup(const UserScheduledPackageGroup& u) {
  RemoveAllProduct();
  _rebuild_asked = false;
  _sell_end_text.Forget();
  // Limits are checked against this copy, so a later change to the caller's purchase_count is not
  // seen until the next Setup. A rotating-shop offer left from earlier use may stay set, because
  // the scheduled one is looked at first.
  _user_scheduled_package = std::make_shared<const UserScheduledPackageGroup>(u);
  _ref_package_group = RefRows::Hold(RefRows::Probe<RefScheduledPackageGroup>(u.package_group_ref_id));
  _ref_purchase_info = nullptr;
  _season_package = nullptr;
  engine::Log("Scheduled Package ID: {0} EndTime = {1}", u.package_group_ref_id, Seconds(u.remain_end_time()));
  // On a no the old cells are already gone and the texts below are not filled. An offer held off
  // has its timer armed, so Update looks again; an expired one is hidden with the timer at zero.
  if (!RefreshSellEndTime()) return;
  SetActive(product_source1, false);
  gameObject()->SetActive(true);
  UICashShop_Item::Setup(nullptr, kScheduledPackage);
  SetText(txt_title, StringManager::GetPacakgeGroupName(u.package_group_ref_id));
  SetText(txt_popup_desc, StringManager::GetPackageGroupDesc(u.package_group_ref_id));
  const auto& league = UserDataManager::instance().league();
  const RefLeague* row = league != nullptr ? league->cur_ref_league() : nullptr;
  if (row != nullptr) {
    SetSprite(icon_league, row->icon);
    const auto sub = row->icon_sprite_sub_id();
    static constexpr const char* kNumerals[] = {"icon_league_i", "icon_league_ii", "icon_league_iii", "icon_league_iv"};
    // Numerals exist for sub ids 1 to 4, and the index is one less: sub_id 3 takes kNumerals[2],
    // "icon_league_iii". Any other id hides the icon instead of reading past the array.
    const bool has_sub = row->sub_id >= 1 && row->sub_id <= 4;
    if (has_sub) SetSprite(icon_league_sub, kNumerals[row->sub_id - 1]);
    SetActive(icon_league_sub, has_sub);
  }
  _list_product.clear();
  RefRows::ForEach<RefScheduledPackage>([&](const RefScheduledPackage& p) {
    if (p.group_ref_id == u.package_group_ref_id) _list_product.push_back(&p);
  });
  // Cells follow ascending product_ref_id; packages with equal ids keep the order in which the
  // table listed them.
  std::stable_sort(_list_product.begin(), _list_product.end(),
                   [](auto* a, auto* b) { return a->product_ref_id < b->product_ref_id; });
  for (const RefScheduledPackage* p : _list_product) {
    if (product_source1 == nullptr) break;
    UICashShop_SpecialProduct* cell = GameObjectCache::Make(*product_source1, contents_root, kPoolType);
    cell->gameObject()->SetActive(false);
    cell->Setup(*p);
    _list_product_item.push_back(&cell->transform());
    // The first cell that names a purchase info decides what purchase_key reports; later cells do
    // not replace it.
    if (_ref_purchase_info == nullptr) _ref_purchase_info = RefRows::Hold(cell->RefDataPurchaseInfo());
  }
  DescriptionLine("EVENT_LIMIT_TITLE");
}

void UICashshop_MultiPackageSlot::Setup(const UserCircularShop& u) {
  RemoveAllProduct();
  _rebuild_asked = false;
  _sell_end_text.Forget();
  // Must be cleared before the check below, which would otherwise judge the previous scheduled
  // group instead of this offer.
  _user_scheduled_package = nullptr;
  _season_package = nullptr;
  // A pooled slot forgets the store product of what it showed before; the
  // carousel sells what this offer's cells name.
  _ref_purchase_info = nullptr;
  _arr_common_package = std::make_shared<const UserCircularShop>(u);
  if (!RefreshSellEndTime()) return;
  SetActive(product_source1, false);
  gameObject()->SetActive(true);
  UICashShop_Item::Setup(nullptr, kCommonShopPackage);
  SetText(txt_title, StringManager::GetCommonShopInfoGroupName(u.circular_id));
  SetText(txt_popup_desc, StringManager::GetPackageGroupDesc(u.circular_id));
  for (const auto& item : u.item_info) {
    if (product_source1 == nullptr) break;
    UICashShop_SpecialProduct* cell = GameObjectCache::Make(*product_source1, contents_root, kPoolType);
    cell->gameObject()->SetActive(false);
    cell->Setup(item, -1);
    _list_product_item.push_back(&cell->transform());
    if (_ref_purchase_info == nullptr) _ref_purchase_info = RefRows::Hold(cell->RefDataPurchaseInfo());
  }
  DescriptionLine("EVENT_LIMIT_TITLE");
}

void UICashshop_MultiPackageSlot::Setup(const SeasonPackage* s, bool is_dummy) {
  _ref_package_group = nullptr;
  _user_scheduled_package = nullptr;
  _arr_common_package = nullptr;
  _ref_purchase_info = nullptr;
  _rebuild_asked = false;
  _sell_end_text.Forget();
  _season_package = s != nullptr ? std::make_shared<const SeasonPackage>(*s) : nullptr;
  RemoveAllProduct();
  // A null package that is no dummy leaves all three stored offers empty, so the check says no and
  // the slot hides. A null dummy passes, gets the title of group 0 and stops before the cells.
  if (!is_dummy && !RefreshSellEndTime()) {
    gameObject()->SetActive(false);
    return;
  }
  if (txt_package_desc != nullptr) {
    SetActive(txt_package_desc, false);
    SetAlign(txt_title, TextAnchor::LowerCenter);
  }
  SetActive(product_source1, false);
  gameObject()->SetActive(true);
  UICashShop_Item::Setup(nullptr, kCommonShopPackage);
  const int32_t group_id = s != nullptr && s->package_group != nullptr ? s->package_group->group_id : 0;
  SetText(txt_title, StringManager::GetSeasonPackageName(group_id));
  if (txt_package_desc != nullptr) {
    const std::string text = StringManager::FindUIString("SHOP_SPECIALMONTH_DESC");
    txt_package_desc->set_text(text);
    SetActive(txt_package_desc, !text.empty());
    SetAlign(txt_title, text.empty() ? TextAnchor::LowerCenter : TextAnchor::MiddleCenter);
  } else {
    SetAlign(txt_title, TextAnchor::LowerCenter);
  }
  if (s == nullptr) return;
  for (const auto& product : s->list_package_product) {
    if (product_source1 == nullptr || product == nullptr) continue;
    UICashShop_SpecialProduct* cell = GameObjectCache::Make(*product_source1, contents_root, kPoolType);
    cell->gameObject()->SetActive(false);
    cell->Setup(product);
    cell->set_product_parent(this);
    _list_product_item.push_back(&cell->transform());
    // Unlike the other set-ups, the last cell with a purchase info wins here.
    if (cell->RefDataPurchaseInfo() != nullptr) _ref_purchase_info = RefRows::Hold(cell->RefDataPurchaseInfo());
  }
  // The group's maximum picks the wording, while the numbers come from the package itself. With a
  // group maximum of 3, a package maximum of 3 and 1 bought, LIMIT2 receives "3" then "1"; a
  // missing group counts as 0 and hides the line.
  const int32_t group_max = s->package_group != nullptr ? s->package_group->max_purchase_count : 0;
  if (group_max == 0) {
    SetActive(txt_sell_end_time, false);
  } else if (group_max == 1) {
    ShowText(txt_sell_end_time, StringManager::Format(StringManager::FindUIString("SHOP_SPECIALMONTH_LIMIT1"),
                                                      {std::to_string(s->max_purchase_count)}));
  } else {
    ShowText(txt_sell_end_time, StringManager::Format(StringManager::FindUIString("SHOP_SPECIALMONTH_LIMIT2"),
                                                      {std::to_string(s->max_purchase_count),
                                                       std::to_string(s->current_purchase_count)}));
  }
}

// Not on sale for now: looked at again in a second, not every frame.
bool UICashshop_MultiPackageSlot::HoldOff() {
  _next_refresh_time = engine().time().time() + 1.0f;
  return false;
}

bool UICashshop_MultiPackageSlot::RefreshSellEndTime() {
  ++_sell_end_checks;
  if (_user_scheduled_package != nullptr) {
    const UserScheduledPackageGroup& u = *_user_scheduled_package;
    // A purchase_limit of 0, or a missing group row, means unlimited. With a limit of 2 the offer
    // is held off from the second purchase on.
    if (Seconds(u.remain_begin_time()) > 0 ||
        (_ref_package_group != nullptr && _ref_package_group->purchase_limit != 0 &&
         u.purchase_count >= _ref_package_group->purchase_limit)) {
      return HoldOff();
    }
    _sell_end_text.Show(txt_sell_end_time, "SHOP_PACKAGE_TIME_LIMIT", Seconds(u.remain_end_time()));
    if (u.remain_end_time().count() < 0) {
      gameObject()->SetActive(false);
      _next_refresh_time = 0.0f;
      return false;
    }
  } else if (_arr_common_package != nullptr) {
    const UserCircularShop& u = *_arr_common_package;
    _sell_end_text.Show(txt_sell_end_time, "SHOP_PACKAGE_TIME_LIMIT", Seconds(u.remain_end_time()), "");
    if (u.remain_end_time().count() < 0) {
      gameObject()->SetActive(false);
      _next_refresh_time = 0.0f;
      engine::Log("++ Next Common Package : {0}", Seconds(u.remain_begin_time()));
      return false;
    }
  } else if (_season_package != nullptr) {
    const auto& group = _season_package->package_group;
    // Decided by counts alone, with no end time: no group or a maximum of 0 never sells out, and a
    // maximum of 2 is over at 2 purchases.
    return group == nullptr || group->max_purchase_count == 0 || group->purchase_count < group->max_purchase_count;
  } else {
    return false;
  }
  _next_refresh_time = engine().time().time() + 1.0f;
  return true;
}

// Looks at the offers in the same order as RefreshSellEndTime. A circular_id of 7 gives 707; a
// season package has no key here and gives 0.
int32_t UICashshop_MultiPackageSlot::package_key() const {
  if (_user_scheduled_package != nullptr) return _user_scheduled_package->package_group_ref_id;
  if (_arr_common_package != nullptr) return _arr_common_package->circular_id * 101;
  return 0;
}

// Empty when no cell of the current offer named a purchase info.
std::string UICashshop_MultiPackageSlot::purchase_key() const {
  return _ref_purchase_info != nullptr ? _ref_purchase_info->purchase_key : std::string();
}
